"""A folder of documents added and converted at once, without clicking a row: every document's
movie holds all its pages, and the program says the conversion is complete. The list has
the keyboard focus, so it has a current row that no one has looked at."""

import os

from harness import documents, movies
from harness.program import message_text

DOCUMENTS = ["refcard-a4.pdf", "TeXoutline.pdf", "test-jlreq.pdf"]


def run(session):
    inbox = session.folder("documents")
    for name in DOCUMENTS:
        documents.copy_fixture(name, inbox)
    out = session.folder("movies")

    program = session.start_program()
    program.set_output_folder(out)
    program.add_folder(inbox)
    rows = program.wait_rows(len(DOCUMENTS))
    expected_rows = sorted([name, "Auto Play Format", f"1-{documents.FIXTURE_PAGES[name]}"] for name in DOCUMENTS)
    assert sorted(rows) == expected_rows, rows

    program.focus_list_by_keyboard()
    program.press("Convert")
    box = program.wait_message(timeout=120)
    session.screenshot("completed")
    assert message_text(box) == "Conversion is completed. Open the swf folder?", message_text(box)
    program.answer(box, "No")

    for name in DOCUMENTS:
        movie = os.path.join(out, os.path.splitext(name)[0] + ".swf")
        assert os.path.isfile(movie), f"no movie for {name} in {sorted(os.listdir(out))}"
        movies.check_pages(movie, documents.FIXTURE_PAGES[name])
    # A web page beside each movie (the option is on for a new document), and their player.
    expected = [os.path.splitext(n)[0] + ext for n in DOCUMENTS for ext in (".swf", ".html")] + ["ruffle"]
    assert sorted(os.listdir(out)) == sorted(expected), os.listdir(out)

    assert program.close() == 0
