#!/usr/bin/env python3
"""settings_name_folders.py QOR_FIXED -- no output file takes the settings
file's name, in any folder.

Every plot opening reads kolam7_ini.txt in the folder the run is in, and
replaces it when its first line is no settings record: an output written as
DIR/kolam7_ini.txt would be lost at the first plot opening of a run in DIR.
Each output question (the fault file of 101, the tensor file of 201, the
results file of 300's 100, the plot file of 30 and of a command that draws)
refuses, one after the other in one run: the name in another folder, the
same as a full name, a symbolic link of that name (to nothing: its open
would create the file it points at) and a link to that name in another
folder; each time the warning and the question again, whose Return then
takes the name proposed before the refusals.  The folder is left as it was
but for that output (and, after a plot opening, the current folder's
settings file).

The two runs the loss was first seen in: 50 faults written as
data/kolam7_ini.txt, then a plot opening in data/: nothing under that name,
data/'s own file as it was.
"""

import os
import re
import sys

from wholerun import EXAMPLES, Checks, Run, gs_reads, keys

KEPT = " COULD NOT OPEN FILE %s\n NAME KEPT FOR THE PLOT SETTINGS\n ===> RETRYING\n"
DEFAULT_SETTINGS = b"  F   1 P    2\n \n"
FAULTS = ("", "120", "10", "50", "100", "99")                        # 50 generated faults
TENSORS = ("250", "14", "0", "1", "100", "2", "1000", "100", "99")   # the 100 best of 1000

# The output, the keys up to its question, the keys after the name is taken.
OUTPUTS = (
    ("fault file (101)", FAULTS + ("101", "0"), ("y", "99", "9999")),
    ("tensor file (201)", FAULTS + TENSORS + ("201", "0"), ("y", "99", "9999")),
    ("results file (300, 100)", FAULTS + TENSORS + ("300", "100"), ("", "99", "9999")),
    ("plot file (30)", ("", "30", ""), ("20", "", "9999")),
    ("plot file of the fault display (111, 100)", FAULTS + ("111", "100", ""), ("", "99", "20", "", "9999")),
)


def tree(top):
    """Every file, folder and link under `top` (links not followed): its
    bytes, "folder", or "-> " and where it points."""
    found = {}
    for folder, dirs, files in os.walk(top):
        for name in dirs + files:
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, top)
            if os.path.islink(path):
                found[rel] = "-> " + os.readlink(path)
            elif os.path.isdir(path):
                found[rel] = "folder"
            else:
                with open(path, "rb") as f:
                    found[rel] = f.read()
    return found


def every_output(exe, c):
    for case, before, after in OUTPUTS:
        c.case = "settings name in another folder: " + case
        with Run({"other.txt": "kept\n"}) as r:
            os.mkdir(r.path("sub"))
            r.put("sub/keep.txt", "kept\n")
            os.mkdir(r.path("lnk"))
            os.symlink("target.txt", r.path("lnk/kolam7_ini.txt"))
            os.symlink("sub/kolam7_ini.txt", r.path("to_sub.txt"))
            names = ("sub/kolam7_ini.txt", r.path("sub/kolam7_ini.txt"), "lnk/kolam7_ini.txt", "to_sub.txt")
            was = tree(r.dir)
            answers = [a for name in names for a in (name, "")]   # each name, the warning's pause
            r.run(exe, keys(*before, *answers, "", *after))       # then Return
            c.check(r.status == 0, "status %s, want 0" % r.status, r.err[-2000:])
            for name in names:
                c.check(r.out.count(KEPT % name) == 1, "%s refused, once" % name, r.out[-3000:])
            asked = r.out[r.out.find("OPENING"):]
            defaults = re.findall(r"^ Default = (.*)$", asked[:asked.find(KEPT % names[-1])], re.M)
            taken = re.findall(r"^ New value = (.*)$", asked[asked.find(KEPT % names[-1]):], re.M)
            if not c.check(defaults and taken, "the question's default and the name taken", asked[:3000]):
                continue
            proposed = defaults[0]
            c.check(defaults == [proposed] * len(names), "each question proposes %s: %s" % (proposed, defaults))
            c.check(taken[0] == proposed, "Return takes %s, proposed before the refusals: %s" % (proposed, taken[0]))
            now = tree(r.dir)
            made = sorted(set(now) - set(was))
            want = sorted([proposed] + ["kolam7_ini.txt"] * ("plot" in case))
            c.check(made == want, "only %s made: %s" % (want, made))
            c.check(all(now.get(k) == v for k, v in was.items()), "every other file, folder and link as it was")
            if proposed in now:
                c.check(len(now[proposed]) > 0, proposed + " written")
                if proposed.endswith(".ps"):
                    c.check(gs_reads(r.path(proposed)), proposed + " read by Ghostscript")


def the_two_runs(exe, c):
    """The faults written as data/kolam7_ini.txt (the keys as first typed:
    the warning's pause takes "y", and the run ends at the end of its keys),
    then a plot opening in data/."""
    c.case = "50 faults as data/kolam7_ini.txt, then a plot opening in data/"
    with open(os.path.join(EXAMPLES, "faults.txt"), "rb") as f:
        example = f.read()
    with Run() as r:
        os.mkdir(r.path("data"))
        r.put("data/faults.txt", example)
        r.run(exe, keys(*FAULTS, "101", "0", "data/kolam7_ini.txt", "y", "99", "9999"))
        c.check(r.out.count(KEPT % "data/kolam7_ini.txt") == 1, "refused", r.out[-3000:])
        c.check(sorted(os.listdir(r.path("data"))) == ["faults.txt"], "nothing written in data/: %s"
                % sorted(os.listdir(r.path("data"))))
        r.run(exe, keys("", "30", "", "P.ps", "20", "", "9999"), folder="data")
        c.check(r.status == 0, "status %s, want 0" % r.status, r.err[-2000:])
        c.check(r.read("data/faults.txt") == example, "data/faults.txt as it was")
        c.check(r.read("data/kolam7_ini.txt") == DEFAULT_SETTINGS, "data/kolam7_ini.txt the settings",
                repr(r.read("data/kolam7_ini.txt")))
        c.check(sorted(os.listdir(r.path("data"))) == ["P.ps", "faults.txt", "kolam7_ini.txt"],
                "data/ holds its file, the settings and the plot file: %s" % sorted(os.listdir(r.path("data"))))


def main():
    exe = os.path.abspath(sys.argv[1])
    c = Checks()
    every_output(exe, c)
    the_two_runs(exe, c)
    c.done("settings_name_folders")


if __name__ == "__main__":
    main()
