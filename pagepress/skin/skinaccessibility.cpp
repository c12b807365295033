#include "pagepress/skin/skinaccessibility.h"

#include "pagepress/skin/tskinprocess.h"
#include "pagepress/skin/tsscustombutton.h"
#include "uikit/accessiblefactory.h"

#include <QAccessibleWidget>

namespace skin {

namespace {

// A button offers the press action; like a real press it runs after the reader's request
// has been answered, since a click may open a modal window.
class AccessibleSkinButton : public QAccessibleWidget {
public:
    explicit AccessibleSkinButton(TssCustomButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        auto* button = static_cast<TssCustomButton*>(widget());
        QMetaObject::invokeMethod(button, &TssCustomButton::performClick, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

// The bar reads as a progress bar whose value is the percentage it shows.
class AccessibleSkinProcess : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSkinProcess(TSkinProcess* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return bar()->shownPercent(); }
    // The bar shows the program's progress; nobody else sets it.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    TSkinProcess* bar() const { return static_cast<TSkinProcess*>(object()); }
};

QAccessibleInterface* skinAccessibleFactory(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<TssCustomButton*>(object))
        return new AccessibleSkinButton(button);
    if (auto* bar = qobject_cast<TSkinProcess*>(object))
        return new AccessibleSkinProcess(bar);
    return nullptr;
}

} // namespace

void installSkinAccessibility()
{
    uikit::installAccessibleFactory(skinAccessibleFactory);
}

} // namespace skin
