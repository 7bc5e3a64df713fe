#!/usr/bin/env bash
# run_case.sh QOR_FIXED CASE_DIR CASE [--bless]
# Runs one whole-run case in a fresh temporary directory and compares.  With
# --bless it rewrites the case's expected files from the run instead, and
# prints every difference it accepts.
set -u
exe=$1 dir=$2 case=$3 bless=${4:-}
# Without the program every comparison below would fail for another reason:
# say what is missing, and how to get it.  (make run builds qor only.)
if [ ! -f "$exe" ] || [ ! -x "$exe" ]; then
  echo "FAIL: $exe is missing (no executable file there): 'make build' or 'make check' builds qor_fixed"
  exit 1
fi
. "$(dirname "$0")/../support/ghostscript.sh"
# The run happens in another directory: make both names absolute first.
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe") || exit 1
dir=$(cd "$dir" && pwd) || exit 1
if [ ! -f "$dir/$case.in" ]; then
  echo "FAIL: no case $case in $dir (no $case.in)"; exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -d "$dir/$case.setup" ]; then cp -R "$dir/$case.setup/." "$work/"; fi
cd "$work" || exit 1
# 20 s in the Release build; QOR_TIME_FACTOR (set by the build, larger under
# the sanitizers) multiplies it.
limit=$((20 * ${QOR_TIME_FACTOR:-1}))
timeout "$limit" "$exe" < "$dir/$case.in" > "$work/.stdout" 2> "$work/.stderr"
status=$?
if [ "$status" = 124 ]; then echo "FAIL: $case did not end within $limit s"; exit 1; fi
want_status=0
[ -f "$dir/$case.status" ] && want_status=$(tr -d ' \n' < "$dir/$case.status")
if [ "$bless" = --bless ]; then
  # Say what is accepted: the difference of every file the bless rewrites.
  accept() {  # accept OLD NEW
    if [ ! -f "$1" ]; then
      echo "new: $(basename "$1")"
    elif ! cmp -s "$1" "$2"; then
      echo "accepted in $(basename "$1"):"
      diff "$1" "$2"
    fi
  }
  accept "$dir/$case.out" "$work/.stdout"
  cp "$work/.stdout" "$dir/$case.out"
  # a case that checks its status or its standard error keeps checking it,
  # with this run's values; a new one is added only when it says something
  if [ "$status" != 0 ] || [ -f "$dir/$case.status" ]; then
    printf '%s\n' "$status" > "$work/.status"
    accept "$dir/$case.status" "$work/.status"
    cp "$work/.status" "$dir/$case.status"
  fi
  if [ -s "$work/.stderr" ] || [ -f "$dir/$case.err" ]; then
    accept "$dir/$case.err" "$work/.stderr"
    cp "$work/.stderr" "$dir/$case.err"
  fi
  if [ -d "$dir/$case.expect" ]; then
    for f in "$dir/$case.expect"/*; do
      accept "$f" "$work/$(basename "$f")"
      cp "$work/$(basename "$f")" "$f"
    done
  fi
  echo "blessed $case (status $status)"; exit 0
fi
fail=0
if ! cmp -s "$work/.stdout" "$dir/$case.out"; then
  echo "FAIL: console text differs from $case.out:"
  diff "$dir/$case.out" "$work/.stdout" | head -40
  fail=1
fi
if [ "$status" != "$want_status" ]; then
  echo "FAIL: exit status $status, expected $want_status"; fail=1
fi
if [ -f "$dir/$case.err" ] && ! cmp -s "$work/.stderr" "$dir/$case.err"; then
  echo "FAIL: standard error differs from $case.err:"
  diff "$dir/$case.err" "$work/.stderr" | head -20
  fail=1
fi
if [ -d "$dir/$case.expect" ]; then
  for f in "$dir/$case.expect"/*; do
    b=$(basename "$f")
    if ! cmp -s "$f" "$work/$b"; then
      echo "FAIL: file $b differs:"; diff "$f" "$work/$b" | head -20; fail=1
    fi
  done
fi
# Every plot file the run leaves: Ghostscript reads it, and its pages pass the
# page checker with its lists (tests/pages; QOR_PAGE_CHECK names the program, else it is
# looked for in the build tree beside qor_fixed).  Illustrator 88 files
# (*.ai) name procedure sets they do not hold: they are read after a prelude
# that defines them.
prelude=$dir/../data/plot/illustrator88_prelude.ps
plots=()
for f in "$work"/*.ps "$work"/*.eps "$work"/*.ai; do
  [ -f "$f" ] && plots+=("$f")
done
if [ "${#plots[@]}" -gt 0 ]; then
  if gs_require; then
    for f in "${plots[@]}"; do
      case $f in *.ai) gs_accepts "$f" "$prelude" ;; *) gs_accepts "$f" ;; esac ||
        { echo "FAIL: Ghostscript rejects $(basename "$f")"; fail=1; }
    done
    checker=${QOR_PAGE_CHECK:-$(dirname "$exe")/tests/pages/page_check}
    if [ ! -x "$checker" ]; then
      echo "FAIL: no page checker at $checker"; fail=1
    elif ! "$checker" --case "$case" --allow "$dir/../pages/allow.txt" --apart "$dir/../pages/apart.txt" \
           --prelude "$prelude" "${plots[@]}"; then
      fail=1
    fi
  else
    fail=1
  fi
fi
[ "$fail" = 0 ] && echo "ok $case"
exit $fail
