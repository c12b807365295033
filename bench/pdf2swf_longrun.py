#!/usr/bin/env python3
"""Memory of the converter tool over a long document: a generated document of some thousands
of pages (every fixture's pages, repeated), converted several times in a row.

For each run it prints the resident set of the tool as the pages go by (sampled from /proc at
every tenth of the pages) and its peak; the reference is the same conversion of the first
pages only (--short-pages), measured in the same run. The tool keeps a bounded window of pages
in flight, so memory must not grow with the page count nor from run to run. Goals:
- peak on the long document at most 1.25 x the peak on the short one;
- within a run, the resident set at the last tenth at most 1.10 x the one at half way (the
  first pages fill the font and glyph caches; after that nothing may pile up);
- the runs' peaks within 10 % of each other.

Usage: bench/pdf2swf_longrun.py [--build build] [--pages 3000] [--short-pages 300] [--repeat 3]
                                [--raster]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from goals import Goals

ROOT = Path(__file__).resolve().parent.parent
PAGE_LINE = re.compile(rb"page (\d+)")


def page_count(pdf):
    out = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True, check=True).stdout
    return int(next(line.split()[-1] for line in out.splitlines() if line.startswith("Pages:")))


def resident_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except FileNotFoundError:
        pass
    return 0


def long_document(fixtures, pages, work):
    """The fixtures' pages one after another, over and over, cut at the wanted count."""
    once = work / "all-fixtures.pdf"
    subprocess.run(["qpdf", "--empty", "--pages", *map(str, fixtures), "--", str(once)], check=True)
    copies = -(-pages // page_count(once))
    repeated = work / "repeated.pdf"
    subprocess.run(["qpdf", "--empty", "--pages", *([str(once)] * copies), "--", str(repeated)], check=True)
    result = work / f"long-{pages}.pdf"
    subprocess.run(["qpdf", "--empty", "--pages", str(repeated), f"1-{pages}", "--", str(result)], check=True)
    return result


def convert(tool, pdf, pages, extra, work):
    """One run; returns (peak KB, resident KB at each tenth of the pages)."""
    args = [str(tool), str(pdf), "-o", str(work / "out.swf"), "-p", f"1-{pages}", *extra]
    proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    tenths = []
    next_tenth = 1
    for line in proc.stdout:
        m = PAGE_LINE.match(line)
        if m and int(m.group(1)) >= next_tenth * pages / 10:
            tenths.append(resident_kb(proc.pid))
            next_tenth += 1
    err = proc.stderr.read().decode(errors="replace")
    _, status, usage = os.wait4(proc.pid, 0)
    proc.stdout.close()
    proc.stderr.close()
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        raise RuntimeError(f"pdf2swf failed ({code}): {err.strip().splitlines()[-1:]}")
    return usage.ru_maxrss, tenths


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--fixtures", default=str(ROOT / "tests" / "fixtures" / "pdf"))
    parser.add_argument("--pages", type=int, default=3000)
    parser.add_argument("--short-pages", type=int, default=300)
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--raster", action="store_true", help="convert with -s rasteronly")
    args = parser.parse_args()

    tool = Path(args.build) / "app" / "pdf2swf"
    if not tool.exists():
        sys.exit(f"missing {tool}: build first (cmake --build --preset default)")
    for program in ("pdfinfo", "qpdf"):
        if not shutil.which(program):
            sys.exit(f"missing {program} (poppler-utils, qpdf)")
    fixtures = sorted(Path(args.fixtures).glob("*.pdf"))
    extra = ["-s", "rasteronly"] if args.raster else []

    with tempfile.TemporaryDirectory(prefix="pdf2swf-longrun-") as tmp:
        work = Path(tmp)
        pdf = long_document(fixtures, args.pages, work)
        mode = "raster-only" if args.raster else "text as fonts"
        print(f"pdf2swf ({mode}, 72 dpi) on {pdf.name}, made of the {len(fixtures)} fixtures' pages; "
              f"{os.cpu_count()} cores; memory in MB")
        short_peak, _ = convert(tool, pdf, args.short_pages, extra, work)
        print(f"reference: first {args.short_pages} pages, peak {short_peak / 1024:.1f}")
        peaks = []
        growth = []
        for run in range(1, args.repeat + 1):
            peak, tenths = convert(tool, pdf, args.pages, extra, work)
            peaks.append(peak)
            growth.append(tenths[-1] / tenths[4] if len(tenths) == 10 and tenths[4] else float("inf"))
            print(f"run {run}: {args.pages} pages, peak {peak / 1024:.1f}, at each tenth: "
                  + " ".join(f"{kb / 1024:.0f}" for kb in tenths), flush=True)

        print()
        goals = Goals()
        goal = goals.check
        ratio = max(peaks) / short_peak
        goal(f"peak on {args.pages} pages / peak on {args.short_pages} pages = {ratio:.3f} <= 1.25", ratio <= 1.25)
        worst = max(growth)
        goal(f"resident set at the last tenth / half way, worst run = {worst:.3f} <= 1.10", worst <= 1.10)
        spread = max(peaks) / min(peaks)
        goal(f"largest / smallest peak of the {args.repeat} runs = {spread:.3f} <= 1.10", spread <= 1.10)
        return 0 if goals.all_met else 1


if __name__ == "__main__":
    sys.exit(main())
