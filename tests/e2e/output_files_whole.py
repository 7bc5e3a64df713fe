#!/usr/bin/env python3
"""output_files_whole.py QOR_FIXED -- a data file is whole or not there.

The fault file of 101, the tensor file of 201 and the results file of the
analysis are written beside their name and renamed over it at the close.  A
first write that fails (here: beyond a file-size limit, SIGXFSZ at its
default action) leaves nothing under the name and says so; a later write
into a file kept open leaves the file as the earlier write left it, and says
so; a stop leaves a completed file under its name.  A completed file kept
open whose rename fails at the close stays under its temporary name, and the
error block names it: written whole, it "COULD NOT TAKE ITS NAME"; cut back
by a later failed write, it is "INCOMPLETE".  After every run the folder
holds exactly the files expected: no other temporary file.  A new file gets
the mode 0666 less the umask.  The console goes to a pipe, which the limit
does not touch.

kolam7_ini.txt is saved whole or not at all, and stays the file its owner
had: replaced by a renamed file only where that is the user's own file with
one link and no ACL or extended attribute, otherwise rewritten in place (its
owner, group, mode, ACL, attributes, inode and links kept), its old bytes
put back when the rewrite fails.  The cases that need another user or root
skip, and say so, when the test is not run as root; those that need an ACL
when setfacl or getfacl is missing.  A rewrite in place killed at any of its
system calls leaves the old settings or the new ones, with nothing of the
old file after the new record but blanks (strace's fault injection; skipped,
and said, where strace is missing or may not trace).

No file qor writes takes the settings file's name, which every plot opening
reads and rewrites: the fault, tensor and results files and the plot file
(of main 30 and of a command that draws) refuse it, by any path to it, and
ask again; a file of that name is read as any other.
"""

import errno
import os
import re
import resource
import shlex
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

from wholerun import EXAMPLES, Checks, Live, Run, gs_reads, keys, limit, strace_traces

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


def can_run_as(user, exe):
    """Whether `user` may run the program at all: a checkout in a folder
    only its owner may enter (mktemp -d) hides it from every other user."""
    pid = os.fork()
    if pid == 0:
        try:
            os.setgroups(user[2])
            os.setgid(user[1])
            os.setuid(user[0])
            os._exit(0 if os.access(exe, os.X_OK) else 1)
        except BaseException:
            os._exit(1)
    return os.waitpid(pid, 0)[1] == 0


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


def wrapped(folder, command):
    """A program in `folder` that runs `command` (Live starts a program
    without arguments)."""
    path = os.path.join(folder, "wrapped")
    with open(path, "w") as f:
        f.write("#!/bin/sh\nexec %s\n" % command)
    os.chmod(path, 0o755)
    return path


def as_nobody(exe, folder):
    """A program in `folder` that runs exe as NOBODY."""
    return wrapped(folder, "setpriv --reuid=%d --regid=%d --clear-groups %s"
                   % (NOBODY[0], NOBODY[1], shlex.quote(exe)))


def mark(r, ini, marks):
    """Gives the settings file (or its folder) its marks: "attribute" a user
    attribute; "acl" also an ACL letting NOBODY read and write it (setfacl
    -m u:65534:rw); "default acl" a default ACL on the folder, which a file
    created there takes.  False when the file system takes no attribute."""
    try:
        if marks in ("attribute", "acl"):
            os.setxattr(ini, "user.origin", b"field notebook 3")
    except OSError as e:
        if e.errno == errno.ENOTSUP:
            return False
        raise
    if marks == "acl":
        subprocess.run(["setfacl", "-m", "u:%d:rw" % NOBODY[0], ini], check=True)
    if marks == "default acl":
        subprocess.run(["setfacl", "-d", "-m", "u:%d:r" % NOBODY[0], r.dir], check=True)
    return True


