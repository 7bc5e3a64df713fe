#!/usr/bin/env python3
"""standard_streams.py QOR_FIXED -- the error stream comes after the console
text written before it, and a closed standard descriptor is held, never
given to a file of the run.

- A random search on the Crete faults stopped by SIGTERM, its console and
  error stream in one file (`> log 2>&1`) and in one pipe (`2>&1 | tee`):
  the log ends with the search's last batch line, then " RUN INTERRUPTED
  BY SIGNAL 15", then " STOP" (the batch lines waiting in the console's
  buffer at the signal come before the error line, not after it).
- The console of 300 answers "2" at the main menu (some 400 kB) on a file
  and on a pipe, under strace: at most one write of the console per answer
  read (the flush before the read) and one per 8 kB of text, never one per
  line.  Skipped, and said so, without strace.
- qor started with descriptor 2, 1, 0 or all three closed: each closed one
  held by /dev/null open for reading only (1, 2) or /dev/full open for
  writing only (0) while the plot file and a fault file kept open (w.txt)
  are open on other descriptors; SIGTERM then leaves qor.ps finished, read
  by Ghostscript, with no error line in it, and w.txt named.  The console,
  the error stream and the status are those of the same run with the
  descriptor open (`2>&-`: the console byte for byte; `>&-`: the console's
  write error, its status kept by the signal; `<&-`: the run of an empty
  keyboard, seen while its start-up waits on a full console pipe).  With
  all three closed the run ends as the empty keyboard's with its console
  lost (status 1); strace, when it may trace, shows the three held.
"""

import fcntl
import os
import re
import signal
import subprocess
import sys
import threading
import time

from wholerun import HERE, Checks, Live, Run, cpu_seconds, gs_reads, keys, limit, sleeping, \
    strace_traces, untraced_leaks_env, LIVE_LIMIT, STOP_SIGNALS

CRETE = os.path.join(HERE, "analysis_r0_dependence.setup", "crete_100_3.txt")
SEARCH = ("", "100", "3", "1000", "crete_100_3.txt", "99", "99", "250", "14", "0", "2", "1000000000")
BATCH_LINE = re.compile(r"^ +\d+ +\d+ +\d+ +\d+$")


def default_signals():
    for s in STOP_SIGNALS:
        signal.signal(s, signal.SIG_DFL)


def search_log(exe, how, results):
    """The search stopped by SIGTERM, 2>&1 into a file or a pipe."""
    with Run({"crete_100_3.txt": open(CRETE, "rb").read()}) as r:
        chunks, reader = [], None
        if how == "file":
            log = open(r.path("log"), "wb")
            out, read = log, lambda: r.read("log")
        else:
            rd, out = os.pipe()

            def drain():
                for chunk in iter(lambda: os.read(rd, 65536), b""):
                    chunks.append(chunk)
            reader = threading.Thread(target=drain)
            reader.start()
            read = lambda: b"".join(chunks)
        p = subprocess.Popen([exe], cwd=r.dir, stdin=subprocess.PIPE, stdout=out, stderr=subprocess.STDOUT,
                             preexec_fn=default_signals)
        if how == "file":
            log.close()
        else:
            os.close(out)
        p.stdin.write(keys(*SEARCH))
        p.stdin.flush()
        t0 = time.time()
        while not (b"of data to explain" in read() and sleeping(p.pid)) and time.time() - t0 < LIVE_LIMIT:
            time.sleep(0.01)
        start = cpu_seconds(p.pid)
        p.stdin.write(keys("100", "", "", "20", "", "99", "9999"))
        p.stdin.flush()
        # Some hundred batch lines, part of them in the console's buffer.
        while cpu_seconds(p.pid) - start < limit(0.3) and time.time() - t0 < LIVE_LIMIT:
            time.sleep(0.01)
        p.send_signal(signal.SIGTERM)
        status = p.wait(LIVE_LIMIT)
        p.stdin.close()
        if reader is not None:
            reader.join()
        results[how] = (status, read().decode("latin-1"))


def error_line_last(exe, c):
    results = {}
    threads = [threading.Thread(target=search_log, args=(exe, how, results)) for how in ("file", "pipe")]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for how in ("file", "pipe"):
        c.case = "a search stopped by SIGTERM, 2>&1 into a " + how
        status, log = results[how]
        c.check(status == -signal.SIGTERM, "killed by SIGTERM: status %s" % status)
        lines = log.split("\n")
        c.check(log.endswith("\n RUN INTERRUPTED BY SIGNAL 15\n STOP\n") and log.count("RUN INTERRUPTED") == 1,
                "the log ends with the error line, then STOP", log[-600:])
        c.check(len(lines) > 3 and BATCH_LINE.match(lines[-4]) is not None,
                "the console's last batch line just before it", log[-600:])


