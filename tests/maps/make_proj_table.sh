#!/usr/bin/env bash
# make_proj_table.sh [OUT] -- the reference table of the map projection tests,
# made with PROJ's `proj` (Debian package proj-bin).  Each block runs the
# grid's "lon lat" lines (degrees) through `proj -f %.10f ARGS`; its head
# line is "@ KEY ARGS", each row "lon lat x y" with x and y as proj prints
# them ("*" where proj refuses a point).  OUT defaults to
# tests/data/maps/proj_grid.txt beside this script.
#
# Grid: lon = lon0 + 15 k, k = -11..11; lat = -80..80 by 10.  The keys are
# the projection numbers of the map projection table; 14r is 14 with its
# parallels given north first, 14s is 14 at latitudes near the equator
# (radians 1e-9 to 0.05, both signs, |lon - lon0| <= 30).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../data/maps/proj_grid.txt}
command -v proj >/dev/null || { echo "make_proj_table.sh: proj not found (proj-bin)" >&2; exit 1; }

E="+a=1 +b=0.996647218459"   # GRS80, equatorial radius 1
OBL="+lat_0=40 +lon_0=10"     # the oblique centre of the tests

grid() {  # grid LON0
  for k in $(seq -11 11); do
    for lat in $(seq -80 10 80); do echo "$(( $1 + 15 * k )) $lat"; done
  done
}

small_grid() {  # lon0 10, |lon - lon0| <= 30, tiny latitudes given in radians
  for k in -2 -1 0 1 2; do
    for r in 1e-9 1e-8 1e-7 1e-6 1e-5 1e-4 4.9e-4 5e-4 1e-3 1e-2 5e-2; do
      for s in 1 -1; do
        awk -v lon=$(( 10 + 15 * k )) -v r="$r" -v s="$s" \
          'BEGIN { printf "%d %.17g\n", lon, s * r * 45 / atan2(1, 1) }'
      done
    done
  done
}

block() {  # block KEY GRIDCMD ARGS...
  local key=$1 gen=$2
  shift 2
  echo "@ $key $*"
  paste -d' ' <($gen) <($gen | proj -f %.10f "$@" | tr '\t' ' ')
}

{
  echo "# $(proj 2>&1 | head -n 1)"
  echo "# made by tests/maps/make_proj_table.sh; rows: lon lat x y (degrees in)"
  block 1 "grid 10" +proj=tmerc +R=1 +lon_0=10
  block 2 "grid 10" +proj=tmerc +approx +k_0=1 $E +lon_0=10
  block 3 "grid 10" +proj=lcc +lat_1=30 +lat_2=60 +lat_0=0 +lon_0=10 +R=1
  block 4 "grid 10" +proj=lcc +lat_1=30 +lat_2=60 +lat_0=0 +lon_0=10 $E
  block 5 "grid 0" +proj=laea +lat_0=90 +R=1
  block 6 "grid 0" +proj=laea $OBL +R=1
  block 7 "grid 0" +proj=stere +lat_0=90 +R=1
  block 8 "grid 0" +proj=stere $OBL +R=1
  block 9 "grid 0" +proj=ortho +lat_0=90 +R=1
  block 10 "grid 0" +proj=ortho $OBL +R=1
  block 11 "grid 0" +proj=nsper +h=1 +lat_0=90 +R=1
  block 12 "grid 0" +proj=nsper +h=1 $OBL +R=1
  block 13 "grid 10" +proj=poly +lon_0=10 +R=1
  block 14 "grid 10" +proj=imw_p +lat_1=30 +lat_2=60 +lon_0=10 +lon_1=2 $E
  block 14r "grid 10" +proj=imw_p +lat_1=60 +lat_2=30 +lon_0=10 +lon_1=2 $E
  block 14s small_grid +proj=imw_p +lat_1=30 +lat_2=60 +lon_0=10 +lon_1=2 $E
  block 15 "grid 0" +proj=merc +R=1
  block 16 "grid 0" +proj=merc $E
  block 17 "grid 0" +proj=gnom +lat_0=90 +R=1
  block 18 "grid 0" +proj=gnom $OBL +R=1
  block 19 "grid 0" +proj=aea +lat_1=30 +lat_2=30 +lat_0=30 +R=1
  block 20 "grid 0" +proj=bonne +lat_1=30 +R=1
  block 21 "grid 0" +proj=bonne +lat_1=90 +R=1
  block 22 "grid 0" +proj=sinu +R=1
  block 23 "grid 0" +proj=cea +R=1
  block 24 "grid 10" +proj=moll +lon_0=10 +R=1
  block 25 "grid 10" +proj=vandg +lon_0=10 +R=1
} > "$out"
