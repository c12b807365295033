"""Two documents of the same name from different folders: both are converted, the later one
under a new name that the end message gives; a movie of an earlier conversion is replaced."""

import os

from harness import documents, movies
from harness.program import message_text


def run(session):
    first = session.folder("documents", "first")
    second = session.folder("documents", "second")
    documents.copy_fixture("refcard-a4.pdf", first, "same.pdf")   # 3 pages
    documents.copy_fixture("TeXoutline.pdf", second, "same.pdf")  # 1 page
    out = session.folder("movies")
    with open(os.path.join(out, "same.swf"), "wb") as old:
        old.write(b"an earlier conversion")

    program = session.start_program()
    program.set_output_folder(out)
    program.add_folder(first)
    program.wait_rows(1)
    program.add_folder(second)
    program.wait_rows(2)

    program.press("Convert")
    box = program.wait_message(timeout=120)
    session.screenshot("renamed")
    text = message_text(box)
    assert text.startswith("Conversion is completed."), text
    assert os.path.join(second, "same.pdf") + " \u2192 same (2).swf" in text, text
    program.answer(box, "No")

    movies.check_pages(os.path.join(out, "same.swf"), 3)
    movies.check_pages(os.path.join(out, "same (2).swf"), 1)
    assert sorted(os.listdir(out)) == ["ruffle", "same (2).html", "same (2).swf", "same.html", "same.swf"], \
        os.listdir(out)
    assert program.close() == 0
