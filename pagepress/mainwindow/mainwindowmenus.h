#pragma once
// The main window's menus, filled with its actions: File and Help of the caption bar and the
// list's context menu. UI thread only; the owner widget owns the menus.

#include "pagepress/mainwindow/mainwindowactions.h"

class QMenu;
class QWidget;

struct MainWindowMenus {
    QMenu* fileMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QMenu* popupMenu = nullptr; // TntPopupMenu1
};

MainWindowMenus CreateMainWindowMenus(QWidget* owner, const MainWindowActions& actions);
