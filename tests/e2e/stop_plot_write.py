#!/usr/bin/env python3
"""stop_plot_write.py QOR_FIXED -- a stop says when the plot file it
finished was not written whole.

Every stop that finds the plot file open finishes it with its trailer.  When
a write on it failed (the file named /dev/full, or a type-1 file under a
file-size limit of 1024 bytes, which its prolog alone passes, SIGXFSZ at its
default action), the three lines of the close's error block ("ERROR WHILE
WRITING FILE", the name, "====> OUTPUT FILE IS INCOMPLETE") go to the console
and to the standard error stream, there after the signal's line and before
" STOP", with no pause.  The end of the keyboard input then ends with status
1 instead of 2; a stop after an error stays 1; a signal still kills the run;
a plot file written whole gives exactly the lines of before.  Quitting after
a failed write keeps status 0: the whole run plot_dev_full.
"""

import os
import resource
import signal
import sys
import time

from stop_signals import at_menu
from wholerun import EXAMPLES, Checks, Live, Run, gs_reads, keys

LOST = " ERROR WHILE WRITING FILE\n%s\n ====> OUTPUT FILE IS INCOMPLETE\n"
TYPE1 = "  F   1 P    1\n \n"


def limited():
    """A file-size limit of 1024 bytes; SIGXFSZ, SIGTERM at their default."""
    for s in (signal.SIGXFSZ, signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(s, signal.SIG_DFL)
    resource.setrlimit(resource.RLIMIT_FSIZE, (1024, 1024))


def main():
    exe = os.path.abspath(sys.argv[1])
    c = Checks()

    # Stops at the end of the keyboard input and after an error:
    # (why, settings file, keyboard, limit, plot file name, status)
    singular = ["10", "10", "1", "y", "", "", "0", "0", "0", "0", ""]
    ends = [
        ("end of input, /dev/full", None, ["", "30", "", "/dev/full"], False, "/dev/full", 1),
        ("end of input, file-size limit", TYPE1, ["", "30", "", ""], True, "qor.ps", 1),
        ("stop after an error, /dev/full", None, ["", "30", "", "/dev/full"] + singular, False,
         "/dev/full", 1),
        ("end of input, written whole", None, ["", "30", "", ""], False, None, 2),
    ]
    for why, settings, keyboard, limit, name, status in ends:
        c.case = why
        with Run({"kolam7_ini.txt": settings} if settings else {}) as r:
            r.run(exe, keys(*keyboard), preexec_fn=limited if limit else None)
            c.check(r.status == status, "status %s, want %d" % (r.status, status), r.err)
            lost = LOST % (" " + name) if name else ""
            c.check(r.err == lost + " STOP\n", "the error stream", r.err)
            c.check(r.out.endswith(lost), "the console ends with the lines", r.out[-400:])
            c.check("HIT RETURN" not in r.out[-600:], "no pause", r.out[-600:])
            if limit:
                c.check(os.path.getsize(r.path("qor.ps")) == 1024, "qor.ps cut at the limit")
            if name is None:
                c.check(gs_reads(r.path("qor.ps")), "qor.ps read by Ghostscript")

    # SIGTERM with the plot file open, the keyboard kept open: at the main
    # menu, and half a second into a random search that draws on the page.
    faults = open(os.path.join(EXAMPLES, "faults.txt"), "rb").read()
    search = ["", "100", "1000", "faults.txt", "99", "99", "1000", "99", "250", "2", "1000000",
              "100", "", ""]
    for why, keyboard, limit in (("SIGTERM at the menu", ["", "30", "", ""], True),
                                 ("SIGTERM in a drawing search", search, True),
                                 ("SIGTERM at the menu, written whole", ["", "30", "", ""], False)):
        c.case = why
        files = {"kolam7_ini.txt": TYPE1, "faults.txt": faults}
        with Run(files) as r:
            run = Live(exe, r.dir)
            if limit:
                resource.prlimit(run.p.pid, resource.RLIMIT_FSIZE, (1024, 1024))
            run.type(keys(*keyboard))
            if keyboard is search:
                started = run.wait_for(lambda: "Starting drawing loop" in run.text())
                time.sleep(0.5)
            else:
                started = run.wait_for(at_menu(run))
            if c.check(started, "the plot file open, the run under way", run.text()[-1500:]):
                run.p.send_signal(signal.SIGTERM)
            status, _ = run.finish()
            name = "random.tensor.ps" if keyboard is search else "qor.ps"
            lost = LOST % (" " + name) if limit else ""
            err = run.text("err")
            c.check(status == -signal.SIGTERM, "killed by SIGTERM: status %s" % status, err)
            c.check(err == " RUN INTERRUPTED BY SIGNAL 15\n" + lost + " STOP\n", "the error stream", err)
            c.check(run.text().endswith(lost), "the console ends with the lines", run.text()[-400:])
            if keyboard is search:
                c.check("RANDOM TENSOR SEARCH DONE" not in run.text(), "stopped inside the search")
            if not limit:
                c.check(gs_reads(r.path(name)), name + " read by Ghostscript")
    c.done("stop_plot_write")


if __name__ == "__main__":
    main()
