#!/usr/bin/env python3
"""output_files_whole.py QOR_FIXED -- a data file is whole or not there.

The fault file of 101, the tensor file of 201 and the results file of the
analysis are written beside their name and renamed over it at the close.  A
first write that fails (here: beyond a file-size limit, SIGXFSZ at its
default action) leaves nothing under the name and says so; a later write
into a file kept open leaves the file as the earlier write left it, and says
so; a stop leaves a completed file under its name.  A completed file kept
open whose rename fails at the close stays under its temporary name, and the
error block names it.  After every run the folder holds exactly the files
expected: no other temporary file.  A new file gets the mode 0666 less the
umask.  The console goes to a pipe, which the limit does not touch.

kolam7_ini.txt is saved whole or not at all, and stays the file its owner
had: replaced by a renamed file only where that is the user's own file with
one link, otherwise rewritten in place (its owner, group, mode, inode and
links kept), its old bytes put back when the rewrite fails.  The cases that
need another user or root skip, and say so, when the test is not run as
root.
"""

import os
import resource
import signal
import stat
import sys
import tempfile

from stop_signals import Live
from wholerun import Checks, Run, keys

UMASK = 0o027
FAULTS = ("", "120", "10", "3000", "100", "99")           # 3000 generated faults
TENSORS = ("250", "14", "0", "1", "1000", "2", "10000", "100", "99")  # the 1000 best of 10^4
NOTHING_LEFT = (" ERROR WHILE WRITING FILE\n %s\n ====> OUTPUT FILE IS INCOMPLETE\n"
                " ==> NO FILE LEFT UNDER THAT NAME\n")
EARLIER_ONLY = (" ERROR WHILE WRITING FILE\n %s\n ====> OUTPUT FILE IS INCOMPLETE\n"
                " ==> FILE KEEPS THE EARLIER OUTPUT ONLY\n")


ROOT = os.geteuid() == 0
NOBODY = (65534, 65534, [])  # uid, gid, supplementary groups


def limited(blocks, user=None, size=None):
    """For the child: files of at most `blocks` kB (or `size` bytes), the
    umask of the tests; run as `user` when given."""
    def pre():
        os.umask(UMASK)
        signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
        limit = blocks * 1024 if blocks is not None else size
        if limit is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        if user is not None:
            os.setgroups(user[2])
            os.setgid(user[1])
            os.setuid(user[0])
    return pre


def listing(r):
    return sorted(os.listdir(r.dir))


def after_completed_write(run):
    """A ready() for Live.wait_for: the menu shown after "WRITING COMPLETED",
    qor waiting at it."""
    def ready():
        text = run.text()
        at = text.find("WRITING COMPLETED")
        return at >= 0 and text.rfind("Enter command") > at and run.sleeping()
    return ready


