"""Two documents converted with the keyboard alone, no mouse at all: Tab to Add Folder and
Space, the folder typed and Return; Tab to Browse and Space, the output folder typed and
Return; Tab to Convert and Return. The conversion dialog is named by its title and its
progress bar's value (0 to 100) rises while it works; Escape answers No to the end question,
and Alt+F, Up, Return (Exit) ends the program. Both movies hold all their pages."""

import os
import time

from harness import documents, movies, ui
from harness.program import message_text

# Long enough that the bar is read several times while it works on one document.
LONG_PAGES = 2000


def progress_value(bar):
    return ui.Atspi.Value.get_current_value(bar.acc)


def run(session):
    inbox = session.folder("documents")
    documents.copy_fixture("refcard-a4.pdf", inbox)
    documents.write_long_pdf(os.path.join(inbox, "long.pdf"), pages=LONG_PAGES)
    out = session.folder("movies")

    program = session.start_program()
    keys = program.input.key
    program.tab_to("Add Folder")
    keys("space")
    program.type_into_file_dialog(inbox)
    rows = program.wait_rows(2, timeout=120)
    assert sorted(r[0] for r in rows) == ["long.pdf", "refcard-a4.pdf"], rows

    program.tab_to("Browse")
    keys("space")
    program.type_into_file_dialog(out)
    edit = program.edit_labelled("Output Folder:")
    ui.wait_until(lambda: edit.text.rstrip("/") == out.rstrip("/"), 10, "the output folder shown")

    program.tab_to("Convert")
    keys("Return")
    dialog = program.conversion_dialog()
    assert dialog.name == "Conversion", dialog.name
    bar = dialog.find("progress bar", timeout=10)
    assert ui.Atspi.Value.get_maximum_value(bar.acc) == 100, ui.Atspi.Value.get_maximum_value(bar.acc)
    values = []
    while not program.message_boxes():
        try:
            values.append(progress_value(bar))
        except Exception:  # the dialog has gone
            break
        time.sleep(0.1)
    # Each document starts the bar at 0 again; within one it only rises.
    rose = any(0 < values[i] < values[i + 1] for i in range(len(values) - 1))
    assert rose, f"the progress bar's value never rose: {values}"
    assert all(0 <= v <= 100 for v in values), values

    box = program.wait_message(timeout=120)
    session.screenshot("completed")
    assert message_text(box) == "Conversion is completed. Open the swf folder?", message_text(box)
    keys("Escape")
    ui.wait_until(lambda: not program.message_boxes(), 10, "the question to close on Escape")

    movies.check_pages(os.path.join(out, "refcard-a4.swf"), documents.FIXTURE_PAGES["refcard-a4.pdf"])
    movies.check_pages(os.path.join(out, "long.swf"), LONG_PAGES)

    ui.wait_until(lambda: program.window.has_state(ui.Atspi.StateType.ACTIVE), 10, "the main window to be active")
    keys("alt+f")
    ui.wait_until(lambda: program.menu_entries("File"), 10, "the File menu")
    keys("Up", "Return")
    assert program.wait_exit(15) == 0
