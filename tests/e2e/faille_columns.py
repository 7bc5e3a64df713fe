#!/usr/bin/env python3
"""faille_columns.py QOR_FIXED -- "Etchecopar's faille" writes only what its
fixed columns hold.

Strike I3 (columns 3-5), dip I2 (10-11), pitch I2 (21-22) and id I3 (70-72)
are read by position and cannot grow.  A set with a datum that does not fit
is not written: the warning names the layout, the datum's place and id and
the field with its rounded value, and no file is opened ("WRITING COMPLETED"
never shows).  999 generated faults fit: written, read back with the faille
reader, written again, the data rows of both files the same (see same_datum
for the letters on a boundary).
"""

import os
import sys

from wholerun import Checks, Run, keys

# generation of N type-100 faults: 120, 10 (number), N, 100 (generate), 99
def generate(n):
    return ["120", "10", str(n), "100", "99"]


# 101, layout 4, write: refused (one pause), leave
REFUSED_WRITE = ["101", "4", "0", "", "99"]

BLOCK_TAIL = [" DOES NOT FIT THE FIXED COLUMNS OF THIS FORMAT", " OUTPUT FILE HAS NOT BEEN WRITTEN",
              " ====> DATA ARE UNSAVED"]


def same_datum(a, b):
    """Two faille rows of one datum: the same numbers (a strike rounded to 360
    comes back as 0), and the same letters except where the rounded angle sits
    on a letter's boundary (a strike on a multiple of 45 for the dip
    direction, a pitch of 0, 45 or 90 for the pitch direction and the sense):
    the reader takes either letter there for the same fault."""
    if a == b:
        return True
    if len(a) != len(b) or len(a) < 72:
        return False
    num = lambda row, c1, c2: int(row[c1 - 1:c2])
    strike_a, strike_b = num(a, 3, 5) % 360, num(b, 3, 5) % 360
    if (strike_a, num(a, 10, 11), num(a, 21, 22), num(a, 70, 72)) != \
            (strike_b, num(b, 10, 11), num(b, 21, 22), num(b, 70, 72)):
        return False
    if a[16] != b[16] and strike_a % 45 != 0:
        return False
    if (a[25] != b[25] or a[34] != b[34]) and num(a, 21, 22) not in (0, 45, 90) and strike_a % 45 != 0:
        return False
    return True


def main():
    exe = os.path.abspath(sys.argv[1])
    c = Checks()
    table = "'dips'\n'strike' 'dip' 'rake'\n30 60 -90\n30 359.999 -90\n30 99.6 -90\n"
    # (why, files, keyboard, the block's lines naming the datum)
    cases = [
        ("1200 generated faults: ids from 1000 on", {},
         [""] + generate(1200) + REFUSED_WRITE + ["9999"],
         [" DATUM NUMBER   =   1000", " DATUM ID       =   1000", " ID             =   1000"]),
        ("a table with dips 60, 359.999, 99.6", {"t.txt": table},
         ["", "100", "1000", "t.txt", "99", "99", "1000", "99"] + REFUSED_WRITE + ["9999"],
         [" DATUM NUMBER   =      2", " DATUM ID       =      2", " DIP            =    360"]),
    ]
    for why, files, keyboard, datum in cases:
        c.case = why
        with Run(files) as r:
            r.run(exe, keys(*keyboard))
            c.check(r.status == 0, "status %s, want 0" % r.status, r.err[-1000:])
            block = "\n".join([" FORMAT NAME    = Etchecopar's faille           "] + datum + BLOCK_TAIL)
            c.check(r.out.count(block + "\n") == 1, "the refusal block", r.out[-4000:])
            c.check("WRITING COMPLETED" not in r.out, "no WRITING COMPLETED")
            c.check("OPENING fault data output FILE" not in r.out, "no file opened")
            left = sorted(set(os.listdir(r.dir)) - set(files))
            c.check(left == [], "no file written: %s" % left)

    # The answers from a command file: the pauses of the read-back (a strike
    # rounded to 360 is read as 0, with a warning) take the keyboard's empty
    # lines, however many there are.
    c.case = "999 generated faults, written, read back, written again"
    answers = generate(999) + ["101", "4", "0", "g4.txt", "", "99",
                               "100", "4", "1000", "g4.txt", "99", "99",
                               "101", "4", "0", "g5.txt", "", "99", "9999"]
    with Run({"cmd.txt": "\n".join(answers) + "\n"}) as r:
        r.run(exe, keys("", "5000", "5001", "cmd.txt", *[""] * 50))
        c.check(r.status == 0, "status %s, want 0" % r.status, r.err[-1000:])
        c.check(r.out.count("NUMBER OF SAVED DATA =    999") == 2, "999 data written twice",
                r.out[-3000:])
        c.check("Actually read   :    999 DATA" in r.out and "HAS NOT BEEN READ" not in r.out,
                "g4.txt read back whole")
        if r.exists("g4.txt") and r.exists("g5.txt"):
            rows4 = r.read("g4.txt").decode().split("\n")[1:]
            rows5 = r.read("g5.txt").decode().split("\n")[1:]
            odd = [(a, b) for a, b in zip(rows4, rows5) if not same_datum(a, b)]
            c.check(len(rows4) == 1001 and len(rows5) == 1001 and not odd,
                    "the data rows of both files the same (%d and %d lines)" % (len(rows4), len(rows5)),
                    "\n".join("%s\n%s" % ab for ab in odd[:5]))
        else:
            c.check(False, "both files written", str(os.listdir(r.dir)))
    c.done("faille_columns")


if __name__ == "__main__":
    main()
