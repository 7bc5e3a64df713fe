#!/usr/bin/env python3
"""qorfuzz -- drive whole runs of qor_fixed with generated and mutated input.

Every run happens in a fresh temporary directory: the data files of the run
are written there, the keyboard script goes to standard input, and the run is
watched for the faults that bad input must never cause:

  * a sanitizer report or a failed array bounds check on standard error,
  * an exit status other than 0, 1 or 2 (a signal, an abort),
  * a run that does not end within the time limit (a hang),
  * a data file written with "nan", "inf" or a field of stars in it,
  * a file announced with "WRITING COMPLETED" that is then missing, empty,
    cut in the middle of a line or shorter than the number of data announced,
    or whose rows do not all have the fields of their header line,
  * a data file whose write failed and that is still there, or that does not
    hold the earlier output whole when the run says it keeps it, under its
    name or under the temporary name it names ("DATA KEPT IN"),
  * a temporary file (NAME.qor-tmp-K, qor-tmp-K) left after a run that ended,
    unless the run named it as the file that keeps the data,
  * a file the run wrote and closed that a later read of the same run cannot
    read (a read error, then "INPUT FILE HAS NOT BEEN READ"),
  * an input file changed by the run.

A run that shows one of them is kept under OUT/crashes/<signature>/ (the first
few of each signature) as run.in plus its files, with the console output.

    tests/fuzz/qorfuzz.py --exe build-fuzz/qor_fixed --minutes 10 --jobs 6
    tests/fuzz/qorfuzz.py --exe build-fuzz/qor_fixed --sweep
    tests/fuzz/qorfuzz.py --exe build-fuzz/qor_fixed --selftest

See tests/fuzz/README.md.
"""

import argparse
import os
import random
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DATA = os.path.join(ROOT, "tests", "data")
E2E = os.path.join(ROOT, "tests", "e2e")
EXAMPLES = os.path.join(ROOT, "examples")

TIMEOUT = 8.0          # seconds; a normal run takes well under one
MAX_FILE = 3_000_000   # bytes; a sanitizer build reads about 15 MB a second


# ---------------------------------------------------------------- seed files

def _read(*parts):
    with open(os.path.join(*parts), "rb") as f:
        return f.read()


def _try_read(*parts):
    try:
        return _read(*parts)
    except OSError:
        return None


def gen_table(rng, ncol, nrow=None, title=b"'generated'", quoted_names=True):
    """A tabular file: title line, column-name line, rows of numbers."""
    nrow = rng.randint(1, 12) if nrow is None else nrow
    names = b" ".join(b"'c%d'" % (k + 1) if quoted_names else b"c%d" % (k + 1)
                      for k in range(ncol))
    lines = [title, names]
    for _ in range(nrow):
        vals = []
        for k in range(ncol):
            if k % 3 == 1:
                v = rng.uniform(0, 90)
            else:
                v = rng.uniform(-360, 360)
            vals.append(("%.*f" % (rng.choice([0, 1, 2, 3]), v)).encode())
        lines.append(rng.choice([b" ", b"\t", b"  ", b","]).join(vals))
    return b"\n".join(lines) + b"\n"


def gen_pt(rng, xyz, nrow=None):
    nrow = rng.randint(1, 8) if nrow is None else nrow
    lines = [b"'P,T pairs'", b"'a1,p1,a3,p3'"]
    for _ in range(nrow):
        a1, p1 = rng.uniform(0, 360), rng.uniform(0, 90)
        a3, p3 = (a1 + 180) % 360, 90 - p1
        row = "%.1f %.1f %.1f %.1f" % (a1, p1, a3, p3)
        if xyz:
            row += " %.2f %.2f %.1f" % (rng.uniform(-180, 180), rng.uniform(-90, 90),
                                       rng.uniform(0, 700))
        lines.append(row.encode())
    return b"\n".join(lines) + b"\n"


def gen_axes(rng, nextra, nrow=None):
    """Tabular tensors as three perpendicular axes (azimuth, plunge), r0, x, y, z."""
    import math
    nrow = rng.randint(1, 8) if nrow is None else nrow
    lines = [b"'axes'", b" ".join(b"'c%d'" % (k + 1) for k in range(7 + nextra))]
    for _ in range(nrow):
        # a random frame from three random rotations
        a, b, c = (rng.uniform(0, 2 * math.pi) for _ in range(3))
        ca, sa, cb, sb, cc, sc = (math.cos(a), math.sin(a), math.cos(b), math.sin(b),
                                  math.cos(c), math.sin(c))
        rows = [[ca * cc - sa * cb * sc, -ca * sc - sa * cb * cc, sa * sb],
                [sa * cc + ca * cb * sc, -sa * sc + ca * cb * cc, -ca * sb],
                [sb * sc, sb * cc, cb]]
        vals = []
        for k in range(3):
            n, e, d = rows[0][k], rows[1][k], rows[2][k]
            if d < 0:
                n, e, d = -n, -e, -d
            vals += [math.degrees(math.atan2(e, n)) % 360,
                     math.degrees(math.asin(max(-1.0, min(1.0, d))))]
        vals.append(rng.random())
        vals += [rng.uniform(-100, 100) for _ in range(nextra)]
        lines.append(" ".join("%.3f" % v for v in vals).encode())
    return b"\n".join(lines) + b"\n"


def _edge_angle(rng, lo, hi):
    """An angle in [lo, hi], often at or next to an end."""
    r = rng.random()
    if r < 0.3:
        return rng.choice([lo, hi])
    if r < 0.45:
        return rng.choice([lo + 0.001, hi - 0.001, lo + 1, hi - 1, (lo + hi) / 2])
    return rng.uniform(lo, hi)


def gen_tp(rng, nrow=None):
    """Dip direction, dip, trend, plunge, movement type, id."""
    nrow = rng.randint(1, 10) if nrow is None else nrow
    lines = [b"'trend plunge'", b"'dip_dir' 'dip' 'trend' 'plunge' 'movement' 'id'"]
    for k in range(nrow):
        dd = _edge_angle(rng, 0, 360)
        dip = _edge_angle(rng, 0, 90)
        # a striation in the plane, or near it, or anywhere
        r = rng.random()
        if r < 0.5:
            trend = dd - 90 + _edge_angle(rng, 0, 180)
        else:
            trend = _edge_angle(rng, -360, 720)
        plunge = _edge_angle(rng, 0, dip) if rng.random() < 0.85 else _edge_angle(rng, 0, 90)
        mv = rng.choice([1, 2, 3, 4, 1, 2, 3, 4, 0, 5])
        lines.append(("%s %s %s %s %d %d" % (
            _num(rng, dd), _num(rng, dip), _num(rng, trend), _num(rng, plunge), mv,
            k + 1)).encode())
    return b"\n".join(lines) + b"\n"


def _num(rng, v):
    return rng.choice(["%.0f", "%.1f", "%.3f", "%g"]) % v


LETTERS_Q = ["N", "E", "S", "W"]


def gen_etch(rng, nrow=None):
    """Tabulated modified Etchecopar: strike, dip, dd, slip, sd, typ, nb."""
    nrow = rng.randint(1, 10) if nrow is None else nrow
    lines = [b" 'tabulated'", b" 'strike'\t'dip'\t'dd'\t'slip'\t'sd'\t'typ'\t'nb'"]
    for k in range(nrow):
        strike = _edge_angle(rng, 0, 360)
        dip = _edge_angle(rng, 0, 90)
        if rng.random() < 0.3:
            slip, sd = _edge_angle(rng, 0, 360), rng.choice(["A", "a"])
        else:
            slip, sd = _edge_angle(rng, 0, 90), rng.choice(LETTERS_Q + ["X", " "])
        dd = rng.choice(LETTERS_Q + ["X", "n"])
        typ = rng.choice(["N", "I", "S", "D", "X", "n"])
        q = rng.choice(["'", ""])
        lines.append(("%s\t%s\t%s%s%s\t%s\t%s%s%s\t%s%s%s\t%d" % (
            _num(rng, strike), _num(rng, dip), q, dd, q, _num(rng, slip), q, sd, q, q, typ, q,
            k + 1)).encode())
    return b"\n".join(lines) + b"\n"


def gen_faille(rng, nrow=None, end=True):
    """Etchecopar's faille: fixed columns, ends with 450."""
    nrow = rng.randint(1, 10) if nrow is None else nrow
    lines = [b" faille"]
    for k in range(nrow):
        line = [" "] * 72
        def put(c1, text):
            for j, ch in enumerate(text):
                line[c1 - 1 + j] = ch
        put(3, "%3d" % round(_edge_angle(rng, 0, 359)))
        put(10, "%2d" % round(_edge_angle(rng, 0, 90)))
        put(17, rng.choice(LETTERS_Q + [" ", "X"]))
        if rng.random() < 0.3:
            put(21, " 0")
            put(29, "%3d" % round(_edge_angle(rng, 0, 359)))
        else:
            put(21, "%2d" % round(_edge_angle(rng, 0, 90)))
            put(26, rng.choice(LETTERS_Q + [" "]))
        put(35, rng.choice(["N", "I", "S", "D", " ", "X"]))
        put(70, "%3d" % (k + 1))
        lines.append("".join(line).rstrip().encode())
    if end:
        lines.append(b"  450")
    return b"\n".join(lines) + b"\n"


