#!/usr/bin/env python3
"""stop_signals.py QOR_FIXED -- SIGINT, SIGTERM, SIGHUP and SIGQUIT end a run
in order.

qor_fixed starts with the four signals at their default action, its
keyboard a pipe that the test keeps open.  A signal sent while it waits at
the main menu with the plot file open, or in the middle of a random search of
10^7 tensors, ends the run: " RUN INTERRUPTED BY SIGNAL" and the number and
" STOP" on the standard error stream, the plot file finished ("%%EOF", one
page for Ghostscript's bbox device), and the process killed by the signal
itself (a shell shows 128 + its number); SIGQUIT, whose default action
dumps core, ends the process with the status 131 instead, and no core file
where core files are allowed, also when the console's reader has gone.  A
fault file kept open takes its name at such a stop.  A signal that is ignored when the
program starts (nohup) stays ignored.  A search that draws finishes its page
before the trailer; the long steps of the analysis act on the signal inside
the step (the pass that sizes the s0 box of an r0 dependence page among
them), and an analysis page cut short says so.  A map stops the same way
(its fit and its label placement ask between their steps, the fit's pass
over a grid's lines between two lines).

Nothing here waits a fixed time but the map's 0.1 s: the signal is sent once
the console shows the awaited text and the process sleeps (in its keyboard
read, or between two batches of the search), or has spent a given time of
CPU since (inside a long pass).
"""

import os
import re
import resource
import signal
import subprocess
import sys
import time

from wholerun import EXAMPLES, HERE, Checks, Live, Run, cpu_seconds, ended_by, gs_pages, gs_reads, keys, limit


def prompts(text):
    return text.count("Enter your choice")


def at_menu(run):
    """The plot file open and the main menu's prompt shown a second time."""
    def ready():
        text = run.text()
        return prompts(text) >= 2 and text.rfind("Enter your choice") > text.find("Ready to go") \
            and run.sleeping()
    return ready


def check_stopped(c, run, status, signo, plot):
    err = run.text("err")
    c.check(status == ended_by(signo), "ended by the signal: status %s, want %d" % (status, ended_by(signo)),
            err)
    c.check(" RUN INTERRUPTED BY SIGNAL %2d\n" % signo in err and err.endswith(" STOP\n"),
            "the interruption and STOP on the error stream", err)
    data = plot()
    c.check(data.rstrip(b"\n").endswith(b"%%EOF"), "the plot file ends with %%EOF",
            data[-200:].decode("latin-1"))


def grown(path, size):
    """A file that has reached size bytes (0 when it is not there)."""
    try:
        return os.path.getsize(path) >= size
    except OSError:
        return False


def pages_pass(exe, path, case="stop_signals"):
    """The page checker of tests/pages, built beside qor_fixed."""
    checker = os.path.join(os.path.dirname(exe), "tests", "pages", "page_check")
    allow = os.path.join(HERE, "..", "pages", "allow.txt")
    p = subprocess.run([checker, "--case", case, "--allow", allow, path], capture_output=True)
    return p.returncode == 0, p.stdout.decode("latin-1") + p.stderr.decode("latin-1")