def marks_of(path):
    """The file's extended attributes, its ACL among them (as getfacl shows
    it, where getfacl is installed)."""
    attrs = {k: os.getxattr(path, k) for k in sorted(os.listxattr(path))}
    if shutil.which("getfacl"):
        attrs["getfacl"] = subprocess.run(["getfacl", "-n", "-p", path], capture_output=True).stdout
    return attrs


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
    # Data written whole whose name alone failed: the block says the file
    # could not take its name, not that it is incomplete.  A second write
    # beyond a file-size limit of 16 kB (the first output is 10 865 bytes)
    # cuts the file back to the first output: that block still says
    # "INCOMPLETE", and names the file kept.
    small = ("", "120", "10", "300", "100", "99", "101", "0", "w.txt", "n")
    with Run() as r:
        r.run(exe, keys(*small, "99", "", "9999"))
        written = r.read("w.txt")
    kept = " ==> DATA KEPT IN w.txt.qor-tmp-1\n"
    unnamed = " ERROR WHILE WRITING FILE\n w.txt\n ====> FILE COULD NOT TAKE ITS NAME\n" + kept
    cut = " ERROR WHILE WRITING FILE\n w.txt\n ====> OUTPUT FILE IS INCOMPLETE\n" + kept

    def folder_for_name(r):
        os.remove(r.path("w.txt"))
        os.mkdir(r.path("w.txt"))

    def read_only(r):
        os.chmod(r.dir, 0o555)
    # the case, the spoiling, the keys after it (None: the end of the input),
    # a file-size limit, what stays under the name, the block
    for case, spoil, then, limit, left, block in (
            ("the name replaced by a folder", folder_for_name, ("99", "", "9999"), None, "folder", unnamed),
            ("the folder made read-only", read_only, ("99", "", "9999"), None, "empty", unnamed),
            ("the name replaced by a folder, then the end of the input", folder_for_name, None, None,
             "folder", unnamed),
            ("the name replaced by a folder, then a second write beyond the limit", folder_for_name,
             ("0", "", "", "99", "9999"), 16384, "folder", cut)):
        c.case = "fault file kept open, " + case
        with Run() as r, tempfile.TemporaryDirectory() as bin_dir:
            prog = exe
            if ROOT and spoil is read_only:
                os.chown(r.dir, NOBODY[0], NOBODY[1])
                prog = as_nobody(exe, bin_dir)
            if limit is not None:
                prog = wrapped(bin_dir, "prlimit --fsize=%d %s" % (limit, shlex.quote(exe)))
            run = Live(prog, r.dir)
            run.type(keys(*small))
            if c.check(run.wait_for(after_completed_write(run)), "the menu after the write",
                       run.text()[-1500:]):
                spoil(r)
                if then is None:
                    run.p.stdin.close()
                else:
                    run.type(keys(*then))
            status, _ = run.finish()
            os.chmod(r.dir, 0o755)
            out = run.text()
            c.check(status == (1 if then is None else 0), "status %s" % status, run.text("err"))
            c.check(block in out and "NO FILE LEFT" not in out, "the block says what happened, names the data kept",
                    out[-1500:])
            c.check(("INCOMPLETE" in out) == (block is cut), "\"INCOMPLETE\" only where the data were cut")
            c.check(out.count("w.txt.qor-tmp-1") == 1, "one console line names the file kept")
            if then is None:
                c.check(run.text("err") == block + " STOP\n", "the same lines on the error stream",
                        run.text("err"))
            c.check(listing(r) == ["w.txt", "w.txt.qor-tmp-1"], "the name and the file kept: %s"
                    % listing(r))
            data = r.read("w.txt.qor-tmp-1") if r.exists("w.txt.qor-tmp-1") else b""
            c.check(data == written, "w.txt.qor-tmp-1 byte for byte the faults written first",
                    "%d bytes, want %d" % (len(data), len(written)))
            if left == "folder":
                c.check(os.path.isdir(r.path("w.txt")), "the folder under the name stays")
            else:
                c.check(os.path.getsize(r.path("w.txt")) == 0, "the name stays empty")

    # The settings file.  Each row: the folder and the file (owner, group,
    # mode; None: as the test made them), a second hard link, the runs (the
    # user, None for the test's own, and the copies asked), a file-size
    # limit in bytes, and the marks the file or its folder carry (MARKS).  A
    # limit makes the rewrite fail: the warning, the old settings byte for
    # byte.  Otherwise the new settings, no warning.  Every run keeps the
    # file's owner, group and mode, its ACL and extended attributes, and its
    # inode where the file is not the user's own, has a second link, carries
    # a mark or the rewrite failed.
    settings = b"  F   3 LA4  1\n \n"

    def saved(copies):
        return b"  F   %d LA4  2\n \n" % copies
    member = (65534, 65534, [100])   # another user of group 100
    owner = (1000, 1000, [100])      # the owner of the file, also of group 100
    for case, folder, made, link, runs, size, marks in (
            ("the user's own file", None, (None, None, 0o604), False, [(None, 3)], None, None),
            ("the user's own file beyond a limit of 0 bytes", None, (None, None, 0o604), False,
             [(None, 3)], 0, None),
            ("root's folder 0755, root's file 0666", (0, 0, 0o755), (0, 0, 0o666), False,
             [(NOBODY, 3)], None, None),
            ("the same beyond a limit of 0 bytes", (0, 0, 0o755), (0, 0, 0o666), False, [(NOBODY, 3)], 0,
             None),
            ("the same beyond a limit of 5 bytes", (0, 0, 0o755), (0, 0, 0o666), False, [(NOBODY, 3)], 5,
             None),
            ("another user's file in a sticky folder", (0, 0, 0o1777), (1000, 100, 0o666), False,
             [(NOBODY, 3)], None, None),
            ("a member's file in a group folder, then its owner's run", (0, 0, 0o777), (1000, 100, 0o664),
             False, [(member, 3), (owner, 4)], None, None),
            ("the user's own file of another of the user's groups", (1000, 1000, 0o755),
             (1000, 100, 0o664), False, [(owner, 3)], None, None),
            ("root on a user's file", None, (1000, 100, 0o644), False, [(None, 3)], None, None),
            ("a second hard link", None, (None, None, 0o644), True, [(None, 3)], None, None),
            ("a second hard link beyond a limit of 14 bytes", None, (None, None, 0o644), True,
             [(None, 3)], 14, None),
            ("the user's own file with an extended attribute", None, (None, None, 0o644), False,
             [(None, 3)], None, "attribute"),
            ("a user's file with an ACL for another user and an attribute, its owner's run, then that user's",
             (1000, 1000, 0o755), (1000, 1000, 0o644), False, [(owner, 3), (NOBODY, 4)], None, "acl"),
            ("the user's own file without an ACL in a folder with a default ACL", None, (None, None, 0o644),
             False, [(None, 3)], None, "default acl")):
        c.case = "settings: " + case
        if not ROOT and (folder or made[0] is not None or any(u for u, _ in runs)):
            print("skip [%s]: needs root (another user's file, folder or run)" % c.case)
            continue
        if any(u is not None and not can_run_as(u, exe) for u, _ in runs):
            print("skip [%s]: another user cannot reach %s" % (c.case, exe))
            continue
        if marks in ("acl", "default acl") and not (shutil.which("setfacl") and shutil.which("getfacl")):
            print("skip [%s]: needs setfacl and getfacl (the acl package)" % c.case)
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
            if marks is not None and not mark(r, ini, marks):
                print("skip [%s]: the file system takes no extended attribute" % c.case)
                continue
            failed = size is not None
            for user, copies in runs:
                before, marked = os.stat(ini), marks_of(ini)
                r.run(exe, keys("", "30", "n", "n", str(copies), "LA4", "2", *([""] * failed), "a.ps", "20",
                                "", *([""] * failed), "9999"), preexec_fn=limited(None, user, size))
                after = os.stat(ini)
                c.check(r.status == 0, "status %s, want 0" % r.status, r.err[-2000:])
                said = " COULD NOT WRITE kolam7_ini.txt\n ==> SETTINGS USED FOR THIS FILE ONLY\n" in r.out
                c.check(said == failed, "the warning only when the rewrite failed", r.out[-3000:])
                c.check((after.st_uid, after.st_gid, stat.S_IMODE(after.st_mode))
                        == (before.st_uid, before.st_gid, stat.S_IMODE(before.st_mode)),
                        "owner, group and mode kept: %d:%d %o" % (after.st_uid, after.st_gid, after.st_mode))
                c.check(marks_of(ini) == marked, "ACL and extended attributes kept",
                        "before %r\nafter %r" % (marked, marks_of(ini)))
                if link or failed or marks or (user[0] if user else os.geteuid()) != before.st_uid:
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
    settings_name_kept(exe, c)
    settings_rewrite_killed(exe, c)
    c.done("output_files_whole")


