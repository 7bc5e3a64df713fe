#!/usr/bin/env python3
"""superposed_pages.py QOR_FIXED -- the pages that several tensors share read
right, checked on the plot file of each whole run analysis_superposed_* (its
keyboard and set-up; pages 300, 301, 310, 340, 345 and 346 of two, six and
twenty tensors, 300, 310 and 345 of twelve, page 401 of one fault under
two), of the whole runs of one-tensor pages that draw the Mohr diagram
(all but the counts), of analysis_r0_heading_floor (page 401 of five
faults under two tensors) and of analysis_superposed_three_hundred (page 350
of five faults under 300 tensors):

- one scale per frame: the annotations of each side of each box run evenly,
  one value once (two scales in one frame give values out of step);
- the s0 box of the r0 dependence pages, widened or not, annotated at one
  step of 1, 2 or 5 times a power of ten, none left out, 0.0 among them
  when the box runs across 0;
- one label per side of each box, and no text written twice in one place
  except the fault identifiers and the fault net, which the colour classes
  of each tensor draw again, and the run information, which a superposed
  r0 dependence page draws again with each fault after the second;
- every point of every curve and bar that starts inside a box stays inside
  it (0.3 pt), but for symbols centred on a side of the box (the rake box's
  observed-rake markers), and the Mohr diagram's labels "Reduced Mohr" and
  "Sn" stand in no box;
- the texts that each tensor adds (its "ID = " and "r0 = " beside the axes
  net, its "r0 = " on the Mohr diagram), except the first tensor's own net
  labels, meet no stroked path of the page (circles, ticks, planes, arcs,
  friction lines, axes, symbols);
- every tensor has its rows beside the net, on the Mohr diagram and in the
  heading, or is counted in a last row "+ N more tensors"; with twelve
  and twenty tensors some are;
- two or three data of one set in a heading column, all listed: their
  number lines in one column, downward in order, at the heading's size, the
  column's first line where a one-datum column has it;
- the r0 dependence pages (400, 401) count what they draw: the fault net
  says "N = " once, with the number of planes it draws, and the heading
  lists as many faults (its rows and a last row "+ N more faults");
- no text of a heading under 6 pt: rows that do not fit at 6 pt are left
  out and counted, never written smaller.

Texts come from Ghostscript's txtwrite device (whole points; a text's box
runs from 0.21 of its size under the baseline to 0.72 over it), paths from
the plot file's moveto and lineto lines.
"""

import math
import os
import re
import shutil
import subprocess
import sys

from wholerun import GHOSTSCRIPT_MISSING, HERE, Checks, Run

CM = 72.0 / 2.54
# (case, tensors on its pages, tensors of its file); None: pages of one tensor
CASES = [("analysis_superposed_two", 2, 2), ("analysis_superposed_six", 6, 6),
         ("analysis_superposed_twelve", 12, 20), ("analysis_superposed_twenty", 20, 20),
         ("analysis_superposed_r0", 2, 2), ("analysis_superposed_r0_all", 2, 2),
         # pages of one pair or superposed, whose s0 box must hold small s0
         ("analysis_r0_s0_box", None, None), ("analysis_r0_s0_negative", None, None),
         # the full Mohr diagram in its panel
         ("analysis_full_mohr", None, None),
         # pages of one tensor: the Mohr diagram's r0 text clear of it too
         ("analysis_one_tensor", None, None), ("analysis_fps_pages", None, None),
         ("analysis_r0_dependence", None, None), ("task_stress_search", None, None),
         # five faults of a heading whose rows fit at 4 pt only: three and a count
         ("analysis_r0_heading_floor", None, None),
         # three hundred tensors: the heading's rows laid out once for the page
         ("analysis_superposed_three_hundred", None, None)]
TOL = 0.3            # points: a curve's point beyond its frame
HEADING_LOW = 26.0 * CM  # points: no baseline of the heading lower, none of a net's labels higher
LEAST_SIZE = 6.0     # points: no text of a heading smaller
ROUND = 0.5          # points: txtwrite's whole points, half a point each way
NUMBER = re.compile(r"^-?[0-9]+(\.[0-9]+)?$")
MORE = re.compile(r"^\+ ([0-9]+) more tensors$")
MORE_FAULTS = re.compile(r"^\+ ([0-9]+) more faults$")
NET_POINTS = 40      # points of a great circle of the fault net
ROW = re.compile(r"^(ID = -?[0-9]+|r0 = -?[0-9.]+)$")  # a tensor's id or r0 label


