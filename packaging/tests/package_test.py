#!/usr/bin/python3
"""Checks the Debian package as a user's system receives it. It is only ever unpacked into a
scratch folder (dpkg-deb -x), never installed.

    package_test.py contents <package.deb> --name <package> --title <title> --build-dir <dir>
    package_test.py desktop-entry <package.deb> --name <package> --title <title>
    package_test.py run <package.deb> <scenario.py> --artifacts <folder>

Exit status 0 when every check passes; each failed check is printed."""

import argparse
import configparser
import fnmatch
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
BLACKBOX_RUN = os.path.join(HERE, "..", "..", "tests", "blackbox", "run.py")
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


class Checks:
    """Collects failures so that one run names all of them."""

    def __init__(self):
        self.failures = []

    def expect(self, condition, message):
        if not condition:
            self.failures.append(message)
        return condition

    def finish(self, what):
        for failure in self.failures:
            print(f"FAIL: {failure}", file=sys.stderr)
        print(f"{what}: {len(self.failures)} failed" if self.failures else f"{what}: passed")
        return 1 if self.failures else 0


def output(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def unpack(package, parent):
    root = tempfile.mkdtemp(prefix="unpacked-", dir=parent)
    subprocess.run(["dpkg-deb", "-x", package, root], check=True)
    return root


def listing(package):
    """{path: (mode text, owner, link target or None)} of dpkg-deb -c, paths without "./"."""
    entries = {}
    for line in output("dpkg-deb", "-c", package).splitlines():
        mode, owner, _size, _date, _time, rest = line.split(None, 5)
        path, _, target = rest.partition(" -> ")
        entries[path[2:].rstrip("/")] = (mode, owner, target or None)
    entries.pop("", None)
    return entries


def is_elf(path):
    with open(path, "rb") as f:
        return f.read(4) == b"\x7fELF"


def dynamic_entries(path, tag):
    """The values of one dynamic-section tag (NEEDED, RUNPATH, RPATH) of an ELF file."""
    values = []
    for line in output("readelf", "-d", "-W", path).splitlines():
        match = re.search(r"\((%s)\)\s+.*\[(.*)\]" % tag, line)
        if match:
            values.append(match.group(2))
    return values


def resolved_libraries(path):
    """{soname: path} of the shared libraries the dynamic loader finds for an ELF file."""
    found = {}
    for line in output("ldd", path).splitlines():
        soname, arrow, rest = line.strip().partition(" => ")
        if arrow and rest.startswith("/"):
            found[soname] = rest.split(" (")[0]
        elif soname.startswith("/"):
            # The loader itself, named by its path.
            library = soname.split(" (")[0]
            found[os.path.basename(library)] = library
    return found


def owning_package(library):
    """The installed Debian package that holds a library file (dpkg knows it by either of
    the /lib and /usr/lib spellings)."""
    real = os.path.realpath(library)
    for candidate in {library, real, real.removeprefix("/usr"), "/usr" + real}:
        found = subprocess.run(["dpkg-query", "-S", candidate], capture_output=True, text=True)
        if found.returncode == 0:
            return found.stdout.split(":")[0]
    return None


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def copyright_paragraphs(text):
    """The paragraphs of a machine-readable copyright file as {field: value} dicts."""
    paragraphs = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, key = {}, None
        for line in block.splitlines():
            if line.startswith((" ", "\t")) and key:
                fields[key] += "\n" + line.strip()
            else:
                key, _, value = line.partition(":")
                fields[key] = value.strip()
        paragraphs.append(fields)
    return paragraphs


def check_copyright(checks, root, files, tree):
    path = os.path.join(root, "usr", "share", "doc", os.path.basename(tree), "copyright")
    if not checks.expect(os.path.isfile(path), "no copyright file in /usr/share/doc/<package>/"):
        return
    with open(path, encoding="utf-8") as f:
        paragraphs = copyright_paragraphs(f.read())
    checks.expect(paragraphs[0].get("Format", "").startswith("https://www.debian.org/doc/packaging-manuals/copyright-format/"),
                  "the copyright file is not in the machine-readable format")
    stanzas = [p for p in paragraphs[1:] if "Files" in p]
    licence_texts = {p["License"].split("\n")[0] for p in paragraphs if "License" in p and "\n" in p["License"]}
    for stanza in stanzas:
        name = stanza["License"].split("\n")[0]
        # "A or B": a choice of licences, each with its text in a paragraph of its own.
        for part in ([name] if "\n" in stanza["License"] else re.split(r"\s+(?:or|and)\s+", name)):
            checks.expect(part in licence_texts, f"the licence {part!r} has no text in the copyright file")
        patterns = stanza["Files"].split()
        for pattern in patterns:
            checks.expect(any(fnmatch.fnmatchcase(f, pattern) for f in files),
                          f"the copyright file names {pattern}, which the package does not hold")

    def licence_of(file):
        # The last paragraph that matches wins.
        chosen = None
        for stanza in stanzas:
            if any(fnmatch.fnmatchcase(file, p) for p in stanza["Files"].split()):
                chosen = stanza["License"].split("\n")[0]
        return chosen

    own = licence_of("usr/bin/" + os.path.basename(tree))
    bundled = [f for f in files if f.startswith((tree + "/RC2/", tree + "/ruffle/"))]
    checks.expect(any(f.startswith(tree + "/RC2/") for f in bundled), "the tree bundles no RC2 data")
    checks.expect(any(f.startswith(tree + "/ruffle/") for f in bundled), "the tree bundles no web player")
    for file in bundled:
        checks.expect(licence_of(file) not in (None, own),
                      f"{file} is bundled from elsewhere, but the copyright file gives it no licence of its own")


def check_contents(package, name, title, build_dir, scratch):
    checks = Checks()
    entries = listing(package)
    tree = f"opt/{name}"
    resources = f"{tree}/sys/soft/{title}"
    required = {
        f"{tree}/launcher": "x", f"{tree}/pdf2swf": "x", f"{tree}/dll/pagepress.so": "f",
        f"{tree}/dll/librasterpdf.so": "f", f"{tree}/PlugDll/optionstore.so": "f", f"{tree}/swfs/rfxview.swf": "f",
        f"{tree}/RC2/Adobe-GB1.cidToUnicode": "f", f"{tree}/RC2/CMap/Gbsn00lp.ttf": "f",
        f"{tree}/ruffle/ruffle.js": "f", f"{tree}/ruffle/LICENSE_MIT": "f", f"{tree}/ruffle/LICENSE_APACHE": "f",
        f"{resources}/config.xml": "f", f"{resources}/help.html": "f",
        f"{resources}/Skins/about.bmp": "f", f"{resources}/Skins/progress.bmp": "f",
        f"usr/share/applications/{name}.desktop": "f", f"usr/share/doc/{name}/copyright": "f",
    }
    required.update({f"usr/share/icons/hicolor/{s}x{s}/apps/{name}.png": "f" for s in ICON_SIZES})
    for path, kind in required.items():
        if not checks.expect(path in entries, f"the package lacks /{path}"):
            continue
        mode, owner, _ = entries[path]
        checks.expect(owner == "root/root", f"/{path} belongs to {owner}")
        checks.expect(mode == ("-rwxr-xr-x" if kind == "x" else "-rw-r--r--"), f"/{path} has mode {mode}")

    link = f"usr/bin/{name}"
    checks.expect(link in entries and entries[link][0].startswith("l") and entries[link][2] == f"/{tree}/launcher",
                  f"/{link} is not a link to /{tree}/launcher: {entries.get(link)}")
    allowed = (f"{tree}/", f"usr/bin/{name}", "usr/share/applications/", "usr/share/icons/hicolor/", f"usr/share/doc/{name}/")
    folders = {"opt", "usr", "usr/bin", "usr/share", "usr/share/applications", "usr/share/icons", "usr/share/doc"}
    for path in entries:
        checks.expect(path in folders or path == tree or path.startswith(allowed) or path + "/" in allowed,
                      f"the package puts /{path} outside its places")
    checks.expect(f"{tree}/RC2/add-to-xpdfrc" not in entries, "the package carries the file the program writes at start")

    control = {field: output("dpkg-deb", "-f", package, field).strip()
               for field in ("Package", "Version", "Architecture", "Depends", "Maintainer", "Description", "Section")}
    checks.expect(control["Package"] == name, f"Package: {control['Package']}")
    checks.expect(control["Architecture"] == output("dpkg", "--print-architecture").strip(),
                  f"Architecture: {control['Architecture']}")
    for field, value in control.items():
        checks.expect(value, f"the control file has no {field}")
    depends = {d.split()[0] for d in re.split(r"[,|]", control["Depends"]) if d.strip()}

    root = unpack(package, scratch)
    try:
        files = sorted(p for p in entries if entries[p][0].startswith(("-", "l")))
        build_bytes = os.path.realpath(build_dir).encode()
        for file in files:
            path = os.path.join(root, file)
            if os.path.islink(path):
                continue
            with open(path, "rb") as f:
                checks.expect(build_bytes not in f.read(), f"/{file} names the build folder {build_dir}")
            if not is_elf(path):
                continue
            for run_path in dynamic_entries(path, "RUNPATH|RPATH"):
                for part in run_path.split(":"):
                    checks.expect(part.startswith("$ORIGIN"), f"/{file} looks for libraries in {part}")
            libraries = resolved_libraries(path)
            for soname in dynamic_entries(path, "NEEDED"):
                library = libraries.get(soname)
                if not checks.expect(library, f"/{file} needs {soname}, which no library provides"):
                    continue
                if library.startswith(root + "/"):
                    continue
                owner = owning_package(library)
                checks.expect(owner in depends,
                              f"/{file} needs {library} of {owner}, which Depends does not name: {control['Depends']}")
        for size in ICON_SIZES:
            icon = os.path.join(root, f"usr/share/icons/hicolor/{size}x{size}/apps/{name}.png")
            if os.path.exists(icon):
                checks.expect(png_size(icon) == (size, size), f"the {size} px icon is a PNG of {png_size(icon)}")
        check_copyright(checks, root, files, tree)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return checks.finish("package contents")


def check_desktop_entry(package, name, title, scratch):
    checks = Checks()
    root = unpack(package, scratch)
    try:
        path = os.path.join(root, "usr", "share", "applications", f"{name}.desktop")
        validation = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
        # Hints stay: one is that two main categories (both asked for) may list the program twice.
        complaints = [line for line in (validation.stdout + validation.stderr).splitlines() if ": hint: " not in line]
        checks.expect(validation.returncode == 0 and not complaints, f"desktop-file-validate: {complaints}")
        parser = configparser.ConfigParser(interpolation=None, strict=True)
        parser.optionxform = str
        parser.read(path, encoding="utf-8")
        entry = parser["Desktop Entry"]

        def items(key):
            return [v for v in entry.get(key, "").split(";") if v]

        checks.expect(entry.get("Type") == "Application", f"Type={entry.get('Type')}")
        checks.expect(entry.get("Name") == title, f"Name={entry.get('Name')}, the program's title is {title}")
        for category in ("Office", "Graphics"):
            checks.expect(category in items("Categories"), f"Categories lacks {category}: {entry.get('Categories')}")
        checks.expect("application/pdf" in items("MimeType"), f"MimeType={entry.get('MimeType')}")
        command, *arguments = entry.get("Exec", "").split()
        checks.expect(os.path.lexists(os.path.join(root, "usr", "bin", command)),
                      f"Exec runs {command}, which the package does not put in /usr/bin")
        checks.expect(any(a in ("%F", "%f") for a in arguments), f"Exec={entry.get('Exec')} passes no files")
        icon = entry.get("Icon", "")
        themed = [s for s in ICON_SIZES
                  if os.path.isfile(os.path.join(root, f"usr/share/icons/hicolor/{s}x{s}/apps/{icon}.png"))]
        checks.expect(themed == list(ICON_SIZES), f"Icon={icon} is in the hicolor theme at {themed} px only")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return checks.finish("desktop entry")


def run_scenario(package, scenario, artifacts):
    """Unpacks the package and runs a black-box scenario on its tree in /opt."""
    scratch = os.path.join(os.path.dirname(os.path.abspath(artifacts)), "scratch")
    os.makedirs(scratch, exist_ok=True)
    root = unpack(package, scratch)
    try:
        trees = [os.path.dirname(p) for p in
                 (os.path.join(root, "opt", d, "launcher") for d in sorted(os.listdir(os.path.join(root, "opt"))))
                 if os.path.isfile(p)]
        if len(trees) != 1:
            print(f"expected one program tree in /opt, the package has {trees}", file=sys.stderr)
            return 1
        return subprocess.run([sys.executable, BLACKBOX_RUN, scenario, "--stage", trees[0],
                               "--artifacts", artifacts]).returncode
    finally:
        shutil.rmtree(root, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=("contents", "desktop-entry", "run"))
    parser.add_argument("package")
    parser.add_argument("scenario", nargs="?")
    parser.add_argument("--name")
    parser.add_argument("--title")
    parser.add_argument("--build-dir")
    parser.add_argument("--artifacts")
    args = parser.parse_args()
    if not os.path.isfile(args.package):
        print(f"no package at {args.package}: make it first (scripts/package)", file=sys.stderr)
        return 1
    missing = [tool for tool in ("dpkg-deb", "readelf", "desktop-file-validate") if shutil.which(tool) is None]
    if missing:
        print(f"missing tools: {missing} (Debian packages dpkg, binutils, desktop-file-utils)", file=sys.stderr)
        return 1
    if args.check == "run":
        return run_scenario(args.package, args.scenario, args.artifacts)
    with tempfile.TemporaryDirectory(prefix="package-test-") as scratch:
        if args.check == "contents":
            return check_contents(args.package, args.name, args.title, args.build_dir, scratch)
        return check_desktop_entry(args.package, args.name, args.title, scratch)


if __name__ == "__main__":
    sys.exit(main())