KEPT = " COULD NOT OPEN FILE %s\n NAME KEPT FOR THE PLOT SETTINGS\n ===> RETRYING\n"
DEFAULT_SETTINGS = b"  F   1 P    2\n \n"
PLOT_OPENING = ("", "30", "", "P.ps", "20", "", "9999")   # defaults kept


def settings_name_kept(exe, c):
    """The settings file's name refused to every output, then a second name
    taken: nothing under the settings name but the settings, the output under
    the second name, which a plot opening afterwards leaves as it was."""
    faults = ("", "120", "10", "50", "100", "99")
    tensors = ("250", "14", "0", "1", "100", "2", "1000", "100", "99")
    # the output, the files before the run, the keys up to the name, the name
    # typed, the keys after the warning's pause (the second name first), the
    # file the second name gets
    for case, files, before, name, after, second in (
            ("fault file (101)", {}, faults + ("101", "0"), "kolam7_ini.txt", ("f.txt", "y", "99", "9999"),
             "f.txt"),
            ("fault file (101) by another path, the settings file there",
             {"kolam7_ini.txt": DEFAULT_SETTINGS}, faults + ("101", "0"), "./kolam7_ini.txt",
             ("f.txt", "y", "99", "9999"), "f.txt"),
            ("tensor file (201)", {}, faults + tensors + ("201", "0"), "kolam7_ini.txt",
             ("t.txt", "y", "99", "9999"), "t.txt"),
            ("results file (300, 100)", {}, faults + tensors + ("300", "100"), "kolam7_ini.txt",
             ("r.txt", "", "99", "9999"), "r.txt"),
            ("plot file (30)", {}, ("", "30", ""), "kolam7_ini.txt", ("p.ps", "20", "", "9999"), "p.ps"),
            ("plot file of the fault display (111, 100)", {}, faults + ("111", "100", ""), "kolam7_ini.txt",
             ("fs.ps", "", "99", "20", "", "9999"), "fs.ps")):
        c.case = "settings name refused: " + case
        with Run(files) as r:
            r.run(exe, keys(*before, name, "", *after))
            c.check(r.status == 0, "status %s, want 0" % r.status, r.err[-2000:])
            c.check(r.out.count(KEPT % name) == 1, "the refusal, once", r.out[-3000:])
            ini = r.read("kolam7_ini.txt") if r.exists("kolam7_ini.txt") else None
            c.check(ini in (None, DEFAULT_SETTINGS), "kolam7_ini.txt holds the settings or is not there",
                    repr(ini))
            if not c.check(r.exists(second) and os.path.getsize(r.path(second)) > 0, second + " written"):
                continue
            if second.endswith(".ps"):
                c.check(gs_reads(r.path(second)), second + " read by Ghostscript")
            kept = r.read(second)
            r.run(exe, keys(*PLOT_OPENING))
            c.check(r.status == 0 and r.read(second) == kept, "a plot opening leaves %s as it was" % second)
            c.check(r.read("kolam7_ini.txt") == DEFAULT_SETTINGS, "kolam7_ini.txt the settings")

    # A link to the settings file named at the fault file's question: refused.
    c.case = "settings name refused: fault file (101) through a symbolic link"
    with Run({"kolam7_ini.txt": DEFAULT_SETTINGS}) as r:
        os.symlink("kolam7_ini.txt", r.path("link.txt"))
        r.run(exe, keys(*faults, "101", "0", "link.txt", "", "f.txt", "y", "99", "9999"))
        c.check(r.status == 0 and r.out.count(KEPT % "link.txt") == 1, "the refusal, once", r.out[-3000:])
        c.check(r.read("kolam7_ini.txt") == DEFAULT_SETTINGS and r.exists("f.txt"), "settings kept, f.txt written")

    # From a command file, as for any name that cannot be opened: the
    # warning, then the next line of the command file is the name.
    c.case = "settings name refused: fault file (101) from a command file"
    with Run({"cmd.txt": "101\n0\nkolam7_ini.txt\nf.txt\ny\n99\n9999\n"}) as r:
        r.run(exe, keys(*faults, "5000", "5001", "cmd.txt", ""))
        c.check(r.status == 0 and r.out.count(KEPT % "kolam7_ini.txt") == 1, "the refusal, once",
                r.out[-3000:])
        c.check(listing(r) == ["cmd.txt", "f.txt"], "f.txt written, nothing else: %s" % listing(r))

    # Reading a fault file of that name stays allowed; a plot opening then
    # replaces it, as it replaces any settings file it cannot read.
    c.case = "a fault file named kolam7_ini.txt read, then replaced by the settings"
    with open(os.path.join(EXAMPLES, "faults.txt"), "rb") as f:
        example = f.read()
    with Run({"kolam7_ini.txt": example}) as r:
        r.run(exe, keys("", "100", "1000", "kolam7_ini.txt", "99", "99", "1000", "99", "110", "", "9999"))
        c.check(r.status == 0 and "COULD NOT OPEN" not in r.out, "read", r.out[-3000:])
        c.check(" nb of data     :      5\n" in r.out, "its 5 faults", r.out[-3000:])
    for why, garbage in (("its faults", example), ("garbage", b"\x00\xff garbage\n%!\n" * 40)):
        c.case = "a settings file of " + why + " replaced at a plot opening"
        with Run({"kolam7_ini.txt": garbage}) as r:
            r.run(exe, keys(*PLOT_OPENING))
            c.check(r.status == 0 and " kolam7_ini.txt updated or created\n" in r.out, "said", r.out[-3000:])
            c.check(r.read("kolam7_ini.txt") == DEFAULT_SETTINGS, "the default settings",
                    repr(r.read("kolam7_ini.txt")))