class Text:
    def __init__(self, s, size, x0, x1, y0, y1):
        self.s, self.size = s, size
        self.x0, self.x1, self.y0, self.y1 = x0, x1, y0, y1  # baseline from start to end, y up

    def upright(self):
        return abs(self.y1 - self.y0) < 0.5

    def box(self):
        """x0, y0, x1, y1 of an upright text, half a point smaller each way."""
        return (min(self.x0, self.x1) + ROUND, self.y0 - 0.21 * self.size + ROUND,
                max(self.x0, self.x1) - ROUND, self.y0 + 0.72 * self.size - ROUND)


def read_texts(path):
    out = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=txtwrite", "-dTextFormat=0",
                          "-sPAPERSIZE=a4", "-dFIXEDMEDIA", "-sOutputFile=-", path],
                         capture_output=True, timeout=300).stdout.decode("latin-1")
    pages = []
    for page in re.split(r"<page", out)[1:]:
        texts = []
        for m in re.finditer(r'<span bbox="([^"]*)"[^>]*size="([^"]*)">(.*?)</span>', page, re.S):
            chars = re.findall(r'<char bbox="([^"]*)" c="([^"]*)"/>', m.group(3))
            keep = [(list(map(float, b.split())), c) for b, c in chars if c.strip()]
            if not keep:
                continue
            s = "".join(c for _, c in chars).strip()
            s = s.replace("&gt;", ">").replace("&lt;", "<").replace("&amp;", "&").replace("&quot;", '"')
            span = list(map(float, m.group(1).split()))
            turned = len(chars) > 1 and all(b == chars[0][0] for b, _ in chars)
            a, b = (span[0:2], span[2:4]) if turned else (keep[0][0][0:2], keep[-1][0][2:4])
            texts.append(Text(s, float(m.group(2)), a[0], b[0], 842.0 - a[1], 842.0 - b[1]))
        pages.append(texts)
    return pages


def read_paths(path):
    pages, cur = [[]], []
    with open(path, encoding="latin-1") as f:
        for line in f:
            w = line.split()
            if len(w) == 3 and w[2] in ("moveto", "lineto", "M", "L", "m", "l"):
                try:
                    p = (float(w[0]), float(w[1]))
                except ValueError:
                    p = None
                if p is not None:
                    if w[2] in ("moveto", "M", "m"):
                        if len(cur) >= 2:
                            pages[-1].append(cur)
                        cur = [p]
                    elif cur:
                        cur.append(p)
                    continue
            if len(cur) >= 2:
                pages[-1].append(cur)
            cur = []
            if "showpage" in w:
                pages.append([])
    if pages and not pages[-1]:
        pages.pop()
    return pages


def frames(paths):
    """Rectangles closed by four straight sides longer than 10 pt."""
    h = [(p[0][1], min(p[0][0], p[1][0]), max(p[0][0], p[1][0])) for p in paths
         if len(p) == 2 and abs(p[0][1] - p[1][1]) < 0.02 and abs(p[0][0] - p[1][0]) > 10]
    v = [(p[0][0], min(p[0][1], p[1][1]), max(p[0][1], p[1][1])) for p in paths
         if len(p) == 2 and abs(p[0][0] - p[1][0]) < 0.02 and abs(p[0][1] - p[1][1]) > 10]
    near = lambda a, b: abs(a - b) < 0.02
    out = []
    for bottom in h:
        for top in h:
            if top[0] <= bottom[0] + 10 or not near(top[1], bottom[1]) or not near(top[2], bottom[2]):
                continue
            sides = [s for s in v if near(s[1], bottom[0]) and near(s[2], top[0])]
            if any(near(s[0], bottom[1]) for s in sides) and any(near(s[0], bottom[2]) for s in sides):
                f = (bottom[1], bottom[0], bottom[2], top[0])
                if not any(all(near(a, b) for a, b in zip(f, g)) for g in out):
                    out.append(f)
    return out


def inside(p, f, tol):
    return f[0] - tol <= p[0] <= f[2] + tol and f[1] - tol <= p[1] <= f[3] + tol


def on_side(p, f):
    """A symbol centred on a side of the frame (a small closed path: the
    rake box's observed-rake markers stand on its left and right sides)."""
    xs, ys = [q[0] for q in p], [q[1] for q in p]
    if p[0] != p[-1] or max(xs) - min(xs) > 15 or max(ys) - min(ys) > 15:
        return False
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    return (any(abs(cx - x) <= TOL for x in (f[0], f[2])) and f[1] - TOL <= cy <= f[3] + TOL) or \
        (any(abs(cy - y) <= TOL for y in (f[1], f[3])) and f[0] - TOL <= cx <= f[2] + TOL)


