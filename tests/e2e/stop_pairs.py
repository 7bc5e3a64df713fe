#!/usr/bin/env python3
"""stop_pairs.py QOR_FIXED -- two or three stop signals: the first one gives
the message and the status, the same one twice ends the run at once, and a
console reader that takes nothing cannot hold the stop.

A table of runs, started side by side (each waits on its own signals and
on the console's two seconds, not on the others), the "stalled" runs
first and the searches after them:

- "stalled": the plot file open (30) and 300 synthetic faults written to
  w.txt, kept open at the write menu; then the console's reader pauses (a
  pager left paused) and 300 answers fill its pipe, qor waiting in the
  write.  Signals of different kinds 0.01 to 1.5 s apart (each counted
  from the moment the one before was taken by the process), and three: the
  stop ends within 3 s of the first signal (the console's wait, two
  seconds, is neither cut short nor lengthened by the later signals), with
  the first signal's line and status, " ERROR WRITING CONSOLE OUTPUT",
  " STOP", w.txt named and byte for byte an undisturbed run's, the plot
  file finished.  The same signal twice: the run ends at once by it, its
  line alone on the error stream (no orderly stop: no " STOP"), SIGQUIT
  with 131 and no core file where core files are allowed.  The same with
  the error stream into the paused pipe too (2>&1): its lines cannot be
  written, and neither the stop (3 s) nor the end at once waits for them.
- "search": a random search of 3000 faults on one thread (its stop asked
  between batches of 3000 tensors, some 0.1 s apart): every ordered pair
  of the four signals, the second 1, 10 or 50 ms after the first was taken
  by the process (gone from its pending signals), mostly before the stop
  is acted on: the first one's line and status, " STOP".
- "together": the same search stopped (SIGSTOP) while two signals come,
  then resumed: the process gets both at once, nothing tells which was
  sent first, and the run takes SIGINT, then SIGQUIT, SIGTERM, SIGHUP.
- "lines": a search of 10 faults, whose batch lines come fast, once they
  have filled the console's buffer since the last answer (so that its last
  byte written is most often in the middle of a line, cut at the buffer's
  end); the same signal twice, the second as soon as the first was taken:
  the run ends at once by it, or, on a busy machine, after the first one's
  stop (then its line and " STOP", or the second's line after the first's).
  With the streams apart, the error stream holds only those lines; with
  both in one pipe (2>&1) or one file (> log 2>&1), every " RUN
  INTERRUPTED BY SIGNAL" of the log begins a line, no empty line before
  it, and the log ends with one of those endings.
"""

import array
import fcntl
import os
import signal
import sys
import termios
import threading
import time

from wholerun import Checks, Live, Run, cpu_seconds, ended_by, gs_reads, keys, limit

INT, TERM, HUP, QUIT = signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT
NAMES = {INT: "INT", TERM: "TERM", HUP: "HUP", QUIT: "QUIT"}

# The plot file open, w.txt written and kept open at the write menu; "1"
# (the format) shows that menu again, some 1.2 kB each time.
KEPT_OPEN = ("", "30", "", "", "120", "10", "300", "100", "99", "101", "0", "w.txt", "n")
FILL = ("1",) * 300
SEARCH = ("", "120", "10", "3000", "100", "99", "250", "14", "0", "1", "1", "2", "30000000", "100")
LINES = SEARCH[:3] + ("10",) + SEARCH[4:]

