#pragma once
// The main window as screen readers see it: its controls, and while the list's context menu is
// open that menu too, so that its entries are in the tree (Qt lists no popup among the
// application's top-level objects). UI thread only.

class QAccessibleInterface;
class TConverterForm1;

// The accessible view of the window, listing its context menu as the last child while open.
QAccessibleInterface* CreateMainWindowAccessible(TConverterForm1* window);
