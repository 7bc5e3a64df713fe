// The fault-by-tensor table: its layer numbers, a cell never written reads
// 0, growing keeps every value, and the memory follows what was asked for,
// never the fixed limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "misfit_fixture.hpp"

namespace qor {
namespace {

using test::FaultSet;
using test::load_faults;
using test::load_tensors;
using test::make_tensor;
using test::set_settings;

TEST(Sfsxstt, ConstructsTheLayerNumbersAndNothingElse) {
  test::TestConsole tc;
  fsxsttblk.kdrake(2) = 0;
  fsxsttblk.kftm = 0;
  for (int mode : {0, 1, 2, 3, 6}) {
    sfsxstt(mode);
    EXPECT_EQ(tc.out(), "") << "mode " << mode;
    EXPECT_EQ(fsxsttblk.kftm, 0) << "mode " << mode;
  }
  fsxsttblk.rfsxstt.cell(5, 7, 3) = 2.5f;
  for (int mode : {4, 5}) {
    tc.clear();
    sfsxstt(mode);
    EXPECT_EQ(tc.out(), test::lines({" " + std::string(50, '@'), " @ subroutine sfsxstt    ",
                                     " @" + std::string(49, '='), " INITIALIZING FAULT x TENSOR array"}));
  }
  const Fsxsttblk& x = fsxsttblk;
  const int expected[2][5] = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
  for (int p = 1; p <= 2; ++p) {
    const int got[5] = {x.kdrake(p), x.ktau(p), x.ksign(p), x.kprake(p), x.kr0match(p)};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(got[k], expected[p - 1][k]) << "plane " << p << " layer " << k;
  }
  EXPECT_EQ(x.kftm, 11);
  EXPECT_EQ(x.rfsxstt(5, 7, 3), 2.5f) << "the cells are not touched";
  fsxsttblk.rfsxstt.release();
}

TEST(FsxsttTable, NeverWrittenCellsReadZeroAndGrowingKeepsValues) {
  FsxsttTable t;
  EXPECT_EQ(t(3000, 3000, 11), 0.0f) << "an empty table";
  EXPECT_EQ(t.bytes(), 0u);
  t.cell(2, 5, 11) = 1.5f;
  t.cell(1, 5, 1) = -2.0f;
  EXPECT_EQ(t.fault_capacity(), 2);
  EXPECT_EQ(t.tensor_capacity(), 5);
  EXPECT_EQ(t(3, 5, 11), 0.0f) << "a fault above the capacity";
  EXPECT_EQ(t(2, 4, 11), 0.0f) << "a tensor never written";
  EXPECT_EQ(t(2, 6, 11), 0.0f) << "a tensor above the capacity";
  // More faults: every block is laid out again, values kept.
  t.cell(40, 2, 6) = 7.0f;
  EXPECT_EQ(t.fault_capacity(), 40);
  EXPECT_EQ(t(2, 5, 11), 1.5f);
  EXPECT_EQ(t(1, 5, 1), -2.0f);
  EXPECT_EQ(t(40, 2, 6), 7.0f);
  EXPECT_EQ(t(40, 5, 11), 0.0f);
  EXPECT_EQ(t(39, 5, 1), 0.0f);
  EXPECT_EQ(t.tensor_capacity(), 5) << "no growth downwards";
  // Only tensors written hold memory: 2 and 5.
  EXPECT_EQ(t.bytes(), 2u * 11u * 40u * sizeof(float));
  // A layer is contiguous, fault 1 first.
  const float* l = t.layer(5, 11);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l[1], 1.5f);
  EXPECT_EQ(t.layer(3, 1), nullptr);
  t.release();
  EXPECT_EQ(t(2, 5, 11), 0.0f);
  EXPECT_EQ(t.bytes(), 0u);
}

class TableTest : public test::MisfitTest {};

// The engine grows the table to the highest fault and tensor numbers it is
// asked to write, also beyond the tensors loaded; loading other data never
// clears or shrinks it, and the searches' mode 1 neither lays out nor
// touches a block.
TEST_F(TableTest, FollowsTheEngineAndKeepsEarlierResults) {
  FaultSet five;
  for (int i = 0; i < 5; ++i) five.p1.push_back({20.0 * i, 50.0, 10.0 * i});
  load_faults(five);
  std::vector<test::Tensor> ts;
  for (int i = 0; i < 3; ++i) ts.push_back(make_tensor(40.0 * i, 30.0, 20.0, 0.4));
  load_tensors(ts);
  // Free slots beyond nstt, as the searches use them.
  test::set_tensor(120, make_tensor(10, 80, 0, 0.5));
  set_settings(1, 1, 1, 100.0f, 5);
  sttonfs2(1, 3, 1);
  const FsxsttTable& t = fsxsttblk.rfsxstt;
  EXPECT_EQ(t.bytes(), 0u) << "mode 1 lays out nothing";
  sttonfs2(1, 3, 2);
  sttonfs2(120, 120, 4);
  EXPECT_EQ(t.fault_capacity(), 5);
  EXPECT_EQ(t.tensor_capacity(), 120) << "not nstt, not 3000";
  EXPECT_EQ(t.bytes(), 4u * 11u * 5u * sizeof(float));
  const float kept = t(5, 120, fsxsttblk.kr0match(1));
  std::vector<float> tensor2;
  for (int i = 1; i <= 5; ++i)
    for (int k = 1; k <= 11; ++k) tensor2.push_back(t(i, 2, k));

  FaultSet three;
  for (int i = 0; i < 3; ++i) three.p1.push_back({5.0 + i, 70.0, -40.0});
  load_faults(three);
  set_settings(1, 1, 1, 100.0f, 3);
  sttonfs2(2, 2, 1);
  sttonfs2(121, 121, 1);
  EXPECT_EQ(t.fault_capacity(), 5) << "fewer faults do not shrink it";
  EXPECT_EQ(t.tensor_capacity(), 120);
  std::size_t n = 0;
  for (int i = 1; i <= 5; ++i)
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(t(i, 2, k), tensor2[n++]) << "fault " << i << " layer " << k;
  EXPECT_EQ(t(5, 120, fsxsttblk.kr0match(1)), kept);
  sttonfs2(2, 2, 2);
  EXPECT_NE(t(1, 2, fsxsttblk.kdrake(1)), tensor2[0]) << "mode 2 rewrites fault 1 of tensor 2";
  EXPECT_EQ(t(4, 2, fsxsttblk.kdrake(1)), tensor2[3 * 11]) << "fault 4 is above nfs: kept";
}

// 100 faults against 3000 tensor slots take 100 x 3000 x 11 floats in the
// analysis's mode, nothing in the searches'.
TEST_F(TableTest, MemoryFollowsTheDataNotTheLimits) {
  FaultSet s;
  for (int i = 0; i < 100; ++i) s.p1.push_back({3.6 * i, 30.0 + 0.5 * i, -90.0 + i});
  load_faults(s);
  load_tensors({make_tensor(0, 90, 0, 0.5)});
  for (int it = 2; it <= 3000; ++it) test::set_tensor(it, make_tensor(0.1 * it, 0.02 * it, 0.05 * it, 0.5));
  set_settings(1, 1, 1, 100.0f, 100);
  sttonfs2(1, 3000, 1);
  EXPECT_EQ(fsxsttblk.rfsxstt.bytes(), 0u);
  sttonfs2(1, 3000, 4);
  EXPECT_EQ(fsxsttblk.rfsxstt.bytes(), 100u * 3000u * 11u * sizeof(float));
}

}  // namespace
}  // namespace qor
