"""What can be pressed looks so: in the empty window Delete, Clear All and Convert are drawn
greyed out; once a document is listed, Convert and Clear All are drawn in colour."""

from harness import documents, ui
from harness.pixels import most_chroma


def chroma(session, program, name):
    return most_chroma(session, program.button(name).extents())


def run(session):
    inbox = session.folder("documents")
    documents.copy_fixture("TeXoutline.pdf", inbox)
    program = session.start_program()

    empty = {name: chroma(session, program, name) for name in ("Add File", "Delete", "Clear All", "Convert")}
    session.screenshot("empty-window")
    for name in ("Delete", "Clear All", "Convert"):
        assert empty[name] < 0.1, f"{name} looks pressable in the empty window: chroma {empty[name]:.3f}"
    assert empty["Add File"] > 0.3, f"Add File looks disabled: chroma {empty['Add File']:.3f}"

    program.add_folder(inbox)
    program.wait_rows(1)
    ui.wait_until(lambda: chroma(session, program, "Convert") > 0.3, 10, "Convert drawn in colour")
    assert chroma(session, program, "Clear All") > 0.3
    assert program.close() == 0
