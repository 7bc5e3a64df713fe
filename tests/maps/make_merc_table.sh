#!/usr/bin/env bash
# make_merc_table.sh [OUT] -- the reference of the graticule tests, made
# with PROJ's `proj` (Debian package proj-bin): spherical Mercator of radius
# 1, "+proj=merc +R=1".  The projection is separable, so the table holds x
# for longitudes (at latitude 0) and y for latitudes (at longitude 0): each
# row "lon lat x y" in degrees and map units.  The values are those the
# graticule draws and labels: every 10 degrees from -80 to 80, the tick
# ends one degree beyond or within the bounds, the label rows 1.5 degrees
# beyond, the samples at thirds of 160 degrees, the window -80 to -55
# (-67.5), 5, and the origin latitude 45.  OUT defaults to
# tests/data/maps/merc_graticule.txt beside this script.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../data/maps/merc_graticule.txt}
command -v proj >/dev/null || { echo "make_merc_table.sh: proj not found (proj-bin)" >&2; exit 1; }
values="-81.5 -81 -80 -79 -70 -67.5 -60 -55 -50 -40 -30 -26.6666666667 -20 -10 0 5 10 20 26.6666666667 30 40 45 50 60 70 79 80 81 81.5"
{
  echo "# proj +proj=merc +R=1 -f %.10f; rows: lon lat x y"
  for v in $values; do echo "$v 0" | proj +proj=merc +R=1 -f %.10f | awk -v v="$v" '{ print v, 0, $1, $2 }'; done
  for v in $values; do echo "0 $v" | proj +proj=merc +R=1 -f %.10f | awk -v v="$v" '{ print 0, v, $1, $2 }'; done
} > "$out"