def gen_geoframe(rng, nrow=None):
    nrow = rng.randint(1, 8) if nrow is None else nrow
    out = []
    for _ in range(nrow):
        out.append(b"%9.2f%4.1f  %3d" % (rng.uniform(0, 9999), rng.uniform(0, 90),
                                         rng.randint(0, 359)))
    return b"\n".join(out) + b"\n"


def gen_hash(rng, nrow=None):
    nrow = rng.randint(1, 6) if nrow is None else nrow
    out = []
    for _ in range(nrow):
        out.append(b"2008  7 29 18 42 %6.3f 14383594 %9.5f %10.5f %7.3f  5.390 %4d %3d %4d"
                   b"  12   9   25  0.12   83  0.85 A" % (
                       rng.uniform(0, 59.99), rng.uniform(-90, 90), rng.uniform(-180, 180),
                       rng.uniform(0, 30), rng.randint(0, 359), rng.randint(0, 90),
                       rng.randint(-180, 180)))
    return b"\n".join(out) + b"\n"


def load_seeds():
    s = {}
    for d in (os.path.join(DATA, "faults"), os.path.join(DATA, "tensors"),
              os.path.join(DATA, "tabular")):
        for name in sorted(os.listdir(d)):
            if not name.endswith(".md"):
                s[name] = _read(d, name)
    s["C200604092050A.ndk"] = _read(DATA, "C200604092050A.ndk")
    for case, name, key in (
            ("notebook_faille_roundtrip", "faille.txt", "faille.txt"),
            ("notebook_faille_bad_dip", "faille.txt", "faille_bad.txt"),
            ("notebook_tabulated_roundtrip", "tab.txt", "tab.txt"),
            ("notebook_trendplunge", "tp.txt", "tp.txt"),
            ("notebook_bedding_backtilt", "bed.txt", "bed.txt"),
            ("notebook_grid_tenths", "grid.txt", "grid.txt"),
            ("tensors_shv_write", "two.txt", "two.txt")):
        b = _try_read(E2E, case + ".setup", name)
        if b is not None:
            s[key] = b
    for name in ("faults.txt", "tensors.txt"):
        s["ex_" + name] = _read(EXAMPLES, name)
    for name in ("ireland3.txt", "ireland4.txt", "ireland5.txt"):
        s[name] = _read(DATA, "maps", name)
    s["towns.txt"] = _try_read(E2E, "map_data", "towns.txt") or \
        b"towns\n\"lon\" \"lat\"\n-6.26 53.35\n-8.47 51.9\n-9.05 53.27\n"
    return s


SEEDS = {}

# ------------------------------------------------------------ the scenarios
#
# (kind, type id, format index, path, seed keys or generator)
# path: tab   tabular reader: file name, header set-up, columns, read
#       nb    field notebook: file name, header set-up
#       cat   catalogue / fixed layouts: file name only
# Generators are called with the random generator and give the file's bytes.

FAULT_READS = [
    (100, 1, "tab", ["adr_wrap.txt", "ex_faults.txt", "grid.txt", "three_lines.txt",
                     "good_crlf.txt", "mapping.txt", "word_line5.txt",
                     lambda r: gen_table(r, 3)]),
    (100, 2, "cat", ["adr_wrap.txt"]),
    (100, 3, "nb", ["crete_100_3.txt", "tab.txt", gen_etch]),
    (100, 4, "nb", ["faille.txt", "faille_bad.txt", gen_faille]),
    (100, 5, "nb", ["tp.txt", gen_tp, gen_tp]),
    (110, 1, "tab", [lambda r: gen_table(r, 4)]),
    (150, 1, "tab", ["bedding150.txt", lambda r: gen_table(r, 5)]),
    (150, 3, "nb", ["bed.txt"]),
    (300, 1, "tab", [lambda r: gen_table(r, 6)]),
    (300, 2, "tab", ["fps300_one_plane.txt", lambda r: gen_table(r, 3)]),
    (300, 3, "cat", ["cmt_bad7.dek", "cmt_two.dek"]),
    (313, 1, "tab", [lambda r: gen_table(r, 9)]),
    (313, 2, "tab", ["xyz313.txt", lambda r: gen_table(r, 6)]),
    (313, 3, "cat", ["cmt_bad7.dek", "cmt_two.dek"]),
    (313, 4, "cat", ["C200604092050A.ndk", "cmt_two.ndk"]),
    (313, 5, "cat", ["fpfit_letters.txt"]),
    (313, 6, "cat", ["hash_one.txt", gen_hash]),
    (320, 1, "tab", [lambda r: gen_table(r, 6)]),
    (323, 1, "tab", [lambda r: gen_table(r, 9)]),
    (400, 1, "tab", ["plane400.txt", lambda r: gen_table(r, 2)]),
    (400, 2, "tab", [lambda r: gen_table(r, 2)]),
    (400, 3, "nb", [lambda r: b"'planes'\n'strike' 'dip' 'dd' 'nb'\n30 60 'E' 1\n"
                               b"210.5,40,W,2\n 45\t80\t'N'\t3\n"]),
    (400, 4, "nb", ["faille.txt"]),
    (411, 1, "tab", [lambda r: gen_table(r, 3)]),
    (411, 2, "tab", [lambda r: gen_table(r, 3)]),
    (411, 3, "cat", ["geoframe.txt", gen_geoframe]),
]

TENSOR_READS = [
    (200, 1, "tab", ["ex_tensors.txt", "euler_vertical.txt", "euler_header3.txt", "two.txt",
                     lambda r: gen_table(r, 4)]),
    (202, 1, "tab", [lambda r: gen_table(r, 6)]),
    (203, 1, "tab", [lambda r: gen_table(r, 7)]),
    (250, 1, "tab", ["axes_three.txt", "axes_off3.txt", "axes_off0p5.txt",
                     lambda r: gen_axes(r, 0)]),
    (250, 2, "cat", ["pt_four.txt", "pt_word.txt", "pt_title_only.txt",
                     lambda r: gen_pt(r, False)]),
    (252, 1, "tab", [lambda r: gen_axes(r, 2)]),
    (253, 1, "tab", [lambda r: gen_axes(r, 3)]),
    (253, 2, "cat", ["cmt_two.ndk", "C200604092050A.ndk"]),
    (253, 3, "cat", ["cmt_two.dek"]),
    (253, 4, "cat", [lambda r: gen_pt(r, True)]),
]

# answers to typed prompts: numbers of every size, separators, words
TOKENS = [
    "", " ", "0", "-1", "1", "2", "3", "4", "5", "6", "7", "9", "10", "11", "20", "30",
    "50", "51", "99", "100", "101", "110", "111", "120", "130", "150", "200", "201",
    "202", "203", "210", "230", "250", "252", "253", "300", "313", "320", "323", "400",
    "411", "900", "1000", "1001", "2000", "3000", "3001", "5000", "5001", "5002",
    "5003", "5100", "9999", "-9999", "2147483647", "2147483648", "-2147483649",
    "99999999999999999999", "1e39", "-1e39", "1e-45", "nan", "NaN", "inf", "-inf",
    "1.5", "0.5", "-0.5", "3,4", "1/2", "/", ",", "abc", "y", "n", "Y", "N", "yes", "h",
    "?", "\t", "\t5", " 5", "5 ", "1 2 3", "'quoted'", "'", "''", "-0", "+5", "0x10",
    "1e5", "1d5", "1.e2", ".", "-", "+", "e", "E5", "\x00", "\x7f", "\xff", "\udcff", "\u00e9",
    "x" * 300, "9" * 5000, "-" + "9" * 60, "1" + "0" * 38, "0." + "0" * 50 + "1",
    "qor.ps", "out.txt", "../x", "/", "/dev/null", "/nonexistent/dir/file",
    "a" * 90, "faults.txt", "f.txt", "7" * 200000,
]

MENU_WORDS = ["", "", "99", "99", "0", "1", "2", "3", "4", "5", "10", "11", "12", "13", "14",
              "15", "20", "30", "50", "51", "100", "101", "110", "111", "120", "130",
              "155", "190", "200", "201", "210", "211", "230", "250", "255", "260", "290",
              "300", "310", "900", "1000", "5000", "5001", "5002", "5003", "5100", "y",
              "n", "h", "cmd.txt"]

SPECIAL_NUMBERS = [
    "nan", "NaN", "-nan", "inf", "-inf", "Infinity", "1e39", "-1e39", "3.5e38",
    "1e-39", "1e-45", "1e308", "1e400", "-0", "0", "99999999999", "-99999999999",
    "2147483648", "-2147483649", "1.#INF", "1e", "+", "-", ".", "..", "1.2.3", "0x1p3",
    "1,5", "3/4", "12a", "a12", "1d0", "1D3", "1e+5", "--1", "+-1", "'5'", "", " ",
    "\t", "99999", "-99999", "360", "-360", "720", "90", "-90", "180", "-180", "91",
    "0.0000001", "89.9999", "90.0001", "1e10", "-1e10", "4e9", "1.0E-30",
]


