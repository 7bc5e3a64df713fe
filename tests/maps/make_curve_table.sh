#!/usr/bin/env bash
# make_curve_table.sh [OUT] -- the reference curves of the grid lines of a
# world Mollweide map, made with PROJ's `proj` (Debian package proj-bin).
# Same layout as make_proj_table.sh: each block runs its "lon lat" lines
# (degrees) through `proj -f %.10f ARGS`; its head line is "@ KEY ARGS", each
# row "lon lat x y".  OUT defaults to tests/data/maps/proj_curves.txt beside
# this script.
#
# Blocks (Mollweide is symmetric about its central meridian and about the
# equator: a point (-lon, lat) or (lon, -lat) is the one given mirrored):
#   moll0meridians  Mollweide about 0: the meridians 0, 30, ..., 180, each
#                   from the equator to the pole every quarter degree
#   moll0parallels  the parallels 0, 30, 60, 90, each from 0 to 180 every
#                   degree
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../data/maps/proj_curves.txt}
command -v proj >/dev/null || { echo "make_curve_table.sh: proj not found (proj-bin)" >&2; exit 1; }

block() {  # block KEY POINTFILE ARGS...
  local key=$1 pts=$2
  shift 2
  echo "@ $key $*"
  paste -d' ' "$pts" <(proj -f %.10f "$@" < "$pts" | tr '\t' ' ')
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk 'BEGIN { for (l = 0; l <= 180; l += 30) for (j = 0; j <= 360; j++) printf "%d %.2f\n", l, j / 4 }' \
  > "$work/meridians"
awk 'BEGIN { for (p = 0; p <= 90; p += 30) for (l = 0; l <= 180; l++) printf "%d %d\n", l, p }' \
  > "$work/parallels"

{
  echo "# $(proj 2>&1 | head -n 1)"
  echo "# made by tests/maps/make_curve_table.sh; rows: lon lat x y (degrees in)"
  block moll0meridians "$work/meridians" +proj=moll +R=1 +lon_0=0
  block moll0parallels "$work/parallels" +proj=moll +R=1 +lon_0=0
} > "$out"
