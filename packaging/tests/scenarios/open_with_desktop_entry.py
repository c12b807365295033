"""The program from the Debian package, unpacked (never installed) and started the way a
desktop starts it for "Open with" on PDF files: the command of the package's desktop entry,
reached through its link in /usr/bin, with the files in place of %F. The main window shows with
those documents listed. The stage is <unpacked package>/opt/<package>."""

import configparser
import glob
import os
import shlex

from harness import documents


def desktop_entry(root):
    entries = glob.glob(os.path.join(root, "usr", "share", "applications", "*.desktop"))
    assert len(entries) == 1, f"expected one desktop entry, the package has {entries}"
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read(entries[0], encoding="utf-8")
    return parser["Desktop Entry"]


def command_in_package(root, name):
    """The file the package's command runs, as the unpacked tree holds it."""
    link = os.path.join(root, "usr", "bin", name)
    assert os.path.islink(link), f"{link} is not a link"
    target = os.readlink(link)
    assert os.path.isabs(target), f"/usr/bin/{name} -> {target}: Debian links across top-level folders absolutely"
    return os.path.join(root, target.lstrip("/"))


def run(session):
    root = os.path.dirname(os.path.dirname(session.stage))
    entry = desktop_entry(root)
    command, *template = shlex.split(entry["Exec"])
    assert os.path.samefile(command_in_package(root, command), os.path.join(session.stage, "launcher")), command

    inbox = session.folder("Downloads")
    files = [documents.copy_fixture("refcard-a4.pdf", inbox, "Annual report 2025.pdf"),
             documents.copy_fixture("TeXoutline.pdf", inbox)]
    arguments = []
    for word in template:
        arguments.extend(files if word == "%F" else [word])
    assert all(f in arguments for f in files), f"the Exec line {entry['Exec']!r} passes no files"

    program = session.start_program(arguments=arguments)
    assert program.window.name == entry["Name"], program.window.name
    rows = program.wait_rows(2)
    session.screenshot("opened-with")
    assert [row[0] for row in rows] == ["Annual report 2025.pdf", "TeXoutline.pdf"], rows
    assert program.close() == 0
