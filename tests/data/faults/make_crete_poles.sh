#!/bin/sh
# Makes crete_poles_laea.txt: for each fault of crete_normal_faults.txt, in
# file order, the pole of its plane in the lower hemisphere as PROJ's Lambert
# azimuthal equal-area projection about the nadir puts it, on a sphere of
# radius 1/sqrt(2) (net radius 1): longitude strike - 90, latitude
# -(90 - dip), the strike turned by 180 degrees when the dip quadrant is not
# to the right of it.
cd "$(dirname "$0")" || exit 1
grep -v '^#' crete_normal_faults.txt | awk '
  BEGIN { q["N"] = 0; q["E"] = 90; q["S"] = 180; q["W"] = 270 }
  NF >= 2 {
    s = $1 + 0; d = substr($2, 1, length($2) - 1) + 0; a = q[substr($2, length($2), 1)]
    diff = a - (s + 90); while (diff > 180) diff -= 360; while (diff <= -180) diff += 360
    if (diff > 90 || diff < -90) s += 180
    while (s >= 360) s -= 360
    printf "%.1f %.1f\n", s - 90, -(90 - d)
  }' > crete_poles_in.tmp
proj -f '%.7f' +proj=laea +lat_0=-90 +R=0.7071067811865476 crete_poles_in.tmp | paste -d' ' crete_poles_in.tmp - |
  tr '\t' ' ' > crete_poles_laea.txt
rm -f crete_poles_in.tmp
