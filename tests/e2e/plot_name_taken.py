#!/usr/bin/env python3
"""plot_name_taken.py QOR_FIXED -- the plot file replaces only a plot file.

A name typed in the wrong place, at the plot file's question: the fault file
just read, a binary file, the command file being read.  The open is refused
("COULD NOT OPEN FILE", "FILE EXISTS AND IS NOT A PLOT FILE", "===> RETRYING"),
the file stays byte for byte as it was, and the next name is asked.  An
earlier plot file (also an overlay, which has no header), an empty file and
/dev/null are replaced or written as before.  Every plot file left must be
read by Ghostscript.
"""

import os
import sys

from wholerun import EXAMPLES, Checks, Run, gs_reads, keys

REFUSED = ["COULD NOT OPEN FILE", "FILE EXISTS AND IS NOT A PLOT FILE", "===> RETRYING"]
OVERLAY_SETTINGS = "  T   1 P    2\n \n"


def earlier_plot(exe, overlay):
    """A plot file as an earlier run left it (qor.ps), plain or overlay."""
    with Run({"kolam7_ini.txt": OVERLAY_SETTINGS} if overlay else {}) as r:
        r.run(exe, keys("", "30", "", "", "20", "", "9999"))
        return r.read("qor.ps")


def main():
    exe = os.path.abspath(sys.argv[1])
    with open(os.path.join(EXAMPLES, "faults.txt"), "rb") as f:
        faults = f.read()
    binary = bytes(range(256)) * 4
    # marked at their end, so that a replaced file shows it
    mark = b"% left by an earlier run\n"
    plain, overlay = earlier_plot(exe, False) + mark, earlier_plot(exe, True) + mark
    c = Checks()
    c.case = "earlier plot files"
    c.check(plain.startswith(b"%!"), "an earlier qor.ps starts %!", plain[:40].decode("latin-1"))
    c.check(overlay.startswith(b"% Ready to go\n"), "an earlier overlay starts % Ready to go",
            overlay[:40].decode("latin-1"))

    # (why, the name typed, the file of that name before the run (None: a
    # device), settings file, refused)
    cases = [
        ("a copy of examples/faults.txt", "faults.txt", faults, None, True),
        ("a binary file", "data.bin", binary, None, True),
        ("an earlier qor.ps", "qor.ps", plain, None, False),
        ("an earlier overlay", "qor.ps", overlay, OVERLAY_SETTINGS, False),
        ("an empty file", "empty.ps", b"", None, False),
        ("/dev/null", "/dev/null", None, None, False),
    ]
    for why, name, before, settings, refused in cases:
        c.case = why
        files = {} if before is None else {name: before}
        if settings:
            files["kolam7_ini.txt"] = settings
        with Run(files) as r:
            if refused:
                r.run(exe, keys("", "30", "", name, "", "qor.ps", "20", "", "9999"))
            else:
                r.run(exe, keys("", "30", "", name, "20", "", "9999"))
            c.check(r.status == 0, "status %s, want 0" % r.status, r.err)
            if refused:
                at = r.out.find("COULD NOT OPEN FILE " + name + "\n")
                c.check(at >= 0 and r.out.count("FILE EXISTS AND IS NOT A PLOT FILE") == 1 and
                        r.out.find("FILE EXISTS AND IS NOT A PLOT FILE") < r.out.find("===> RETRYING"),
                        "the refusal's three lines, once", r.out[at - 200:at + 300])
                c.check(r.read(name) == before, name + " changed")
                c.check(r.exists("qor.ps") and gs_reads(r.path("qor.ps")),
                        "qor.ps written and read by Ghostscript")
            else:
                c.check("COULD NOT OPEN FILE" not in r.out, "no warning", r.out[-2000:])
                if before is not None:
                    after = r.read(name)
                    c.check(mark not in after, name + " replaced")
                    c.check(after.endswith(b"%%EOF\n") and gs_reads(r.path(name)),
                            name + " is a whole plot file read by Ghostscript", after[-200:].decode())

    # The command file being read, named by a shifted answer.
    c.case = "the running command file"
    cmd = "30\n\ncmd.txt\nqor.ps\n20\n\n9999\n"
    with Run({"cmd.txt": cmd}) as r:
        r.run(exe, keys("", "5000", "5001", "cmd.txt", ""))
        c.check(r.status == 0, "status %s, want 0" % r.status, r.err)
        for line in REFUSED:
            c.check(r.out.count(line) == 1, "%r once" % line, r.out[-3000:])
        c.check("COULD NOT OPEN FILE cmd.txt" in r.out, "cmd.txt named")
        c.check(r.read("cmd.txt") == cmd.encode(), "cmd.txt changed")
        c.check(r.exists("qor.ps") and gs_reads(r.path("qor.ps")), "qor.ps read by Ghostscript")
    c.done("plot_name_taken")


if __name__ == "__main__":
    main()
