#!/usr/bin/env python3
"""console_pipe.py QOR_FIXED -- a console whose reader has gone is a failed
console write, not a silent death.

`qor | head -n 800` used to kill qor by SIGPIPE with its plot file cut.  The
run of fourteen pages of the fault display on examples/faults.txt, its
console read by `head -n 800` and by `head -n 1` (SIGPIPE at its default
action, as a shell leaves it): the run goes on to its end as scripted, fs.ps
byte for byte that of the same run with the console read whole (fourteen
pages, its trailer, read by Ghostscript), exactly " ERROR WRITING CONSOLE
OUTPUT" on the error stream and status 1.

The keyboard is kept open until head has ended, so that the end of the run
surely writes into the closed pipe (qor's whole output could otherwise fit
the pipe before head goes); the last answers follow.
"""

import os
import subprocess
import sys

from wholerun import EXAMPLES, Checks, Run, gs_pages, gs_reads, keys

PAGES = ["", "100", "1000", "faults.txt", "99", "99", "1000", "99", "111", "100", "", "", "",
         "101", "", "102", "", "110", "", "111", "", "112", "", "120", "", "121", "", "122", "",
         "200", "", "201", "", "300", "", "301", "", "302", "", "303", ""]
CLOSE = ["20", "", "99", "9999"]


def main():
    exe = os.path.abspath(sys.argv[1])
    faults = open(os.path.join(EXAMPLES, "faults.txt"), "rb").read()
    c = Checks()

    c.case = "the console read whole"
    with Run({"faults.txt": faults}) as r:
        r.run(exe, keys(*(PAGES + CLOSE)))
        c.check(r.status == 0 and r.err == "", "status %s, want 0" % r.status, r.err)
        whole = r.read("fs.ps")
        c.check(gs_pages(r.path("fs.ps")) == 14, "fourteen pages for Ghostscript's bbox device")
        c.check(r.out.count("\n") > 800, "more than 800 console lines")

    for lines in ("800", "1"):
        c.case = "| head -n " + lines
        with Run({"faults.txt": faults}) as r:
            head = subprocess.Popen(["head", "-n", lines], stdin=subprocess.PIPE,
                                    stdout=subprocess.DEVNULL)
            qor = subprocess.Popen([exe], cwd=r.dir, stdin=subprocess.PIPE, stdout=head.stdin,
                                   stderr=subprocess.PIPE)
            head.stdin.close()
            try:  # a qor killed meanwhile (the fault) takes no more keys
                qor.stdin.write(keys(*PAGES))
                qor.stdin.flush()
                head.wait(60)
                qor.stdin.write(keys(*CLOSE))
                qor.stdin.close()
            except BrokenPipeError:
                pass
            err = qor.stderr.read().decode("latin-1")
            qor.wait(60)
            c.check(qor.returncode == 1, "status %s, want 1" % qor.returncode, err)
            c.check(err == " ERROR WRITING CONSOLE OUTPUT\n", "the error stream", err)
            if c.check(r.exists("fs.ps"), "fs.ps written"):
                c.check(r.read("fs.ps") == whole, "fs.ps as when the console is read whole")
                c.check(gs_reads(r.path("fs.ps")), "fs.ps read by Ghostscript")
    c.done("console_pipe")


if __name__ == "__main__":
    main()
