#!/bin/sh
# readme_tasks.sh QOR_FIXED -- the "Tasks" section of README.md against the
# whole-run cases task_*: each printf keyboard of the section is, byte for byte,
# the .in of the case of its command file, every task case has its keyboard in
# the section, and the files the paragraph says the run leaves ("It leaves `a`,
# `b` and `c` beside the inputs") are the files the case pins in its .expect/
# plus kolam7_ini.txt, and the files the README's lines leave when run: the
# keyboard given to QOR_FIXED in a fresh directory holding examples/.
set -u
exe=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
cases=$root/tests/e2e
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe") || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
# 60 s a task in the Release build, times the build's QOR_TIME_FACTOR
limit=$((60 * ${QOR_TIME_FACTOR:-1}))

# The section, one task per record: its printf string, a TAB, the names of its
# "It leaves ... beside the inputs" sentence separated by blanks.
awk '
  /^## / { in_tasks = ($0 == "## Tasks"); next }
  !in_tasks { next }
  /printf \047/ {
    flush()
    s = $0; sub(/.*printf \047/, "", s); sub(/\047.*/, "", s); keys = s; text = ""; next
  }
  { text = text " " $0 }
  function flush(   t, names, n) {
    if (keys == "") return
    t = text; names = ""
    n = index(t, "It leaves ")
    if (n) {
      t = substr(t, n); t = substr(t, 1, index(t, "beside the inputs"))
      while (match(t, /`[^`]*`/)) { names = names " " substr(t, RSTART + 1, RLENGTH - 2); t = substr(t, RSTART + RLENGTH) }
    }
    print keys "\t" names; keys = ""
  }
  END { flush() }' "$root/README.md" > "$work/tasks"

[ -s "$work/tasks" ] || { echo "FAIL: README.md has no printf keyboard under \"## Tasks\""; exit 1; }

seen=""
while IFS="$(printf '\t')" read -r keys names; do
  cmd=$(printf '%s\n' "$keys" | sed -n 's/.*\\n\([A-Za-z0-9_]*\)\.cmd\\n.*/\1/p')
  case=task_$cmd
  if [ -z "$cmd" ] || [ ! -f "$cases/$case.in" ]; then
    printf "FAIL: README keyboard '%s' names no task case\n" "$keys"; fail=1; continue
  fi
  seen="$seen $case"
  # printf interprets the README's escapes as the shell does
  printf "$keys" > "$work/$case.keys"
  if ! cmp -s "$work/$case.keys" "$cases/$case.in"; then
    printf "FAIL: README keyboard '%s' is not %s.in\n" "$keys" "$case"; fail=1
  fi
  said=$(printf '%s\n' $names | LC_ALL=C sort)
  pinned=$( (ls "$cases/$case.expect"; echo kolam7_ini.txt) | LC_ALL=C sort)
  if [ "$said" != "$pinned" ]; then
    echo "FAIL: the README says $case leaves:" $said
    echo "      the case pins:" $pinned; fail=1
  fi
  run=$work/run_$case
  mkdir "$run"
  cp "$root"/examples/* "$run/"
  ls "$run" | LC_ALL=C sort > "$work/inputs"
  (cd "$run" && timeout "$limit" "$exe" < "$work/$case.keys" > /dev/null 2>&1)
  status=$?
  [ "$status" = 0 ] || { echo "FAIL: the README's $case run ended with status $status"; fail=1; }
  left=$(ls "$run" | LC_ALL=C sort | comm -13 "$work/inputs" -)
  if [ "$left" != "$said" ]; then
    echo "FAIL: the README's $case run leaves:" $left
    echo "      the README says:" $said; fail=1
  fi
done < "$work/tasks"

for in in "$cases"/task_*.in; do
  case=$(basename "$in" .in)
  case " $seen " in
    *" $case "*) ;;
    *) echo "FAIL: README.md shows no keyboard for $case"; fail=1 ;;
  esac
done
[ "$fail" = 0 ] && echo "ok: the README's tasks are the task_* cases"
exit $fail
