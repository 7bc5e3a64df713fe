#!/usr/bin/env python3
"""console_pipe.py QOR_FIXED -- a console whose reader has gone is a failed
console write, not a silent death.

`qor | head -n 800` used to kill qor by SIGPIPE with its plot file cut.  The
run of fourteen pages of the fault display on examples/faults.txt, its
console read by `head -n 800` and by `head -n 1` (SIGPIPE at its default
action, as a shell leaves it): the run goes on to its end as scripted, fs.ps
byte for byte that of the same run with the console read whole (fourteen
pages, its trailer, read by Ghostscript), exactly " ERROR WRITING CONSOLE
OUTPUT" on the error stream and status 1.  With the keyboard kept open after
the reader has gone, qor waits at its question and Ctrl-C ends it in order.
A stop signal that comes while a console write waits for a slow reader does
not lose the console text: the write goes on as the reader takes it.

The keyboard is kept open until head has ended, so that the end of the run
surely writes into the closed pipe (qor's whole output could otherwise fit
the pipe before head goes); the last answers follow.
"""

import os
import signal
import subprocess
import sys
import time

from wholerun import EXAMPLES, Checks, Run, gs_pages, gs_reads, keys, limit, strace_traces, untraced_leaks_env

PAGES = ["", "100", "1000", "faults.txt", "99", "99", "1000", "99", "111", "100", "", "", "",
         "101", "", "102", "", "110", "", "111", "", "112", "", "120", "", "121", "", "122", "",
         "200", "", "201", "", "300", "", "301", "", "302", "", "303", ""]
CLOSE = ["20", "", "99", "9999"]


def sleeping(pid):
    """True while the process sleeps (its keyboard read)."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "S"
    except OSError:
        return False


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
                head.wait(limit(60))
                qor.stdin.write(keys(*CLOSE))
                qor.stdin.close()
            except BrokenPipeError:
                pass
            err = qor.stderr.read().decode("latin-1")
            qor.wait(limit(60))
            c.check(qor.returncode == 1, "status %s, want 1" % qor.returncode, err)
            c.check(err == " ERROR WRITING CONSOLE OUTPUT\n", "the error stream", err)
            if c.check(r.exists("fs.ps"), "fs.ps written"):
                c.check(r.read("fs.ps") == whole, "fs.ps as when the console is read whole")
                c.check(gs_reads(r.path("fs.ps")), "fs.ps read by Ghostscript")
    # At the keyboard after quitting a pager: qor waits at its question,
    # unseen, and Ctrl-C ends it in order (the plot file finished).
    c.case = "Ctrl-C after the reader has gone"
    with Run({"faults.txt": faults}) as r:
        head = subprocess.Popen(["head", "-n", "1"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
        qor = subprocess.Popen([exe], cwd=r.dir, stdin=subprocess.PIPE, stdout=head.stdin,
                               stderr=subprocess.PIPE,
                               preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
        head.stdin.close()
        qor.stdin.write(keys(*PAGES))
        qor.stdin.flush()
        head.wait(limit(60))
        t0 = time.time()
        while not sleeping(qor.pid) and time.time() - t0 < limit(60):
            time.sleep(0.01)
        qor.send_signal(signal.SIGINT)
        err = qor.stderr.read().decode("latin-1")
        qor.wait(limit(60))
        qor.stdin.close()
        c.check(qor.returncode == -signal.SIGINT, "killed by SIGINT: status %s" % qor.returncode, err)
        c.check(err == " RUN INTERRUPTED BY SIGNAL  2\n ERROR WRITING CONSOLE OUTPUT\n STOP\n",
                "the error stream", err)
        c.check(r.read("fs.ps").endswith(b"%%EOF\n") and gs_reads(r.path("fs.ps")),
                "fs.ps finished and read by Ghostscript")
    slow_reader(exe, c)
    broken_write(exe, c)
    c.done("console_pipe")


# A listing of 3000 faults (about 600 kB of console text, many times what a
# pipe holds) that the console's reader does not take while it is written.
LISTING = ["", "120", "10", "3000", "100", "99", "111", "800"]


def slow_reader(exe, c):
    """A stop signal that comes while the console's write waits for its
    reader (the pipe full): the write goes on as the reader takes it, the
    console text that of the same run read whole, and the stop says nothing
    of the console; a reader that takes nothing at all fails the write and
    the stop ends the run all the same (within two seconds)."""
    with Run() as r:
        r.run(exe, keys(*LISTING))
        whole = r.out
        c.check(len(whole) > 200000, "the listing is many pipes long (%d bytes)" % len(whole))
    for reads in (True, False):
        c.case = "SIGTERM while the console waits for a reader that " + ("reads" if reads else "takes nothing")
        with Run() as r:
            qor = subprocess.Popen([exe], cwd=r.dir, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE,
                                   preexec_fn=lambda: signal.signal(signal.SIGTERM, signal.SIG_DFL))
            qor.stdin.write(keys(*LISTING))
            qor.stdin.flush()
            # nobody reads: the listing's write fills the pipe and waits
            t0 = time.time()
            while not sleeping(qor.pid) and time.time() - t0 < limit(60):
                time.sleep(0.01)
            qor.send_signal(signal.SIGTERM)
            if reads:
                out = qor.stdout.read().decode("latin-1")
            else:
                try:
                    qor.wait(limit(10))
                except subprocess.TimeoutExpired:
                    qor.kill()
                out = qor.stdout.read().decode("latin-1")
            err = qor.stderr.read().decode("latin-1")
            qor.wait(limit(60))
            qor.stdin.close()
            c.check(qor.returncode == -signal.SIGTERM, "killed by SIGTERM: status %s" % qor.returncode, err)
            if reads:
                c.check(err == " RUN INTERRUPTED BY SIGNAL 15\n STOP\n", "the error stream", err)
                c.check(out == whole, "the console text whole (%d of %d bytes)" % (len(out), len(whole)))
            else:
                c.check(err == " RUN INTERRUPTED BY SIGNAL 15\n ERROR WRITING CONSOLE OUTPUT\n STOP\n",
                        "the error stream", err)


def broken_write(exe, c):
    """A console write broken before it wrote a byte (EINTR, which a stop
    signal gives a write waiting on a full pipe; the signal alone cannot
    choose that moment), made by strace's fault injection on the run's
    first and fifth writes: each written again, the console text and the
    error stream those of the same run unbroken.  Skipped, and said so,
    without strace."""
    c.case = "a console write broken by EINTR"
    if not strace_traces():
        print("skipped: %s (strace is missing or may not trace here)" % c.case)
        return
    with Run() as r:
        r.run(exe, keys(*LISTING))
        want = (r.status, r.out, r.err)
    for when in ("1", "5"):
        with Run() as r:
            p = subprocess.run(["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=write",
                                "-e", "inject=write:error=EINTR:when=" + when, exe],
                               input=keys(*LISTING), cwd=r.dir, capture_output=True, timeout=limit(60),
                               env=untraced_leaks_env())
            got = (p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1"))
            c.check(got[0] == want[0] and got[2] == want[2],
                    "write %s: status %s, want %s" % (when, got[0], want[0]), got[2])
            c.check(got[1] == want[1], "write %s: the console text whole (%d of %d bytes)"
                    % (when, len(got[1]), len(want[1])))


if __name__ == "__main__":
    main()
