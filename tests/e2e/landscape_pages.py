#!/usr/bin/env python3
"""landscape_pages.py QOR_FIXED -- a landscape sheet holds the whole page.

The r0 dependence page of the 38 Crete faults under the twenty tensors of
t20.txt superposed (item 401: 3665 characters, the heading up to 824 pt),
written by one keyboard whose plot settings choose portrait, "LA4" and
"LUS" in type 2 and portrait and "LA4" in type 3 (Illustrator 88), the five
runs side by side.  Each landscape file is checked against the portrait
file of its type by tests/e2e/sheets.py: its lines less the turn lines the
portrait file's, the prolog's turn once and each page's undoing and turn
back in their places, every text and painted path of every page the
portrait page's in the sheet's own space, every page's ink within 0..595 by
0..842.  The console of a landscape run is the portrait run's but for the
orientation answer and one line after the file's name, " PAGES ARE LAID OUT
FOR PORTRAIT: DRAWN UPRIGHT".

An overlay (the settings' overlay flag, types 1 and 2) has no prolog: it
draws in the frame it is placed in, put into a base plot file in place of
the base's trailer (the base cut at its last "showpage").  The landscape
base's last page leaves its frame upright, so the overlay lies on it: for
the map example and a fault display page, each the other's overlay, the
pair renders to the portrait pair's bitmap on "LA4" and "LUS", types 1
and 2, and the overlay shows on it (the pair is not the base alone).

tools/landscape_sweep.py runs the same check over every whole run.
"""

import concurrent.futures
import os
import shutil
import subprocess
import sys

import sheets
from wholerun import EXAMPLES, HERE, GHOSTSCRIPT_MISSING, Checks, Run, keys

SETUP = os.path.join(HERE, "analysis_superposed_twelve.setup")
MESSAGE = " PAGES ARE LAID OUT FOR PORTRAIT: DRAWN UPRIGHT"


def keyboard(orient, ptype):
    load = ("", "100", "3", "1000", "crete_100_3.txt", "99", "99", "200", "1000", "t20.txt", "99", "99", "1000",
            "99")
    return keys(*load, "300", "30", "n", "n", "1", orient, str(ptype), "l.ps", "16", "y", "62", "1", "401", "", "20",
                "", "99", "9999")


def run(exe, orient, ptype):
    r = Run({name: open(os.path.join(SETUP, name), "rb").read() for name in os.listdir(SETUP)})
    return r.run(exe, keyboard(orient, ptype), timeout=30)


# The two pages of the overlay pairs: (keyboard, plot file).
PAGES = {
    "map": (keys("", "5000", "5001", "map.cmd"), "qor_map.ps"),
    "faults": (keys("", "120", "10", "50", "100", "99", "111", "100", "", "fs.ps", "", "99", "20", "", "9999"),
               "fs.ps"),
}


def plot(exe, page, orient, ptype, overlay):
    """The plot file of one page under the settings given."""
    keyboard, name = PAGES[page]
    files = {f: open(os.path.join(EXAMPLES, f), "rb").read() for f in ("map.cmd", "map_faults.txt",
                                                                           "map_tensors.txt")}
    files["kolam7_ini.txt"] = "  %s   1 %-3s  %d\n \n" % ("T" if overlay else "F", orient, ptype)
    with Run(files) as r:
        r.run(exe, keyboard, timeout=30)
        return r.read(name) if r.exists(name) else b""


def bitmap(data):
    """The page Ghostscript renders (grey, 36 dpi, raw), None when it
    cannot."""
    p = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pgmraw", "-r36", "-o", "-", "-"],
                       input=data, capture_output=True, timeout=120)
    return p.stdout if p.returncode == 0 and p.stdout else None