def search_page_cut_short(exe, c):
    """A search of 10^6 tensors that draws, stopped once its plot file holds
    1 MB (the axes of the first batch): the counts tried so far are drawn and the page says how many of
    how many were tried (all the batches listed on the console), then the
    trailer."""
    c.case = "SIGINT in a random search that draws"
    with open(os.path.join(EXAMPLES, "faults.txt"), "rb") as f:
        faults = f.read()
    with Run({"faults.txt": faults}) as r:
        run = Live(exe, r.dir)
        run.type(keys("", "100", "1000", "faults.txt", "99", "99", "1000", "99", "250", "2", "1000000",
                      "100", "", ""))
        plot = r.path("random.tensor.ps")
        if c.check(run.wait_for(lambda: grown(plot, 1000000)), "the search drawing", run.text()[-1500:]):
            run.p.send_signal(signal.SIGINT)
        status, _ = run.finish()
        check_stopped(c, run, status, signal.SIGINT, lambda: r.read("random.tensor.ps"))
        c.check(run.text("err") == " RUN INTERRUPTED BY SIGNAL  2\n STOP\n", "only the two lines on the error stream",
                run.text("err"))
        listed = re.findall(r"^ +\d+ +\d+ +(\d+) +(\d+)$", run.text().split("Starting drawing loop", 1)[-1], re.M)
        tried = sum(int(it2) - int(it1) + 1 for it1, it2 in listed)
        data = r.read("random.tensor.ps").decode("latin-1")
        line = "(SEARCH INTERRUPTED: %d OF 1000000 TRIED)" % tried
        c.check(0 < tried < 1000000 and line in data, "the page says %s" % line, data[-600:])
        c.check(data.find(line) < data.rfind("%%Trailer"), "the line before the trailer")
        c.check(data.count("(N = 1000000)") == 2, "the histograms keep the planned count")
        c.check(gs_reads(plot), "random.tensor.ps read by Ghostscript")
        ok, said = pages_pass(exe, plot)
        c.check(ok, "the page checker passes", said)


def analysis_steps(exe, c):
    """Long steps of the analysis of 300 faults against 500 tensors, each
    stopped by a signal once its file has grown: the misfit matrix of 205 and
    of 210 (fsxstt.ps), the results file of 100 (fsxstt_out.txt), the
    superposed one-tensor pages (fsxstt.ps) and the superposed r0 dependence
    pages of tensors 1 to 20 (fsxstt.ps).  A page cut short says so at its
    foot, with what it holds whole of what was planned; the tensors and pairs
    it counts are those whose console lines were written.  The results file
    is a write never announced as completed: it is written beside its name
    (NAME.qor-tmp-1) and, failed at the stop, leaves nothing under the name,
    which the error lines say."""
    setup = ("", "120", "10", "300", "100", "99", "250", "14", "0", "1", "500", "2", "1000", "100", "99",
             "300", "30", "", "")
    # step, answers, the file that grows, its size at the signal, what the
    # cut page counts and how many were planned
    steps = (
        ("matrix of 205", ("205", ""), "fsxstt.ps", 2000000, ("FAULTS", 300)),
        ("matrix of 210", ("210", ""), "fsxstt.ps", 2000000, ("FAULTS", 300)),
        ("results file", ("100", ""), "fsxstt_out.txt.qor-tmp-1", 200000, None),
        ("superposed one-tensor pages", ("16", "y", "300", ""), "fsxstt.ps", 2000000, ("TENSORS", 500)),
        ("superposed r0 dependence pages", ("16", "y", "62", "20", "401", ""), "fsxstt.ps", 2000000,
         ("PAIRS", 300 * 20)),
    )
    for name, answers, grows, size, cut in steps:
        c.case = "SIGINT during the " + name
        with Run() as r:
            run = Live(exe, r.dir)
            run.type(keys(*(setup + answers)))
            if c.check(run.wait_for(lambda: grown(r.path(grows), size)), "the step under way",
                       run.text()[-1500:]):
                run.p.send_signal(signal.SIGINT)
            status, waited = run.finish()
            check_stopped(c, run, status, signal.SIGINT, lambda: r.read("fsxstt.ps"))
            lost = ""
            if grows.startswith("fsxstt_out.txt"):
                lost = (" ERROR WHILE WRITING FILE\n fsxstt_out.txt\n ====> OUTPUT FILE IS INCOMPLETE\n"
                        " ==> NO FILE LEFT UNDER THAT NAME\n")
                c.check(not [f for f in os.listdir(r.dir) if f.startswith("fsxstt_out.txt")],
                        "no results file and no temporary file left", sorted(os.listdir(r.dir)))
            c.check(run.text("err") == " RUN INTERRUPTED BY SIGNAL  2\n" + lost + " STOP\n",
                    "the stop's lines on the error stream", run.text("err"))
            c.check("WRITING COMPLETED" not in run.text() and not run.text().rstrip().endswith("your choice"),
                    "stopped inside the step", run.text()[-600:])
            c.check(gs_reads(r.path("fsxstt.ps")), "fsxstt.ps read by Ghostscript")
            data = r.read("fsxstt.ps").decode("latin-1")
            said = re.findall(r"\(PAGE INTERRUPTED: (\d+) OF (\d+) (\w+) DRAWN\)", data)
            if cut is None:
                c.check(not said, "no page cut", said)
                continue
            print("%s: ended %.3f s after the signal, %s" % (name, waited, said))
            what, planned = cut
            if not c.check(len(said) == 1, "one line on the cut page", data[-600:]):
                continue
            drawn = int(said[0][0])
            c.check(said[0][1:] == (str(planned), what) and 0 < drawn < planned,
                    "the page says it holds n of %d %s, 0 < n < %d" % (planned, what, planned), said)
            c.check(data.rfind("PAGE INTERRUPTED") < data.rfind("%%Trailer"), "the line before the trailer")
            if what != "FAULTS":
                blocks = run.text().count("Stress tensor no.")
                c.check(drawn == blocks, "as many as the console's tensor blocks (%d)" % blocks, said)
            # The superposed pages write the fault and tensor identifiers
            # where the data crowd; the allow-list names them.
            ok, checked = pages_pass(exe, r.path("fsxstt.ps"),
                                     "stop_signals" if what == "FAULTS" else "stop_signals_superposed")
            c.check(ok, "the page checker passes", checked)