def numbers_in(b):
    return list(re.finditer(rb"[-+]?\d+(?:\.\d*)?(?:[eEdD][-+]?\d+)?", b))


# ---------------------------------------------------------------- mutators

def mutate_file(rng, b, max_ops=None):
    """Apply one to a few random changes to a data file."""
    ops = rng.randint(1, max_ops or 4)
    for _ in range(ops):
        b = _mutate_once(rng, b)
        if len(b) > MAX_FILE:                      # big files only make runs slow
            b = b[:MAX_FILE]
    return b


def _mutate_once(rng, b):
    r = rng.random()
    lines = b.split(b"\n")
    if r < 0.22:                                   # a number becomes a special value
        nums = numbers_in(b)
        if nums:
            m = rng.choice(nums)
            rep = rng.choice(SPECIAL_NUMBERS).encode()
            if rng.random() < 0.5:                  # keep fixed columns aligned
                w = m.end() - m.start()
                rep = rep[:w].rjust(w) if len(rep) <= w or rng.random() < 0.5 else rep
            return b[:m.start()] + rep + b[m.end():]
        return b + rng.choice(SPECIAL_NUMBERS).encode()
    if r < 0.32:                                   # a byte changes
        if not b:
            return bytes([rng.randrange(256)])
        i = rng.randrange(len(b))
        c = rng.choice([rng.randrange(256), 0, 9, 13, 32, 39, 44, 47, 45, 46, 0xff,
                        ord('x'), ord('E'), ord('D')])
        return b[:i] + bytes([c]) + b[i + 1:]
    if r < 0.38:                                   # bytes inserted
        i = rng.randrange(len(b) + 1)
        junk = rng.choice([b"\x00", b"\t", b"\r", b"'", b"''", b",", b" ", b"\xff\xfe",
                           os.urandom(rng.randint(1, 16)), b"\n", b"\n\n"])
        return b[:i] + junk + b[i:]
    if r < 0.45:                                   # truncated anywhere
        return b[:rng.randrange(len(b) + 1)]
    if r < 0.50:                                   # a line deleted
        if len(lines) > 1:
            del lines[rng.randrange(len(lines))]
        return b"\n".join(lines)
    if r < 0.55:                                   # a line duplicated
        if lines:
            i = rng.randrange(len(lines))
            lines.insert(i, lines[i])
        return b"\n".join(lines)
    if r < 0.60:                                   # two fields swapped
        if lines:
            i = rng.randrange(len(lines))
            f = re.split(rb"(\s+)", lines[i])
            idx = [k for k in range(len(f)) if f[k].strip()]
            if len(idx) > 1:
                a, c = rng.sample(idx, 2)
                f[a], f[c] = f[c], f[a]
                lines[i] = b"".join(f)
        return b"\n".join(lines)
    if r < 0.64:                                   # CR or CRLF line ends
        if rng.random() < 0.5:
            return b.replace(b"\n", b"\r\n")
        return b.replace(b"\n", b"\r")
    if r < 0.68:                                   # a very long line
        i = rng.randrange(len(lines) + 1)
        n = rng.choice([81, 200, 1000, 5000, 70000])
        fill = rng.choice([b"1 ", b"9", b"x", b" ", b"'", b"1.5,"])
        lines.insert(i, (fill * n)[:n])
        return b"\n".join(lines)
    if r < 0.72:                                   # blanks become tabs or commas
        sep = rng.choice([b"\t", b",", b", ", b"  ", b";"])
        return re.sub(rb" +", sep, b, count=rng.randint(1, 20))
    if r < 0.75:                                   # the last data line repeated past 3000
        body = [l for l in lines if l.strip()]
        if body:
            n = rng.choice([2999, 3000, 3001, 3005])
            last = body[-1]
            return b + (b"" if b.endswith(b"\n") else b"\n") + (last + b"\n") * n
        return b
    if r < 0.78:                                   # no newline at the end
        return b.rstrip(b"\n")
    if r < 0.82:                                   # an empty or blank line inserted
        i = rng.randrange(len(lines) + 1)
        lines.insert(i, rng.choice([b"", b" ", b"\t", b"''", b"'"]))
        return b"\n".join(lines)
    if r < 0.86:                                   # quote removed or added
        if b"'" in b and rng.random() < 0.6:
            idx = [m.start() for m in re.finditer(rb"'", b)]
            i = rng.choice(idx)
            return b[:i] + b[i + 1:]
        i = rng.randrange(len(b) + 1)
        return b[:i] + b"'" + b[i:]
    if r < 0.90:                                   # a line shortened or cut short
        if lines:
            i = rng.randrange(len(lines))
            lines[i] = lines[i][:rng.randrange(len(lines[i]) + 1)]
        return b"\n".join(lines)
    if r < 0.93:                                   # an extra column or fewer columns
        if lines:
            i = rng.randrange(len(lines))
            if rng.random() < 0.5:
                lines[i] = lines[i] + b" " + rng.choice(SPECIAL_NUMBERS).encode()
            else:
                f = lines[i].split()
                if f:
                    del f[rng.randrange(len(f))]
                lines[i] = b" ".join(f)
        return b"\n".join(lines)
    if r < 0.96:                                   # binary junk
        i = rng.randrange(len(b) + 1)
        return b[:i] + os.urandom(rng.randint(1, 256)) + b[i:]
    return b""                                     # an empty file


def mutate_script(rng, lines, file_names):
    """Change a few answers of a keyboard script."""
    lines = list(lines)
    ops = rng.randint(1, 4)
    for _ in range(ops):
        r = rng.random()
        if not lines:
            lines.append(rng.choice(TOKENS))
            continue
        i = rng.randrange(1, len(lines)) if len(lines) > 1 else 0
        if r < 0.4:
            lines[i] = rng.choice(TOKENS + file_names)
        elif r < 0.55:
            del lines[i]
        elif r < 0.7:
            lines.insert(i, rng.choice(TOKENS + file_names))
        elif r < 0.8:
            lines = lines[:i]                       # the input ends early
        elif r < 0.9:
            lines[i] = lines[i] + rng.choice([" ", "\t", ",", "/", " x", "abc", "\r"])
        else:
            lines.insert(i, lines[i])
    return lines


# ---------------------------------------------------------------- scripts

def read_lines(cmd, typ, fmt, path, fname, rng, plain=False):
    """Keyboard answers that read fname as (typ, fmt) from the main menu."""
    out = [str(cmd)]
    default_type = 100 if cmd == 100 else 200
    if plain:
        out += ["100", str(typ), "99", str(fmt), "1000", fname]
        out += {"tab": ["99", "99", "1000"], "nb": ["99"]}.get(path, [])
        return out + ["99"]
    if typ != default_type or rng.random() < 0.2:
        out += ["100", str(typ), "99"]
    if fmt != 1 or rng.random() < 0.2:
        out.append(str(fmt))
    out += ["1000", fname]
    if path in ("tab", "nb"):
        out += header_answers(rng, fname)
    if path == "tab":
        out += mapping_answers(rng) + [rng.choice(["1000", "1000", "1000", "99", ""])]
    out += [""] * rng.randint(0, 3)                # pauses of warnings
    out.append("99")
    return out


def fuzz_int(rng):
    return rng.choice(["0", "1", "2", "3", "4", "5", "9", "10", "13", "14", "99", "100",
                       "-1", "-5", "3000", "3001", "1000000", "2147483647", "-2147483648",
                       "", "x", "1.5", "1e39"])


def header_answers(rng, fname):
    """The header set-up menu: mostly accepted, sometimes changed."""
    out = []
    if rng.random() < 0.3:
        for _ in range(rng.randint(1, 3)):
            out += rng.choice([["100", fuzz_int(rng)], ["110", fuzz_int(rng)],
                               ["120", fuzz_int(rng)], ["130", fuzz_int(rng)], ["900"],
                               [fuzz_int(rng)]])
    return out + ["99"]


def mapping_answers(rng):
    """The column correspondence menu: mostly accepted, sometimes changed."""
    out = []
    if rng.random() < 0.3:
        for _ in range(rng.randint(1, 3)):
            out += rng.choice([[str(rng.randint(1, 10)), fuzz_int(rng)],
                               ["300", fuzz_int(rng)], ["200", fuzz_int(rng)],
                               [fuzz_int(rng)]])
    return out + ["99"]


