"""The menus and the About box by keyboard: Alt+F opens the File menu, whose entries are in
the accessibility tree by name while it is open, and Escape closes it; Shift+F10 in the list
does the same with the list's menu; Alt+H, the arrow keys and Return open the About box, and
Escape closes that."""

import time

from harness import documents, ui

FILE_ENTRIES = ["Add File", "Add Folder", "Delete", "Clear All", "Exit"]
LIST_ENTRIES = ["Add File", "Add Folder", "Delete", "Clear All", "Check All", "Uncheck All", "Select All"]


def list_menu_entries(program):
    """The entries of the list's menu while it is open (the window's child then)."""
    menus = [c for c in program.window.children() if "menu" in c.role]
    return [e.name for e in menus[0].children() if e.role == "menu item"] if menus else []


def run(session):
    document = documents.copy_fixture("TeXoutline.pdf", session.folder("documents"))
    program = session.start_program(arguments=[document])
    program.wait_rows(1)
    ui.wait_until(lambda: program.window.has_state(ui.Atspi.StateType.ACTIVE), 10, "the main window to be active")
    assert program.menu_entries("File") == [], "a closed menu is in the tree"

    program.input.key("alt+f")
    entries = ui.wait_until(lambda: program.menu_entries("File"), 10, "the File menu's entries in the tree")
    session.screenshot("file-menu")
    assert entries == FILE_ENTRIES, entries
    program.input.key("Escape")
    ui.wait_until(lambda: program.menu_entries("File") == [], 10, "the File menu to close")

    program.focus_list_by_keyboard()
    assert list_menu_entries(program) == []
    program.input.key("shift+F10")
    entries = ui.wait_until(lambda: list_menu_entries(program), 10, "the list's menu entries in the tree")
    assert entries == LIST_ENTRIES, entries
    session.screenshot("list-menu")
    program.input.key("Escape")
    ui.wait_until(lambda: list_menu_entries(program) == [], 10, "the list's menu to close")

    # Help Content, Support, Home Page, About: the fourth entry, separators skipped.
    program.input.key("alt+h")
    ui.wait_until(lambda: program.menu_entries("Help"), 10, "the Help menu")
    program.input.key("Down", "Down", "Down", "Down", "Return")
    about = ui.wait_until(
        lambda: next((w for w in program.windows() if w.name == "About"), None), 10, "the About box")
    session.screenshot("about-box")
    program.input.key("Escape")
    ui.wait_until(lambda: about not in program.windows(), 10, "the About box to close on Escape")
    time.sleep(0.3)
    assert [w.name for w in program.windows()] == [program.window.name], [w.name for w in program.windows()]
    assert program.close() == 0
