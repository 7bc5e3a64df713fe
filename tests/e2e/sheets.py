"""sheets -- a landscape plot file against the portrait one of the same run:
the check that a landscape sheet ("LA4", "LUS") holds the whole page.

A landscape file's prolog turns the sheet; every page is laid out for the
portrait A4 sheet and undoes the turn for itself.  So, for a portrait file P
and a landscape file L written by the same keyboard:

- lines: L less its turn lines is P line for line, and the turn lines stand
  where they belong: the prolog's turn once, then on every page its undoing
  at the page's start and, before each break, the turn again (none before
  the trailer: the last page's frame stays upright, for an overlay put in
  the trailer's place);
- drawing: every text (its start, advance and size) and every painted path
  of every page, as tests/pages/measure.ps prints them in the sheet's
  default user space, are P's, the same numbers;
- ink: every page's ink, measured on a sheet larger by 400 pt on every side
  (so that nothing is cut away), lies within 0..595 by 0..842 and is P's
  page's ink.

check() returns the faults found; figures() what a sweep reports.
"""

import os
import re
import shutil
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
MEASURE = os.path.normpath(os.path.join(HERE, "..", "pages", "measure.ps"))
PRELUDE = os.path.normpath(os.path.join(HERE, "..", "data", "plot", "illustrator88_prelude.ps"))

SHEET = (595.0, 842.0)  # the %%BoundingBox of every orientation, points
MARGIN = 400            # room measured beyond each edge, points
EDGE = 0.01             # the bbox device's HiRes box is exact to its pixel; points

TURN = {"LA4": " 595 0 translate 90 rotate", "LUS": " 612 0 translate 90 rotate"}
UPRIGHT = {"LA4": " -90 rotate -595 0 translate", "LUS": " -90 rotate -612 0 translate"}


def kind(data):
    """'ai' (Illustrator 88, read after the prelude), 'overlay', 'ps', or
    None for a file that is no plot file."""
    if data.startswith(b"%!PS-Adobe-2.0 EPSF-1.2"):
        return "ai"
    if data.startswith(b"% Ready to go"):
        return "overlay"
    if data.startswith(b"%!"):
        return "ps"
    return None


# The prelude's text operators check the syntax only (every text upright,
# from its anchor): here a text stands where an Illustrator 88 reader puts it,
# turned by its matrix ([a b c d x y] e) and aligned (the last operand of z:
# 0 left, 1 centre, 2 right).
AI_TEXT = """
/qoralign 0 def /qortm matrix def
/z {/qoralign exch def pop pop exch pop /Helvetica findfont exch scalefont setfont} def
/e {/qortm exch def} def
/t {gsave qortm concat 0 0 moveto
    qoralign 0 ne {dup stringwidth pop qoralign 1 eq {2 div} if neg 0 rmoveto} if
    show grestore} def
"""


def _gs(args, path, data):
    """Ghostscript on one plot file.  An Illustrator file is read after the
    prelude and AI_TEXT, and its last page, which its trailer does not show,
    is shown after it (not by Ghostscript's own way with an EPS file, which
    shows one only where the file showed none)."""
    ai = kind(data) == "ai"
    files = [PRELUDE, "-c", AI_TEXT, "-f", path, "-c", "showpage"] if ai else [path]
    p = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE"] + (["-dNOEPS"] if ai else []) + args + files,
                       capture_output=True, timeout=300)
    return p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1")


def measured(path, data):
    """Pages of texts and painted paths as measure.ps prints them (a list
    of record lists, one per page); None when Ghostscript cannot read it."""
    status, out, _ = _gs(["-sDEVICE=nullpage", MEASURE], path, data)
    if status != 0:
        return None
    pages, page = [], []
    for line in out.splitlines():
        if line == "P":
            pages.append(page)
            page = []
        elif line[:2] in ("T ", "M ", "L ") or line in ("Z", "S", "F"):
            page.append(line)
    return pages


def inks(path, data):
    """Each page's ink (x0, y0, x1, y1) in points on the sheet, None for a
    blank page; None when Ghostscript cannot read the file."""
    big, tall = int(SHEET[0]) + 2 * MARGIN, int(SHEET[1]) + 2 * MARGIN
    status, _, err = _gs(["-sDEVICE=bbox", "-dDEVICEWIDTHPOINTS=%d" % big, "-dDEVICEHEIGHTPOINTS=%d" % tall,
                          "-dFIXEDMEDIA", "-c", "<< /BeginPage { pop %d %d translate } >> setpagedevice" %
                          (MARGIN, MARGIN), "-f"], path, data)
    if status != 0:
        return None
    boxes = []
    for m in re.finditer(r"^%%HiResBoundingBox: (\S+) (\S+) (\S+) (\S+)", err, re.M):
        b = tuple(float(v) - MARGIN for v in m.groups())
        boxes.append(None if b[2] <= b[0] or b[3] <= b[1] else b)
    return boxes