def action_lines(rng, state):
    """One more main menu command, with answers that usually fit."""
    a = rng.choice(["110", "101", "101", "201", "201", "210", "230", "130", "120", "1",
                    "2", "5100", "5000", "111", "250", "300", "10", "20", "30"])
    if a == "110":
        return ["110", rng.choice(["99", "100", ""])] + [""] * rng.randint(0, 2) + ["99"]
    if a == "101":
        return ["101", str(rng.choice([1, 1, 2, 3, 4, 5, 0])), "0",
                rng.choice(["", "", "", "out_fs.txt"]), rng.choice(["", "y", "n"]), "99"]
    if a == "201":
        return ["201", str(rng.choice([1, 2, 3, 0])), "0",
                rng.choice(["", "", "out_stt.txt"]), rng.choice(["", "y", "n"]), "99"]
    if a == "210":
        return ["210"] + [""] * rng.randint(0, 2)
    if a == "230":
        sub = rng.choice([["100", ""], ["110", ""], ["50", rng.choice(TOKENS)],
                          ["51", rng.choice(["y", "n", ""])]])
        return ["230"] + sub + [""] * rng.randint(0, 2) + ["99"]
    if a == "130":
        return ["130"] + [""] * rng.randint(0, 2)
    if a == "120":
        out = ["120"]
        if rng.random() < 0.7:
            out += ["20", str(rng.choice([100, 300, 400]))]
        if rng.random() < 0.7:
            out += ["10", str(rng.choice([1, 2, 10, 100, 3000, 3001, 0]))]
        return out + ["100", "99"]
    if a == "1":
        return ["1", ""]
    if a == "2":
        return ["2", rng.choice(["0", "1", "2", "99"]), rng.choice(["", "2", "99"]), ""]
    if a == "5100":
        return ["5100", str(rng.choice([1, 2, 3, 4, 5, 10])), rng.choice(["y", "n", ""]),
                "99", "99"]
    if a == "5000":
        return ["5000", rng.choice(["5001", "5002", "5003", "99"]),
                rng.choice(["cmd.txt", "", "nofile.txt"])]
    return [a, ""]


# (what is loaded, write format) -> how the written file is read back
ROUNDTRIPS = [
    # cmd, (type, fmt, path) of the first read, seeds, write format, read-back (type, fmt, path)
    (100, (100, 1, "tab"), ["adr_wrap.txt", "grid.txt", lambda r: gen_table(r, 3, 40)], 1,
     (100, 1, "tab")),
    (100, (100, 1, "tab"), ["adr_wrap.txt", "grid.txt", lambda r: gen_table(r, 3, 40)], 2,
     (100, 1, "tab")),
    (100, (100, 1, "tab"), ["adr_wrap.txt", "grid.txt", lambda r: gen_table(r, 3, 40)], 3,
     (100, 3, "nb")),
    (100, (100, 1, "tab"), ["adr_wrap.txt", "grid.txt", lambda r: gen_table(r, 3, 40)], 4,
     (100, 4, "nb")),
    (100, (100, 3, "nb"), ["crete_100_3.txt", "tab.txt", gen_etch], 3, (100, 3, "nb")),
    (100, (100, 3, "nb"), [gen_etch], 4, (100, 4, "nb")),
    (100, (100, 4, "nb"), ["faille.txt", gen_faille], 4, (100, 4, "nb")),
    (100, (100, 4, "nb"), [gen_faille], 3, (100, 3, "nb")),
    (100, (100, 5, "nb"), [gen_tp], 1, (100, 1, "tab")),
    (100, (100, 5, "nb"), [gen_tp], 3, (100, 3, "nb")),
    (100, (300, 1, "tab"), [lambda r: gen_table(r, 6, 30)], 1, (300, 1, "tab")),
    (100, (300, 2, "tab"), ["fps300_one_plane.txt", lambda r: gen_table(r, 3, 30)], 1,
     (300, 1, "tab")),
    (100, (313, 2, "tab"), ["xyz313.txt", lambda r: gen_table(r, 6, 30)], 1, (313, 1, "tab")),
    (100, (313, 4, "cat"), ["C200604092050A.ndk", "cmt_two.ndk"], 1, (313, 1, "tab")),
    (100, (313, 5, "cat"), ["fpfit_letters.txt"], 1, (313, 1, "tab")),
    (100, (313, 6, "cat"), ["hash_one.txt", gen_hash], 1, (313, 1, "tab")),
    (100, (320, 1, "tab"), [lambda r: gen_table(r, 6, 30)], 1, (320, 1, "tab")),
    (100, (323, 1, "tab"), [lambda r: gen_table(r, 9, 30)], 1, (323, 1, "tab")),
    (200, (200, 1, "tab"), ["ex_tensors.txt", lambda r: gen_table(r, 4, 30)], 1, (200, 1, "tab")),
    (200, (200, 1, "tab"), ["ex_tensors.txt", lambda r: gen_table(r, 4, 30)], 2, (250, 1, "tab")),
    (200, (250, 1, "tab"), [lambda r: gen_axes(r, 0, 30)], 1, (200, 1, "tab")),
    (200, (250, 1, "tab"), [lambda r: gen_axes(r, 0, 30)], 2, (250, 1, "tab")),
    (200, (250, 2, "cat"), ["pt_four.txt", lambda r: gen_pt(r, False, 30)], 1, (200, 1, "tab")),
    (200, (202, 1, "tab"), [lambda r: gen_table(r, 6, 30)], 1, (202, 1, "tab")),
    (200, (203, 1, "tab"), [lambda r: gen_table(r, 7, 30)], 1, (203, 1, "tab")),
    (200, (253, 2, "cat"), ["cmt_two.ndk", "C200604092050A.ndk"], 1, (203, 1, "tab")),
    (200, (253, 3, "cat"), ["cmt_two.dek"], 1, (203, 1, "tab")),
    (200, (253, 4, "cat"), [lambda r: gen_pt(r, True, 30)], 1, (203, 1, "tab")),
    (200, (253, 1, "tab"), [lambda r: gen_axes(r, 3, 30)], 1, (203, 1, "tab")),
    (200, (252, 1, "tab"), [lambda r: gen_axes(r, 2, 30)], 1, (202, 1, "tab")),
]


def gentle_mutation(rng, b):
    """Values that are valid but awkward: range ends, tiny and long numbers."""
    for _ in range(rng.randint(1, 6)):
        nums = numbers_in(b)
        if not nums:
            break
        m = rng.choice(nums)
        rep = rng.choice(["0", "-0", "360", "359.99", "359.999", "-0.001", "90", "89.999",
                          "89.95", "0.001", "0.0001", "1e-30", "-180", "180", "179.95",
                          "-179.95", "0.5", "1", "0.9999", "123456.7", "-99999.9",
                          "0.00001", "45.123456789"])
        if len(rep) > m.end() - m.start() and rng.random() < 0.5:
            continue
        b = b[:m.start()] + rep.encode() + b[m.end():]
    return b


def through_command_file(script, files, name="cmd.txt"):
    """The answers go into a command file, so that the pauses after warnings
    and errors, which are always answered at the keyboard, take the empty
    lines of the keyboard and leave the answers in step with the questions."""
    files[name] = encode_script(script)
    return ["", "5000", "5001", name] + [""] * 400


def build_roundtrip(rng):
    cmd, (typ, fmt, path), seeds, wfmt, (rtyp, rfmt, rpath) = rng.choice(ROUNDTRIPS)
    seed = rng.choice(seeds)
    b = seed(rng) if callable(seed) else SEEDS[seed]
    if rng.random() < 0.7:
        b = gentle_mutation(rng, b)
    if rng.random() < 0.1:                         # many data
        lines = b.split(b"\n")
        body = [l for l in lines[2:] if l.strip()] if path != "cat" else []
        if body:
            b = b"\n".join(lines[:2] + (body * (3000 // len(body) + 1))[:rng.choice(
                [999, 1000, 2999, 3000])]) + b"\n"
    if rng.random() < 0.1 and path != "cat" and b.startswith((b"'", b" '")):
        # a title with a quote in it, written doubled as the reader wants it
        lines = b.split(b"\n", 1)
        b = rng.choice([b"'O''Brien faults'", b"'it''s'", b"'a '' b'"]) + \
            b"\n" + (lines[1] if len(lines) > 1 else b"")
    files = {"in.txt": b}
    write = "101" if cmd == 100 else "201"
    script = read_lines(cmd, typ, fmt, path, "in.txt", rng, plain=True)
    script += [write, str(wfmt), "0", "rt.txt", "", "99"]
    script += read_lines(cmd, rtyp, rfmt, rpath, "rt.txt", rng, plain=True)
    script += [write, str(wfmt), "0", "rt2.txt", "", "99", "9999"]
    script = through_command_file(script, files)
    return script, files, "roundtrip %d:%d/%d w%d -> %d/%d" % (cmd, typ, fmt, wfmt, rtyp, rfmt)


def judge_reread(out):
    """A file that the run wrote, closed and then read again must read back:
    the read of it must not end in the reset of the data set."""
    found = []
    for m in re.finditer(r"output file (.+?) +closed\s*\n", out):
        name = m.group(1)
        rest = out[m.end():]
        r = re.search(r"data input file nam.*\n(?:.*\n){0,4}?\s*New value = %s *\n"
                      % re.escape(name), rest)
        if not r:
            continue
        seg = rest[r.end():]
        end = seg.find("Enter command")
        seg = seg if end < 0 else seg[:end]
        if "HAS NOT BEEN READ" not in seg:
            continue
        bad = re.search(r"WHILE READING[^\n]*|when trying to read[^\n]*|WHILE TRYING[^\n]*", seg)
        if not bad:
            continue                               # the user left the read
        what = bad.group(0)
        why = re.sub(r"[\d ]+", " ", what).strip().replace(" ", "-").lower()
        found.append(("reread-failed:" + why, "%s: %s" % (name, what.strip())))
        break
    return found


