#!/usr/bin/env bash
# make_proj_table.sh -- writes proj_stereonet_table.txt, the reference of the
# stereonet projection test, with PROJ's `proj` (Debian package proj-bin).
#   Schmidt retrograde (4): Lambert azimuthal equal area about the south pole,
#     R = 1/sqrt(2), so that the horizontal lies on the unit circle;
#   Wulff retrograde (2): polar stereographic about the south pole, R = 1/2.
# A line of azimuth az and plunge pl is the point of longitude az, latitude
# -pl (down is towards the south pole).  The direct projections 3 and 1 are
# the same with x and y exchanged.
# Columns: projection, azimuth (deg), plunge (deg), x, y.
# Usage: tests/stereo/make_proj_table.sh > tests/stereo/proj_stereonet_table.txt
set -eu
laea='+proj=laea +lat_0=-90 +R=0.7071067811865476'
stere='+proj=stere +lat_0=-90 +R=0.5 +k_0=1'
echo "# made by make_proj_table.sh with $(proj 2>&1 | head -1)"
for pair in "4:$laea" "2:$stere"; do
  iproj=${pair%%:*}
  opts=${pair#*:}
  for az in 0 30 60 90 120 150 180 210 240 270 300 330; do
    for pl in 0 10 45 80 90; do
      read -r x y < <(echo "$az -$pl" | proj -f %.9f $opts)
      echo "$iproj $az $pl $x $y"
      echo "$((iproj - 1)) $az $pl $y $x"
    done
  done
done
