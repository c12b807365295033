"""The program ended by SIGTERM while it converts: it ends without asking anything, and no
converter process and no half-written movie is left behind."""

import os
import signal

from harness import documents, ui


def run(session):
    inbox = session.folder("documents")
    documents.write_long_pdf(os.path.join(inbox, "long.pdf"), pages=2000)
    out = session.folder("movies")

    program = session.start_program()
    program.set_output_folder(out)
    program.add_folder(inbox)
    program.wait_rows(1, timeout=120)
    program.press("Convert")
    dialog = program.conversion_dialog()
    page = dialog.find("label", where=lambda n: n.name.startswith("Converting Page"))
    ui.wait_until(lambda: int(page.name.split()[-1].rstrip(".")) >= 3, 120, "the conversion past page 3")
    assert session.converters_running(), "no converter at work"

    program.terminate(signal.SIGTERM)
    status = program.wait_exit(timeout=30)
    assert status == 0, f"the program ended with status {status}"
    ui.wait_until(lambda: not session.converters_running(), 10, "the converter to end with the program")
    assert os.listdir(out) == [], f"left in the output folder: {os.listdir(out)}"
