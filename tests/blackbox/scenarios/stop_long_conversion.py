"""A long conversion stopped by the user: one question after the stop (the stopped one), no
half-written movie, no converter process left, and the program goes on working."""

import os
import time

from harness import documents, ui
from harness.program import message_text


def run(session):
    inbox = session.folder("documents")
    documents.write_long_pdf(os.path.join(inbox, "long.pdf"), pages=3000)
    out = session.folder("movies")

    program = session.start_program()
    program.set_output_folder(out)
    program.add_folder(inbox)
    assert program.wait_rows(1, timeout=120) == [["long.pdf", "Auto Play Format", "1-3000"]], program.rows()
    program.click_row(0)
    program.type_into(program.edit_labelled("Resolution:"), "300")

    program.press("Convert")
    dialog = program.conversion_dialog()
    page = dialog.find("label", where=lambda n: n.name.startswith("Converting Page"))
    ui.wait_until(lambda: int(page.name.split()[-1].rstrip(".")) >= 3, 120, "the conversion past page 3")
    assert session.converters_running(), "no converter at work"

    program.input.click(dialog.find("push button", "Stop"))
    question = program.wait_message()
    assert message_text(question) == "Are your sure to stop the conversion?", message_text(question)
    program.answer(question, "Yes")

    stopped = program.wait_message()
    session.screenshot("stopped")
    assert message_text(stopped) == "Conversion stoped. Open the swf folder?", message_text(stopped)
    # The worker's end arrives while this box is open; it must not bring a second one.
    time.sleep(1.5)
    shown = [message_text(b) for b in program.message_boxes()]
    assert shown == ["Conversion stoped. Open the swf folder?"], shown
    program.answer(stopped, "No")
    time.sleep(1.0)
    assert not program.message_boxes(), [message_text(b) for b in program.message_boxes()]

    assert not session.converters_running(), session.converters_running()
    assert os.listdir(out) == [], f"left in the output folder: {os.listdir(out)}"
    assert program.close() == 0
