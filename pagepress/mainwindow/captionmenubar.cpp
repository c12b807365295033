/*
 * Builds a bar of flat tool buttons, one per added menu, placed left to right over the skin
 * picture. The constructor installs a factory that hands out AccessibleCaptionButton only for tool
 * buttons whose parent is a CaptionMenuBar. That interface reports a menu button, expanded while
 * its menu is visible and then offering the menu as its one child, and its show-menu and press
 * actions open the menu by a queued call.
 */
#include "pagepress/mainwindow/captionmenubar.h"

#include "pagepress/skinart/skinresources.h"
#include "uikit/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace {

// A caption button reads as a menu button; while its menu is open the menu is its child,
// so its entries are in the tree (a popup is no top-level object of the application's).
class AccessibleCaptionButton : public QAccessibleWidget {
public:
    explicit AccessibleCaptionButton(QToolButton* button)
        : QAccessibleWidget(button, QAccessible::ButtonMenu)
    {
    }

    // Expanded and collapsed are worked out from the menu's visibility at each query, not from a
    // stored flag.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = true;
        state.expanded = menuOpen();
        state.collapsed = !menuOpen();
        return state;
    }

    // The menu is the only child and only while shown; index 0 stands for it in child and
    // indexOfChild alike.
    int childCount() const override { return menuOpen() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && menuOpen() ? QAccessible::queryAccessibleInterface(button()->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && menuOpen() && child->object() == button()->menu() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // The menu runs its own loop; the reader's request is answered first.
        QMetaObject::invokeMethod(button(), &QToolButton::showMenu, Qt::QueuedConnection);
    }

private:
    // The factory builds this interface only for a QToolButton, so the cast holds.
    QToolButton* button() const { return static_cast<QToolButton*>(widget()); }
    bool menuOpen() const { return button()->menu() && button()->menu()->isVisible(); }
};

QAccessibleInterface* captionButtonFactory(const QString&, QObject* object)
{
    auto* button = qobject_cast<QToolButton*>(object);
    if (button && qobject_cast<CaptionMenuBar*>(button->parentWidget()))
        return new AccessibleCaptionButton(button);
    return nullptr;
}

} // namespace

CaptionMenuBar::CaptionMenuBar(QWidget* parent)
    : QWidget(parent)
    , m_picture(skin::coolBarPicture())
{
    uikit::installAccessibleFactory(captionButtonFactory);
    setObjectName(QStringLiteral("CoolBar1"));
    // paintEvent covers the whole rect, with the picture stretched to it or a solid fill, so Qt
    // need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setStyleSheet(QStringLiteral(
        "QToolButton { color: white; background: transparent; border: none; padding: 0px; }"
        "QToolButton:hover, QToolButton:pressed, QToolButton:open { background: rgba(255, 255, 255, 48); }"
        "QToolButton::menu-indicator { image: none; width: 0px; }"));
}

// The button height is taken from the bar's height at this call, so the bar needs its final height
// before menus are added; a title 40 pixels wide makes a 48-pixel button and moves the next one 48
// pixels right.
QToolButton* CaptionMenuBar::addMenu(QMenu* menu)
{
    auto* button = new QToolButton(this);
    // The blanks of the title are spacing on the bar; screen readers get the word alone.
    const QString plainTitle = QString(menu->title()).remove(QLatin1Char('&')).trimmed();
    button->setObjectName(QStringLiteral("ToolButton_") + plainTitle);
    button->setAccessibleName(plainTitle);
    menu->setAccessibleName(plainTitle);
    // The caption keeps the '&' so Qt shows and binds the mnemonic, and keeps its blanks as
    // spacing.
    button->setText(menu->title());
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setPixelSize(12);
    button->setFont(captionFont);
    // Measured after the 12-pixel font is set, with blanks kept but the '&' removed since it is
    // not drawn.
    const int width = button->fontMetrics().horizontalAdvance(QString(menu->title()).remove(QLatin1Char('&'))) + 8;
    button->setGeometry(m_nextLeft, 1, width, height() - 2);
    m_nextLeft += width;
    return button;
}

void CaptionMenuBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), QColor(40, 70, 110));
    else
        painter.drawImage(rect(), m_picture);
}
