#!/usr/bin/env bash
# make_world_table.sh [OUT] -- the reference table of the map tests across
# 180 degrees, made with PROJ's `proj` (Debian package proj-bin).  Same
# layout as make_proj_table.sh: each block runs its "lon lat" lines
# (degrees) through `proj -f %.10f ARGS`; its head line is "@ KEY ARGS", each
# row "lon lat x y".  OUT defaults to tests/data/maps/proj_world.txt beside
# this script.
#
# Blocks:
#   merc170  Mercator about 0 with +over (longitudes kept beyond 180): the
#            grid 170..190 by 5 x 25S..10S by 5 as the map draws it, each
#            meridian at 25S, 20S, 15S, 10S and each parallel at 190,
#            183.33, 176.67 and 170 (three pieces), then the faults at
#            (179, 17S) and (181, 17S)
#   lcc170   the same points, Lambert conformal conic with the parallels 30
#            and 60 about 0, +over
#   moll240  Mollweide about 0 without +over (PROJ takes 240 as -120): the
#            grid 240..250 by 2 x 30..40 by 2, each meridian at 30, 33.33,
#            36.67, 40 and each parallel at 250, 246.67, 243.33, 240
#   moll180, moll-150, moll90
#            the whole world about the central meridian 180, -150, 90,
#            Mollweide without +over: the grid 90S..90N by 30 as the map
#            draws a window of a whole turn by 30, its meridians from c + 180
#            to c - 180, each at 37 latitudes (5 degrees apart), its
#            parallels at 37 longitudes (10 degrees apart) from east to
#            west; then the eight faults of world_faults, as typed
#   vdg180   the same about 180 on Van der Grinten, 80S..80N by 20
#   merc180  Mercator with its origin at 180 on the window -180..180 by 30,
#            80S..80N by 20, with +over: the map draws a whole-turn window
#            as typed, from -180 to 180, the faults as typed
#   merc360  Mercator about 0 with +over on the window 0..360 by 30, 75S..75N
#            by 15, drawn as typed from 0 to 360; then faults at 170E and
#            170W (190) on 10N, in the window's branch
#   sinu0    the same about 0 on the sinusoidal (Sanson-Flamsteed), 90S..90N
#            by 30: its formula is taken about 0 whatever its origin
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../data/maps/proj_world.txt}
command -v proj >/dev/null || { echo "make_world_table.sh: proj not found (proj-bin)" >&2; exit 1; }

# grid LONMIN LONMAX LONINC LATMIN LATMAX LATINC: the meridians from east to
# west, each sampled in three pieces from south to north, then the parallels
# from south to north, each from east to west; as the map's grid draws them.
grid() {
  awk -v w="$1" -v e="$2" -v dl="$3" -v s="$4" -v n="$5" -v dp="$6" 'BEGIN {
    m = int((e - w) / dl + 0.0005); p = int((n - s) / dp + 0.0005)
    for (i = 0; i <= m; i++)
      for (j = 0; j <= 3; j++) printf "%.10g %.10g\n", e - (e - w) * i / m, s + (n - s) * j / 3
    for (i = 0; i <= p; i++)
      for (j = 0; j <= 3; j++) printf "%.10g %.10g\n", e - (e - w) * j / 3, s + (n - s) * i / p
  }'
}

# world C LATMIN LATMAX LATINC: the whole world about C, by 30 degrees of
# longitude, each line in 36 pieces; as the map's grid draws it.
world() {
  awk -v c="$1" -v s="$2" -v n="$3" -v dp="$4" 'BEGIN {
    p = int((n - s) / dp + 0.0005)
    for (i = 0; i <= 12; i++)
      for (j = 0; j <= 36; j++) printf "%.10g %.10g\n", c + 180 - 30 * i, s + (n - s) * j / 36
    for (i = 0; i <= p; i++)
      for (j = 0; j <= 36; j++) printf "%.10g %.10g\n", c + 180 - 360 * j / 36, s + (n - s) * i / p
  }'
}
world_faults() {
  printf '%s\n' "-170 40" "-150 -40" "-90 0" "-30 60" "0 0" "60 -60" "150 20" "179 -10"
}

block() {  # block KEY POINTFILE ARGS...
  local key=$1 pts=$2
  shift 2
  echo "@ $key $*"
  paste -d' ' "$pts" <(proj -f %.10f "$@" < "$pts" | tr '\t' ' ')
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{ grid 170 190 5 -25 -10 5; printf '%s\n' "179 -17" "181 -17"; } > "$work/w170"
grid 240 250 2 30 40 2 > "$work/w240"
for c in 180 -150 90; do { world "$c" -90 90 30; world_faults; } > "$work/world$c"; done
{ world 180 -80 80 20; world_faults; } > "$work/w180_80"
{ world 0 -80 80 20; world_faults; } > "$work/w0_80"
{ world 180 -75 75 15; printf '%s\n' "170 10" "190 10"; } > "$work/w360"
{ world 0 -90 90 30; world_faults; } > "$work/world0"

{
  echo "# $(proj 2>&1 | head -n 1)"
  echo "# made by tests/maps/make_world_table.sh; rows: lon lat x y (degrees in)"
  block merc170 "$work/w170" +proj=merc +R=1 +lon_0=0 +over
  block lcc170 "$work/w170" +proj=lcc +lat_1=30 +lat_2=60 +lon_0=0 +R=1 +over
  block moll240 "$work/w240" +proj=moll +R=1 +lon_0=0
  for c in 180 -150 90; do block "moll$c" "$work/world$c" +proj=moll +R=1 "+lon_0=$c"; done
  block vdg180 "$work/w180_80" +proj=vandg +R=1 +lon_0=180
  block merc180 "$work/w0_80" +proj=merc +R=1 +lon_0=180 +over
  block merc360 "$work/w360" +proj=merc +R=1 +lon_0=0 +over
  block sinu0 "$work/world0" +proj=sinu +R=1 +lon_0=0
} > "$out"
