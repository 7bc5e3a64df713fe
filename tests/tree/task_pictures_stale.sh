#!/bin/sh
# task_pictures_stale.sh -- the check of docs/tasks/SOURCES catches a page
# re-pinned without new pictures.  In a scratch copy of the script, docs/tasks/
# and the pinned pages it names: the copy as committed passes; with one byte of
# one page changed, the check fails and names that picture, and only that one.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0

copy() {  # a fresh scratch tree in $scratch/t
  rm -rf "$scratch/t"
  mkdir -p "$scratch/t/tools" "$scratch/t/docs"
  cp "$root/tools/task_pictures.sh" "$scratch/t/tools/"
  cp -R "$root/docs/tasks" "$scratch/t/docs/"
  grep -v '^#' "$root/docs/tasks/SOURCES" | while read -r picture page sum; do
    mkdir -p "$scratch/t/$(dirname "$page")"
    cp "$root/$page" "$scratch/t/$page"
  done
}

copy
if ! out=$(sh "$scratch/t/tools/task_pictures.sh" --check 2>&1); then
  echo "FAIL: the committed pictures are found stale:"; echo "$out"; fail=1
fi

pages=$(grep -v '^#' "$root/docs/tasks/SOURCES" | awk '{ print $1 " " $2 }')
[ -n "$pages" ] || { echo "FAIL: docs/tasks/SOURCES names no page"; exit 1; }
while read -r picture page; do
  copy
  # the second byte of a PostScript file is the "!" of "%!"
  printf '?' | dd of="$scratch/t/$page" bs=1 seek=1 conv=notrunc 2> /dev/null
  want="docs/tasks/$picture is older than its page: run tools/task_pictures.sh"
  out=$(sh "$scratch/t/tools/task_pictures.sh" --check 2>&1)
  status=$?
  if [ "$status" != 1 ] || [ "$out" != "$want" ]; then
    echo "FAIL: $page changed: status $status, expected 1 and \"$want\"; got:"
    echo "$out"; fail=1
  fi
done <<END
$pages
END
[ "$fail" = 0 ] && echo "ok: a changed page makes its picture stale"
exit $fail