def kept_open_file(exe, c):
    """300 faults written to w.txt, kept open, qor waiting at the menu after
    "WRITING COMPLETED"; then the signal, with core files allowed (`ulimit -c
    unlimited`, or as far as the hard limit goes).  The stop gives w.txt its
    name and data, byte for byte an undisturbed run's, and leaves no
    temporary file; SIGQUIT leaves no core file: it ends with status 131, an
    exit, not the signal's default action.  The same with the console's
    reader gone from the start (`qor | head -1`): every console write fails,
    the error stream says so, and the signal still keeps its own status."""
    small = ("", "120", "10", "300", "100", "99", "101", "0", "w.txt", "n")
    with Run() as r:
        r.run(exe, keys(*small, "99", "", "9999"))
        written = r.read("w.txt")
    soft, hard = resource.getrlimit(resource.RLIMIT_CORE)
    if hard != resource.RLIM_INFINITY:
        print("note: core files limited to %d bytes (the hard limit)" % hard)
    for signo, name, gone in ((signal.SIGINT, "SIGINT", False), (signal.SIGQUIT, "SIGQUIT", False),
                              (signal.SIGINT, "SIGINT", True), (signal.SIGQUIT, "SIGQUIT", True)):
        c.case = name + " with w.txt kept open, core files allowed" + (", the console gone" if gone else "")
        with Run() as r:
            reader, console = os.pipe() if gone else (None, None)
            if gone:
                os.close(reader)  # gone before qor writes: every write fails (EPIPE)
            resource.setrlimit(resource.RLIMIT_CORE, (hard, hard))  # inherited by the run
            try:
                run = Live(exe, r.dir, console=console)
            finally:
                resource.setrlimit(resource.RLIMIT_CORE, (soft, hard))
                if gone:
                    os.close(console)
            run.type(keys(*small))

            def ready():
                if gone:  # no console to read: the data whole beside the name, qor waiting
                    return grown(r.path("w.txt.qor-tmp-1"), len(written)) and run.sleeping()
                text = run.text()
                at = text.find("WRITING COMPLETED")
                return at >= 0 and text.rfind("Enter command") > at and run.sleeping()
            if c.check(run.wait_for(ready), "the menu after the write", run.text()[-1500:]):
                run.p.send_signal(signo)
            status, _ = run.finish()
            c.check(status == ended_by(signo), "status %s, want %d" % (status, ended_by(signo)),
                    run.text("err"))
            lost = " ERROR WRITING CONSOLE OUTPUT\n" if gone else ""
            c.check(run.text("err") == " RUN INTERRUPTED BY SIGNAL %2d\n%s STOP\n" % (signo, lost),
                    "the error stream", run.text("err"))
            c.check(sorted(os.listdir(r.dir)) == ["w.txt"], "w.txt alone, no temporary or core file: %s"
                    % sorted(os.listdir(r.dir)))
            c.check(r.read("w.txt") == written, "w.txt byte for byte an undisturbed run's",
                    "%d bytes, want %d" % (len(r.read("w.txt")), len(written)))