def meets(seg, box):
    """The segment meets the box (Liang-Barsky clipping)."""
    (x1, y1), (x2, y2) = seg
    t0, t1 = 0.0, 1.0
    dx, dy = x2 - x1, y2 - y1
    for p, q in ((-dx, x1 - box[0]), (dx, box[2] - x1), (-dy, y1 - box[1]), (dy, box[3] - y1)):
        if p == 0:
            if q < 0:
                return False
        else:
            r = q / p
            if p < 0:
                t0 = max(t0, r)
            else:
                t1 = min(t1, r)
            if t0 > t1:
                return False
    return True


def even(values, places):
    """Values one each, in step with their places along the side."""
    pairs = sorted(zip(places, values))
    if len({v for _, v in pairs}) != len(pairs):
        return False
    if len(pairs) < 3:
        return True
    span = (pairs[-1][1] - pairs[0][1]) / (pairs[-1][0] - pairs[0][0])
    return all(abs((b[1] - a[1]) - span * (b[0] - a[0])) <= abs(span) * 1.5 for a, b in zip(pairs, pairs[1:]))


def one_even_step(values):
    """Values at one step of 1, 2 or 5 times a power of ten, none left out,
    0 among them when they run across it."""
    v = sorted(values)
    steps = {round(b - a, 6) for a, b in zip(v, v[1:])}
    if len(steps) != 1 or min(steps) <= 0:
        return False
    step = steps.pop()
    mantissa = step / 10 ** math.floor(math.log10(step) + 1e-9)
    return any(abs(mantissa - m) < 1e-6 for m in (1, 2, 5)) and (not v[0] < 0 < v[-1] or 0.0 in v)


def check_frames(c, page, texts, paths):
    for f in frames(paths):
        x0, y0, x1, y1 = f
        where = "page %d, box %.0f,%.0f to %.0f,%.0f pt" % (page, x0, y0, x1, y1)
        up = [t for t in texts if t.upright() and t.size > 6.5]
        left = [t for t in up if x0 - 40 <= max(t.x0, t.x1) <= x0 and y0 - 10 <= t.y0 <= y1 + 10]
        right = [t for t in up if x1 <= min(t.x0, t.x1) <= x1 + 40 and y0 - 10 <= t.y0 <= y1 + 10]
        bottom = [t for t in up if y0 - 25 <= t.y0 <= y0 and x0 - 8 <= (t.x0 + t.x1) / 2 <= x1 + 8
                  and t not in left and t not in right]
        for side, ts, along in (("left", left, lambda t: t.y0), ("right", right, lambda t: t.y0),
                                ("bottom", bottom, lambda t: (t.x0 + t.x1) / 2)):
            nums = [t for t in ts if NUMBER.match(t.s)]
            c.check(even([float(t.s) for t in nums], [along(t) for t in nums]),
                    "%s: the %s annotations are not one scale" % (where, side),
                    " ".join("%s@%.0f" % (t.s, along(t)) for t in nums))
        # the labels of the sides (turned on the left and right)
        for side, lo, hi in (("left", x0 - 80, x0), ("right", x1, x1 + 80)):
            names = [t.s for t in texts if not t.upright() and lo <= t.x0 <= hi and y0 <= (t.y0 + t.y1) / 2 <= y1]
            c.check(len(names) == len(set(names)), "%s: the %s label more than once: %s" % (where, side, names))
            # the s0 box, however far it is widened, reads one even step
            if "s0" in names:
                nums = [float(t.s) for t in (left if side == "left" else right) if NUMBER.match(t.s)]
                c.check(one_even_step(nums), "%s: the %s annotations of the s0 box not at one even step" % (where, side),
                        " ".join("%g" % v for v in sorted(nums)))
        # the labels of the Mohr diagram stay out of the boxes of the panels
        for t in texts:
            if t.s in ("Reduced Mohr", "Sn") and t.upright():
                b = t.box()
                c.check(not (b[2] > x0 and b[0] < x1 and b[3] > y0 and b[1] < y1),
                        "%s: the Mohr diagram's \"%s\" inside it" % (where, t.s))
        for p in paths:
            if len(p) < 4 or not inside(p[0], f, TOL) or on_side(p, f):
                continue
            out = [q for q in p if not inside(q, f, TOL)]
            c.check(not out, "%s: a curve leaves its frame at %.1f,%.1f pt" % (where, *out[0]) if out else "")


