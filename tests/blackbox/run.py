#!/usr/bin/python3
"""Runs one black-box scenario against the staged program:
    run.py <scenario.py> --stage <build>/app --artifacts <folder>
The scenario's module has run(session). Exit status 0 when it passes. A tool the suite
needs that is missing fails the run (it is never skipped)."""

import argparse
import importlib.util
import os
import shutil
import subprocess
import sys
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from harness import desktop as desktop_module  # noqa: E402
from harness import movies  # noqa: E402

PROGRAMS = {
    "Xvfb": "xvfb",
    "dbus-daemon": "dbus",
    "openbox": "openbox",
    "xprop": "x11-utils",
    "xdotool": "xdotool",
    "import": "imagemagick",
    "node": "nodejs",
}


def missing_tools(stage):
    problems = []
    for program, package in PROGRAMS.items():
        if shutil.which(program) is None:
            problems.append(f"{program} (Debian package {package})")
    # In a child, so that this process loads the library only once the desktop's buses are known.
    probe = subprocess.run([sys.executable, "-c", "import gi; gi.require_version('Atspi', '2.0'); "
                            "from gi.repository import Atspi"], capture_output=True, text=True)
    if probe.returncode != 0:
        problems.append(f"AT-SPI for {sys.executable} (Debian packages python3-gi and gir1.2-atspi-2.0): "
                        + (probe.stderr.strip().splitlines() or ["?"])[-1])
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        problems.append("the accessibility bus (Debian package at-spi2-core)")
    reader_modules = os.path.join(os.path.dirname(movies.READER), "node_modules")
    if not os.path.isdir(reader_modules):
        problems.append(f"the SWF reader's packages in {reader_modules} (run scripts/setup-deps)")
    for name in ("launcher", "pdf2swf"):
        if not os.access(os.path.join(stage, name), os.X_OK):
            problems.append(f"the staged program {os.path.join(stage, name)} (build it first)")
    return problems


def dump_tree(node, out, depth=0):
    try:
        out.write("  " * depth + repr(node) + "\n")
        for child in node.children():
            dump_tree(child, out, depth + 1)
    except Exception as error:  # the tree may change under the dump
        out.write("  " * depth + f"(unreadable: {error})\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario")
    parser.add_argument("--stage", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder")
    args = parser.parse_args()

    problems = missing_tools(args.stage)
    if problems:
        print("The black-box suite cannot run; missing:\n  " + "\n  ".join(problems), file=sys.stderr)
        return 1

    shutil.rmtree(args.artifacts, ignore_errors=True)
    os.makedirs(args.artifacts)
    scratch = desktop_module.make_work_dir(os.path.join(args.artifacts, "..", "scratch"))
    status = 1
    with desktop_module.Desktop(scratch) as desk:
        # The accessibility library finds the buses through these when it first loads.
        os.environ["DISPLAY"] = desk.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = desk.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["XDG_RUNTIME_DIR"] = desk.env["XDG_RUNTIME_DIR"]
        from harness.session import Session

        session = Session(desk, os.path.abspath(args.stage), os.path.abspath(args.artifacts), scratch)
        spec = importlib.util.spec_from_file_location("scenario", args.scenario)
        scenario = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(scenario)
        try:
            scenario.run(session)
            status = 0
            print("passed:", os.path.basename(args.scenario))
        except Exception:
            traceback.print_exc()
            try:
                session.screenshot("failure")
                with open(session.artifact("failure-tree.txt"), "w") as out:
                    for program in session.programs:
                        if program.is_running():
                            dump_tree(program.app, out)
                print(f"what the screen showed: {session.artifact('failure.png')}", file=sys.stderr)
            except Exception as error:
                print(f"(no picture of the failure: {error})", file=sys.stderr)
        finally:
            session.end()
            for program in session.programs:
                with open(program.log_path, errors="replace") as log:
                    text = log.read().strip()
                if text and status != 0:
                    print("--- the program's output ---\n" + text[-4000:], file=sys.stderr)
            leftovers = session.converters_running()
            if leftovers:
                print(f"converter processes left behind: {leftovers}", file=sys.stderr)
                status = 1
    if not args.keep:
        desktop_module.remove_work_dir(scratch)
    return status


if __name__ == "__main__":
    sys.exit(main())
