#!/usr/bin/env python3
"""plot_name_taken.py QOR_FIXED -- the plot file replaces only a plot file
of ours.

A name typed in the wrong place, at the plot file's question: the fault file
just read, a binary file, the command file being read, PostScript that
another program wrote (a figure starting "%!PS-Adobe-3.0", Ghostscript's
ps2write and eps2write output, an Illustrator EPSF-1.2 file, which shares the
first line of our type 3).  The open is refused ("COULD NOT OPEN FILE", "FILE
EXISTS AND IS NOT A PLOT FILE", "===> RETRYING"), the file stays byte for
byte as it was, and the next name is asked.  An earlier plot file of ours is
replaced as before: types 1, 2 and 3, with 2 copies, landscape A4 or US
letter, an orientation code of the settings file that qor does not know, an
overlay (which has no header), a type-1 file cut at 1024 bytes by a
file-size limit; so are an empty file and /dev/null.  Every plot file left
must be read by Ghostscript.
"""

import os
import resource
import shutil
import signal
import subprocess
import sys

from wholerun import EXAMPLES, GHOSTSCRIPT_MISSING, Checks, Run, gs_reads, keys

REFUSED = ["COULD NOT OPEN FILE", "FILE EXISTS AND IS NOT A PLOT FILE", "===> RETRYING"]
OVERLAY_SETTINGS = "  T   1 P    2\n \n"


def limited():
    signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
    resource.setrlimit(resource.RLIMIT_FSIZE, (1024, 1024))


def earlier_plot(exe, settings=None, cut=False):
    """A plot file as an earlier run left it (qor.ps), made with the settings
    file given; cut: under a file-size limit of 1024 bytes."""
    with Run({"kolam7_ini.txt": settings} if settings else {}) as r:
        r.run(exe, keys("", "30", "", "", "20", "", "", "9999"), preexec_fn=limited if cut else None)
        return r.read("qor.ps")


def foreign_postscript(device):
    """A one-page figure as Ghostscript's device writes it; None without gs."""
    if shutil.which("gs") is None:
        return None
    with Run({"in.ps": "newpath 100 100 moveto 300 400 lineto stroke showpage\n"}) as r:
        subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=" + device,
                        "-sOutputFile=out.ps", "in.ps"], cwd=r.dir, capture_output=True, timeout=120)
        return r.read("out.ps") if r.exists("out.ps") else None


def main():
    exe = os.path.abspath(sys.argv[1])
    with open(os.path.join(EXAMPLES, "faults.txt"), "rb") as f:
        faults = f.read()
    binary = bytes(range(256)) * 4
    # marked at their end, so that a replaced file shows it
    mark = b"% left by an earlier run\n"
    plain, overlay = earlier_plot(exe) + mark, earlier_plot(exe, OVERLAY_SETTINGS) + mark
    cut = earlier_plot(exe, "  F   1 P    1\n \n", cut=True)
    c = Checks()
    c.case = "earlier plot files"
    c.check(plain.startswith(b"%!"), "an earlier qor.ps starts %!", plain[:40].decode("latin-1"))
    c.check(overlay.startswith(b"% Ready to go\n"), "an earlier overlay starts % Ready to go",
            overlay[:40].decode("latin-1"))
    c.check(len(cut) == 1024 and cut.startswith(b"%!\n%%Pages: (atend)\n"), "a type-1 file cut at 1024 bytes",
            cut[:40].decode("latin-1"))
    ps2write, eps2write = foreign_postscript("ps2write"), foreign_postscript("eps2write")
    c.check(ps2write is not None and eps2write is not None, "Ghostscript's PostScript made",
            GHOSTSCRIPT_MISSING)
    illustrator = (b"%!PS-Adobe-2.0 EPSF-1.2\n%%Creator:Adobe Illustrator(TM) 1.0\n%%Title: fig.ai\n"
                   b"%%BoundingBox: 0 0 100 100\n%%EndComments\n")
    figure = b"%!PS-Adobe-3.0\n%%Title: figure\nnewpath 0 0 moveto 50 50 lineto stroke showpage\n"

    # (why, the name typed, the file of that name before the run (None: a
    # device), settings file, refused)
    cases = [
        ("a copy of examples/faults.txt", "faults.txt", faults, None, True),
        ("a binary file", "data.bin", binary, None, True),
        ("a figure of another program", "figure.ps", figure, None, True),
        ("Ghostscript's ps2write output", "gs.ps", ps2write or b"", None, True),
        ("Ghostscript's eps2write output", "gs.eps", eps2write or b"", None, True),
        ("an Illustrator EPSF-1.2 file", "fig.ai", illustrator, None, True),
        ("an earlier qor.ps", "qor.ps", plain, None, False),
        ("an earlier overlay", "qor.ps", overlay, OVERLAY_SETTINGS, False),
        ("an empty file", "empty.ps", b"", None, False),
        ("/dev/null", "/dev/null", None, None, False),
        ("a type-1 qor.ps cut at 1024 bytes", "qor.ps", cut, None, False),
    ]
    # Earlier plot files of each type and page set-up, replaced by a run
    # with the default settings.
    for settings, why in (("  F   1 P    1", "type 1"), ("  F   1 P    3", "type 3"),
                          ("  F   2 P    1", "type 1, 2 copies"), ("  F   2 LUS  2", "type 2, 2 copies, LUS"),
                          ("  F   1 LA4  1", "type 1, landscape A4"), ("  F   1 LA4  3", "type 3, landscape A4"),
                          ("  F   1 LUS  3", "type 3, landscape US"), ("  F   1 XY   1", "type 1, orientation XY"),
                          ("  F   1 XY   2", "type 2, orientation XY"), ("  F   1 XY   3", "type 3, orientation XY")):
        cases.append(("an earlier qor.ps of " + why, "qor.ps", earlier_plot(exe, settings + "\n \n") + mark,
                      None, False))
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