def writes_per_line(exe, c):
    """strace's count of the console's writes, on a file and on a pipe."""
    c.case = "the console's writes"
    if not strace_traces():
        print("skipped: %s (strace is missing or may not trace here)" % c.case)
        return
    answers = ("2",) * 300
    for how in ("file", "pipe"):
        with Run() as r:
            trace = r.path("trace")
            cmd = ["strace", "-f", "-qq", "-e", "trace=write", "-e", "signal=none", "-o", trace, exe]
            kb = keys("", *answers)
            if how == "file":
                with open(r.path("console"), "wb") as out:
                    p = subprocess.run(cmd, input=kb, cwd=r.dir, stdout=out, stderr=subprocess.PIPE,
                                       timeout=limit(60), env=untraced_leaks_env())
                size = os.path.getsize(r.path("console"))
            else:
                p = subprocess.run(cmd, input=kb, cwd=r.dir, capture_output=True, timeout=limit(60),
                                   env=untraced_leaks_env())
                size = len(p.stdout)
            with open(trace) as f:
                writes = sum(1 for line in f if re.match(r"^(\d+ +)?write\(1,", line))
            reads = len(answers) + 2  # the banner's, the answers, the end of the input
            most = reads + size // 8192 + 1
            print("console on a %s: %d bytes in %d writes (at most %d)" % (how, size, writes, most))
            c.check(p.returncode == 2 and size > 300000, "the run to the end of its input, %d bytes" % size)
            c.check(writes <= most, "on a %s: %d writes, at most %d" % (how, writes, most))


KEPT_OPEN = ("", "30", "", "", "120", "10", "300", "100", "99", "101", "0", "w.txt", "n")


def descriptor(pid, fd):
    """(what descriptor fd of the process names, its access mode), or None
    when it is closed."""
    try:
        target = os.readlink("/proc/%d/fd/%d" % (pid, fd))
        with open("/proc/%d/fdinfo/%d" % (pid, fd)) as f:
            flags = int(re.search(r"^flags:\s+(\d+)", f.read(), re.M).group(1), 8)
    except (OSError, AttributeError):
        return None
    return target, flags & os.O_ACCMODE


def held_as_closed(pid, closed):
    """Each closed descriptor held by its file, in the mode in which it
    fails as a closed one; '' when so, else what is wrong."""
    want = {0: ("/dev/full", os.O_WRONLY), 1: ("/dev/null", os.O_RDONLY), 2: ("/dev/null", os.O_RDONLY)}
    wrong = []
    for fd in closed:
        got = descriptor(pid, fd)
        if got != want[fd]:
            wrong.append("descriptor %d: %s, want %s" % (fd, got, want[fd]))
    return "; ".join(wrong)


def closed_descriptors(exe, c):
    with Run() as r:
        r.run(exe, keys(*KEPT_OPEN, "99", "", "20", "", "9999"))
        written = r.read("w.txt")
    # The undisturbed console up to the write menu and the error stream,
    # against which the runs below are held.
    with Run() as r:
        run = Live(exe, r.dir)
        run.type(keys(*KEPT_OPEN))
        run.wait_for(lambda: r.exists("w.txt.qor-tmp-1") and os.path.getsize(r.path("w.txt.qor-tmp-1"))
                     == len(written) and "Enter command" in run.text()[run.text().find("WRITING COMPLETED"):]
                     and run.sleeping())
        run.p.send_signal(signal.SIGTERM)
        run.finish()
        console = run.text()
    for closed in ((2,), (1,)):
        c.case = " ".join({1: ">&-", 2: "2>&-"}[fd] for fd in closed)
        with Run() as r:
            def close():
                default_signals()
                for fd in closed:
                    os.close(fd)
            p = subprocess.Popen([exe], cwd=r.dir, stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE if 1 not in closed else None,
                                 stderr=subprocess.PIPE if 2 not in closed else None, preexec_fn=close)
            texts, readers = {}, []
            for key, stream in (("out", p.stdout), ("err", p.stderr)):
                if stream is not None:
                    texts[key] = []
                    readers.append(threading.Thread(target=lambda s=stream, k=key: texts[k].append(s.read()),
                                                    daemon=True))
                    readers[-1].start()
            p.stdin.write(keys(*KEPT_OPEN))
            p.stdin.flush()
            t0 = time.time()
            tmp = r.path("w.txt.qor-tmp-1")
            while not (os.path.exists(tmp) and os.path.getsize(tmp) == len(written) and sleeping(p.pid)) \
                    and time.time() - t0 < LIVE_LIMIT:
                time.sleep(0.01)
            c.check(held_as_closed(p.pid, closed) == "", "held as closed", held_as_closed(p.pid, closed))
            links = {fd: descriptor(p.pid, fd) for fd in range(64) if descriptor(p.pid, fd) is not None}
            files = {fd: t for fd, (t, _) in links.items() if t.endswith(("/qor.ps", "/w.txt.qor-tmp-1"))}
            c.check(len(files) == 2 and min(files) > 2, "qor.ps and w.txt's data open above 2", str(links))
            p.send_signal(signal.SIGTERM)
            status = p.wait(LIVE_LIMIT)
            p.stdin.close()
            for t in readers:
                t.join()
            out = b"".join(texts.get("out", [])).decode("latin-1")
            err = b"".join(texts.get("err", [])).decode("latin-1")
            c.check(status == -signal.SIGTERM, "killed by SIGTERM: status %s" % status, err)
            if 1 not in closed:
                c.check(out == console, "the console byte for byte (%d of %d bytes)" % (len(out), len(console)))
            if 2 not in closed:
                c.check(err == " RUN INTERRUPTED BY SIGNAL 15\n ERROR WRITING CONSOLE OUTPUT\n STOP\n",
                        "the error stream", err)
            plot = r.read("qor.ps")
            c.check(b"RUN INTERRUPTED" not in plot and b"STOP" not in plot and plot.endswith(b"%%EOF\n"),
                    "qor.ps finished, no error line in it", plot[-300:].decode("latin-1"))
            c.check(gs_reads(r.path("qor.ps")), "qor.ps read by Ghostscript")
            c.check(r.exists("w.txt") and r.read("w.txt") == written, "w.txt named, an undisturbed run's",
                    str(sorted(os.listdir(r.dir))))
    empty_keyboard(exe, c)


