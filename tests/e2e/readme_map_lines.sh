#!/bin/sh
# readme_map_lines.sh QOR_FIXED -- the "Map line files" section of README.md:
# each "Type N" paragraph's example, the fenced block after it taken line for
# line as it stands in the README's text (leading blanks included: the fixed
# columns count from the first character), is drawn by QOR_FIXED as a map line
# file of type N on the README's task map.  "Drawn" is measured on the plot
# file against the same map without a line file: the example adds at least
# one drawn segment and changes nothing else, every point it adds lies within
# the grid's frame (the examples lie in the window), and the console shows
# no "WHILE READING".  A file read with its columns shifted fails here: its
# records read other numbers, which draw nothing in the window or stop the
# reading.  The type 3 example is examples/fault_trace.txt byte for byte; the
# section's printf keyboard is map_lines_example.in.
set -u
exe=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe") || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
# 30 s a run in the Release build, times the build's QOR_TIME_FACTOR
limit=$((30 * ${QOR_TIME_FACTOR:-1}))

# The section's examples, ex<N>.txt, and its keyboard, keys: a fenced block
# (a line starting with three backquotes opens it, the next one closes it)
# after a "Type N," paragraph is that type's example; a printf line in any
# fenced block of the section is the keyboard.
awk -v dir="$work" '
  /^## / { in_sec = ($0 == "## Map line files"); next }
  !in_sec { next }
  fence && /^```/ { fence = 0; type = ""; next }
  fence {
    if (index($0, "printf \047")) {
      s = $0; sub(/.*printf \047/, "", s); sub(/\047.*/, "", s); print s > (dir "/keys")
    } else if (type != "") {
      print > (dir "/ex" type ".txt")
    }
    next
  }
  /^```/ { fence = 1; next }
  /^Type [1-6],/ { type = substr($0, 6, 1) }' "$root/README.md"

# map WORKDIR TYPE: the task map's window (ticks of 0.02 degree, as the task
# sets them), 51, the run: lines.txt as a line file of TYPE (none for 99)
map() {
  if [ "$2" = 99 ]; then file=""; else file="$2\nlines.txt\n"; fi
  printf "\n310\n\n\n13\n1\n53\n10\n42.6 43 0.1\n20\n13 13.6 0.1\n33\n0.02\n99\n51\ny\n1000\n\n\n${file}99\n\n\n99\n20\n\n9999\n" \
    > "$1/keys"
  (cd "$1" && timeout "$limit" "$exe" < keys > out 2>&1)
}

mkdir "$work/base"
map "$work/base" 99
if [ ! -s "$work/base/qor_map.ps" ]; then
  echo "FAIL: the task map without a line file draws no qor_map.ps:"; tail -20 "$work/base/out"
  exit 1
fi
# the frame: every point a line of the grid reaches (labels are moves only)
frame=$(awk '$3 == "lineto" {
    if (n++ == 0) { x0 = x1 = $1; y0 = y1 = $2 }
    if ($1 < x0) x0 = $1; if ($1 > x1) x1 = $1; if ($2 < y0) y0 = $2; if ($2 > y1) y1 = $2
  } END { print x0, x1, y0, y1 }' "$work/base/qor_map.ps")

for t in 1 2 3 4 5 6; do
  if [ ! -s "$work/ex$t.txt" ]; then
    echo "FAIL: README.md's \"Map line files\" shows no fenced example of type $t"; fail=1; continue
  fi
  run=$work/run$t
  mkdir "$run"
  cp "$work/ex$t.txt" "$run/lines.txt"
  map "$run" "$t"
  curves=$(sed -n 's/^ total nb of plotted curves = *//p' "$run/out")
  if grep -q "WHILE READING" "$run/out" || [ -z "$curves" ] || [ "$curves" -lt 1 ]; then
    echo "FAIL: README.md's type $t example is not read as a map line file of type $t:"
    grep -A3 "WHILE READING\|total nb of plotted" "$run/out" | head -8; fail=1; continue
  fi
  # what the example adds to the page: moves and draws, all in the frame
  verdict=$(diff "$work/base/qor_map.ps" "$run/qor_map.ps" | awk -v frame="$frame" '
    BEGIN { split(frame, f, " ") }
    /^</ { removed++ }
    /^> .* (moveto|lineto)$/ {
      if ($4 == "lineto") drawn++
      if ($2 < f[1] || $2 > f[2] || $3 < f[3] || $3 > f[4]) out++
    }
    END { printf "%d %d %d", drawn, out, removed }')
  set -- $verdict
  if [ "$1" -lt 1 ] || [ "$2" -gt 0 ] || [ "$3" -gt 0 ]; then
    echo "FAIL: README.md's type $t example, read as type $t, draws $1 segments, $2 points outside the" \
         "frame, and changes $3 lines of the map besides"; fail=1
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
[ "$fail" = 0 ] && echo "ok: the README's map line examples, as copied, are drawn by their types"
exit $fail
