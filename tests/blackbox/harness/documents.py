"""PDF documents for the scenarios: the repository's fixtures, and long documents made here."""

import os
import shutil

_REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
FIXTURES = os.path.join(_REPOSITORY, "tests", "fixtures", "pdf")

# Page counts of the fixtures, for checking movies without trusting the program's own count.
FIXTURE_PAGES = {
    "TeXoutline.pdf": 1,
    "shared-mime-info.pdf": 17,
    "upzhfandolfonts-test.pdf": 2,
    "test-jlreq.pdf": 2,
    "Dongguan.pdf": 1,
    "refcard-a4.pdf": 3,
}


def fixture(name):
    path = os.path.join(FIXTURES, name)
    if not os.path.isfile(path):
        raise AssertionError(f"missing test file: {path}")
    return path


def copy_fixture(name, folder, as_name=None):
    os.makedirs(folder, exist_ok=True)
    target = os.path.join(folder, as_name or name)
    shutil.copyfile(fixture(name), target)
    return target


def write_long_pdf(path, pages):
    """A valid PDF of `pages` A4 pages, each with a heading, ruled lines and a filled shape,
    so that every page takes the converter a noticeable time at a high resolution."""
    objects = {}
    font_id, pages_id, catalog_id = 1, 2, 3
    objects[font_id] = b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"
    kids = []
    next_id = 4
    for number in range(1, pages + 1):
        lines = [f"BT /F1 36 Tf 72 760 Td (Page {number} of {pages}) Tj ET"]
        for k in range(40):
            y = 700 - k * 15
            lines.append(f"{72 + (k * 7) % 50} {y} m {520 - (k * 11) % 60} {y} l S")
        lines.append(f"0.{number % 9} 0.3 0.6 rg 300 100 m 500 150 l 420 300 l h f")
        stream = "\n".join(lines).encode()
        content_id, page_id = next_id, next_id + 1
        next_id += 2
        objects[content_id] = b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream"
        objects[page_id] = (b"<< /Type /Page /Parent %d 0 R /MediaBox [0 0 595 842] "
                            b"/Resources << /Font << /F1 %d 0 R >> >> /Contents %d 0 R >>"
                            % (pages_id, font_id, content_id))
        kids.append(page_id)
    objects[pages_id] = (b"<< /Type /Pages /Count %d /Kids [" % pages
                         + b" ".join(b"%d 0 R" % k for k in kids) + b"] >>")
    objects[catalog_id] = b"<< /Type /Catalog /Pages %d 0 R >>" % pages_id

    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = {}
    for number in sorted(objects):
        offsets[number] = len(out)
        out += b"%d 0 obj\n" % number + objects[number] + b"\nendobj\n"
    xref = len(out)
    count = max(objects) + 1
    out += b"xref\n0 %d\n0000000000 65535 f \n" % count
    for number in range(1, count):
        out += b"%010d 00000 n \n" % offsets[number]
    out += b"trailer\n<< /Size %d /Root %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (count, catalog_id, xref)
    with open(path, "wb") as f:
        f.write(out)
    return path