def map_far_pole(exe, c):
    """A map of the far pole on the polar stereographic projection (the
    south polar cap -89..-60 by 5, longitudes every 10 degrees, on the
    projection about the north pole), its run typed up to the map's pauses:
    SIGINT 0.1 s after the run of the map is chosen ends the run within
    0.5 s, wherever it is (the fit's rounds and the label placement act on
    the signal between two rounds and between two labels), the plot file
    finished."""
    c.case = "SIGINT 0.1 s into a map of the far pole"
    with Run() as r:
        run = Live(exe, r.dir)
        run.type(keys("", "310", "", "", "13", "1", "14", "7", "99", "99", "99", "53", "10", "-89 -60 5",
                      "20", "-180 180 10", "99", "1000", "", "", "", ""))
        if c.check(run.wait_for(lambda: "New value =          1000" in run.text()), "the map under way",
                   run.text()[-1500:]):
            time.sleep(0.1)
            run.p.send_signal(signal.SIGINT)
        status, waited = run.finish()
        where = "after the map" if "PROJECTING LOCATIONS" in run.text() else "inside the map"
        print("far-pole map: ended %.3f s after the signal (%s)" % (waited, where))
        c.check(waited < limit(0.5), "ended within %.1f s of the signal: %.3f s" % (limit(0.5), waited))
        check_stopped(c, run, status, signal.SIGINT, lambda: r.read("qor_map.ps"))
        c.check(run.text("err") == " RUN INTERRUPTED BY SIGNAL  2\n STOP\n", "only the two lines on the error stream",
                run.text("err"))
        c.check(gs_reads(r.path("qor_map.ps")), "qor_map.ps read by Ghostscript")


def map_grid_fit(exe, c):
    """Grid type 2 on Mercator over -80..80 by 0..360 every 0.01 degree,
    10^4 points a line: the page fit samples every one of its 52002 lines
    (some 18 s of CPU in a Release build, all but a hair of the run).
    SIGTERM 0.3 s of CPU after the plot file's name is taken ends the run
    from within that pass: what the process spends after the signal stays
    under 0.5 s of CPU, the grid not drawn, the plot file finished."""
    c.case = "SIGTERM in the page fit of a grid of type 2"
    with Run() as r:
        run = Live(exe, r.dir)
        run.type(keys("", "310", "", "", "13", "y", "14", "15", "99", "99", "53", "40", "2", "10",
                      "-80 80 0.01", "20", "0 360 0.01", "31", "10000", "99", "1000", "", ""))
        at_signal = None
        if c.check(run.wait_for(lambda: "Enter postcript plot file name" in run.text()),
                   "the plot file's question", run.text()[-1500:]):
            at_signal = signal_after_cpu(c, run, cpu_seconds(run.p.pid), 0.3, signal.SIGTERM, "the fit under way")
        status, waited, after = finish_counting_cpu(run, at_signal)
        print("grid fit: ended %.3f s after the signal, %.3f s of CPU" % (waited, after))
        c.check(after < limit(0.5), "stopped within %.1f s of CPU: %.3f s" % (limit(0.5), after))
        check_stopped(c, run, status, signal.SIGTERM, lambda: r.read("qor_map.ps"))
        c.check(run.text("err") == " RUN INTERRUPTED BY SIGNAL 15\n STOP\n", "only the two lines on the error stream",
                run.text("err"))
        text = run.text()
        c.check("SCALING GRID IN A4 Portrait" in text and "PLOTTING LAT LONG GRID" not in text,
                "stopped in the fit, before the grid is drawn", text[-600:])
        c.check(gs_reads(r.path("qor_map.ps")), "qor_map.ps read by Ghostscript")


