"""A document moved away after it was added: the conversion of the others goes on, and the one
message at the end names the document that failed and the converter's reason."""

import os
import shutil

from harness import documents, movies
from harness.program import message_text


def run(session):
    inbox = session.folder("documents")
    documents.copy_fixture("refcard-a4.pdf", inbox)
    documents.copy_fixture("TeXoutline.pdf", inbox)
    elsewhere = session.folder("elsewhere")
    out = session.folder("movies")

    program = session.start_program()
    program.set_output_folder(out)
    program.add_folder(inbox)
    program.wait_rows(2)
    shutil.move(os.path.join(inbox, "refcard-a4.pdf"), elsewhere)

    program.press("Convert")
    box = program.wait_message(timeout=120)
    session.screenshot("failed")
    text = message_text(box)
    assert text.startswith("Conversion is completed, but 1 document could not be converted."), text
    assert "refcard-a4.pdf: " in text and "cannot open the PDF file" in text, text
    assert "TeXoutline.pdf" not in text, text
    program.answer(box, "No")

    movies.check_pages(os.path.join(out, "TeXoutline.swf"), 1)
    assert sorted(os.listdir(out)) == ["TeXoutline.html", "TeXoutline.swf", "ruffle"], os.listdir(out)
    assert program.close() == 0