SAVE_CALLS = ("pwrite64", "write", "ftruncate")
# The settings the runs below save: 3 copies, landscape A4, type 2.
SAVE = ("", "30", "n", "n", "3", "LA4", "2", "P.ps", "20", "", "", "9999")
SAVED = b"  F   3 LA4  2\n \n"


def calls_on(exe, r, path, trace):
    """The write and cut calls a run of SAVE makes on `path`: (name, n), the
    n-th call of that name in its process, as strace's when= counts them."""
    subprocess.run(["strace", "-f", "-qq", "-y", "-o", trace, "-e", "trace=" + ",".join(SAVE_CALLS), exe],
                   input=keys(*SAVE), cwd=r.dir, capture_output=True, timeout=limit(60))
    counts, found = {}, []
    with open(trace) as f:
        for line in f:
            m = re.match(r"(\d+) +(\w+)\(\d+(?:<([^>]*)>)?", line)
            if m is None or m.group(2) not in SAVE_CALLS:
                continue
            key = (m.group(1), m.group(2))
            counts[key] = counts.get(key, 0) + 1
            if m.group(3) == path:
                found.append((m.group(2), counts[key]))
    return found


def reads_as(data, old):
    """"old", "new" (SAVED, then nothing but blanks and line ends), or None."""
    if data == old:
        return "old"
    if data.startswith(SAVED) and not data[len(SAVED):].strip(b" \n"):
        return "new"
    return None


