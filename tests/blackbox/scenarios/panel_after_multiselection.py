"""Click A, Ctrl-click B, click A: only A is selected and focused, so the panel and the
preview's total show A's values, and Convert converts A with A's values, B with B's."""

import os

from harness import documents, movies, ui
from harness.program import message_text


def run(session):
    inbox = session.folder("documents")
    documents.copy_fixture("refcard-a4.pdf", inbox, "a.pdf")              # 3 pages, 842 pt wide
    documents.copy_fixture("shared-mime-info.pdf", inbox, "b.pdf")   # 17 pages, 610 pt wide
    out = session.folder("movies")

    program = session.start_program()
    program.set_output_folder(out)
    program.add_folder(inbox)
    program.wait_rows(2)
    row_of = {row[0]: i for i, row in enumerate(program.rows())}

    # B gets its own resolution.
    program.click_row(row_of["b.pdf"])
    resolution = program.edit_labelled("Resolution:")
    total = program.right_of("Total:", "label")
    ui.wait_until(lambda: total.name == "17", 10, "B's total in the preview")
    program.type_into(resolution, "36")

    program.click_row(row_of["a.pdf"])
    program.click_row(row_of["b.pdf"], modifiers=("ctrl",))
    program.click_row(row_of["a.pdf"])

    pages = program.edit_labelled("Pages", label_role="radio button")
    ui.wait_until(lambda: total.name == "3", 10, "A's total in the preview")
    assert resolution.text == "72", resolution.text
    assert pages.text == "1-3", pages.text
    session.screenshot("panel-after-multiselection")

    program.press("Convert")
    box = program.wait_message(timeout=120)
    assert message_text(box) == "Conversion is completed. Open the swf folder?", message_text(box)
    program.answer(box, "No")

    assert sorted(r[2] for r in program.rows()) == ["1-17", "1-3"], program.rows()
    a = movies.check_pages(os.path.join(out, "a.swf"), 3)
    b = movies.check_pages(os.path.join(out, "b.swf"), 17)
    assert a["stageWidthPixels"] == "842", f"A was converted at another resolution: {a['stageWidthPixels']} px"
    assert b["stageWidthPixels"] == "305", f"B lost its resolution: {b['stageWidthPixels']} px"
    assert program.close() == 0
