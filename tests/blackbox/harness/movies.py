"""Movies read back by the independent SWF reader of the converter's tests (node + swf-parser)."""

import os
import subprocess

_REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
READER = os.path.join(_REPOSITORY, "pdf2swf", "tests", "swfcheck", "swfcheck.mjs")


def summary(movie):
    """The reader's "path=value" summary of a movie as a dict; fails when it cannot read it."""
    result = subprocess.run(["node", READER, "--lines", movie], capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise AssertionError(f"the SWF reader refuses {movie}: {result.stderr.strip()}")
    values = {}
    for line in result.stdout.splitlines():
        key, _, value = line.partition("=")
        values[key] = value
    return values


def check_pages(movie, pages):
    """The movie reads back whole, with one frame per page."""
    values = summary(movie)
    if values.get("problems.length") != "0":
        raise AssertionError(f"{movie}: the reader lists problems: "
                             + ", ".join(v for k, v in values.items() if k.startswith("problems.")))
    if int(values["frameCount"]) != pages:
        raise AssertionError(f"{movie}: {values['frameCount']} frames, expected {pages}")
    return values
