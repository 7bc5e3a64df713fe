#!/usr/bin/env python3
"""output_files_whole.py QOR_FIXED -- a data file is whole or not there.

The fault file of 101, the tensor file of 201 and the results file of the
analysis are written beside their name and renamed over it at the close.  A
first write that fails (here: beyond a file-size limit, SIGXFSZ at its
default action) leaves nothing under the name and says so; a later write
into a file kept open leaves the file as the earlier write left it, and says
so; a stop leaves a completed file under its name.  kolam7_ini.txt is
replaced whole or not at all.  After every run the folder holds exactly the
files expected: no temporary file.  A new file gets the mode 0666 less the
umask.  The console goes to a pipe, which the limit does not touch.
"""

import os
import resource
import signal
import sys

from stop_signals import Live
from wholerun import Checks, Run, keys

UMASK = 0o027
FAULTS = ("", "120", "10", "3000", "100", "99")           # 3000 generated faults
TENSORS = ("250", "14", "0", "1", "1000", "2", "10000", "100", "99")  # the 1000 best of 10^4
NOTHING_LEFT = (" ERROR WHILE WRITING FILE\n %s\n ====> OUTPUT FILE IS INCOMPLETE\n"
                " ==> NO FILE LEFT UNDER THAT NAME\n")
EARLIER_ONLY = (" ERROR WHILE WRITING FILE\n %s\n ====> OUTPUT FILE IS INCOMPLETE\n"
                " ==> FILE KEEPS THE EARLIER OUTPUT ONLY\n")


def limited(blocks):
    """For the child: files of at most `blocks` kB, the umask of the tests."""
    def pre():
        os.umask(UMASK)
        signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
        if blocks is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (blocks * 1024, blocks * 1024))
    return pre


def listing(r):
    return sorted(os.listdir(r.dir))


def main():
    exe = os.path.abspath(sys.argv[1])
    c = Checks()

    # The fault file written whole, without a limit: the reference of the
    # kept-open cases, with the mode a new file gets.
    with Run() as r:
        r.run(exe, keys(*FAULTS, "101", "0", "w.txt", "", "99", "9999"), preexec_fn=limited(None))
        c.case = "a fault file written"
        c.check(r.status == 0 and listing(r) == ["w.txt"], "status 0, w.txt alone: %s %s"
                % (r.status, listing(r)), r.err)
        c.check(os.stat(r.path("w.txt")).st_mode & 0o7777 == 0o666 & ~UMASK, "mode 0666 less the umask",
                oct(os.stat(r.path("w.txt")).st_mode))
        whole = r.read("w.txt")
    c.check(whole.count(b"\n") == 3002, "title, header and 3000 rows")

    # A first write beyond the limit: nothing under the name.
    for case, blocks, script, name in (
            ("fault file", 50, FAULTS + ("101", "0", "w.txt", "", "99", "9999"), "w.txt"),
            ("tensor file", 50, FAULTS + TENSORS + ("201", "0", "t.txt", "", "99", "9999"), "t.txt"),
            ("results file", 2000, FAULTS + TENSORS[:4] + ("100",) + TENSORS[5:]
             + ("300", "100", "r.txt", "", "99", "9999"), "r.txt")):
        c.case = case + " beyond the limit"
        with Run() as r:
            r.run(exe, keys(*script), preexec_fn=limited(blocks))
            c.check(r.status == 0, "status %s, want 0" % r.status, r.err[-2000:])
            c.check(NOTHING_LEFT % name in r.out, "the failure and that nothing is left", r.out[-3000:])
            c.check(listing(r) == [], "no file left: %s" % listing(r))

    # A second write into the file kept open fails: the first output stays.
    c.case = "fault file kept open, a second write beyond the limit"
    with Run() as r:
        r.run(exe, keys(*FAULTS, "101", "0", "w.txt", "n", "0", "", "", "99", "9999"),
              preexec_fn=limited(150))
        c.check(r.status == 0, "status %s, want 0" % r.status, r.err[-2000:])
        c.check(EARLIER_ONLY % "w.txt" in r.out, "the failure and that the earlier output is kept",
                r.out[-3000:])
        c.check(listing(r) == ["w.txt"], "w.txt alone: %s" % listing(r))
        c.check(r.read("w.txt") == whole, "w.txt byte for byte the first output")

    # A stop at the menu after a completed write, the file kept open.
    c.case = "SIGTERM with the fault file kept open"
    with Run() as r:
        mask = os.umask(UMASK)  # the child's
        run = Live(exe, r.dir)
        os.umask(mask)
        run.type(keys(*FAULTS, "101", "0", "w.txt", "n"))

        def at_menu():
            text = run.text()
            at = text.find("WRITING COMPLETED")
            return at >= 0 and text.rfind("Enter command") > at and run.sleeping()
        if c.check(run.wait_for(at_menu), "the menu after the write", run.text()[-1500:]):
            run.p.send_signal(signal.SIGTERM)
        status, _ = run.finish()
        c.check(status == -signal.SIGTERM, "killed by SIGTERM: status %s" % status)
        c.check(run.text("err") == " RUN INTERRUPTED BY SIGNAL 15\n STOP\n", "the error stream",
                run.text("err"))
        c.check(listing(r) == ["w.txt"], "w.txt alone: %s" % listing(r))
        c.check(r.read("w.txt") == whole, "w.txt holds all 3000 rows")
        c.check(os.stat(r.path("w.txt")).st_mode & 0o7777 == 0o666 & ~UMASK, "mode 0666 less the umask")

    # The settings file: a rewrite that fails keeps the earlier settings; one
    # that succeeds keeps the file's mode.
    settings = b"  F   3 LA4  1\n \n"
    # Keys: new settings (3 copies, landscape A4, type 2), the plot file
    # opened and closed; a failure's block waits for one more line.
    dialogue = ("", "30", "n", "n", "3", "LA4", "2")
    for case, blocks, more, want in (
            ("settings file beyond the limit", 0, ("", "", "20", "", "", "9999"), settings),
            ("settings file rewritten", None, ("", "20", "", "9999"), b"  F   3 LA4  2\n \n")):
        c.case = case
        with Run({"kolam7_ini.txt": settings}) as r:
            os.chmod(r.path("kolam7_ini.txt"), 0o604)
            r.run(exe, keys(*dialogue, *more), preexec_fn=limited(blocks))
            c.check(r.status == 0, "status %s, want 0" % r.status, r.err[-2000:])
            said = " COULD NOT WRITE kolam7_ini.txt\n ==> SETTINGS USED FOR THIS FILE ONLY\n" in r.out
            c.check(said == (blocks == 0), "the warning only when the rewrite failed", r.out[-3000:])
            c.check(r.read("kolam7_ini.txt") == want, "kolam7_ini.txt", repr(r.read("kolam7_ini.txt")))
            c.check(os.stat(r.path("kolam7_ini.txt")).st_mode & 0o7777 == 0o604, "its mode kept")
            c.check(listing(r) == ["kolam7_ini.txt", "qor.ps"], "no other file: %s" % listing(r))

    c.case = "settings file behind a symbolic link"
    with Run({"real.ini": settings}) as r:
        os.symlink("real.ini", r.path("kolam7_ini.txt"))
        r.run(exe, keys(*dialogue, "", "20", "", "9999"), preexec_fn=limited(None))
        c.check(os.path.islink(r.path("kolam7_ini.txt")), "still a link")
        c.check(r.read("real.ini") == b"  F   3 LA4  2\n \n", "written through it",
                repr(r.read("real.ini")))
    c.done("output_files_whole")


if __name__ == "__main__":
    main()