def judge_roundtrip(res):
    """The file written first must read back whole and write the same count."""
    out = res["out"].decode("latin-1")
    saved = [int(x) for x in re.findall(r"NUMBER OF SAVED DATA =\s*(\d+)", out)]
    if "rt.txt" not in res["written"] or not saved:
        return []                                  # nothing written: a misaligned script
    after = re.split(r"output file rt\.txt +closed", out, maxsplit=1)
    if len(after) < 2:
        return []
    back = after[1]
    if "HAS NOT BEEN READ" in back.split("output file rt2.txt", 1)[0]:
        return []                                  # judge_reread reports it
    if len(saved) >= 2 and saved[1] != saved[0]:
        return [("roundtrip-count", "%d written, %d written again" % (saved[0], saved[1]))]
    return []


def gen_bedding(rng, nrow=None):
    """Type 150 tabular: strike, dip, rake, bedding strike, bedding dip."""
    nrow = rng.randint(1, 12) if nrow is None else nrow
    lines = [b"'bedded'", b"'Strike' 'Dip' 'Rake' 'S0_strike' 'S0_dip'"]
    for _ in range(nrow):
        vals = [_edge_angle(rng, 0, 360), _edge_angle(rng, 0, 90),
                _edge_angle(rng, -180, 180), _edge_angle(rng, 0, 360),
                _edge_angle(rng, 0, 90)]
        lines.append(" ".join(_num(rng, v) for v in vals).encode())
    return b"\n".join(lines) + b"\n"


def gen_euler_edges(rng, nextra=0, nrow=None):
    """Euler angles and r0 at and next to the ends of their ranges."""
    nrow = rng.randint(1, 12) if nrow is None else nrow
    lines = [b"'euler'", b" ".join(b"'c%d'" % (k + 1) for k in range(4 + nextra))]
    for _ in range(nrow):
        vals = [_edge_angle(rng, 0, 360), _edge_angle(rng, 0, 90),
                _edge_angle(rng, -90, 90), _edge_angle(rng, 0, 1)]
        vals += [_edge_angle(rng, -180, 180) for _ in range(nextra)]
        lines.append(" ".join(_num(rng, v) for v in vals).encode())
    return b"\n".join(lines) + b"\n"


def build_chain(rng):
    """Commands that work on what a read left: back-tilt, Sh and Sv, generation."""
    files = {}
    kind = rng.choice(["backtilt", "shv", "generate"])
    if kind == "backtilt":
        typ, fmt, path = rng.choice([(150, 1, "tab"), (150, 3, "nb")])
        b = gen_bedding(rng) if fmt == 1 else SEEDS["bed.txt"]
        if rng.random() < 0.5:
            b = gentle_mutation(rng, b)
        files["in.txt"] = b
        script = read_lines(100, typ, fmt, path, "in.txt", rng, plain=True)
        script += ["130", "110", "99", "101", "0", "out.txt", "", "99"]
        script += read_lines(100, 100, 1, "tab", "out.txt", rng, plain=True)
    elif kind == "shv":
        typ = rng.choice([200, 202, 203, 250, 252, 253])
        if typ in (200, 202, 203):
            b = gen_euler_edges(rng, {200: 0, 202: 2, 203: 3}[typ])
        else:
            b = gen_axes(rng, {250: 0, 252: 2, 253: 3}[typ])
        if rng.random() < 0.5:
            b = gentle_mutation(rng, b)
        files["in.txt"] = b
        script = read_lines(200, typ, 1, "tab", "in.txt", rng, plain=True)
        script += ["230"] + rng.choice([[], ["50", rng.choice(["0", "90", "45", "89.99"])]]) + \
            ["100", rng.choice(["y", "n", ""]), "110", "99"]
        script += ["201", rng.choice(["1", "2"]), "0", "out.txt", "", "99", "210"]
        script += ["230", "100", "y", "99"]
    else:
        n = rng.choice([1, 2, 100, 999, 1000, 2999, 3000])
        gtyp = rng.choice(["100", "300", "400"])
        script = ["120", "20", gtyp, "10", str(n), "100", "99"]
        for _ in range(rng.randint(1, 3)):
            script += ["101", str(rng.choice([1, 2, 3, 4])), "0",
                       "out%d.txt" % rng.randint(1, 9), "", "99"]
    script += ["110", "99", "9999"]
    script = through_command_file(script, files)
    return script, files, "chain " + kind


def map_grid_line(rng):
    """Three numbers for a grid range (minimum, maximum, increment)."""
    a = rng.choice([-90, -80, -30, -12, -10, 0, 5, 50, 57, 80, 90, 180, 400])
    b = rng.choice([a, a + 1, a + 20, -a, 90, 1e20])
    c = rng.choice([1, 5, 10, 0, -1, 0.001])
    return "%s %s %s" % (a, b, c)


def build_map(rng):
    """The map command (310) over faults and tensors with coordinates read
    from generated files, with map line files and point files from the seeds,
    gently mutated."""
    files = {}
    script = []
    if rng.random() < 0.8:
        b = gen_table(rng, 9)
        files["f.txt"] = gentle_mutation(rng, b) if rng.random() < 0.4 else b
        script += read_lines(100, 313, 1, "tab", "f.txt", rng, plain=True)
    if rng.random() < 0.8:
        b = gen_axes(rng, 2)
        files["t.txt"] = gentle_mutation(rng, b) if rng.random() < 0.4 else b
        script += read_lines(200, 252, 1, "tab", "t.txt", rng, plain=True)
        if rng.random() < 0.8:
            script += ["230", "100", "99"]
    script += ["310"]
    lproj = False
    lcont = False
    lpoint = False
    for _ in range(rng.randint(0, 6)):
        e = rng.choice(["13", "53", "54", "101", "102", "105", "151", "152", "153", "201",
                        "202", "210", "251", "252", "51", "52", "14"])
        if e == "13":
            lproj = rng.random() < 0.7
            script += ["13", "1" if lproj else "0"]
        elif e == "53":
            script += ["53", "10", map_grid_line(rng), "20", map_grid_line(rng), "99"]
        elif e in ("101", "102", "105", "201", "202"):
            script += [e, str(rng.choice([0, 1, 2, 3, 7, 3000, 3001, -1]))]
        elif e == "14":
            script += ["14", str(rng.choice([1, 5, 10, 15, 16, 24, 25])), "99"]
        elif e == "51":
            lcont = True
            script += ["51", "1"]
        elif e == "52":
            lpoint = True
            script += ["52", "1"]
        else:
            script += [e, rng.choice(["1", "0"])]
    if rng.random() < 0.3:                         # line files over Ireland
        lproj = lcont = True
        script += ["13", "1", "51", "1", "53", "10", "50 57 1", "20", "-12 0 1", "99"]
    script += ["1000", "", ""]
    if lcont and lproj:
        typ = rng.choice([3, 4, 5])
        b = SEEDS["ireland%d.txt" % typ]
        files["lines.txt"] = mutate_file(rng, b) if rng.random() < 0.6 else b
        script += [str(typ), "lines.txt", "99"]
    if lpoint:
        b = SEEDS["towns.txt"]
        files["pts.txt"] = mutate_file(rng, b) if rng.random() < 0.6 else b
        script += ["200", "pts.txt", "99", "99", "1000", "99", "", ""]
    if not (lcont and lproj) and not lpoint:       # a second map over the first
        script += ["1000", "2"]
    script += ["99", "20", "", "9999"]
    script = through_command_file(script, files)
    return script, files, "map"


# ------------------------------------------------ plot settings and colours
#
# Both files are read from the run's folder: kolam7_ini.txt at every opening
# of a plot file, a colour file through main 15 (plot attributes), 52 (the
# colour table), 300 (read it).  The run may rewrite kolam7_ini.txt (an
# unreadable file, or new settings from the dialogue): that is no fault.

REWRITTEN_BY_RUN = {"kolam7_ini.txt"}

SETTINGS_SEEDS = [
    b"  F   1 P    2\n \n", b"  T   1 P    1\n \n", b"  T   1 P    2\n \n", b"  F   3 LUS  1\n",
    b"  f 999 LA4  3\n", b" .T   1 P    2\n", b"  F   1 XYZ  2\n", b"  F   1 P    0\n",
    b"  F   1 P    4\n", b"  T   2 LA4  3\n \n", b"garbage\n", b"", b"      1 P    2\n",
    b"  F   1 P    2", b"  F   1 P    2\r\n \r\n",
]


