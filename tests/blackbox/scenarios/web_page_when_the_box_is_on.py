"""The web page beside the movie is each document's own choice: on for a new document, and
ticked off for one of two documents here, which then gets its movie alone, while the other
gets its page (titled by the document's file name, playing its movie) and the player's folder."""

import os

from harness import documents, movies, ui
from harness.program import message_text

BOX = "Also write a web page"


def run(session):
    inbox = session.folder("documents")
    documents.copy_fixture("refcard-a4.pdf", inbox)  # 3 pages
    documents.copy_fixture("TeXoutline.pdf", inbox)  # 1 page
    out = session.folder("movies")

    program = session.start_program()
    program.set_output_folder(out)
    program.add_folder(inbox)
    rows = program.wait_rows(2)
    outline_row = [r[0] for r in rows].index("TeXoutline.pdf")
    other_row = 1 - outline_row

    box = program.window.find("check box", BOX, where=lambda n: n.showing, timeout=10)
    program.click_row(other_row)
    assert box.checked, "on for a new document"
    program.click_row(outline_row)
    assert box.checked, "on for a new document"
    program.input.click(box)
    ui.wait_until(lambda: not box.checked, 10, "the box to go off")
    program.click_row(other_row)
    ui.wait_until(lambda: box.checked, 10, "the other document's box, still on")
    program.click_row(outline_row)
    ui.wait_until(lambda: not box.checked, 10, "the box of the document it was ticked off for")
    session.screenshot("box off")

    program.press("Convert")
    message = program.wait_message(timeout=120)
    assert message_text(message) == "Conversion is completed. Open the swf folder?", message_text(message)
    program.answer(message, "No")

    movies.check_pages(os.path.join(out, "refcard-a4.swf"), 3)
    movies.check_pages(os.path.join(out, "TeXoutline.swf"), 1)
    assert sorted(os.listdir(out)) == ["TeXoutline.swf", "refcard-a4.html", "refcard-a4.swf", "ruffle"], os.listdir(out)
    with open(os.path.join(out, "refcard-a4.html"), encoding="utf-8") as f:
        page = f.read()
    assert "<title>refcard-a4.pdf</title>" in page, page[:400]
    assert 'url: "refcard-a4.swf"' in page, page
    assert os.path.isfile(os.path.join(out, "ruffle", "ruffle.js")), os.listdir(os.path.join(out, "ruffle"))
    assert program.close() == 0