def empty_keyboard(exe, c):
    """<&- is the run of an empty keyboard; its start-up (some 13 kB) waits
    on a console pipe of one page while the descriptors are looked at."""
    with Run() as r:
        r.run(exe, b"", preexec_fn=default_signals)
        want = (r.status, r.out, r.err)
    c.case = "<&-"
    with Run() as r:
        rd, wr = os.pipe()
        fcntl.fcntl(wr, getattr(fcntl, "F_SETPIPE_SZ", 1031), 4096)

        def close():
            default_signals()
            os.close(0)
        p = subprocess.Popen([exe], cwd=r.dir, stdin=subprocess.DEVNULL, stdout=wr, stderr=subprocess.PIPE,
                             preexec_fn=close)
        os.close(wr)
        t0 = time.time()
        while not sleeping(p.pid) and time.time() - t0 < LIVE_LIMIT:
            time.sleep(0.01)
        c.check(held_as_closed(p.pid, (0,)) == "", "held as closed", held_as_closed(p.pid, (0,)))
        chunks = []
        for chunk in iter(lambda: os.read(rd, 65536), b""):
            chunks.append(chunk)
        os.close(rd)
        err = p.stderr.read()
        p.wait(LIVE_LIMIT)
        got = (p.returncode, b"".join(chunks).decode("latin-1"), err.decode("latin-1"))
        c.check(got[0] == want[0] and got[2] == want[2], "status %s and error stream %r, want %s and %r"
                % (got[0], got[2], want[0], want[2]))
        c.check(got[1] == want[1], "the console of an empty keyboard (%d of %d bytes)" % (len(got[1]), len(want[1])))
    c.case = "<&- >&- 2>&-"
    with Run() as r:
        def close_all():
            default_signals()
            for fd in (0, 1, 2):
                os.close(fd)
        p = subprocess.run([exe], cwd=r.dir, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, preexec_fn=close_all, timeout=limit(60))
        c.check(p.returncode == 1, "the console lost: status %s" % p.returncode)
        if not strace_traces():
            print("skipped: %s, the descriptors (strace is missing or may not trace here)" % c.case)
            return
        trace = r.path("trace")
        p = subprocess.run(["strace", "-qq", "-e", "trace=open,openat", "-o", trace, exe], cwd=r.dir,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           preexec_fn=close_all, timeout=limit(60), env=untraced_leaks_env())
        # From the hold on (the loader's and the sanitizer's opens before
        # main come and go on the free numbers).
        with open(trace) as f:
            opened = re.findall(r'open(?:at)?\((?:AT_FDCWD, )?"([^"]*)", ([A-Z_|]+)\) = ([0-2])$', f.read(), re.M)
        held = [(name, mode.split("|")[0], int(fd)) for name, mode, fd in opened]
        held = held[next((i for i, h in enumerate(held) if h[0] == "/dev/full"), 0):]
        c.check(held == [("/dev/full", "O_WRONLY", 0), ("/dev/null", "O_RDONLY", 1), ("/dev/null", "O_RDONLY", 2)],
                "the three held, and nothing else on them", str(held))


def main():
    exe = os.path.abspath(sys.argv[1])
    c = Checks()
    error_line_last(exe, c)
    writes_per_line(exe, c)
    closed_descriptors(exe, c)
    c.done("standard_streams")


if __name__ == "__main__":
    main()