def gen_settings(rng):
    """One record in the columns (1x,l2,1x,i3,1x,a3,1x,i2), any values."""
    flag = rng.choice(["T", "F", "t", "f", ".T", ".f", " ", "x", "TF", "1"])
    copies = rng.choice(["1", "2", "3", "999", "0", "-99", "***", " ", "1e2", "-1"])
    orient = rng.choice(["P", "LUS", "LA4", "lus", "la4", "p", "XYZ", "", "P\t", "\x00\x00\x00"])
    typ = rng.choice(["1", "2", "3", "0", "4", "-1", "99", " ", "x"])
    rec = " %2s %3s %-3s %2s" % (flag[:2], copies[:3], orient[:3], typ[:2])
    return (rec + rng.choice(["\n \n", "\n", "", "\r\n", "\n" + "x" * 200 + "\n"])).encode()


def settings_answers(rng):
    """The answers of one plot opening: keep the settings, or the dialogue."""
    if rng.random() < 0.5:
        return [rng.choice(["", "y", "1"])]
    out = [rng.choice(["n", "N", "0"]),
           rng.choice(["y", "n", "", "h", "x"]),                  # overlay
           rng.choice(["", "1", "2", "0", "-1", "999", "1000", "2147483647", "x", "1e39"])]
    for _ in range(rng.randint(1, 2)):                            # orientation, maybe asked again
        out.append(rng.choice(["P", "p", "LUS", "lus", "LA4", "la4", "Lus", "X", "", "portrait"]))
    out += [rng.choice(["1", "2", "3", "0", "4", "", "x"]), rng.choice(["1", "2", "3", ""])]
    return out


def search_page():
    """A random search of 200 tensors with its page: every kind of drawing on
    one page (more tensors only make the run slower)."""
    return (read_lines(100, 100, 1, "tab", "faults.txt", None, plain=True) + ["250", "2", "200", "100"],
            ["20", "", "99"])


def build_settings(rng):
    """A mutated settings file in the folder before the first plot opening,
    then one or two openings (plain, or the search page), with the settings
    kept or changed through the dialogue."""
    seed = gen_settings(rng) if rng.random() < 0.5 else rng.choice(SETTINGS_SEEDS)
    files = {"kolam7_ini.txt": mutate_file(rng, seed) if rng.random() < 0.7 else seed,
             "faults.txt": SEEDS["ex_faults.txt"]}
    script = []
    for _ in range(rng.randint(1, 2)):
        if rng.random() < 0.4:
            before, after = search_page()
            script += before + settings_answers(rng) + [rng.choice(["", "s.ps"])] + after
        else:
            script += ["30"] + settings_answers(rng) + [rng.choice(["", "", "p.ps", "faults.txt"])]
            script += rng.choice([[], ["15", "31", rng.choice(["0.5", "0", "-1", "1e39"]), "99"],
                                  ["10", "99"]])
            script += ["20", ""]
    script += ["9999"]
    script = through_command_file(script, files)
    return script, files, "settings"


def gen_colours(rng):
    """A colour file: the number of colours, then index, red, green, blue
    (percent) and name per row."""
    n = rng.choice([1, 2, 4, 7, 12, 13, 0, -1, 100])
    lines = [str(n)]
    for i in range(max(0, min(n, 14)) + 1):
        vals = [str(rng.choice([i, i, i, -1, 99, 13, 2147483647]))]
        vals += [_num(rng, _edge_angle(rng, 0, 100)) for _ in range(3)]
        vals.append(rng.choice(["White", "'Red'", "Grey20", "'two words'", "", "x" * 40, "'O''Brien'"]))
        lines.append(rng.choice([" ", ",", "\t", ", "]).join(vals))
    return ("\n".join(lines) + "\n").encode()


COLOUR_SEED = _try_read(E2E, "plot_colour_file.setup", "colours.txt") or \
    b"2\n0 100 100 100 White\n1 0 0 0 Black\n2,100,0,0,'Red'\n"


def build_colours(rng):
    """A mutated colour file read through main 15, 52, 300, with the plot
    file open or not, then the colour menus and the colour settings of the
    lines, fills and texts, and a page drawn with the table."""
    seed = COLOUR_SEED if rng.random() < 0.4 else gen_colours(rng)
    files = {"colours.txt": mutate_file(rng, seed) if rng.random() < 0.7 else seed,
             "faults.txt": SEEDS["ex_faults.txt"]}
    open_first = rng.random() < 0.5
    script = ["30", "", ""] if open_first else []
    script += ["15", "52", "300", "colours.txt"]
    for _ in range(rng.randint(0, 3)):                            # the colour table's menus
        script += rng.choice([["100", "10", fuzz_int(rng), "99"],
                              ["200", "10", fuzz_int(rng), "30", "50", "50", "50", "99"],
                              ["300", "colours.txt"], [fuzz_int(rng)]])
    script += ["99"]
    if open_first:                                                # line, fill and text colours
        for entry in rng.sample(["12", "21", "34"], rng.randint(0, 3)):
            script += [entry, rng.choice(["0", "1", "2", "7", "12", "13", "-1", ""])]
    script += ["99"]
    if rng.random() < 0.5:
        before, after = search_page()
        script += before + ([] if open_first else ["", ""]) + after
    elif open_first:
        script += ["20", ""]
    script += ["9999"]
    script = through_command_file(script, files)
    return script, files, "colours" + (" plot open" if open_first else "")


def build_run(rng):
    """A whole run: (keyboard lines, {file name: bytes}, label)."""
    files = {}
    script = [""]                                  # the banner's wait
    label = []
    nreads = rng.choice([1, 1, 1, 2])
    for _ in range(nreads):
        if rng.random() < 0.6:
            typ, fmt, path, seeds = rng.choice(FAULT_READS)
            cmd = 100
        else:
            typ, fmt, path, seeds = rng.choice(TENSOR_READS)
            cmd = 200
        seed = rng.choice(seeds)
        b = seed(rng) if callable(seed) else SEEDS[seed]
        if rng.random() < 0.85:
            b = mutate_file(rng, b)
        fname = "in%d_%d_%d.txt" % (len(files) + 1, typ, fmt)
        if rng.random() < 0.1:
            fname = rng.choice(["x" * rng.choice([70, 76, 79, 80, 81, 120, 250]),
                                "name with blanks.txt", " lead.txt", "sub/dir/f.txt",
                                "t\tab.txt", "q'uote.txt", "-", "1000", "99"]) + \
                ("" if rng.random() < 0.5 else ".txt")
        files[fname] = b
        script += read_lines(cmd, typ, fmt, path, fname, rng)
        label.append("%d:%d/%d" % (cmd, typ, fmt))
    for _ in range(rng.randint(0, 3)):
        script += action_lines(rng, None)
    if rng.random() < 0.2:                         # wander through the menus
        script += [rng.choice(TOKENS + list(files)) if rng.random() < 0.4 else
                   rng.choice(MENU_WORDS) for _ in range(rng.randint(5, 60))]
    if rng.random() < 0.15:                        # a command file with part of the script
        k = rng.randrange(1, len(script))
        cmd = script[k:]
        b = ("\n".join(cmd) + "\n").encode("utf-8", "surrogateescape")
        if rng.random() < 0.4:
            b = mutate_file(rng, b)
        files["cmd.txt"] = b
        script = script[:k] + ["5000", "5001", "cmd.txt"]
        if rng.random() < 0.3:                     # a command file that calls one
            files["cmd2.txt"] = ("5000\n5001\ncmd.txt\n" + rng.choice(["", "1\n", "5002\n",
                                 "5003\n", "5000\n5001\ncmd2.txt\n"])).encode()
            script[-1] = "cmd2.txt"
    if rng.random() < 0.6:
        script = mutate_script(rng, script, list(files))
    script += ["", "99", "99", "9999", "", "9999"]
    if "cmd.txt" not in files and rng.random() < 0.5:
        # the answers from a command file, the pauses from the keyboard
        script = through_command_file(script[1:], files, "answers.txt")
        label.append("via command file")
    return script, files, " ".join(label)


# ---------------------------------------------------------------- running

SAN_RE = re.compile(r"(AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|"
                    r"runtime error:|array index \S+ outside)")
FRAME_RE = re.compile(r"#\d+ 0x[0-9a-f]+ in (\S+) (\S*src/\S+?):(\d+)")
BAD_FIELD_RE = re.compile(r"^(?:[-+]?(?:nan|inf|infinity)(?:\(\w*\))?|.*\*\*.*)$", re.I)


def encode_script(lines):
    return ("\n".join(lines) + "\n").encode("utf-8", "surrogateescape")


def _limit_file_size(limit):
    """For the child: files larger than `limit` bytes cannot be written (a full
    disk, as the program sees it: the write fails, no signal)."""
    def pre():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    return pre