# (form, signals: (signal, seconds after the one before), ...)
STALLED_GAPS = (0.01, 0.3, 0.8, 1.5)
DIFFERENT = [(a, b) for a in (INT, TERM, HUP, QUIT) for b in (INT, TERM, HUP, QUIT) if a != b]
CASES = (
    [("stalled", ((a, 0), (b, STALLED_GAPS[i % 4]))) for i, (a, b) in enumerate(DIFFERENT)]
    + [("stalled", ((INT, 0), (TERM, 0.3), (HUP, 0.3))),
       ("stalled", ((QUIT, 0), (HUP, 0.01), (INT, 1.5))),
       ("stalled", ((INT, 0), (INT, 0.3))),
       ("stalled", ((TERM, 0), (TERM, 0.01))),
       ("stalled", ((HUP, 0), (HUP, 0.8))),
       ("stalled", ((QUIT, 0), (QUIT, 0.3))),
       ("stalled", ((INT, 0), (TERM, 0.2), (TERM, 0.2))),
       ("stalled 2>&1", ((TERM, 0), (HUP, 0.3))),
       ("stalled 2>&1", ((INT, 0), (INT, 0.3)))]
    + [("search", ((a, 0), (b, (0.001, 0.01, 0.05)[i % 3]))) for i, (a, b) in enumerate(DIFFERENT)]
    + [("together", ((HUP, 0), (INT, 0))),
       ("together", ((TERM, 0), (QUIT, 0))),
       ("together", ((HUP, 0), (TERM, 0)))]
    + [("lines", ((TERM, 0), (TERM, 0))),
       ("lines", ((QUIT, 0), (QUIT, 0))),
       ("lines 2>&1", ((TERM, 0), (TERM, 0))),
       ("lines 2>&1", ((QUIT, 0), (QUIT, 0))),
       ("lines 2>&1", ((HUP, 0), (HUP, 0))),
       ("lines > log 2>&1", ((TERM, 0), (TERM, 0))),
       ("lines > log 2>&1", ((INT, 0), (INT, 0))),
       ("lines > log 2>&1", ((HUP, 0), (HUP, 0)))]
)
PRECEDENCE = (INT, QUIT, TERM, HUP)


def name(case):
    form, sigs = case
    return form + ": " + " ".join("%s+%gs" % (NAMES[s], t) if t else NAMES[s] for s, t in sigs)


def pending(pid, signo):
    """True while signo waits to be taken by the process."""
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith(("SigPnd:", "ShdPnd:")) and int(line.split()[1], 16) >> (signo - 1) & 1:
                    return True
    except OSError:
        pass
    return False


def stopped(pid):
    """True while the process is stopped (SIGSTOP)."""
    with open("/proc/%d/stat" % pid) as f:
        return f.read().rsplit(")", 1)[1].split()[0] == "T"


def in_pipe(fd):
    """Bytes waiting in the pipe."""
    n = array.array("i", [0])
    fcntl.ioctl(fd, termios.FIONREAD, n)
    return n[0]


def expected(sigs):
    """(signal that ends the run, the error stream, ended at once)."""
    seen = set()
    for s, _ in sigs:
        if s in seen:
            return s, " RUN INTERRUPTED BY SIGNAL %2d\n" % s, True
        seen.add(s)
    return sigs[0][0], None, False


