// complete_read_tensors -- gives every tensor just read (1..nstt) its whole
// set of axes: Euler angles, axes frame and the azimuth and plunge of S1,
// S2, S3, all consistent, in radians.
//   The file gave either Euler angles (types 200, 202, 203) or axes (250,
//   252, 253): all three, or only S1 and S3 for the "P,T only" formats
//   (type 250 format 2, type 253 format 4).  Angles arrive in degrees.
//   Axes given: the frame is built from them and checked for orthogonality;
//   the Euler angles follow from S1 and S2 (ap2eu231).  Then, for both: the
//   Euler angles are normalised (S1 and S3 down), the frame rebuilt from
//   them, and the six angle columns recomputed from the frame.
//   Prints its progress on iocom.iunout and closes with the menu tail the
//   frame that the input command opened before its "Generating" lines.
//   Reads: sttblk1 (layout, idtypstt(itypstt), ifmtinstt), sttreadsave (tol1,
//   tol2), anglerad, iocom.   Writes: sttblk1 (the Euler and axis columns of
//   rstt, sgstt).   Reports: the orthogonality listing and its explanation,
//   ap132sg's error blocks, cc2lln's warnings.
#include <string>

#include "math/math.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr Ident kSttread{"sttread", " 8.4", "20-04-2009"};

bool axes_family(int id) { return id == 250 || id == 252 || id == 253; }

// The "P,T only" formats carry S1 and S3 alone.
bool two_axes_format(int id, int ifmt) { return (id == 250 && ifmt == 2) || (id == 253 && ifmt == 4); }

float* column(int j) { return &sttblk1.rstt(1, j); }

void explain_non_orthogonal() {
  out1x(" Found non orthogonal Si axis");
  out1x("=> these errors in data are not");
  out1x("   taken into account because");
  out1x("   only S1 azimuth and plunge");
  out1x("   and  either S2 azimuth");
  out1x("        or     S2 plunge");
  out1x("   are used to build the S frame");
  out1x("=> To evaluate this correction");
  out1x("   output the current stress axis");
  out1x("   azimuth and plunge in a file");
  out1x("   and compare them");
  out1x("   with the input file values");
}

}  // namespace

void complete_read_tensors() {
  Sttblk1& b = sttblk1;
  const int n = b.nstt;
  const int id = b.idtypstt(b.itypstt);
  const bool two_axes = two_axes_format(id, b.ifmtinstt);

  // The columns of the loaded type.
  float* theta = column(b.jsttacol(b.iveustt(1)));
  float* phi = column(b.jsttacol(b.iveustt(2)));
  float* psi = column(b.jsttacol(b.iveustt(3)));
  float* az[3];
  float* pl[3];
  for (int k = 1; k <= 3; ++k) {
    az[k - 1] = column(b.jsttacol(b.ivazstt(k)));
    pl[k - 1] = column(b.jsttacol(b.ivplstt(k)));
  }

  if (axes_family(id)) {
    // Axes given.
    out1x("Converting azimuth, plunge to radians");
    for (int k = 1; k <= 3; ++k) {
      if (two_axes && k == 2) continue;
      deg2rad(az[k - 1], az[k - 1], n);
      deg2rad(pl[k - 1], pl[k - 1], n);
    }
    out1x("Building SG:");
    if (two_axes) {
      out1x("    S1,S3 (azimuth,plunge) -> Coords");
      out1x("    S2 = S3 x S1");
      ap132sg(1, n);
      out1x("    S2 coords -> (azimuth,plunge)");
      for (int i = 1; i <= n; ++i) {
        cc2lln(&az[1][i - 1], &pl[1][i - 1], &b.sgstt(1, 2, i), &b.sgstt(2, 2, i), &b.sgstt(3, 2, i), 1);
      }
    } else {
      out1x("    S1,S2,S3 (azimuth,plunge) -> SG");
      ap2sg2(1, n);
    }
    int nbad = 0;
    m33corth2(b.sgstt.data(), 1, n, sttreadsave.tol1, sttreadsave.tol2, nbad);
    if (nbad == 1) {
      out1x(rule(33));
      explain_non_orthogonal();
      out1x(rule(33));
    } else if (nbad == 2) {
      warninghead(kSttread);
      explain_non_orthogonal();
      warningtail00();
    }
    out1x("Computing: (azimuth,plunge) -> Euler");
    ap2eu231(theta, phi, psi, az[0], pl[0], az[1], pl[1], n, kMaxStt);
  } else {
    // Euler angles given.
    out1x("Converting Euler angles to radians");
    deg2rad(theta, theta, n);
    deg2rad(phi, phi, n);
    deg2rad(psi, psi, n);
  }

  // One canonical triple per tensor, S1 and S3 pointing down.
  out1x("Normalizing Euler's angles");
  out1x("S1 and S3 down");
  out1x("theta in [0,2pi[");
  out1x("phi   in [0,pi/2]");
  out1x("psi   in [-pi/2,pi/2]");
  eu2neu(theta, phi, psi, n);
  eu2s13upeu(theta, phi, psi, n);

  // The frames from the angles, orthonormal whatever was read.
  out1x("Building SG: Euler -> SG");
  eu2se231(b.sgstt.data(), theta, phi, psi, n, kMaxStt);

  // The six angle columns from the frames.
  out1x("Computing: SG -> (azimuth,plunge)");
  out1x("Normalizing in [0,360[, [-90,+90]");
  sg2ap2(1, n);

  menutail();
}

}  // namespace qor