def run_once(exe, script_bytes, files, keep_dir=False, timeout=TIMEOUT, fsize=None):
    d = tempfile.mkdtemp(prefix="qorfuzz.")
    try:
        for name, b in files.items():
            p = os.path.join(d, name)
            os.makedirs(os.path.dirname(p), exist_ok=True)
            with open(p, "wb") as f:
                f.write(b)
        env = dict(os.environ)
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
        t0 = time.time()
        try:
            p = subprocess.run([exe], input=script_bytes, cwd=d, capture_output=True,
                               timeout=timeout, env=env,
                               preexec_fn=None if fsize is None else _limit_file_size(fsize))
            rc, out, err = p.returncode, p.stdout, p.stderr
        except subprocess.TimeoutExpired as e:
            rc, out, err = "timeout", e.stdout or b"", e.stderr or b""
        dt = time.time() - t0
        written = {}
        inputs_after = {}
        for name in files:
            p = os.path.join(d, name)
            if os.path.isfile(p):
                with open(p, "rb") as f:
                    inputs_after[name] = f.read()
            else:
                inputs_after[name] = b"<gone>"
        for name in os.listdir(d):
            if name in files:
                continue
            p = os.path.join(d, name)
            if os.path.isfile(p):
                with open(p, "rb") as f:
                    # names as the console shows them: bytes taken as latin-1
                    written[os.fsencode(name).decode("latin-1")] = f.read(2_000_000)
        return dict(rc=rc, out=out, err=err, written=written, secs=dt,
                    inputs_after=inputs_after)
    finally:
        if not keep_dir:
            shutil.rmtree(d, ignore_errors=True)


def strip_quoted(line):
    return re.sub(r"'[^']*'", " ", line)


TEMP_RE = re.compile(r"(^|\.)qor-tmp-\d+$")
FAILED_RE = re.compile(r"ERROR WHILE WRITING FILE *\n (.*?) *\n"
                       r" *====> (?:OUTPUT FILE IS INCOMPLETE|FILE COULD NOT TAKE ITS NAME) *\n"
                       r" *==> (NO FILE LEFT UNDER THAT NAME|FILE KEEPS THE EARLIER OUTPUT ONLY"
                       r"|DATA KEPT IN (.*?)) *(?:\n|$)")


def rows_cut(b):
    """The first row of a tab-separated data file that has not the fields of
    its header line (a line of two or more quoted names), or None.  A title
    line (one quoted text) starts the next output appended to the file."""
    tabs = None
    for ln, line in enumerate(b.decode("latin-1").split("\n")[:-1], 1):
        bare = strip_quoted(line)
        if "\t" not in bare and bare.strip() == "":
            if "'" in line:
                tabs = None                        # a title
            continue
        if "\t" in bare and bare.replace("\t", "").strip() == "":
            tabs = bare.count("\t")               # a header
        elif tabs is not None and bare.count("\t") != tabs:
            return "line %d: %r" % (ln, line[:120])
    return None


def judge_failed_writes(out, written, rc):
    """What a failed write leaves: nothing under the name, or the earlier
    output whole, under the name or under the temporary name the run names;
    and no other temporary file after a run that ended."""
    found = []
    kept = set()
    for m in FAILED_RE.finditer(out):
        name, what = m.group(1), m.group(2)
        if m.group(3) is not None:
            kept.add(m.group(3))
            b = written.get(m.group(3))
            if "/" not in m.group(3) and (not b or not b.endswith(b"\n")):
                found.append(("failed-kept-cut", "%s: %r" % (m.group(3), (b or b"")[-20:])))
            continue
        if os.path.isabs(name) or "/" in name or name in out[m.end():]:
            continue                               # elsewhere, or used again later
        b = written.get(name)
        if what.startswith("NO FILE") and b is not None:
            found.append(("failed-left", "%s: %d bytes" % (name, len(b))))
        if what.startswith("FILE KEEPS") and (not b or not b.endswith(b"\n")):
            found.append(("failed-earlier-cut", "%s: %r" % (name, (b or b"")[-20:])))
    if rc in (0, 1, 2):
        for name in written:
            if TEMP_RE.search(name) and name not in kept:
                found.append(("temp-left", name))
    return found


def judge(res, files):
    """Faults of one run, as a list of (signature, detail)."""
    found = []
    err = res["err"].decode("latin-1")
    out = res["out"].decode("latin-1")
    m = SAN_RE.search(err)
    if m:
        kind = m.group(1)
        line = err[m.start():].splitlines()[0]
        if kind == "runtime error:":
            # "path/file.cpp:12:34: runtime error: xxx"
            pre = err[:m.start()].splitlines()[-1] if err[:m.start()] else ""
            loc = re.search(r"(src/[\w/]+\.\w+):(\d+)", pre + line)
            what = re.sub(r"[-+]?\d[\d.e+-]*", "N", line.split("runtime error:")[1])[:60]
            sig = "ubsan:%s:%s" % (loc.group(1) + ":" + loc.group(2) if loc else "?",
                                   what.strip())
        elif kind.startswith("array index"):
            fr = FRAME_RE.findall(err)
            sig = "bounds:" + (fr[0][1].split("src/")[-1] + ":" + fr[0][2] if fr else "?")
        else:
            sub = re.search(r"ERROR: \w+Sanitizer: ([\w-]+)", err)
            fr = [f for f in FRAME_RE.findall(err) if "platform/farray" not in f[1]]
            sig = "asan:%s:%s" % (sub.group(1) if sub else kind,
                                  fr[0][1].split("src/")[-1] + ":" + fr[0][2] if fr else "?")
        found.append((sig, line[:300]))
    rc = res["rc"]
    if rc == "timeout":
        last = [l for l in out.splitlines() if l.strip()][-3:]
        found.append(("hang", " | ".join(last)[:300]))
    elif rc not in (0, 1, 2) and not m:
        found.append(("exit%d" % rc, err[-300:]))
    # data files written with non-numbers
    for name, b in res["written"].items():
        if name.startswith(".") or name.endswith((".ps", ".eps")):
            continue
        text = b.decode("latin-1")
        for ln, line in enumerate(text.splitlines()[1:], 2):
            toks = strip_quoted(line).split()
            for col, tok in enumerate(toks, 1):
                if BAD_FIELD_RE.match(tok):
                    what = "stars" if "*" in tok else tok.lower().lstrip("+-")[:3]
                    where = "last" if col == len(toks) else "col%d" % col
                    found.append(("badvalue:%s:%s:%s" % (kind_of(name), where, what),
                                  "%s line %d: %s" % (name, ln, line[:200])))
                    break
            else:
                continue
            break
    # files announced as complete (the results file gives no count): the name
    # shown may be cut, the name in the "closed" line that follows is whole
    for mm in re.finditer(r"OUTPUT FILE NAME = (.*?)\s*\n\s*WRITING COMPLETED\s*\n"
                          r"\s*(?:NUMBER OF SAVED DATA =\s*(\d+)|-)", out):
        name, n = mm.group(1).rstrip(" "), int(mm.group(2) or 0)
        failed = [g for g in FAILED_RE.finditer(out, mm.end()) if g.group(1) == name]
        if any(g.group(2).startswith("NO FILE") for g in failed):
            continue                               # the close failed, and said so
        closed = re.search(r"\n\s*output file (.*) closed\s*\n", out[mm.end():mm.end() + 3000])
        if failed and failed[0].group(3) is not None:
            name = failed[0].group(3)              # the data kept under the temporary name
        elif closed and closed.group(1).startswith(name.rstrip()):
            name = closed.group(1)
        b = res["written"].get(name)
        if b is None:
            near = [k for k in res["written"]
                    if k.rstrip() == name.rstrip() or k.startswith(name.rstrip())]
            b = res["written"][near[0]] if len(near) == 1 else None
            if len(near) > 1:
                continue
        if b is None:
            if name in files or name.strip() in files:
                found.append(("overwrote-input", name))
            elif not os.path.isabs(name) and "/" not in name and name.strip():
                found.append(("completed-missing", name))
            continue
        if len(b) >= 2_000_000:
            continue                               # read in part only
        if not b.endswith(b"\n") or b.count(b"\n") < n:
            found.append(("completed-incomplete:%s" % kind_of(name),
                          "%s: %d data announced, %d lines, ends %r" %
                          (name, n, b.count(b"\n"), b[-20:])))
        elif n > 0 and rows_cut(b):
            found.append(("completed-rows-cut:%s" % kind_of(name), "%s %s" % (name, rows_cut(b))))
    found += judge_failed_writes(out, res["written"], rc)
    # a file this run wrote and closed, read back later in the same run
    for sig, detail in judge_reread(out):
        found.append((sig, detail))
    # an input file changed by the run
    for name, b in files.items():
        after = res.get("inputs_after", {}).get(name)
        if after is not None and after != b and name not in REWRITTEN_BY_RUN:
            found.append(("input-changed", name))
    return found


def kind_of(name):
    m = re.search(r"_(fs_\w+|3\w+|\w+)\.txt$", name)
    return m.group(1) if m else "file"


# ---------------------------------------------------------------- main loop

