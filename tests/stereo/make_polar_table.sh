#!/usr/bin/env bash
# make_polar_table.sh [OUT] -- the reference table of the polar projection
# and triangular diagram tests, made with PROJ's `proj` (Debian package
# proj-bin).  Each block runs its "lon lat" lines (degrees) through
# `proj -f %.10f ARGS`; its head line is "@ KEY ARGS", each row "lon lat x y"
# with x and y as proj prints them.  OUT defaults to
# tests/data/stereo/polar_proj.txt beside this script.
#
# Keys: the projection about the north pole (pole_*) or about the centre of
# the octant (1, 1, 1)/sqrt(3) (tri_*).  Radii chosen to match the unit
# circle of each kind: laea R = 1/sqrt 2 puts the equator at 1, stere
# R = 1/2 gives tan(c/2).  nsper: the viewpoint at 1/sin(a/2) from the
# centre (h = 1/sin(a/2) - 1) for the angle of view a; the tests scale its
# result by cos(a/2)/(1 - sin(a/2)), which puts the horizon on the unit
# circle.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../data/stereo/polar_proj.txt}
command -v proj >/dev/null || { echo "make_polar_table.sh: proj not found (proj-bin)" >&2; exit 1; }

# longitudes every 30 degrees; latitudes every 15 from 90 down to $1
pole_grid() {
  for lon in $(seq 0 30 330); do
    for lat in $(seq 90 -15 "$1"); do echo "$lon $lat"; done
  done
}
pole_15() { pole_grid 15; }
pole_m60() { pole_grid -60; }
pole_30() { pole_grid 30; }   # above 20 degrees (a = 40)
pole_45() { pole_grid 45; }   # above 30 degrees (a = 60)

# the octant every 15 degrees
octant() {
  for lon in $(seq 0 15 90); do
    for lat in $(seq 0 15 90); do echo "$lon $lat"; done
  done
}

block() {  # block KEY GRIDCMD ARGS...
  local key=$1 gen=$2
  shift 2
  echo "@ $key $*"
  paste -d' ' <($gen) <($gen | proj -f %.10f "$@" | tr '\t' ' ')
}

POLE="+lat_0=90"
TRI="+lat_0=35.264389 +lon_0=45"
LAEA="+R=0.7071067811865476"
STERE="+R=0.5 +k_0=1"
{
  echo "# $(proj 2>&1 | head -n 1)"
  echo "# made by tests/stereo/make_polar_table.sh; rows: lon lat x y (degrees in)"
  block pole_gnom pole_15 +proj=gnom $POLE +R=1
  block pole_ortho pole_15 +proj=ortho $POLE +R=1
  block pole_laea pole_m60 +proj=laea $POLE $LAEA
  block pole_stere pole_m60 +proj=stere $POLE $STERE
  block pole_nsper40 pole_30 +proj=nsper $POLE +R=1 +h=1.9238044
  block pole_nsper60 pole_45 +proj=nsper $POLE +R=1 +h=1
  block tri_gnom octant +proj=gnom $TRI +R=1
  block tri_ortho octant +proj=ortho $TRI +R=1
  block tri_nsper40 octant +proj=nsper $TRI +R=1 +h=1.9238044
  block tri_laea octant +proj=laea $TRI $LAEA
  block tri_stere octant +proj=stere $TRI $STERE
} > "$out"