def run_case(exe, case, written, results):
    form, sigs = case
    got = {"case": case, "fails": []}
    results.append(got)

    def fail(what, detail=""):
        got["fails"].append((what, detail))

    with Run() as r:
        env = dict(os.environ, QOR_THREADS="1")
        stalled, joined = form.startswith("stalled"), form.endswith("2>&1")
        log = open(r.path("log"), "wb") if "> log" in form else None
        run = Live(exe, r.dir, console=log, joined=joined, env=env, cores=True)
        if log is not None:
            log.close()
        console = (lambda: r.read("log").decode("latin-1")) if log is not None else run.text
        if stalled:
            run.type(keys(*KEPT_OPEN))

            def kept():
                text = run.text()
                at = text.find("WRITING COMPLETED")
                return at >= 0 and text.rfind("Enter command") > at and run.sleeping()
            if not run.wait_for(kept):
                fail("the write menu with w.txt kept open", run.text()[-1500:])
            run.pause_console()
            run.type(keys(*FILL))
            out = run.p.stdout.fileno()
            # Asleep with its output waiting in the pipe, answers still to
            # read: blocked in the console's write.
            if not run.wait_for(lambda: run.sleeping() and in_pipe(out) > 0 and
                                (time.sleep(0.05) or (run.sleeping() and in_pipe(out) > 0))):
                fail("qor waiting on the paused console")
        elif form.startswith("lines"):
            run.type(keys(*LINES[:-1]))
            if not run.wait_for(lambda: "of data to explain" in console() and run.sleeping()):
                fail("the search's last question", console()[-1500:])
            asked = len(console())
            run.type(keys(LINES[-1]))
            if not run.wait_for(lambda: len(console()) - asked > 8192):
                fail("the search's lines past the console's buffer", console()[-1500:])
        else:
            # The search's lines wait in the console's buffer: its progress
            # is told by the processor time it takes after the last answer.
            run.type(keys(*SEARCH[:-1]))
            if not run.wait_for(lambda: "of data to explain" in run.text() and run.sleeping()):
                fail("the search's last question", run.text()[-1500:])
            start = cpu_seconds(run.p.pid)
            run.type(keys(SEARCH[-1]))
            if not run.wait_for(lambda: cpu_seconds(run.p.pid) - start >= limit(0.05)):
                fail("the search under way", run.text()[-1500:])
        if form == "together":
            os.kill(run.p.pid, signal.SIGSTOP)
            if not run.wait_for(lambda: stopped(run.p.pid)):
                fail("qor stopped")
        t0 = None
        for i, (s, gap) in enumerate(sigs):
            # Each after the one before was taken: two signals that reach
            # the process together are another row (and the same one twice
            # would be one).
            while form != "together" and i > 0 and pending(run.p.pid, sigs[i - 1][0]):
                time.sleep(0.0002)
            time.sleep(gap)
            os.kill(run.p.pid, s)  # a process that has ended stays until waited for
            if t0 is None:
                t0 = time.time()
        if form == "together":
            os.kill(run.p.pid, signal.SIGCONT)
        # A stalled console that holds the stop: killed well after the 3 s.
        # The end is the process's: the wait for its reader threads after
        # it, slow beside some forty threads of this script on a busy
        # machine (a second and more), is not the stop's.
        asked = time.time()
        status, waited = run.finish(limit(10.0) if stalled else None)
        got["seconds"] = asked - t0 + waited
        ending, err, at_once = expected(sigs)
        if form == "together":
            ending = min((s for s, _ in sigs), key=PRECEDENCE.index)
        if err is None:
            lost = " ERROR WRITING CONSOLE OUTPUT\n" if stalled else ""
            err = " RUN INTERRUPTED BY SIGNAL %2d\n%s STOP\n" % (ending, lost)
        if status != ended_by(ending):
            fail("status %s, want %d" % (status, ended_by(ending)), run.text("err"))
        if form.startswith("lines"):
            endings = (err, err + err, err + " STOP\n")
            if not joined and run.text("err") not in endings:
                fail("the error stream", repr(run.text("err")))
            if joined:
                text = console()
                cut = [at for at in range(1, len(text)) if text.startswith(" RUN INTERRUPTED", at) and
                       text[at - 1] != "\n"]
                if cut:
                    fail("the line in the middle of a console line", repr(text[cut[0] - 200:cut[0] + 40]))
                if "\n\n RUN INTERRUPTED" in text:
                    fail("an empty line before the line", repr(text[-300:]))
                if not text.endswith(endings):
                    fail("the log's end", repr(text[-300:]))
            return
        if not joined and run.text("err") != err:
            fail("the error stream", run.text("err"))
        if [f for f in os.listdir(r.dir) if f.startswith("core")]:
            fail("a core file", sorted(os.listdir(r.dir)))
        if not stalled or at_once:
            return
        if got["seconds"] > limit(3.0):
            fail("ended %.2f s after the first signal, over %.1f s" % (got["seconds"], limit(3.0)))
        if not (r.exists("w.txt") and r.read("w.txt") == written):
            fail("w.txt named, an undisturbed run's", sorted(os.listdir(r.dir)))
        plot = r.read("qor.ps") if r.exists("qor.ps") else b""
        if not plot.rstrip(b"\n").endswith(b"%%EOF") or not gs_reads(r.path("qor.ps")):
            fail("qor.ps finished and read by Ghostscript", plot[-200:].decode("latin-1"))


def main():
    exe = os.path.abspath(sys.argv[1])
    c = Checks()
    with Run() as r:
        r.run(exe, keys(*KEPT_OPEN, "99", "", "20", "", "9999"))
        written = r.read("w.txt")
    results = []
    t0 = time.time()
    # The stalled runs first, the searches (each busy until its signals)
    # after them: beside them the searches would slow the stalled runs'
    # stops, which are held to their time.
    stalled = [c for c in CASES if c[0].startswith("stalled")]
    for wave in (stalled, [c for c in CASES if c not in stalled]):
        threads = [threading.Thread(target=run_case, args=(exe, case, written, results)) for case in wave]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
    print("%d runs side by side, in two waves, in %.1f s" % (len(CASES), time.time() - t0))
    for got in sorted(results, key=lambda g: CASES.index(g["case"])):
        c.case = name(got["case"])
        if "seconds" in got:
            print("%-40s ended %.2f s after the first signal" % (c.case, got["seconds"]))
        for what, detail in got["fails"]:
            c.check(False, what, str(detail))
    c.done("stop_pairs")


if __name__ == "__main__":
    main()