class Store:
    def __init__(self, outdir, keep=3):
        self.outdir = outdir
        self.keep = keep
        self.counts = {}
        self.lock = threading.Lock()
        self.runs = 0
        self.labels = {}

    def add(self, sig, detail, script_bytes, files, res, label):
        with self.lock:
            n = self.counts.get(sig, 0)
            self.counts[sig] = n + 1
            if n == 0:
                self.labels[sig] = (label, detail)
                print("NEW  %-60s %s  [%s]" % (sig, detail[:100], label), flush=True)
            if n >= self.keep:
                return
            safe = re.sub(r"[^\w.:-]+", "_", sig).replace(":", "_")[:100]
            d = os.path.join(self.outdir, "crashes", safe, "%03d" % n)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, "run.in"), "wb") as f:
            f.write(script_bytes)
        for name, b in files.items():
            p = os.path.join(d, name)
            os.makedirs(os.path.dirname(p), exist_ok=True)
            with open(p, "wb") as f:
                f.write(b)
        for name, b in res["written"].items():
            safe_name = re.sub(r"[^\w.-]", "_", name)[:100] or "_"
            os.makedirs(os.path.join(d, ".written"), exist_ok=True)
            with open(os.path.join(d, ".written", safe_name), "wb") as f:
                f.write(b[:1_000_000])
        with open(os.path.join(d, ".stdout"), "wb") as f:
            f.write(res["out"][-200000:])
        with open(os.path.join(d, ".stderr"), "wb") as f:
            f.write(res["err"][-200000:])
        with open(os.path.join(d, ".why"), "w") as f:
            f.write("%s\n%s\n%s\nexit %s\n" % (sig, detail, label, res["rc"]))


SCENARIOS = ["run", "roundtrip", "chain", "map", "settings", "colours"]


def pick_scenario(rng, only):
    if only:
        return only
    r = rng.random()
    if r < 0.25:
        return "roundtrip"
    if r < 0.35:
        return "chain"
    if r < 0.45:
        return "map"
    if r < 0.50:
        return "settings"
    if r < 0.55:
        return "colours"
    return "run"


def worker(exe, store, seed, deadline, max_runs, only=None):
    rng = random.Random(seed)
    builders = {"run": build_run, "roundtrip": build_roundtrip, "chain": build_chain,
                "map": build_map, "settings": build_settings, "colours": build_colours}
    while time.time() < deadline and (max_runs is None or store.runs < max_runs):
        scenario = pick_scenario(rng, only)
        roundtrip = scenario == "roundtrip"
        script, files, label = builders[scenario](rng)
        sb = encode_script(script)
        if rng.random() < 0.1:                     # the keyboard ends anywhere
            sb = sb[:rng.randrange(len(sb) + 1)]
            label += " keyboard cut"
        fsize = None
        if rng.random() < 0.08:                    # the disk fills up
            fsize = rng.choice([0, 1, 50, 200, 1000, 4000, 20000])
            label += " fsize=%d" % fsize
        try:
            res = run_once(exe, sb, files, fsize=fsize)
        except OSError as e:                       # a file name the system refuses
            print("skipped a run: %s" % e, flush=True)
            continue
        with store.lock:
            store.runs += 1
        found = judge(res, files)
        if roundtrip:
            found += judge_roundtrip(res)
        for sig, detail in found:
            store.add(sig, detail, sb, files, res, label)


def loaded_counts(out):
    """Numbers of faults and tensors in the last main menu shown."""
    text = out.decode("latin-1")
    f = re.findall(r"FAULT DATA STATUS.*?nb of data\s*:\s*(\d+)", text, re.S)
    t = re.findall(r"STRESS TENSOR DATA STATUS.*?nb of data\s*:\s*(\d+)", text, re.S)
    return (int(f[-1]) if f else 0, int(t[-1]) if t else 0)


def selftest(exe):
    """Every read scenario with its unchanged seeds: does the script load data?"""
    rng = random.Random(0)
    bad = 0
    for cmd, table in ((100, FAULT_READS), (200, TENSOR_READS)):
        for typ, fmt, path, seeds in table:
            for seed in seeds:
                b = seed(rng) if callable(seed) else SEEDS[seed]
                script = [""] + read_lines(cmd, typ, fmt, path, "in.txt", rng, plain=True)
                wfmt = "1"
                script += ["101" if cmd == 100 else "201", wfmt, "0", "", "", "99",
                           "", "99", "99", "9999"]
                res = run_once(exe, encode_script(script), {"in.txt": b})
                nf, nt = loaded_counts(res["out"])
                n = nf if cmd == 100 else nt
                probs = judge(res, {"in.txt": b})
                name = seed.__name__ if callable(seed) else seed
                print("%s %d/%d %-22s loaded %4d, wrote %s, exit %s %s" % (
                    cmd, typ, fmt, name[:22], n, sorted(res["written"]) or "-", res["rc"],
                    probs or ""))
                bad += n == 0
    return 0


def sweep_jobs():
    """Deterministic runs: every whole-run case of tests/e2e cut after each of
    its keyboard lines, and every read scenario's seed file cut at every byte
    (every 7th byte for files above 1500 bytes) and ended at each line."""
    jobs = []
    for name in sorted(os.listdir(E2E)):
        if not name.endswith(".in"):
            continue
        case = name[:-3]
        with open(os.path.join(E2E, name), "rb") as f:
            lines = f.read().split(b"\n")
        files = {}
        setup = os.path.join(E2E, case + ".setup")
        if os.path.isdir(setup):
            for root, _, names in os.walk(setup, followlinks=True):
                for n in names:
                    p = os.path.join(root, n)
                    files[os.path.relpath(p, setup)] = _read(p)
        for k in range(len(lines) + 1):
            jobs.append(("e2e %s cut after line %d" % (case, k),
                         b"\n".join(lines[:k]) + (b"\n" if k else b""), files))
            # the same answers from a command file that ends there, the
            # keyboard giving empty lines and then nothing
            if k >= 1 and "cmd.txt" not in files:
                with_cmd = dict(files)
                with_cmd["cmd.txt"] = b"\n".join(lines[1:k]) + b"\n"
                jobs.append(("e2e %s from a command file cut after line %d" % (case, k),
                             b"\n5000\n5001\ncmd.txt\n" + b"\n" * 30, with_cmd))
    rng = random.Random(0)
    for cmd, table in ((100, FAULT_READS), (200, TENSOR_READS)):
        for typ, fmt, path, seeds in table:
            for seed in seeds:
                if callable(seed):
                    continue
                b = SEEDS[seed]
                script = [""] + read_lines(cmd, typ, fmt, path, "in.txt", rng, plain=True)
                script += ["101" if cmd == 100 else "201", "0", "", "", "99", "9999"]
                sb = encode_script(script)
                step = 1 if len(b) <= 1500 else 7
                for cut in range(0, len(b) + 1, step):
                    jobs.append(("%d:%d/%d %s cut at byte %d" % (cmd, typ, fmt, seed, cut), sb,
                                 {"in.txt": b[:cut]}))
    return jobs


def run_sweep(exe, store, jobs):
    jobs_list = sweep_jobs()
    print("sweep: %d runs" % len(jobs_list), flush=True)

    def one(job):
        label, sb, files = job
        res = run_once(exe, sb, files)
        with store.lock:
            store.runs += 1
        for sig, detail in judge(res, files):
            store.add(sig, detail, sb, files, res, label)

    with ThreadPoolExecutor(jobs) as ex:
        list(ex.map(one, jobs_list))


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", required=True, help="qor_fixed built with QOR_SANITIZE=ON")
    ap.add_argument("--out", default="fuzz-out", help="where findings are kept")
    ap.add_argument("--minutes", type=float, default=5.0)
    ap.add_argument("--runs", type=int, default=None, help="stop after this many runs")
    ap.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--scenario", choices=SCENARIOS, default=None,
                    help="only this kind of run (default: a mix of all)")
    ap.add_argument("--sweep", action="store_true",
                    help="the deterministic cuts of sweep_jobs instead of random runs")
    ap.add_argument("--selftest", action="store_true",
                    help="run every read scenario on its unchanged seeds and say what loads")
    args = ap.parse_args()
    exe = os.path.abspath(args.exe)
    SEEDS.update(load_seeds())
    if args.selftest:
        return selftest(exe)
    seed = args.seed if args.seed is not None else int(time.time())
    print("qorfuzz: exe %s, seed %d, %d jobs, %.1f min" % (exe, seed, args.jobs,
                                                          args.minutes), flush=True)
    store = Store(os.path.abspath(args.out))
    if args.sweep:
        run_sweep(exe, store, args.jobs)
        for sig, n in sorted(store.counts.items(), key=lambda kv: -kv[1]):
            print("  %6d  %s   e.g. %s" % (n, sig, store.labels[sig][1][:100]))
        print("qorfuzz: %d runs, %d signatures" % (store.runs, len(store.counts)))
        return 0
    deadline = time.time() + 60 * args.minutes
    t0 = time.time()
    with ThreadPoolExecutor(args.jobs) as ex:
        futs = [ex.submit(worker, exe, store, seed * 1000 + k, deadline, args.runs, args.scenario)
                for k in range(args.jobs)]
        while not all(f.done() for f in futs):
            time.sleep(10)
            print("  %d runs, %.0f/s, %d signatures" % (
                store.runs, store.runs / max(1e-9, time.time() - t0), len(store.counts)),
                flush=True)
        for f in futs:
            f.result()
    print("qorfuzz: %d runs; findings:" % store.runs)
    for sig, n in sorted(store.counts.items(), key=lambda kv: -kv[1]):
        print("  %6d  %s   e.g. %s" % (n, sig, store.labels[sig][1][:100]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
