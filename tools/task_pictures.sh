#!/bin/sh
# task_pictures.sh -- the pictures of the README's tasks: docs/tasks/<task>.png,
# the page of the whole-run case tests/e2e/task_<task> rendered by Ghostscript,
# and docs/tasks/SOURCES, the SHA-256 of the PostScript page each picture shows.
#
#   tools/task_pictures.sh [QOR_FIXED]  runs each case's keyboard with QOR_FIXED
#                                       (default build/qor_fixed) in a fresh
#                                       directory holding its set-up, renders the
#                                       page it writes, writes the pictures and
#                                       SOURCES
#   tools/task_pictures.sh --check      compares SOURCES with the pages pinned in
#                                       the cases' .expect/ folders; exit status 1
#                                       and one line per stale picture when they
#                                       disagree
#
# A picture shows the page its case pins: after a change that alters a page,
# bless the case first (tests/e2e/run_case.sh build/qor_fixed tests/e2e
# task_<task> --bless), then run this script and commit the pictures and
# SOURCES with the case.  A run whose page differs from the pinned one is
# refused, and nothing is written.  SOURCES depends only on the pinned pages,
# so two runs give the same SOURCES; the PNG bytes depend on the Ghostscript
# version and are not compared.  Plain POSIX sh; sha256sum and gs.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cases=$root/tests/e2e
pictures=docs/tasks
sources=$pictures/SOURCES

# task and the page file its run writes
tasks='beach_balls fps_bb.ps
stress_search fsxstt.ps
map_lonlat qor_map.ps'

stale() {  # stale TASK
  echo "$pictures/$1.png is older than its page: run tools/task_pictures.sh"
}

sum_of() {  # sum_of FILE: its SHA-256
  sha256sum "$1" | cut -d ' ' -f 1
}

if ! command -v sha256sum > /dev/null 2>&1; then
  echo "task_pictures.sh: sha256sum not found" >&2; exit 1
fi

if [ "${1:-}" = --check ]; then
  [ -f "$root/$sources" ] || { echo "no $sources: run tools/task_pictures.sh"; exit 1; }
  bad=0
  while read -r task page; do
    pinned=tests/e2e/task_$task.expect/$page
    if [ ! -f "$root/$pinned" ]; then
      echo "no page $pinned for $pictures/$task.png"; bad=1; continue
    fi
    want=$(sum_of "$root/$pinned")
    # the line "<task>.png <pinned page> <sum>"
    have=$(awk -v p="$task.png" -v f="$pinned" '$1 == p && $2 == f { print $3 }' "$root/$sources")
    if [ "$have" != "$want" ] || [ ! -s "$root/$pictures/$task.png" ]; then
      stale "$task"; bad=1
    fi
  done <<EOF
$tasks
EOF
  exit $bad
fi

exe=${1:-$root/build/qor_fixed}
[ -x "$exe" ] || { echo "task_pictures.sh: no program $exe (make build first)" >&2; exit 1; }
# the runs happen in other directories
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")
command -v gs > /dev/null 2>&1 || { echo "task_pictures.sh: gs not found" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
{
  echo "# Written by tools/task_pictures.sh: each picture of docs/tasks/, the page"
  echo "# pinned by its whole-run case that it was rendered from, and that page's SHA-256."
} > "$out/SOURCES"
while read -r task page; do
  case=task_$task
  pinned=tests/e2e/$case.expect/$page
  work=$out/$case
  mkdir "$work"
  if [ -d "$cases/$case.setup" ]; then cp -R "$cases/$case.setup/." "$work/"; fi
  status=0
  (cd "$work" && timeout 60 "$exe" < "$cases/$case.in" > .stdout 2> .stderr) || status=$?
  if [ "$status" != 0 ]; then
    echo "task_pictures.sh: $case ended with status $status" >&2; exit 1
  fi
  if ! cmp -s "$work/$page" "$root/$pinned"; then
    echo "task_pictures.sh: the run's $page differs from $pinned: bless $case first" >&2
    exit 1
  fi
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r60 -dTextAlphaBits=4 \
     -dGraphicsAlphaBits=4 -dFirstPage=1 -dLastPage=1 \
     -sOutputFile="$out/$task.png" "$root/$pinned"
  [ -s "$out/$task.png" ] || { echo "task_pictures.sh: no picture of $pinned" >&2; exit 1; }
  echo "$task.png $pinned $(sum_of "$root/$pinned")" >> "$out/SOURCES"
done <<EOF
$tasks
EOF

# every picture made: only now replace the old ones
mkdir -p "$root/$pictures"
while read -r task page; do
  cp "$out/$task.png" "$root/$pictures/$task.png"
  echo "$pictures/$task.png: $(wc -c < "$out/$task.png") bytes"
done <<EOF
$tasks
EOF
cp "$out/SOURCES" "$root/$sources"
echo "$sources written"
