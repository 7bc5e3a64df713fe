#!/bin/sh
# readme_map_lines.sh QOR_FIXED -- the "Map line files" section of README.md:
# each "Type N" paragraph's example (the indented block after it), written to
# a file, is read by QOR_FIXED as a map line file of type N on the README's
# task map without an error ("total nb of plotted curves =" at least 1, no
# "WHILE READING"); the type 3 example is examples/fault_trace.txt byte for
# byte; the section's printf keyboard is map_lines_example.in.
set -u
exe=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe") || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
# 30 s a run in the Release build, times the build's QOR_TIME_FACTOR
limit=$((30 * ${QOR_TIME_FACTOR:-1}))

# The section's examples, ex<N>.txt, and its keyboard, keys.
awk -v dir="$work" '
  /^## / { in_sec = ($0 == "## Map line files"); next }
  !in_sec { next }
  /^Type [1-6],/ { type = substr($0, 6, 1); block = 0; next }
  /^    / {
    line = substr($0, 5)
    if (line ~ /printf \047/) {
      s = line; sub(/.*printf \047/, "", s); sub(/\047.*/, "", s); print s > (dir "/keys")
    } else if (type != "") {
      print line > (dir "/ex" type ".txt"); block = 1
    }
    next
  }
  /^$/ { next }
  block { type = ""; block = 0 }' "$root/README.md"

for t in 1 2 3 4 5 6; do
  if [ ! -s "$work/ex$t.txt" ]; then
    echo "FAIL: README.md's \"Map line files\" shows no example of type $t"; fail=1; continue
  fi
  run=$work/run$t
  mkdir "$run"
  cp "$work/ex$t.txt" "$run/lines.txt"
  # the task map's window, 51, the run: the file as type t, then 99
  printf '\n310\n\n\n13\n1\n53\n10\n42.6 43 0.1\n20\n13 13.6 0.1\n99\n51\ny\n1000\n\n\n%s\nlines.txt\n99\n\n\n99\n20\n\n9999\n' \
    "$t" > "$run/keys"
  (cd "$run" && timeout "$limit" "$exe" < keys > out 2>&1)
  curves=$(sed -n 's/^ total nb of plotted curves = *//p' "$run/out")
  if grep -q "WHILE READING" "$run/out" || [ -z "$curves" ] || [ "$curves" -lt 1 ]; then
    echo "FAIL: README.md's type $t example is not read as a map line file of type $t:"
    grep -A3 "WHILE READING\|total nb of plotted" "$run/out" | head -8; fail=1
  fi
done
if ! cmp -s "$work/ex3.txt" "$root/examples/fault_trace.txt"; then
  echo "FAIL: README.md's type 3 example is not examples/fault_trace.txt"; fail=1
fi
if [ ! -s "$work/keys" ]; then
  echo "FAIL: README.md's \"Map line files\" shows no printf keyboard"; fail=1
else
  keys=$(cat "$work/keys")
  printf "$keys" > "$work/keys.in"
  if ! cmp -s "$work/keys.in" "$root/tests/e2e/map_lines_example.in"; then
    printf "FAIL: README keyboard '%s' is not map_lines_example.in\n" "$keys"; fail=1
  fi
fi
[ "$fail" = 0 ] && echo "ok: the README's map line examples are read by their types"
exit $fail
