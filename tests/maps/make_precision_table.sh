#!/usr/bin/env bash
# make_precision_table.sh [OUT [N]] -- the reference table of the map precision
# tests, made with PROJ's `proj` (Debian package proj-bin).  Same layout as
# make_proj_table.sh: each block runs its "lon lat" lines (degrees) through
# `proj -f %.10f ARGS`; its head line is "@ KEY ARGS", each row "lon lat x y".
# OUT defaults to tests/data/maps/proj_precision.txt beside this script.
# N (default 200) is the number of random centres; a smaller N makes the
# first N of them, as the full table has them (the tests regenerate a few
# to check the table without running proj 600 times).
#
# Blocks:
#   vandg    Van der Grinten about 120E: d = +-0.6, 5, 50, 179.9 degrees from
#            it by latitudes 0, +-0.2, +-0.5, +-5, +-45, +-85, +-89.9
#   gnom70   gnomonic about (150W, 70S): the centre, then points a few
#            metres to a few hundred km from it
#   am3      Lambert conformal conic about 180 (parallels 15S, 25S) and
#   am15     Mercator about 180: the origin (180, 20S), then six points on
#            either side of 180, written with longitudes in -180..180
#   laea.K, stere.K, gnom.K (K = 1..200)
#            oblique equal-area, stereographic and gnomonic about random
#            centre K: the centre, then six points within 40 degrees of it
#            (three at distances uniform in 0..40 degrees, three spread
#            evenly in the logarithm of the distance from 0.004 to 40
#            degrees), at random azimuths.  The centres are uniform on the
#            sphere; the draws come from the Park-Miller generator (seed 46)
#            written out below, so any awk makes the same table.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../data/maps/proj_precision.txt}
ncentres=${2:-200}
command -v proj >/dev/null || { echo "make_precision_table.sh: proj not found (proj-bin)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

block() {  # block KEY POINTFILE ARGS...
  local key=$1 pts=$2
  shift 2
  echo "@ $key $*"
  paste -d' ' "$pts" <(proj -f %.10f "$@" < "$pts" | tr '\t' ' ')
}

for d in 0.6 5 50 179.9; do
  for s in 1 -1; do
    for lat in 0 0.2 -0.2 0.5 -0.5 5 -5 45 -45 85 -85 89.9 -89.9; do
      awk -v d="$d" -v s="$s" -v lat="$lat" 'BEGIN { printf "%.10g %s\n", 120 + s * d, lat }'
    done
  done
done > "$work/vandg"
printf '%s\n' "-150 -70" "-150 -69.999" "-150 -69.99" "-149 -69" > "$work/gnom70"
printf '%s\n' "180 -20" "175 -20" "-175 -20" "180 -15" "172 -18" "-172 -22" "-180 -12" > "$work/am"

# Centres and points: one file per centre, its first line the centre.
awk -v dir="$work" 'BEGIN {
  seed = 46
  pi = atan2(0, -1); r = pi / 180
  for (k = 1; k <= 200; k++) {
    lon0 = -180 + 360 * u(); lat0 = asin(2 * u() - 1) / r
    f = sprintf("%s/c%03d", dir, k)
    printf "%.6f %.6f\n", lon0, lat0 > f
    for (j = 1; j <= 6; j++) {
      dist = (j <= 3) ? 40 * u() : 0.004 * 10000 ^ ((j - 4 + u()) / 3)
      az = 360 * u() * r; c = dist * r
      p0 = lat0 * r
      sp = sin(p0) * cos(c) + cos(p0) * sin(c) * cos(az)
      lat = asin(sp)
      lon = lon0 * r + atan2(sin(az) * sin(c) * cos(p0), cos(c) - sin(p0) * sp)
      lon = lon / r; while (lon >= 180) lon -= 360; while (lon < -180) lon += 360
      printf "%.7f %.7f\n", lon, lat / r > f
    }
    close(f)
  }
}
function u() { seed = (16807 * seed) % 2147483647; return seed / 2147483647 }
function asin(x) { return atan2(x, sqrt(1 - x * x)) }'

{
  echo "# $(proj 2>&1 | head -n 1)"
  echo "# made by tests/maps/make_precision_table.sh; rows: lon lat x y (degrees in)"
  block vandg "$work/vandg" +proj=vandg +lon_0=120 +R=1
  block gnom70 "$work/gnom70" +proj=gnom +lat_0=-70 +lon_0=-150 +R=1
  block am3 "$work/am" +proj=lcc +lon_0=180 +lat_1=-15 +lat_2=-25 +R=1
  block am15 "$work/am" +proj=merc +lon_0=180 +R=1
  for k in $(seq 1 "$ncentres"); do
    f=$(printf '%s/c%03d' "$work" "$k")
    read -r lon0 lat0 < "$f"
    for p in laea stere gnom; do
      block "$p.$k" "$f" +proj=$p +lat_0=$lat0 +lon_0=$lon0 +R=1
    done
  done
} > "$out"
