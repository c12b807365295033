#pragma once
// The main window's keys beyond Tab: the shortcuts of its commands (Ctrl+O adds files, F1
// opens the help, Ctrl+A selects every row, Delete removes the selected row while the list
// has the focus) and the list's context menu on the Menu key and Shift+F10. Edits keep the
// keys they use themselves (Ctrl+A and Delete in an edit stay the edit's). UI thread only.

#include "pagepress/mainwindow/mainwindowactions.h"

#include <functional>

class QWidget;

// showListMenu opens the list's context menu at its current row.
void BindMainWindowKeys(QWidget* window, QWidget* list, const MainWindowActions& actions,
                        const std::function<void()>& showListMenu);