def as_nobody(exe, folder):
    """A program in `folder` that runs exe as NOBODY (Live starts a program
    without arguments)."""
    path = os.path.join(folder, "as_nobody")
    with open(path, "w") as f:
        f.write("#!/bin/sh\nexec setpriv --reuid=%d --regid=%d --clear-groups %s\n"
                % (NOBODY[0], NOBODY[1], exe))
    os.chmod(path, 0o755)
    return path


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
        if c.check(run.wait_for(after_completed_write(run)), "the menu after the write",
                   run.text()[-1500:]):
            run.p.send_signal(signal.SIGTERM)
        status, _ = run.finish()
        c.check(status == -signal.SIGTERM, "killed by SIGTERM: status %s" % status)
        c.check(run.text("err") == " RUN INTERRUPTED BY SIGNAL 15\n STOP\n", "the error stream",
                run.text("err"))
        c.check(listing(r) == ["w.txt"], "w.txt alone: %s" % listing(r))
        c.check(r.read("w.txt") == whole, "w.txt holds all 3000 rows")
        c.check(os.stat(r.path("w.txt")).st_mode & 0o7777 == 0o666 & ~UMASK, "mode 0666 less the umask")

    # 300 faults written completed, the file kept open, then its rename made
    # to fail before the close: the name replaced by a folder, or the folder
    # made read-only (for root: a folder of another user's, run as that user).
    small = ("", "120", "10", "300", "100", "99", "101", "0", "w.txt", "n")
    with Run() as r:
        r.run(exe, keys(*small, "99", "", "9999"))
        written = r.read("w.txt")
    kept = " ==> DATA KEPT IN w.txt.qor-tmp-1\n"
    block = " ERROR WHILE WRITING FILE\n w.txt\n ====> OUTPUT FILE IS INCOMPLETE\n" + kept

    def folder_for_name(r):
        os.remove(r.path("w.txt"))
        os.mkdir(r.path("w.txt"))

    def read_only(r):
        os.chmod(r.dir, 0o555)
    for case, spoil, stop, left in (
            ("the name replaced by a folder", folder_for_name, False, "folder"),
            ("the folder made read-only", read_only, False, "empty"),
            ("the name replaced by a folder, then the end of the input", folder_for_name, True, "folder")):
        c.case = "fault file kept open, " + case
        with Run() as r, tempfile.TemporaryDirectory() as bin_dir:
            prog = exe
            if ROOT and spoil is read_only:
                os.chown(r.dir, NOBODY[0], NOBODY[1])
                prog = as_nobody(exe, bin_dir)
            run = Live(prog, r.dir)
            run.type(keys(*small))
            if c.check(run.wait_for(after_completed_write(run)), "the menu after the write",
                       run.text()[-1500:]):
                spoil(r)
                if stop:
                    run.p.stdin.close()
                else:
                    run.type(keys("99", "", "9999"))
            status, _ = run.finish()
            os.chmod(r.dir, 0o755)
            out = run.text()
            c.check(status == (1 if stop else 0), "status %s" % status, run.text("err"))
            c.check(block in out and "NO FILE LEFT" not in out, "the block names the data kept",
                    out[-1500:])
            c.check(out.count("w.txt.qor-tmp-1") == 1, "one console line names the file kept")
            if stop:
                c.check(run.text("err") == block + " STOP\n", "the same lines on the error stream",
                        run.text("err"))
            c.check(listing(r) == ["w.txt", "w.txt.qor-tmp-1"], "the name and the file kept: %s"
                    % listing(r))
            data = r.read("w.txt.qor-tmp-1") if r.exists("w.txt.qor-tmp-1") else b""
            c.check(data == written, "w.txt.qor-tmp-1 byte for byte the faults written",
                    "%d bytes, want %d" % (len(data), len(written)))
            if left == "folder":
                c.check(os.path.isdir(r.path("w.txt")), "the folder under the name stays")
            else:
                c.check(os.path.getsize(r.path("w.txt")) == 0, "the name stays empty")

    # The settings file.  Each row: the folder and the file (owner, group,
    # mode; None: as the test made them), a second hard link, the runs (the
    # user, None for the test's own, and the copies asked) and a file-size
    # limit in bytes.  A limit makes the rewrite fail: the warning, the old
    # settings byte for byte.  Otherwise the new settings, no warning.  Every
    # run keeps the file's owner, group and mode, and its inode where the
    # file is not the user's own, has a second link or the rewrite failed.
    settings = b"  F   3 LA4  1\n \n"

    def saved(copies):
        return b"  F   %d LA4  2\n \n" % copies
    member = (65534, 65534, [100])   # another user of group 100
    owner = (1000, 1000, [100])      # the owner of the file, also of group 100
    for case, folder, made, link, runs, size in (
            ("the user's own file", None, (None, None, 0o604), False, [(None, 3)], None),
            ("the user's own file beyond a limit of 0 bytes", None, (None, None, 0o604), False,
             [(None, 3)], 0),
            ("root's folder 0755, root's file 0666", (0, 0, 0o755), (0, 0, 0o666), False,
             [(NOBODY, 3)], None),
            ("the same beyond a limit of 0 bytes", (0, 0, 0o755), (0, 0, 0o666), False, [(NOBODY, 3)], 0),
            ("the same beyond a limit of 5 bytes", (0, 0, 0o755), (0, 0, 0o666), False, [(NOBODY, 3)], 5),
            ("another user's file in a sticky folder", (0, 0, 0o1777), (1000, 100, 0o666), False,
             [(NOBODY, 3)], None),
            ("a member's file in a group folder, then its owner's run", (0, 0, 0o777), (1000, 100, 0o664),
             False, [(member, 3), (owner, 4)], None),
            ("the user's own file of another of the user's groups", (1000, 1000, 0o755),
             (1000, 100, 0o664), False, [(owner, 3)], None),
            ("root on a user's file", None, (1000, 100, 0o644), False, [(None, 3)], None),
            ("a second hard link", None, (None, None, 0o644), True, [(None, 3)], None),
            ("a second hard link beyond a limit of 14 bytes", None, (None, None, 0o644), True,
             [(None, 3)], 14)):
        c.case = "settings: " + case
        if not ROOT and (folder or made[0] is not None or any(u for u, _ in runs)):
            print("skip [%s]: needs root (another user's file, folder or run)" % c.case)
            continue
        with Run({"kolam7_ini.txt": settings, "a.ps": b""}) as r:
            ini = r.path("kolam7_ini.txt")
            os.chmod(r.path("a.ps"), 0o666)
            if made[0] is not None:
                os.chown(ini, made[0], made[1])
            os.chmod(ini, made[2])
            if link:
                os.link(ini, r.path("other.txt"))
            if folder:
                os.chown(r.dir, folder[0], folder[1])
                os.chmod(r.dir, folder[2])
            failed = size is not None
            for user, copies in runs:
                before = os.stat(ini)
                r.run(exe, keys("", "30", "n", "n", str(copies), "LA4", "2", *([""] * failed), "a.ps", "20",
                                "", *([""] * failed), "9999"), preexec_fn=limited(None, user, size))
                after = os.stat(ini)
                c.check(r.status == 0, "status %s, want 0" % r.status, r.err[-2000:])
                said = " COULD NOT WRITE kolam7_ini.txt\n ==> SETTINGS USED FOR THIS FILE ONLY\n" in r.out
                c.check(said == failed, "the warning only when the rewrite failed", r.out[-3000:])
                c.check((after.st_uid, after.st_gid, stat.S_IMODE(after.st_mode))
                        == (before.st_uid, before.st_gid, stat.S_IMODE(before.st_mode)),
                        "owner, group and mode kept: %d:%d %o" % (after.st_uid, after.st_gid, after.st_mode))
                if link or failed or (user[0] if user else os.geteuid()) != before.st_uid:
                    c.check(after.st_ino == before.st_ino and after.st_nlink == before.st_nlink,
                            "the same file, its links kept")
            want = settings if failed else saved(runs[-1][1])
            c.check(r.read("kolam7_ini.txt") == want, "kolam7_ini.txt", repr(r.read("kolam7_ini.txt")))
            if link:
                c.check(r.read("other.txt") == want, "the other name, the same content")
            c.check(listing(r) == sorted(["a.ps", "kolam7_ini.txt"] + ["other.txt"] * link),
                    "no other file: %s" % listing(r))

    c.case = "settings file behind a symbolic link"
    with Run({"real.ini": settings}) as r:
        os.symlink("real.ini", r.path("kolam7_ini.txt"))
        r.run(exe, keys("", "30", "n", "n", "3", "LA4", "2", "", "20", "", "9999"), preexec_fn=limited(None))
        c.check(os.path.islink(r.path("kolam7_ini.txt")), "still a link")
        c.check(r.read("real.ini") == b"  F   3 LA4  2\n \n", "written through it",
                repr(r.read("real.ini")))
    c.done("output_files_whole")


if __name__ == "__main__":
    main()
