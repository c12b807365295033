/*
 * Attaches three kinds of keys: the window's command shortcuts, a Delete key that works only in
 * the list, and two keys that open the list's context menu.
 */
#include "pagepress/mainwindow/mainwindowkeys.h"

#include "uikit/action.h"

#include <QShortcut>
#include <QWidget>

void BindMainWindowKeys(QWidget* window, QWidget* list, const MainWindowActions& a,
                        const std::function<void()>& showListMenu)
{
    a.AddFileAct->setShortcut(QKeySequence::Open);
    a.HelpContentAct->setShortcut(QKeySequence::HelpContents);
    a.SelAllAct->setShortcut(QKeySequence::SelectAll);
    // Added to the window so that their keys work wherever the focus is inside it.
    for (uikit::Action* command : {a.AddFileAct, a.HelpContentAct, a.SelAllAct})
        window->addAction(command);

    // Delete elsewhere (on a button, in the options) must not take a document away.
    a.DeleteAct->setShortcut(QKeySequence::Delete);
    a.DeleteAct->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    list->addAction(a.DeleteAct);

    for (const QKeySequence& key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        // Parented to the list, so each shortcut goes away with the list.
        auto* shortcut = new QShortcut(key, list);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, list, showListMenu);
    }
}