def check_twice(c, page, texts):
    seen = {}
    for t in texts:
        if NUMBER.match(t.s) and t.size < 6.5:
            continue  # identifiers of data
        if 2.0 * CM <= t.x0 <= 10.5 * CM and 18.0 * CM <= t.y0 <= 26.5 * CM:
            continue  # the fault net, drawn again with each tensor's classes
        if t.y0 > 26.5 * CM and abs((t.x0 + t.x1) / 2 - 10.5 * CM) < 1.0:
            continue  # the run information, drawn again with each fault after the second (r0 dependence)
        key = (t.s, round(t.size), round(t.x0), round(t.y0))
        c.check(key not in seen, "page %d: \"%s\" written twice in one place" % (page, t.s))
        seen[key] = True


def check_rows(c, page, texts, paths, ntensors, total):
    net = [t for t in texts if t.s == "S1,S2,S3"]
    if not net:
        return
    # label 4 "S1,S2,S3" starts half a radius right of the centre, a radius
    # (3 cm) and half its height under it; labels 3 and 5 of the first
    # tensor stand where a one-tensor page puts them
    s = net[0]
    xc, yc = s.x0 - 1.5 * CM, s.y0 + s.size / 2 + 3.0 * CM
    own = lambda t: ((t.s.startswith("r0 = ") and abs(t.x0 - s.x0) <= 1.5 and t.y0 > yc + 2 * CM) or
                     (t.s.startswith("ID = ") and abs(t.x1 - (xc - 1.5 * CM)) <= 1.5 and t.y0 < yc - 2 * CM))
    segments = [(a, b) for p in paths for a, b in zip(p, p[1:])]
    added = [t for t in texts if (ROW.match(t.s) or MORE.match(t.s)) and not own(t)]
    for t in added:
        box = t.box()
        hit = next((g for g in segments if meets(g, box)), None)
        c.check(hit is None, "page %d: \"%s\" at %.0f,%.0f pt meets a stroked path" % (page, t.s, t.x0, t.y0),
                "segment %.1f,%.1f to %.1f,%.1f" % (*hit[0], *hit[1]) if hit else "")
    if ntensors is None:
        return 0
    near_net = lambda t: abs(t.x0 - xc) < 7 * CM and abs(t.y0 - yc) < 3.5 * CM
    heading = lambda t: t.y0 > HEADING_LOW

    def counted(rows, more, what):
        n = sum(int(MORE.match(t.s).group(1)) for t in more)
        c.check(len(rows) == len(set(rows)), "page %d: a row of the %s twice: %s" % (page, what, sorted(rows)))
        c.check(len(set(rows)) + n == ntensors, "page %d: the %s list %d tensors and count %d more, of %d" %
                (page, what, len(set(rows)), n, ntensors))
        return n

    more = [t for t in texts if MORE.match(t.s)]
    ids = [t.s for t in texts if t.s.startswith("ID = ")]
    left_out = counted(ids, [t for t in more if near_net(t) and not heading(t)], "net")
    lines = [t.s for t in texts if t.s.startswith("Data nb ") and t.s.endswith(" of %d" % total)]
    left_out += counted(lines, [t for t in more if heading(t)], "heading")
    if any(t.s == "Reduced Mohr" for t in texts):
        r0s = [t for t in texts if ROW.match(t.s) and t.s.startswith("r0") and not own(t) and not near_net(t)]
        left_out += counted(["%d" % k for k in range(len(r0s))],
                            [t for t in more if not near_net(t) and not heading(t)], "Mohr diagram")
    return left_out


DATUM = re.compile(r"^Data nb +([0-9]+) from total of +([0-9]+)$")


