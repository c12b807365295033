/*
 * Makes a QLabel behave as a pressable link. A click counts only when the left button goes down
 * and comes back up over the label, and Return, Enter or Space emit the same clicked signal at
 * once. A dotted frame around the text marks keyboard focus. An accessible factory gives each
 * LinkLabel a link-role interface whose press action queues clicked, so mouse, keys and screen
 * readers all end in one signal.
 */
#include "pagepress/mainwindow/linklabel.h"

#include "uikit/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Screen readers meet a link they can press, named by the text it shows.
class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // A name set explicitly wins; otherwise the reader hears the visible text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<LinkLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // After the reader's request is answered, as a real press would come.
        QMetaObject::invokeMethod(static_cast<LinkLabel*>(widget()), &LinkLabel::clicked, Qt::QueuedConnection);
    }
};

QAccessibleInterface* linkAccessibleFactory(const QString&, QObject* object)
{
    // Any other object gets nullptr, which leaves it to the other factories or to Qt's own.
    if (auto* label = qobject_cast<LinkLabel*>(object))
        return new AccessibleLink(label);
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
    uikit::installAccessibleFactory(linkAccessibleFactory);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // A press of any other button disarms a left press that is still pending.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label, or after a right press, is no click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // A held key repeats; the repeats are ignored so that one press gives one click.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Around the text only, which may be narrower than the label.
    QRect frame = fontMetrics().boundingRect(text()).translated(contentsRect().topLeft());
    // The frame spans the full contents height, one pixel less because a one-pixel pen draws one
    // pixel beyond the rectangle's height and width.
    frame.moveTop(contentsRect().top());
    frame.setHeight(contentsRect().height() - 1);
    // For example, text 80 wide in a 60-wide label gives a frame 59 wide, so the frame stays
    // inside the widget.
    frame.setWidth(std::min(frame.width() + 1, width() - 1));
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(frame);
}