def on_sheet(box):
    return box is None or (box[0] >= -EDGE and box[1] >= -EDGE and box[2] <= SHEET[0] + EDGE and
                           box[3] <= SHEET[1] + EDGE)


def text_sizes(page):
    """The sizes of the texts of a measured page (the length of each up
    vector)."""
    sizes = []
    for r in page:
        if r.startswith("T "):
            f = r.split(" ")
            sizes.append((float(f[5]) ** 2 + float(f[6]) ** 2) ** 0.5)
    return sizes


def texts_off_sheet(page):
    """Texts of a measured page whose baseline starts or ends off the sheet."""
    n = 0
    for r in page:
        if r.startswith("T "):
            f = r.split(" ")
            x, y, wx, wy = (float(v) for v in f[1:5])
            for px, py in ((x, y), (x + wx, y + wy)):
                if not (-EDGE <= px <= SHEET[0] + EDGE and -EDGE <= py <= SHEET[1] + EDGE):
                    n += 1
                    break
    return n


def turn_order(lines, orient, what):
    """A fault in where the turn lines stand, or '' (what: the file's kind)."""
    turn, upright = TURN[orient], UPRIGHT[orient]
    marks = [(i, l) for i, l in enumerate(lines) if l in (turn, upright)]
    if what == "overlay":
        return "an overlay writes no turn line" if marks else ""
    if not marks or marks[0][1] != turn:
        return "no turn in the prolog"
    # an Illustrator file has no page comment for its first page
    pages = sum(1 for l in lines if l.startswith("%%Page:")) + (1 if what == "ai" else 0)
    expect = [turn] + [upright, turn] * (pages - 1) + [upright]
    if [l for _, l in marks] != expect:
        return "turn lines %d, expected the prolog's, one for each of %d pages and one for each break" % (
            len(marks), pages)
    for i, l in marks[1:]:
        if l == upright:
            before = lines[i - 1]
            # an Illustrator file's first page starts after its prolog's
            # colour lines
            if not (before.startswith("%%Page:") or "setrgbcolor" in before or before == " 0.00 g"):
                return "a page's upright line after %r, not at the page's start" % before
        else:
            after = lines[i + 1] if i + 1 < len(lines) else ""
            if after != "gsave showpage":
                return "a page's turn back before %r, not before a page break" % after
    return ""


def check(portrait, landscape, orient):
    """The faults of a landscape file against the portrait file of the same
    keyboard (paths); an empty list when it holds its pages whole."""
    faults = []
    with open(portrait, "rb") as f:
        pdata = f.read()
    with open(landscape, "rb") as f:
        ldata = f.read()
    if shutil.which("gs") is None:
        return ["Ghostscript (gs) is not on the PATH"]
    plines = pdata.decode("latin-1").split("\n")
    llines = ldata.decode("latin-1").split("\n")
    turned = (TURN[orient], UPRIGHT[orient])
    if [l for l in llines if l not in turned] != plines:
        faults.append("the lines less the turn lines are not the portrait file's")
    whole = ldata.rstrip().endswith(b"%%EOF")
    if whole:
        fault = turn_order(llines, orient, kind(ldata))
        if fault:
            faults.append(fault)
    pm, lm = measured(portrait, pdata), measured(landscape, ldata)
    if pm is None or lm is None:
        faults.append("Ghostscript cannot measure the %s file" % ("portrait" if pm is None else "landscape"))
    elif pm != lm:
        first = next((i for i, (a, b) in enumerate(zip(pm, lm)) if a != b), min(len(pm), len(lm)))
        faults.append("the drawing of page %d is not the portrait page's" % (first + 1))
    pi, li = inks(portrait, pdata), inks(landscape, ldata)
    if pi is None or li is None:
        faults.append("Ghostscript's bbox device cannot read the %s file" % ("portrait" if pi is None else "landscape"))
    else:
        for n, b in enumerate(li, 1):
            if not on_sheet(b):
                faults.append("page %d: ink %s off the sheet" % (n, " ".join("%.1f" % v for v in b)))
        if pi != li:
            faults.append("the pages' ink is not the portrait pages' (%d and %d pages)" % (len(pi), len(li)))
    return faults


def figures(path):
    """What one file shows: (pages, pages with ink off the sheet, the most
    ink off the sheet in points, texts off the sheet, the least text size,
    pages with ink);
    None when Ghostscript cannot read it."""
    with open(path, "rb") as f:
        data = f.read()
    boxes, pages = inks(path, data), measured(path, data)
    if boxes is None or pages is None:
        return None
    off = [b for b in boxes if not on_sheet(b)]
    most = max([max(-b[0], -b[1], b[2] - SHEET[0], b[3] - SHEET[1]) for b in off], default=0.0)
    sizes = [s for p in pages for s in text_sizes(p)]
    return (len(boxes), len(off), most, sum(texts_off_sheet(p) for p in pages), min(sizes, default=0.0),
            sum(1 for b in boxes if b is not None))