def settings_rewrite_killed(exe, c):
    """The settings file rewritten in place (an ACL, a second hard link, a
    symbolic link), the run killed at each write and cut of the save in turn
    (strace -e inject=CALL:signal=SIGKILL:when=N): the file reads as the old
    settings or as the new ones, a next opening proposes them, the file is
    the same (inode, ACL) and nothing is left beside it."""
    if not strace_traces():
        print("skip [settings rewrite killed at each call]: strace is missing or may not trace here")
        return
    longer = b"  F   1 LA4  1\n \n# copies for the field notebook, 2024\n"
    # the route, the old file, how it is made in place
    rows = [("a second hard link, the old file longer", longer, "hard link"),
            ("a second hard link, the old file as long", b"  F   1 LA4  1\n \n", "hard link"),
            ("a symbolic link, the old file shorter", b"  F   1 LA4  1\n", "symbolic link")]
    if shutil.which("setfacl"):
        rows.insert(0, ("an ACL, the old file longer", longer, "acl"))
    else:
        print("skip [settings rewrite killed, an ACL]: needs setfacl (the acl package)")
    for case, old, how in rows:
        c.case = "settings rewrite killed: " + case

        def made(r):
            ini = r.path("real.ini" if how == "symbolic link" else "kolam7_ini.txt")
            r.put(os.path.basename(ini), old)
            if how == "hard link":
                os.link(ini, r.path("other.txt"))
            elif how == "symbolic link":
                os.symlink("real.ini", r.path("kolam7_ini.txt"))
            else:
                subprocess.run(["setfacl", "-m", "u:%d:rw" % NOBODY[0], ini], check=True)
            return ini
        with Run() as r, tempfile.TemporaryDirectory() as scratch:
            ini = made(r)
            calls = calls_on(exe, r, os.path.realpath(ini), os.path.join(scratch, "trace"))
            c.check(r.read(os.path.basename(ini)) == SAVED, "saved when not killed", repr(r.read(ini)))
        c.check(calls and calls[-1][0] == "ftruncate" and all(n in SAVE_CALLS for n, _ in calls),
                "the save's calls traced: %s" % calls)
        for name, n in calls:
            with Run() as r:
                ini = made(r)
                before, names = os.stat(ini), listing(r)
                marked = marks_of(ini)
                subprocess.run(["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + name, "-e",
                                "inject=%s:signal=SIGKILL:when=%d" % (name, n), exe], input=keys(*SAVE),
                               cwd=r.dir, capture_output=True, timeout=limit(60))
                data = r.read(os.path.basename(ini))
                state = reads_as(data, old)
                c.check(state is not None, "killed at %s #%d: the old file or the new record and blanks" % (name, n),
                        repr(data))
                after = os.stat(ini)
                c.check(after.st_ino == before.st_ino and marks_of(ini) == marked, "the same file, its ACL kept")
                c.check(listing(r) == names + ["P.ps"] * r.exists("P.ps"), "nothing left beside it: %s"
                        % listing(r))
                if state is None:
                    continue
                # The next opening reads what the kill left, and keeps it.
                r.run(exe, keys(*PLOT_OPENING))
                copies = 3 if state == "new" else 1
                c.check(r.status == 0 and "# Copies   =   %d\n" % copies in r.out, "read back as the %s settings"
                        % state, r.out[:3000])
                c.check(r.read(os.path.basename(ini)) == data, "and left as it was")


if __name__ == "__main__":
    main()
