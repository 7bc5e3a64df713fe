// axes -- the two forms of a tensor's principal axes kept in step: the axes
// frame sgstt and the azimuth and plunge columns of S1, S2, S3.
//   sg2ap2   frame -> the six angle columns
//   ap2sg2   the six angle columns -> frame
//   ap132sg  S1 and S3 angle columns -> frame, S2 = S3 x S1 ("P,T only")
//   Each works on tensors i1..i2 of the loaded set, in place, and finds the
//   angle columns through ivazstt, ivplstt and jsttacol of the current type
//   (every type but 0 has all six).  i2 < i1 changes nothing.
//   Reads: sttblk1 (layout), anglerad, iocom.   Writes: sttblk1 (sgstt, rstt).
#include <array>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr Ident kAp132sg{"ap132sg", " 1.0", "21-04-2009"};

// Acceptance band of |S3 x S1| for two unit axes: S2 is then normalised
// without a word (S1 and S3 between 64.16 and 115.84 degrees apart).
constexpr float kCrossLow = 0.9f;
constexpr float kCrossHigh = 1.1f;

// The real columns of the azimuths and plunges of S1, S2, S3.
struct AxisColumns {
  std::array<int, 3> jazs;
  std::array<int, 3> jpls;
};

AxisColumns axis_columns() {
  const Sttblk1& b = sttblk1;
  AxisColumns c{};
  for (int j = 1; j <= 3; ++j) {
    c.jazs[static_cast<std::size_t>(j - 1)] = b.jsttacol(b.ivazstt(j));
    c.jpls[static_cast<std::size_t>(j - 1)] = b.jsttacol(b.ivplstt(j));
  }
  return c;
}

int az_col(const AxisColumns& c, int j) { return c.jazs[static_cast<std::size_t>(j - 1)]; }
int pl_col(const AxisColumns& c, int j) { return c.jpls[static_cast<std::size_t>(j - 1)]; }

// Column j of tensor i's frame from the angles of axis j.
void axis_from_angles(const AxisColumns& c, int i, int j) {
  Sttblk1& b = sttblk1;
  ll2ccn(&b.sgstt(1, j, i), &b.sgstt(2, j, i), &b.sgstt(3, j, i), &b.rstt(i, az_col(c, j)),
         &b.rstt(i, pl_col(c, j)), 1);
}

void report_cross(int i, float norm) {
  errorhead(kAp132sg);
  out1x("S2 = S3 x S1");
  out1x("index = " + fmt_i(i, 6));
  out1x("||S2|| = " + fmt_f(norm, 10, 5));
  out1x("=> S3 & S1 ARE NOT PERPENDICULAR");
  if (norm != 0.0f) {
    out1x("=> CORRECTING S2 = S2/||S2||");
  } else {
    out1x("=> S3 // S1 OR S1 = 0 OR S3 = 0 ?");
    out1x("=> RESETTING SG = I");
  }
  errortail00();
}

}  // namespace

void sg2ap2(int i1, int i2) {
  if (i2 < i1) return;
  Sttblk1& b = sttblk1;
  const AxisColumns c = axis_columns();
  for (int i = i1; i <= i2; ++i) {
    for (int j = 1; j <= 3; ++j) {
      cc2lln(&b.rstt(i, az_col(c, j)), &b.rstt(i, pl_col(c, j)), &b.sgstt(1, j, i), &b.sgstt(2, j, i),
             &b.sgstt(3, j, i), 1);
    }
  }
  const float period = rad(360.0f);
  for (int j = 1; j <= 3; ++j) {
    float* az = &b.rstt(i1, az_col(c, j));
    modulr(az, az, period, i2 - i1 + 1);
  }
}

void ap2sg2(int i1, int i2) {
  const AxisColumns c = axis_columns();
  for (int i = i1; i <= i2; ++i) {
    for (int j = 1; j <= 3; ++j) axis_from_angles(c, i, j);
  }
}

void ap132sg(int i1, int i2) {
  Sttblk1& b = sttblk1;
  const AxisColumns c = axis_columns();
  for (int i = i1; i <= i2; ++i) {
    axis_from_angles(c, i, 1);
    axis_from_angles(c, i, 3);
    float* s2 = &b.sgstt(1, 2, i);
    vecprod3d(s2, &b.sgstt(1, 3, i), &b.sgstt(1, 1, i), 1);
    float norm = 0.0f;
    vecnorm(&norm, s2, 3, 1);
    const bool silent = norm >= kCrossLow && norm <= kCrossHigh;
    if (!silent) report_cross(i, norm);
    if (norm != 0.0f) {
      for (int k = 0; k < 3; ++k) s2[k] = s2[k] / norm;
    } else {
      identity(&b.sgstt(1, 1, i));
    }
  }
}

}  // namespace qor
