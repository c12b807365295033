"""The main window by keyboard: Tab visits every control (skinned buttons, both caption menus,
the list, the options) in reading order and Shift+Tab goes back the same way; every edit has
a name without padding blanks; Space on the focused Add Folder button opens its dialog."""

from harness import documents, ui

# (role, name) in the order Tab visits them, one document listed and selected.
EXPECTED = [
    ("push button", "Add File"), ("push button", "Add Folder"), ("push button", "Delete"),
    ("push button", "Clear All"), ("push button", "Convert"), ("tree", "Documents"),
    ("push button", "Next Page"), ("check box", "Also write a web page"), ("combo box", None),
    ("radio button", "All Page"),
    ("text", "Resolution:"), ("text", "Play_Speed:"), ("text", "Output Folder:"),
    ("push button", "Browse"), ("push button", "Open Folder"), ("push button", "Minimize"),
    ("push button", "Close"), (None, "File"), (None, "Help"),
]


def focus_cycle(program, key):
    """(role, name) of each control the key visits from the focused one until it is back."""
    start = program.focused()
    assert start is not None, "no control has the keyboard focus"
    seen = [(start.role, start.name)]
    node = start
    for _ in range(40):
        program.input.key(key)
        node = program.wait_focus_moved(node)
        if (node.role, node.name) == seen[0]:
            return seen
        seen.append((node.role, node.name))
    raise ui.UiError(f"{key} never comes back to {seen[0]}: {seen}")


def matches(seen, expected):
    return len(seen) == len(expected) and all(
        (role is None or role == s[0]) and (name is None or name == s[1]) for s, (role, name) in zip(seen, expected))


def run(session):
    inbox = session.folder("documents")
    document = documents.copy_fixture("refcard-a4.pdf", inbox)
    program = session.start_program(arguments=[document])
    program.wait_rows(1)
    program.click_row(0)
    program.tab_to("Add File")
    session.screenshot("focus-on-add-file")

    forward = focus_cycle(program, "Tab")
    assert matches(forward, EXPECTED), f"Tab visits {forward}"
    backward = focus_cycle(program, "shift+Tab")
    assert backward[0] == forward[0] and backward[1:] == forward[:0:-1], f"Shift+Tab visits {backward}"

    edits = program.window.find_all("text", where=lambda n: n.showing)
    assert len(edits) >= 4, edits
    for edit in edits:
        assert edit.name and edit.name == edit.name.strip(), f"an edit without a proper name: {edit!r}"
    for node in program.window.find_all(where=lambda n: n.showing and "button" in n.role):
        assert node.name == node.name.strip(), f"a name padded with blanks: {node!r}"

    program.tab_to("Add Folder")
    session.screenshot("focus-on-add-folder")
    program.input.key("space")
    dialog = program.find_window("dialog")
    assert "Folder" in dialog.name, dialog.name
    program.input.key("Escape")
    ui.wait_until(lambda: dialog not in program.windows(), 10, "the folder dialog to close")
    assert program.rows() == [["refcard-a4.pdf", "Auto Play Format", "1-3"]], program.rows()
    assert program.close() == 0
