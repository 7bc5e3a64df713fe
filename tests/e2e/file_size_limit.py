#!/usr/bin/env python3
"""file_size_limit.py QOR_FIXED -- a file-size limit is a write error.

Under a limit of 1024 bytes (ulimit -f 1) with SIGXFSZ at its default
action, a type-1 plot file (its prolog alone is longer) cannot be written
whole.  The write fails and the closing says so ("ERROR WHILE WRITING FILE",
the name, "====> OUTPUT FILE IS INCOMPLETE"); the run goes on to its normal
end, status 0.  The console goes to a pipe, which the limit does not touch.
"""

import os
import resource
import signal
import sys

from wholerun import Checks, Run, keys


def limited():
    signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
    resource.setrlimit(resource.RLIMIT_FSIZE, (1024, 1024))


def main():
    exe = os.path.abspath(sys.argv[1])
    c = Checks()
    c.case = "plot file beyond the file-size limit"
    with Run({"kolam7_ini.txt": "  F   1 P    1\n \n"}) as r:
        r.run(exe, keys("", "30", "", "", "20", "", "", "9999"), preexec_fn=limited)
        c.check(r.status == 0, "status %s, want 0" % r.status, r.err[-2000:])
        at = r.out.find(" ERROR WHILE WRITING FILE\n qor.ps\n ====> OUTPUT FILE IS INCOMPLETE\n")
        c.check(at >= 0, "the write error of qor.ps reported", r.out[-3000:])
        c.check(os.path.getsize(r.path("qor.ps")) <= 1024, "qor.ps within the limit")
        c.check("WRITING COMPLETED" not in r.out and "closed" not in r.out[at:at + 400],
                "not announced as closed", r.out[at:at + 400])
    c.done("file_size_limit")


if __name__ == "__main__":
    main()