def overlays(exe, c):
    runs = [(page, orient, ptype, overlay) for page in PAGES for orient in ("P", "LA4", "LUS") for ptype in (1, 2)
            for overlay in (False, True)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        files = dict(zip(runs, pool.map(lambda k: plot(exe, *k), runs)))
    pairs = {}
    for (base, over) in (("faults", "map"), ("map", "faults")):
        for orient in ("P", "LA4", "LUS"):
            for ptype in (1, 2):
                b, o = files[(base, orient, ptype, False)], files[(over, orient, ptype, True)]
                c.case = "%s over %s, %s type %d" % (over, base, orient, ptype)
                c.check(b.count(b"\nshowpage\n") == 1 and o.startswith(b"% Ready to go\n"), "base and overlay")
                cut = b[:b.rfind(b"\nshowpage\n") + 1]
                pairs[(base, orient, ptype)] = (cut + o, b)
    if shutil.which("gs") is None:
        c.check(False, GHOSTSCRIPT_MISSING)
        return
    keys_ = sorted(pairs)
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        shown = dict(zip(keys_, pool.map(lambda k: (bitmap(pairs[k][0]), bitmap(pairs[k][1])), keys_)))
    for (base, orient, ptype) in keys_:
        c.case = "%s over %s, %s type %d" % ("map" if base == "faults" else "faults", base, orient, ptype)
        pair, alone = shown[(base, orient, ptype)]
        portrait = shown[(base, "P", ptype)][0]
        c.check(pair is not None and alone is not None, "Ghostscript renders the pair and the base")
        c.check(pair != alone, "the overlay does not show on the base")
        if orient != "P":
            c.check(pair == portrait, "the pair is not the portrait pair's bitmap")


def main():
    exe = os.path.abspath(sys.argv[1])
    c = Checks()
    overlays(exe, c)
    kinds = [("P", 2), ("LA4", 2), ("LUS", 2), ("P", 3), ("LA4", 3)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(kinds)) as pool:
        runs = dict(zip(kinds, pool.map(lambda k: run(exe, *k), kinds)))
    try:
        for (orient, ptype), r in runs.items():
            c.case = "%s type %d" % (orient, ptype)
            c.check(r.status == 0, "exit status %d" % r.status, r.err)
            c.check(r.exists("l.ps"), "no plot file")
        pairs = [(o, t) for o, t in kinds if o != "P"]
        # the measured drawings of the files side by side: Ghostscript reads
        # each file twice
        def judge(k):
            return sheets.check(runs[("P", k[1])].path("l.ps"), runs[k].path("l.ps"), k[0])
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(pairs)) as pool:
            verdicts = dict(zip(pairs, pool.map(judge, pairs)))
        for (orient, ptype) in pairs:
            c.case = "%s type %d" % (orient, ptype)
            for fault in verdicts[(orient, ptype)]:
                c.check(False, fault)
            portrait = runs[("P", ptype)].out.split("\n")
            landscape = runs[(orient, ptype)].out.split("\n")
            c.check(landscape.count(MESSAGE) == 1, "the message %d times" % landscape.count(MESSAGE))
            if MESSAGE in landscape:
                at = landscape.index(MESSAGE)
                c.check(landscape[at - 2] == " New value = l.ps", "the message not after the file's name",
                        landscape[at - 2])
            rest = [l for l in landscape if l != MESSAGE]
            answer = [i for i, (a, b) in enumerate(zip(portrait, rest)) if a != b]
            c.check(len(rest) == len(portrait) and len(answer) == 1 and
                    portrait[answer[0]] == " New value = P  " and rest[answer[0]] == " New value = " + orient,
                    "the console is not the portrait run's but for the orientation answer and the message",
                    "\n".join("%r / %r" % (portrait[i], rest[i]) for i in answer[:5]))
        # the page's top texts stand on the sheet (the heading at 815 pt)
        c.case = "LA4 type 2"
        figures = sheets.figures(runs[("LA4", 2)].path("l.ps"))
        c.check(figures is not None and figures[5] == 1 and figures[1] == 0 and figures[3] == 0,
                "a page with ink off the sheet", repr(figures))
    finally:
        for r in runs.values():
            r.close()
    c.done("landscape_pages")


if __name__ == "__main__":
    main()
