#!/usr/bin/env python3
"""minimize -- cut a kept run down to a small reproducer.

    tests/fuzz/minimize.py --exe build-fuzz/qor_fixed DIR [--sig SIGNATURE] [--out NEWDIR]

DIR holds run.in (the keyboard) and the data files of the run, as qorfuzz.py
keeps them.  The run is replayed to find its signature (or the one given),
then keyboard lines, data file lines and data file bytes are removed for as
long as the same signature still shows.  The result goes to NEWDIR (default
DIR.min) as run.in plus files.

    tests/fuzz/minimize.py --exe build-fuzz/qor_fixed DIR --replay

only replays DIR and prints what it shows.
"""

import argparse
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import qorfuzz  # noqa: E402


def load_dir(d):
    files = {}
    script = b""
    for root, dirs, names in os.walk(d):
        dirs[:] = [x for x in dirs if not x.startswith(".")]
        for n in names:
            p = os.path.join(root, n)
            rel = os.path.relpath(p, d)
            if n.startswith(".") or rel in ("finding.txt", "README.md"):
                continue
            with open(p, "rb") as f:
                b = f.read()
            if rel == "run.in":
                script = b
            else:
                files[rel] = b
    return script, files


def signatures(exe, script, files, roundtrip=False):
    res = qorfuzz.run_once(exe, script, files)
    found = qorfuzz.judge(res, files)
    if roundtrip:
        found += qorfuzz.judge_roundtrip(res)
    return {sig for sig, _ in found}, res


def ddmin(items, still_fails):
    """Classic delta debugging over a list: the smallest sub-list found."""
    n = 2
    while len(items) >= 2:
        chunk = max(1, len(items) // n)
        reduced = False
        for start in range(0, len(items), chunk):
            trial = items[:start] + items[start + chunk:]
            if still_fails(trial):
                items = trial
                n = max(n - 1, 2)
                reduced = True
                break
        if not reduced:
            if chunk == 1:
                break
            n = min(len(items), n * 2)
    if len(items) == 1 and still_fails([]):
        return []
    return items


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", required=True)
    ap.add_argument("dir")
    ap.add_argument("--sig", help="signature to keep (default: the first one shown)")
    ap.add_argument("--out")
    ap.add_argument("--replay", action="store_true")
    ap.add_argument("--files-only", action="store_true",
                    help="keep the keyboard as it is; cut the data files only")
    ap.add_argument("--roundtrip", action="store_true",
                    help="also judge the run as a write-and-read-back run")
    args = ap.parse_args()
    exe = os.path.abspath(args.exe)
    script, files = load_dir(args.dir)
    sigs, res = signatures(exe, script, files, args.roundtrip)
    if args.replay:
        print("exit %s; %s" % (res["rc"], ", ".join(sorted(sigs)) or "nothing found"))
        err = res["err"].decode("latin-1").strip()
        if err:
            print(err[:3000])
        return 1 if sigs else 0
    if not sigs:
        print("the run shows nothing (exit %s)" % res["rc"])
        return 1
    sig = args.sig or sorted(sigs)[0]
    if sig not in sigs:
        print("signature %s not shown; shown: %s" % (sig, sorted(sigs)))
        return 1
    print("keeping %s" % sig)

    def fails(s, f):
        return sig in signatures(exe, s, f, args.roundtrip)[0]

    # keyboard lines
    if not args.files_only:
        lines = script.split(b"\n")
        lines = ddmin(lines, lambda ls: fails(b"\n".join(ls), files))
        script = b"\n".join(lines)
    # files not needed at all
    for name in list(files):
        trial = dict(files)
        del trial[name]
        if fails(script, trial):
            files = trial
    # lines, then bytes, of every file
    for name in list(files):
        fl = files[name].split(b"\n")

        def with_lines(ls, name=name):
            trial = dict(files)
            trial[name] = b"\n".join(ls)
            return fails(script, trial)

        fl = ddmin(fl, with_lines)
        files[name] = b"\n".join(fl)
        if len(files[name]) <= 4000:
            bl = [bytes([c]) for c in files[name]]

            def with_bytes(bs, name=name):
                trial = dict(files)
                trial[name] = b"".join(bs)
                return fails(script, trial)

            files[name] = b"".join(ddmin(bl, with_bytes))
    out = args.out or args.dir.rstrip("/") + ".min"
    if os.path.exists(out):
        shutil.rmtree(out)
    os.makedirs(out)
    with open(os.path.join(out, "run.in"), "wb") as f:
        f.write(script + (b"" if script.endswith(b"\n") or not script else b"\n"))
    for name, b in files.items():
        p = os.path.join(out, name)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "wb") as f:
            f.write(b)
    print("%s: %d keyboard lines, files %s" % (
        out, len(script.split(b"\n")), {n: len(b) for n, b in files.items()}))
    return 0


if __name__ == "__main__":
    sys.exit(main())
