// sttsort -- ranks tensors 1..n by their misfit and rewrites lines
// 1..nkeep with the nkeep best, in increasing misfit.
//   in: nkeep  lines to rewrite, 0 <= nkeep <= n
//       n      tensors to rank (lines 1..n), n <= 3000
//   Moved: the Euler angles, r0, the misfit, the azimuths and plunges of S1,
//   S2, S3 (eleven rstt columns) and the axis frames.  Everything else keeps
//   its line: ids, iSv, Vquality, coordinates, AzShmax, labels, and nstt.
//   Lines nkeep+1..n keep their old values (a tensor moved up may also
//   still stand in its old line).
//   istt column 4 receives the ranking: entry i is the line of the tensor
//   with the i-th smallest misfit (ties as ranind leaves them).  rstt column
//   16 is the work buffer; its content afterwards means nothing.
//   A set without axes (type 0), or counts outside 0 <= nkeep <= n <= 3000,
//   change nothing.
//   Reads and writes: sttblk1.   Prints nothing.
#include <array>

#include "math/math.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr int kBufferCol = 16;  // work column of rstt used by every reordering

}  // namespace

void sttsort(int nkeep, int n) {
  Sttblk1& b = sttblk1;
  if (b.laxstt != 1 || nkeep < 0 || n < nkeep || n > kMaxStt) return;

  // Euler angles, r0, misfit, then the azimuth and plunge of S1, S2, S3.
  const std::array<int, 11> cols{
      b.jsttacol(b.iveustt(1)), b.jsttacol(b.iveustt(2)), b.jsttacol(b.iveustt(3)), b.jsttacol(b.ivr0stt),
      b.jsttacol(b.ivftmstt),   b.jsttacol(b.ivazstt(1)), b.jsttacol(b.ivplstt(1)), b.jsttacol(b.ivazstt(2)),
      b.jsttacol(b.ivplstt(2)), b.jsttacol(b.ivazstt(3)), b.jsttacol(b.ivplstt(3))};

  int* ind = &b.istt(1, 4);
  ranind(n, &b.rstt(1, b.jsttacol(b.ivftmstt)), ind);

  float* buffer = &b.rstt(1, kBufferCol);
  for (int c : cols) orderline(&b.rstt(1, c), buffer, ind, kMaxStt, 1, nkeep, 1);
  // The frames as a table of 9 rows (a frame's elements) by 3000 columns.
  ordercol(b.sgstt.data(), buffer, ind, 9, kMaxStt, 9, nkeep);
}

}  // namespace qor