def signal_after_cpu(c, run, start, seconds, signo, what):
    """Sends signo once the run has spent `seconds` of CPU since `start`
    (its CPU seconds then); returns its CPU seconds at the signal, None when
    it never got there."""
    if not c.check(run.wait_for(lambda: cpu_seconds(run.p.pid) - start >= seconds), what, run.text()[-1500:]):
        return None
    at_signal = cpu_seconds(run.p.pid)
    run.p.send_signal(signo)
    return at_signal


def finish_counting_cpu(run, at_signal):
    """Waits for the end of a run signalled at_signal seconds of its CPU
    into it (None: no signal was sent, the run is killed); returns (status,
    seconds waited, seconds of CPU after the signal)."""
    if at_signal is None:
        run.p.kill()
        at_signal = 0.0
    t0 = time.time()
    _, wstatus, usage = os.wait4(run.p.pid, 0)
    waited = time.time() - t0
    run.p.returncode = -os.WTERMSIG(wstatus) if os.WIFSIGNALED(wstatus) else os.WEXITSTATUS(wstatus)
    status, _ = run.finish()
    return status, waited, usage.ru_utime + usage.ru_stime - at_signal


def r0_box_pass(exe, c):
    """The superposed r0 dependence page of 1000 faults under 1000 tensors
    sizes its s0 box by a pass over the million pairs before it draws the
    first (some 5 s of CPU in a Release build, far more under the
    sanitizers).  A signal 0.2 s of CPU into that pass ends the run from
    within it: what the process spends after the signal stays under 0.5 s
    of CPU (it is measured in CPU time, which a busy machine does not
    stretch), and the page says it holds none of its pairs.  A first page of
    one pair fills the misfit table, so that the second page goes straight
    to its pass."""
    c.case = "SIGINT in the pass that sizes the s0 box"
    with Run() as r:
        run = Live(exe, r.dir)
        run.type(keys("", "120", "10", "1000", "100", "99", "250", "14", "0", "1", "1000", "2", "10000", "100",
                      "99", "300", "30", "", "", "52", "1", "61", "1000", "401", "", "52", "1000", "61", "1",
                      "16", "y", "401"))
        asked = lambda: run.text().count("IT IS SUGGESTED TO CLEAR THE PLOT") == 2 and run.sleeping()
        at_signal, shown = None, 0
        if c.check(run.wait_for(asked), "the second page's question", run.text()[-1500:]):
            shown = len(run.text())
            start = cpu_seconds(run.p.pid)
            run.type(keys(""))
            at_signal = signal_after_cpu(c, run, start, 0.2, signal.SIGINT, "the pass under way")
        status, waited, after = finish_counting_cpu(run, at_signal)
        print("s0 box pass: ended %.3f s after the signal, %.3f s of CPU" % (waited, after))
        c.check(after < limit(0.5), "stopped within %.1f s of CPU: %.3f s" % (limit(0.5), after))
        check_stopped(c, run, status, signal.SIGINT, lambda: r.read("fsxstt.ps"))
        c.check(run.text("err") == " RUN INTERRUPTED BY SIGNAL  2\n STOP\n", "only the two lines on the error stream",
                run.text("err"))
        c.check("NEW COMPUTATION DONE" in run.text() and "Stress tensor no." not in run.text()[shown:],
                "the table filled, no pair of the second page drawn", run.text()[-600:])
        data = r.read("fsxstt.ps").decode("latin-1")
        said = re.findall(r"\(PAGE INTERRUPTED: (\d+) OF (\d+) (\w+) DRAWN\)", data)
        c.check(said == [("0", "1000000", "PAIRS")], "the page says 0 OF 1000000 PAIRS DRAWN", said)
        c.check(data.rfind("PAGE INTERRUPTED") < data.rfind("%%Trailer"), "the line before the trailer")
        c.check(gs_reads(r.path("fsxstt.ps")), "fsxstt.ps read by Ghostscript")
        ok, checked = pages_pass(exe, r.path("fsxstt.ps"))
        c.check(ok, "the page checker passes", checked)


