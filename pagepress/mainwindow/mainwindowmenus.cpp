/*
 * Builds the File menu, the Help menu and the list's context menu from the window's actions, in a
 * fixed order with separators between the groups. All three menus are children of owner, which
 * deletes them with itself.
 */
#include "pagepress/mainwindow/mainwindowmenus.h"

#include "pagepress/mainwindow/actionbinding.h"

#include <QMenu>

MainWindowMenus CreateMainWindowMenus(QWidget* owner, const MainWindowActions& a)
{
    MainWindowMenus menus;

    // The ampersand makes F the menu's mnemonic letter.
    menus.fileMenu = new QMenu(QStringLiteral("   &File   "), owner);
    menus.fileMenu->setObjectName(QStringLiteral("FileMenu"));
    // Some entries pass a text of their own; the others take whatever AddMenuItem gives the
    // action.
    AddMenuItem(menus.fileMenu, a.AddFileAct, QStringLiteral("Add File"));
    AddMenuItem(menus.fileMenu, a.AddFolderAct, QStringLiteral("Add Folder"));
    menus.fileMenu->addSeparator();
    AddMenuItem(menus.fileMenu, a.DeleteAct);
    AddMenuItem(menus.fileMenu, a.ClearAllAct);
    menus.fileMenu->addSeparator();
    AddMenuItem(menus.fileMenu, a.ExitAct);

    menus.helpMenu = new QMenu(QStringLiteral("   &Help   "), owner);
    menus.helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    AddMenuItem(menus.helpMenu, a.HelpContentAct);
    AddMenuItem(menus.helpMenu, a.SupportAct);
    menus.helpMenu->addSeparator();
    AddMenuItem(menus.helpMenu, a.HomePageAct);
    menus.helpMenu->addSeparator();
    AddMenuItem(menus.helpMenu, a.AboutAct, QStringLiteral("About"));

    // The context menu has no title. Add File, Add Folder, Delete and Clear All appear here as in
    // File, followed by the check commands and the selection command.
    menus.popupMenu = new QMenu(owner);
    menus.popupMenu->setObjectName(QStringLiteral("TntPopupMenu1"));
    AddMenuItem(menus.popupMenu, a.AddFileAct, QStringLiteral("Add File"));
    AddMenuItem(menus.popupMenu, a.AddFolderAct, QStringLiteral("Add Folder"));
    menus.popupMenu->addSeparator();
    AddMenuItem(menus.popupMenu, a.DeleteAct);
    AddMenuItem(menus.popupMenu, a.ClearAllAct);
    menus.popupMenu->addSeparator();
    AddMenuItem(menus.popupMenu, a.CheckAllAct);
    AddMenuItem(menus.popupMenu, a.UncheckAllAct);
    menus.popupMenu->addSeparator();
    AddMenuItem(menus.popupMenu, a.SelAllAct);
    return menus;
}
