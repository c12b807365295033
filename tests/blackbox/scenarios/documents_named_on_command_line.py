"""Documents named on the command line (as a file manager's "Open with" or a shell passes them)
are listed at start, as if dropped on the window: in the order named, a folder's PDFs as a
dropped folder's, a name that is no PDF left out without a word, and a relative name taken
from the folder the program starts in, so that the same file named again by its full path is
listed once, without a question."""

import os

from harness import documents


def run(session):
    home = session.desktop.home
    inbox = session.folder("from the file manager")
    report = documents.copy_fixture("refcard-a4.pdf", inbox, "Annual report.pdf")
    folder = session.folder("from the file manager", "chapters")
    documents.copy_fixture("test-jlreq.pdf", folder)
    documents.copy_fixture("Dongguan.pdf", folder)
    documents.copy_fixture("TeXoutline.pdf", home)
    notes = os.path.join(inbox, "notes.txt")
    with open(notes, "w") as f:
        f.write("not a document\n")
    last = documents.copy_fixture("shared-mime-info.pdf", inbox)

    # The program starts in the home folder, where "TeXoutline.pdf" is the file named again by
    # its full path after the folder.
    twice = os.path.join(home, "TeXoutline.pdf")
    program = session.start_program(arguments=[report, "TeXoutline.pdf", folder, twice, notes, last])
    rows = program.wait_rows(5)
    session.screenshot("listed-at-start")
    assert rows == [
        ["Annual report.pdf", "Auto Play Format", "1-3"],
        ["TeXoutline.pdf", "Auto Play Format", "1-1"],
        ["Dongguan.pdf", "Auto Play Format", "1-1"],
        ["test-jlreq.pdf", "Auto Play Format", "1-2"],
        ["shared-mime-info.pdf", "Auto Play Format", "1-17"],
    ], rows
    assert not program.message_boxes(), "the program asked about the named files"
    assert program.close() == 0
