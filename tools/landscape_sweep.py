#!/usr/bin/env python3
"""landscape_sweep.py QOR_FIXED [CASE...] -- every whole run of tests/e2e
again with each sheet and each PostScript type, and every plot file it
writes checked by tests/e2e/sheets.py.

Each case (its keyboard <case>.in and its <case>.setup/) runs nine times in
a fresh directory, with the plot settings file set beforehand to portrait,
"LA4" and "LUS", each in types 1, 2 and 3 (one copy, no overlay); a case
whose set-up brings a settings file of its own is left out.  For each type,
every plot file of an "LA4" and an "LUS" run is checked against the file
of the same name of the portrait run: its lines less the turn lines the
portrait file's, its drawing (every text and painted path) the portrait
drawing in the sheet's own space, its ink within 0..595 by 0..842.  The
console of a landscape run is the portrait run's but for the listing's
"System" line and " PAGES ARE LAID OUT FOR PORTRAIT: DRAWN UPRIGHT", once
for each opening.  A case whose keyboard runs the settings dialogue chooses
its own sheet there: it is named and left out.

Not a test of the suite (it takes minutes): run it by hand after a change of
the plot file's structure.  Prints one line per fault and a summary: the
pages, the pages with ink off the sheet (with the most in points), the texts
off the sheet and the least text size, for each orientation; status 1 when
a fault was found.
"""

import concurrent.futures
import glob
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
E2E = os.path.normpath(os.path.join(HERE, "..", "tests", "e2e"))
sys.path.insert(0, E2E)

import sheets  # noqa: E402

ORIENTS = ("P  ", "LA4", "LUS")
TYPES = (1, 2, 3)
MESSAGE = " PAGES ARE LAID OUT FOR PORTRAIT: DRAWN UPRIGHT"
SETTINGS = "kolam7_ini.txt"


def run(exe, case, orient, ptype, root):
    """One run in its own directory: (directory, console, plot files)."""
    d = os.path.join(root, "%s.%d.%s" % (case, ptype, orient.strip()))
    os.makedirs(d)
    setup = os.path.join(E2E, case + ".setup")
    given = set()
    if os.path.isdir(setup):
        for name in os.listdir(setup):
            src = os.path.join(setup, name)
            (shutil.copytree if os.path.isdir(src) else shutil.copy)(src, os.path.join(d, name))
            given.add(name)
    with open(os.path.join(d, SETTINGS), "w") as f:
        f.write("  F   1 %s %2d\n \n" % (orient, ptype))
    with open(os.path.join(E2E, case + ".in"), "rb") as keyboard:
        try:
            p = subprocess.run([exe], stdin=keyboard, cwd=d, capture_output=True, timeout=120)
            out = p.stdout.decode("latin-1")
        except subprocess.TimeoutExpired:
            out = None
    plots = []
    for name in sorted(os.listdir(d)):
        path = os.path.join(d, name)
        if name in given or not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            if sheets.kind(f.read(64)) is not None:
                plots.append(name)
    return d, out, plots


def console_faults(pout, lout, orient):
    if pout is None or lout is None:
        return ["a run did not end"]
    faults = []
    system = {"LA4": " System     = Landscape A4", "LUS": " System     = Landscape US Letter"}[orient]
    plines, llines = pout.split("\n"), lout.split("\n")
    said = llines.count(MESSAGE) - plines.count(MESSAGE)
    cut_l = [l for l in llines if l not in (MESSAGE, system, " System     = Portrait")]
    cut_p = [l for l in plines if l not in (MESSAGE, system, " System     = Portrait")]
    if cut_l != cut_p:
        faults.append("the console is not the portrait run's but for the listing and the message")
    openings = lout.count("(tarvok) Use default settings ?")
    if said != openings:
        faults.append("the message %d times for %d openings" % (said, openings))
    return faults


def sweep_case(exe, case, root):
    """(faults, {orient: [figures of each file]}) of one case."""
    faults, figs = [], {o: [] for o in ORIENTS}
    for ptype in TYPES:
        runs = {o: run(exe, case, o, ptype, root) for o in ORIENTS}
        pdir, pout, pplots = runs["P  "]
        if pout is not None and "Updating Default Settings" in pout:
            # the keyboard chooses the sheet itself: nothing to compare
            for _, (d, _, _) in runs.items():
                shutil.rmtree(d, ignore_errors=True)
            return ["%s: chooses its own sheet in the settings dialogue, left out" % case], figs
        for name in pplots:
            f = sheets.figures(os.path.join(pdir, name))
            if f:
                figs["P  "].append(f)
        for orient in ("LA4", "LUS"):
            ldir, lout, lplots = runs[orient]
            where = "%s type %d %s" % (case, ptype, orient)
            faults += ["%s: %s" % (where, x) for x in console_faults(pout, lout, orient)]
            if lplots != pplots:
                faults.append("%s: plot files %s, portrait %s" % (where, lplots, pplots))
            for name in lplots:
                lpath = os.path.join(ldir, name)
                f = sheets.figures(lpath)
                if f:
                    figs[orient].append(f)
                if name in pplots:
                    faults += ["%s %s: %s" % (where, name, x)
                               for x in sheets.check(os.path.join(pdir, name), lpath, orient)]
        for _, (d, _, _) in runs.items():
            shutil.rmtree(d, ignore_errors=True)
    return faults, figs


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    exe = os.path.abspath(sys.argv[1])
    cases = sys.argv[2:] or sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(E2E, "*.in")))
    cases = [c for c in cases if not os.path.exists(os.path.join(E2E, c + ".setup", SETTINGS))]
    root = tempfile.mkdtemp(prefix="qor_sheets_")
    faults, figs = [], {o: [] for o in ORIENTS}
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            for case, (f, g) in zip(cases, pool.map(lambda c: sweep_case(exe, c, root), cases)):
                for line in f:
                    if line.endswith("left out"):
                        print("NOTE " + line)
                    else:
                        print("FAULT " + line)
                        faults.append(line)
                for o in ORIENTS:
                    figs[o] += g[o]
                sys.stdout.flush()
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print("%d cases, types %s" % (len(cases), ", ".join(map(str, TYPES))))
    for o in ORIENTS:
        fs = figs[o]
        pages = sum(f[0] for f in fs)
        inked = sum(f[5] for f in fs)
        off = sum(f[1] for f in fs)
        most = max((f[2] for f in fs), default=0.0)
        texts = sum(f[3] for f in fs)
        least = min((f[4] for f in fs if f[4] > 0), default=0.0)
        print("%s: %d files, %d pages (%d with ink), %d with ink off the sheet (by up to %.1f pt), "
              "%d texts off the sheet, least text %.2f pt" % (o.strip(), len(fs), pages, inked, off, most, texts,
                                                              least))
    print("%d faults" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
