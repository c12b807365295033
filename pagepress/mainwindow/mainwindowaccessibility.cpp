/*
 * Wraps the main window's accessible interface. While the list's context menu is visible, that
 * menu appears as one extra child after the window's ordinary children. While the menu is hidden,
 * the tree is the base class's, unchanged.
 */
#include "pagepress/mainwindow/mainwindowaccessibility.h"

#include "pagepress/mainwindow/tconverterform1.h"

#include <QAccessibleWidget>
#include <QMenu>

namespace {

class AccessibleMainWindow : public QAccessibleWidget {
public:
    explicit AccessibleMainWindow(TConverterForm1* window)
        : QAccessibleWidget(window)
    {
    }

    int childCount() const override { return QAccessibleWidget::childCount() + (popupOpen() ? 1 : 0); }

    QAccessibleInterface* child(int index) const override
    {
        // The extra child sits at the first index past the base children, for example at index 5
        // when the window has five.
        if (popupOpen() && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(popup());
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (popupOpen() && child && child->object() == popup())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    // Asked each time: the interface may be made before the window has its menus.
    QMenu* popup() const { return static_cast<TConverterForm1*>(widget())->TntPopupMenu1(); }
    bool popupOpen() const { return popup() && popup()->isVisible(); }
};

} // namespace

QAccessibleInterface* CreateMainWindowAccessible(TConverterForm1* window)
{
    return new AccessibleMainWindow(window);
}