def check_heading_rows(c, page, texts):
    """Two or three data of one set in a heading column: their number lines
    in one column, in order downward a line (1.5 x 7 pt) apart, at the size
    of the column's first line, which stands where a one-datum column has
    it (its kind line over the file name line, at the run information's
    first line or a title line higher)."""
    for left in (True, False):
        side = [t for t in texts if t.upright() and t.y0 > HEADING_LOW and (t.x0 < 10.5 * CM) == left]
        rows = sorted((int(DATUM.match(t.s).group(1)), t) for t in side if DATUM.match(t.s))
        first = [t for t in side if t.s.endswith("data type: " + t.s.split("data type: ")[-1]) and "data type:" in t.s]
        counted = any(MORE.match(t.s) or MORE_FAULTS.match(t.s) for t in side)
        if not 2 <= len(rows) <= 3 or len(first) != 1 or counted:
            continue
        where = "page %d, the %s column" % (page, "left" if left else "right")
        edge = lambda t: t.x0 if left else t.x1
        size = first[0].size
        for k, (n, t) in enumerate(rows):
            c.check(abs(edge(t) - edge(rows[0][1])) <= 1.0, "%s: \"%s\" out of the rows' column" % (where, t.s))
            c.check(t.size == size, "%s: \"%s\" at %g pt, the heading at %g" % (where, t.s, t.size, size))
            if k > 0:
                step = rows[k - 1][1].y0 - t.y0
                c.check(n > rows[k - 1][0] and abs(step - 1.5 * size) <= 1.5,
                        "%s: \"%s\" %.1f pt under the row before" % (where, t.s, step))
        runs = [t for t in texts if t.s.startswith("Run on ")]
        lift = first[0].y0 - runs[0].y0 if runs else 0.0
        c.check(any(abs(lift - 1.5 * size * n) <= 1.5 for n in (0, 1, 2)),
                "%s: the first line %.1f pt over the run information's" % (where, lift))


def check_heading_sizes(c, page, texts):
    """Every text of the heading at LEAST_SIZE or more."""
    small = ["%s at %g pt" % (t.s, t.size) for t in texts if t.y0 > HEADING_LOW and t.size < LEAST_SIZE]
    c.check(not small, "page %d: heading texts under %g pt" % (page, LEAST_SIZE), "\n".join(small))


def check_counts(c, page, texts, paths):
    """An r0 dependence page: the fault net (3 cm about 6.5, 22.5 cm) says
    "N = " once, with the number of its planes, the faults the heading
    lists."""
    if not any(re.search(r"Command = 40[01]$", t.s) for t in texts):
        return
    xc, yc, r = 6.5 * CM, 22.5 * CM, 3.0 * CM + 0.5
    counts = {t.s for t in texts if t.s.startswith("N = ") and abs(t.x0 - xc) < r and abs(t.y0 - yc) < r + 20}
    planes = {tuple(p) for p in paths if len(p) == NET_POINTS and
              all((q[0] - xc) ** 2 + (q[1] - yc) ** 2 <= r * r for q in p)}
    rows = {t.s for t in texts if t.s.startswith("Data nb ") and t.x0 < 10.5 * CM and t.y0 > HEADING_LOW}
    more = sum(int(MORE_FAULTS.match(t.s).group(1)) for t in texts if MORE_FAULTS.match(t.s))
    c.check(len(counts) == 1, "page %d: the fault net's counts %s" % (page, sorted(counts)))
    if len(counts) == 1:
        n = int(counts.pop()[4:])
        c.check(n == len(planes), "page %d: the fault net says N = %d and draws %d planes" % (page, n, len(planes)))
        c.check(n == len(rows) + more, "page %d: the fault net says N = %d, the heading lists %d and %d more" %
                (page, n, len(rows), more))


def main():
    exe = os.path.abspath(sys.argv[1])
    c = Checks()
    if shutil.which("gs") is None:
        c.check(False, GHOSTSCRIPT_MISSING)
        c.done("superposed_pages")
    for case, ntensors, total in CASES:
        c.case = case
        with open(os.path.join(HERE, case + ".in"), "rb") as f:
            keyboard = f.read()
        with Run() as r:
            setup = os.path.join(HERE, case + ".setup")
            for name in os.listdir(setup):
                with open(os.path.join(setup, name), "rb") as f:
                    r.put(name, f.read())
            r.run(exe, keyboard)
            if not c.check(r.status == 0 and r.exists("fsxstt.ps"), "the run ends with its plot file"):
                continue
            texts = read_texts(r.path("fsxstt.ps"))
            paths = read_paths(r.path("fsxstt.ps"))
            c.check(len(texts) == len(paths) and texts, "one page of texts for each page of paths")
            left_out = 0
            for k, (t, p) in enumerate(zip(texts, paths), 1):
                check_frames(c, k, t, p)
                check_twice(c, k, t)
                left_out += check_rows(c, k, t, p, ntensors, total) or 0
                check_counts(c, k, t, p)
                check_heading_rows(c, k, t)
                check_heading_sizes(c, k, t)
            if ntensors is not None:
                c.check((left_out > 0) == (ntensors >= 12), "tensors counted in a last row only with twelve and more")
    c.done("superposed_pages")


if __name__ == "__main__":
    main()
