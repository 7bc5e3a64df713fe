// Ranking tensors by misfit (sttsort): which lines and columns move, and
// which do not.  The ranking of the misfits (5, 1, 4, 1, 9, 2) is read off
// by hand; of the two misfits 1 the sort leaves line 4 first.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tensors/tensors.hpp"
#include "tensors_output_support.hpp"

namespace qor {
namespace {

class SttSortTest : public test::TensorOutputTest {};

constexpr int kN = 6;
constexpr std::array<float, kN> kMisfit{5, 1, 4, 1, 9, 2};
constexpr std::array<int, kN> kRanking{4, 2, 6, 3, 1, 5};

// A value that names its line and column, so that a moved value shows
// where it came from.
float mark(int line, int col) { return static_cast<float>(100 * line + col); }
float frame_mark(int line, int e) { return static_cast<float>(1000 * line + e); }

// Type 213: Euler angles, r0, three coordinates, axes, misfit, AzShmax,
// iSv, Vquality, id and label, all given marked values.
void fill_marked_set() {
  int id = 203;
  stttype(id, 1);
  id = 213;
  stttype(id, 11);
  Sttblk1& b = sttblk1;
  b.nstt = kN;
  for (int i = 1; i <= kN; ++i) {
    for (int c = 1; c <= kRealColStt; ++c) b.rstt(i, c) = mark(i, c);
    b.rstt(i, b.jsttacol(b.ivftmstt)) = kMisfit[static_cast<std::size_t>(i - 1)];
    for (int e = 0; e < 9; ++e) b.sgstt.data()[9 * (i - 1) + e] = frame_mark(i, e);
    for (int c = 1; c <= 3; ++c) b.istt(i, c) = 10 * i + c;
    sttblk2.cstt(i, 1) = "label " + std::to_string(i);
  }
}

TEST_F(SttSortTest, TheBestLinesComeFirstAndNothingElseMoves) {
  for (int nkeep : {6, 3, 0}) {
    SCOPED_TRACE(nkeep);
    fill_marked_set();
    const Sttblk1& b = sttblk1;
    const std::array<int, 11> moved{b.jsttacol(b.iveustt(1)), b.jsttacol(b.iveustt(2)), b.jsttacol(b.iveustt(3)),
                                    b.jsttacol(b.ivr0stt),     b.jsttacol(b.ivftmstt),   b.jsttacol(b.ivazstt(1)),
                                    b.jsttacol(b.ivplstt(1)),  b.jsttacol(b.ivazstt(2)), b.jsttacol(b.ivplstt(2)),
                                    b.jsttacol(b.ivazstt(3)),  b.jsttacol(b.ivplstt(3))};
    const int jftm = b.jsttacol(b.ivftmstt);

    sttsort(nkeep, kN);

    for (int i = 1; i <= kN; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(b.istt(i, 4), kRanking[static_cast<std::size_t>(i - 1)]);
      // The line whose values line i holds now.
      const int from = i <= nkeep ? kRanking[static_cast<std::size_t>(i - 1)] : i;
      for (int c : moved) {
        const float want = c == jftm ? kMisfit[static_cast<std::size_t>(from - 1)] : mark(from, c);
        EXPECT_EQ(b.rstt(i, c), want) << "column " << c;
      }
      for (int e = 0; e < 9; ++e) EXPECT_EQ(b.sgstt.data()[9 * (i - 1) + e], frame_mark(from, e));
      // Coordinates and AzShmax, the integer columns and the labels stay.
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(b.rstt(i, b.jsttacol(b.ivccstt(k))), mark(i, b.jsttacol(b.ivccstt(k))));
      EXPECT_EQ(b.rstt(i, b.jsttacol(b.ivshstt(1))), mark(i, b.jsttacol(b.ivshstt(1))));
      for (int c = 1; c <= 3; ++c) EXPECT_EQ(b.istt(i, c), 10 * i + c);
      EXPECT_EQ(sttblk2.cstt(i, 1), "label " + std::to_string(i));
    }
    EXPECT_EQ(b.nstt, kN);
    EXPECT_EQ(b.idtypstt(b.itypstt), 213);
  }
}

TEST_F(SttSortTest, OneTensorOnlyReceivesItsRank) {
  fill_marked_set();
  sttsort(1, 1);
  EXPECT_EQ(sttblk1.istt(1, 4), 1);
  for (int c = 1; c <= 15; ++c) {
    if (c != sttblk1.jsttacol(sttblk1.ivftmstt)) {
      EXPECT_EQ(sttblk1.rstt(1, c), mark(1, c)) << c;
    }
  }
  EXPECT_EQ(sttblk1.rstt(2, 1), mark(2, 1));
}

}  // namespace
}  // namespace qor