def main():
    exe = os.path.abspath(sys.argv[1])
    c = Checks()

    for signo, name in ((signal.SIGINT, "SIGINT"), (signal.SIGTERM, "SIGTERM"),
                        (signal.SIGHUP, "SIGHUP"), (signal.SIGQUIT, "SIGQUIT")):
        c.case = name + " at the main menu"
        with Run() as r:
            run = Live(exe, r.dir)
            run.type(keys("", "30", "", ""))
            if c.check(run.wait_for(at_menu(run)), "the main menu after the plot file opened",
                       run.text()[-1500:]):
                run.p.send_signal(signo)
            status, _ = run.finish()
            check_stopped(c, run, status, signo, lambda: r.read("qor.ps"))
            c.check(gs_pages(r.path("qor.ps")) == 1, "one page for Ghostscript's bbox device")
            c.check(gs_reads(r.path("qor.ps")), "qor.ps read by Ghostscript")

    c.case = "SIGHUP ignored at the start (nohup)"
    with Run() as r:
        run = Live(exe, r.dir, ignore=(signal.SIGHUP,))
        run.type(keys("", "30", "", ""))
        if run.wait_for(at_menu(run)):
            run.p.send_signal(signal.SIGHUP)
        run.type(keys("20", "", "9999"))
        status, _ = run.finish()
        c.check(status == 0, "the run goes on and quits: status %s" % status, run.text("err"))
        c.check(run.text("err") == "", "nothing on the error stream", run.text("err"))

    # A random search of 10^7 tensors on the example faults, its plot file
    # open and no drawing during the run: the signal ends it between two
    # batches of 3000, long before its last batch.
    c.case = "SIGINT in a random search"
    with open(os.path.join(EXAMPLES, "faults.txt"), "rb") as f:
        faults = f.read()
    with Run({"faults.txt": faults}) as r:
        run = Live(exe, r.dir)
        run.type(keys("", "100", "1000", "faults.txt", "99", "99", "1000", "99", "250", "30", "",
                      "", "14", "0", "2", "10000000", "100"))

        def batches():
            lines = run.text().split("Starting drawing loop", 1)
            return lines[1].count("\n") if len(lines) == 2 else 0
        if c.check(run.wait_for(lambda: batches() >= 4), "the search under way", run.text()[-1500:]):
            run.p.send_signal(signal.SIGINT)
        status, waited = run.finish()
        print("search: ended %.3f s after the signal, %d batch lines shown" % (waited, batches()))
        check_stopped(c, run, status, signal.SIGINT, lambda: r.read("random.tensor.ps"))
        c.check("RANDOM TENSOR SEARCH DONE" not in run.text(), "stopped before the end of the search")
        c.check(gs_reads(r.path("random.tensor.ps")), "random.tensor.ps read by Ghostscript")
    search_page_cut_short(exe, c)
    analysis_steps(exe, c)
    kept_open_file(exe, c)
    map_far_pole(exe, c)
    map_grid_fit(exe, c)
    r0_box_pass(exe, c)
    c.done("stop_signals")


if __name__ == "__main__":
    main()
