"""wholerun -- what the scripted whole runs of qor_fixed share: a fresh
directory per run, the keyboard as lines, the console caught, Ghostscript's
verdict on a plot file, and a tally of failed checks.

Ghostscript missing is a failure, never a pass.
"""

import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
EXAMPLES = os.path.join(ROOT, "examples")

# The build's factor on every time limit of a run (tests/CMakeLists.txt sets
# QOR_TIME_FACTOR: 1, larger under the sanitizers, whose runs are many times
# slower); 1 for a script run by hand.
TIME_FACTOR = int(os.environ.get("QOR_TIME_FACTOR", "1"))


def limit(seconds):
    """A time limit on runs of qor_fixed, given as the Release build's."""
    return seconds * TIME_FACTOR


# Seconds for anything to happen in a live run on a slow, busy machine.
LIVE_LIMIT = limit(120.0)

STOP_SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT)


def keys(*lines):
    """The keyboard: one line per answer, the banner's empty line first."""
    return ("\n".join(lines) + "\n").encode()


class Run:
    """One run of qor_fixed in a fresh directory, removed at the end."""

    def __init__(self, files=None):
        self.dir = tempfile.mkdtemp(prefix="qor_run_")
        for name, content in (files or {}).items():
            self.put(name, content)

    def put(self, name, content):
        with open(self.path(name), "wb") as f:
            f.write(content.encode() if isinstance(content, str) else content)

    def path(self, name):
        return os.path.join(self.dir, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def exists(self, name):
        return os.path.exists(self.path(name))

    def run(self, exe, keyboard, timeout=60, folder=None, **popen):
        """Runs to its end, in the directory or in its `folder`; keeps
        .status, .out, .err (texts).  timeout is the Release build's limit
        (see limit())."""
        p = subprocess.run([exe], input=keyboard, cwd=self.path(folder) if folder else self.dir,
                           capture_output=True, timeout=limit(timeout), **popen)
        self.status, self.out, self.err = p.returncode, p.stdout.decode("latin-1"), \
            p.stderr.decode("latin-1")
        return self

    def close(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def sleeping(pid):
    """True while the process sleeps (a read, a write that waits for its
    reader, or nothing to do)."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "S"
    except OSError:
        return False


def cpu_seconds(pid):
    """User and system time a live process has used (clock ticks of /proc)."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def ended_by(signo):
    """The status a stop asked by signo ends with: killed by the signal, or
    for SIGQUIT an exit with 128 + 3 (no core dump)."""
    return 128 + signo if signo == signal.SIGQUIT else -signo


class Live:
    """A run of qor_fixed whose console and error stream are read while it
    goes on, the four stop signals at their default action (those in
    `ignore` ignored, as nohup leaves them).  `console`, when given, is where
    its output goes instead (then not read); `joined`: the error stream goes
    where the console goes (2>&1); `env` its environment; `cores` allows
    core files as far as the hard limit goes.  pause_console() stops
    reading the console after the read under way, as a pager left paused:
    the run's writes then fill the pipe and wait."""

    def __init__(self, exe, cwd, ignore=(), console=None, joined=False, env=None, cores=False):
        def pre():
            for s in STOP_SIGNALS:
                signal.signal(s, signal.SIG_IGN if s in ignore else signal.SIG_DFL)
            if cores:
                hard = resource.getrlimit(resource.RLIMIT_CORE)[1]
                resource.setrlimit(resource.RLIMIT_CORE, (hard, hard))
        self.p = subprocess.Popen([exe], cwd=cwd, stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE if console is None else console,
                                  stderr=subprocess.STDOUT if joined else subprocess.PIPE, preexec_fn=pre,
                                  env=env)
        self.chunks = {"out": [], "err": []}
        self.lock = threading.Lock()
        self.paused = threading.Event()
        self.readers = []
        if not joined:
            self.readers.append(threading.Thread(target=self._drain, args=(self.p.stderr, "err")))
        if console is None:
            self.readers.append(threading.Thread(target=self._drain, args=(self.p.stdout, "out")))
        for t in self.readers:
            t.start()

    def _drain(self, stream, key):
        for chunk in iter(lambda: stream.read1(65536), b""):
            with self.lock:
                self.chunks[key].append(chunk)
            if key == "out" and self.paused.is_set():
                return

    def pause_console(self):
        self.paused.set()

    def text(self, key="out"):
        with self.lock:
            return b"".join(self.chunks[key]).decode("latin-1")

    def type(self, data):
        self.p.stdin.write(data)
        self.p.stdin.flush()

    def sleeping(self):
        return sleeping(self.p.pid)

    def wait_for(self, ready):
        t0 = time.time()
        while time.time() - t0 < LIVE_LIMIT:
            if ready() or self.p.poll() is not None:
                return ready()
            time.sleep(0.01)
        return False

    def finish(self, within=None):
        """Waits for the end, killing the run after `within` seconds
        (LIVE_LIMIT when not given); returns (status, seconds waited)."""
        t0 = time.time()
        try:
            status = self.p.wait(LIVE_LIMIT if within is None else within)
        except subprocess.TimeoutExpired:
            self.p.kill()
            status = self.p.wait()
        waited = time.time() - t0
        self.p.stdin.close()
        for t in self.readers:
            t.join()
        if self.p.stdout is not None:
            self.p.stdout.close()  # what a paused console left unread
        return status, waited


# What every test says when gs cannot be run (tests/support/ghostscript.sh).
GHOSTSCRIPT_MISSING = "Ghostscript (gs) is not on the PATH: the plot tests need it (make check installs it)"


def gs(device, path):
    """Ghostscript on one file: (exit status, standard error).  Without gs:
    (None, the message), and the message printed, so that the failed check
    that follows names it."""
    if shutil.which("gs") is None:
        print("FAIL: " + GHOSTSCRIPT_MISSING)
        return None, GHOSTSCRIPT_MISSING
    p = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=" + device, path],
                       capture_output=True, timeout=120)
    return p.returncode, p.stderr.decode("latin-1")


def gs_reads(path):
    """True when Ghostscript reads the file to its end without an error."""
    status, _ = gs("nullpage", path)
    return status == 0


def gs_pages(path):
    """The pages Ghostscript's bbox device finds in the file (one bounding
    box each); None when it cannot read it."""
    status, err = gs("bbox", path)
    if status != 0:
        return None
    return len(re.findall(r"^%%BoundingBox:", err, re.M))


def strace_traces():
    """strace is installed and may trace here (a container may forbid it)."""
    if shutil.which("strace") is None:
        return False
    return subprocess.run(["strace", "-qq", "-o", "/dev/null", "true"], capture_output=True).returncode == 0


def untraced_leaks_env():
    """The environment for a run of qor_fixed under strace that must end as
    it would untraced: the leak check of the sanitizer build, which cannot
    work under ptrace and then fails the run, left out (nothing else)."""
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
    return env


class Checks:
    """Failed checks are printed with the case they belong to; the script
    ends with status 1 when one failed."""

    def __init__(self):
        self.failed = 0
        self.case = ""

    def check(self, ok, what, detail=""):
        if not ok:
            self.failed += 1
            print("FAIL [%s] %s" % (self.case, what))
            if detail:
                print("    " + detail.replace("\n", "\n    ")[-3000:])
        return ok

    def done(self, name):
        if self.failed:
            print("%s: %d failed checks" % (name, self.failed))
            sys.exit(1)
        print("ok %s" % name)
        sys.exit(0)
