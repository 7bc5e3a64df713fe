// The field-notebook writer's notation read back: ak2etd turns "A&R"
// strike, dip and rake into the notebook's letters and pitch, written as the
// layouts write them (tenths in "Tabulated modified Etchecopar", whole
// degrees in "Etchecopar's faille"); addh2ad and arrhft2r must give the
// same strike, dip and rake back, -180 as 180, with flag 0 and no message.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "faults/notebook.hpp"
#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "notebook_test_support.hpp"

namespace qor {
namespace {

using test::NotebookTest;

using NotebookRoundTrip = NotebookTest;

// One grid point; decimals 1 for the tabulated layout (F6.1 fields), 0 for
// the faille (whole degrees).  Returns false (after recording the failure)
// when the point does not come back.
bool round_trip(float strike, float dip, float rake, int decimals) {
  std::string dd, pq, sense;
  float pitch = 0.0f;
  ak2etd(dd, pitch, pq, sense, strike, dip, rake);
  // What the layout writes and the reader reads back.
  auto written = [decimals](float x) {
    float v = 0.0f;
    if (decimals == 0) return static_cast<float>(saturating_nint(x));
    list_read_real(fmt_f(x, 6, 1), v);
    return v;
  };
  float s = 0.0f, d = 0.0f, r = 0.0f;
  int f1 = -1, f2 = -1;
  addh2ad(s, d, f1, written(strike), written(dip), dd);
  arrhft2r(r, f2, s, written(pitch), pq, sense);
  const float want_rake = rake == -180.0f ? 180.0f : rake;
  const bool ok = f1 == 0 && f2 == 0 && fmt_f(s, 6, decimals) == fmt_f(strike, 6, decimals) &&
                  fmt_f(d, 6, decimals) == fmt_f(dip, 6, decimals) &&
                  fmt_f(r, 6, decimals) == fmt_f(want_rake, 6, decimals);
  EXPECT_TRUE(ok) << "strike " << strike << " dip " << dip << " rake " << rake << " -> " << s << " " << d << " "
                  << r << " flags " << f1 << f2 << " (" << dd << " " << pitch << " " << pq << " " << sense << ")";
  return ok;
}

// Grid values from their decimal text, as a file holds them.
float tenth(int k) {
  float v = 0.0f;
  list_read_real(fmt_f(static_cast<float>(k) / 10.0f, 8, 1), v);
  return v;
}

const std::vector<float> kStrikes = {0, 45, 90, 180, 270, 315};
const std::vector<float> kRakes = {0, 45, -45, 90, -90, 135, -135, 180, -180};

TEST_F(NotebookRoundTrip, TenthDegreeGrid) {
  int bad = 0;
  for (int k = 0; k < 3600 && bad < 5; ++k) {
    for (float rake : kRakes) {
      for (float dip : {0.0f, 45.5f, 90.0f}) bad += round_trip(tenth(k), dip, rake, 1) ? 0 : 1;
    }
  }
  for (int k = -1800; k <= 1800 && bad < 5; ++k) {
    for (float strike : kStrikes) {
      for (float dip : {0.1f, 60.0f, 89.9f}) bad += round_trip(strike, dip, tenth(k), 1) ? 0 : 1;
    }
  }
  for (int k = 0; k <= 900 && bad < 5; ++k) {
    for (float strike : kStrikes) {
      for (float rake : kRakes) bad += round_trip(strike, tenth(k), rake, 1) ? 0 : 1;
    }
  }
  // A fixed pseudo-random sample of the whole grid.
  std::uint32_t x = 12345u;
  auto next = [&x](std::uint32_t m) {
    x = x * 1664525u + 1013904223u;
    return static_cast<int>((x >> 8) % m);
  };
  for (int n = 0; n < 200000 && bad < 5; ++n) {
    bad += round_trip(tenth(next(3600)), tenth(next(901)), tenth(next(3601) - 1800), 1) ? 0 : 1;
  }
  EXPECT_EQ(con.out(), "") << "no converter message";
}

TEST_F(NotebookRoundTrip, WholeDegreeGrid) {
  int bad = 0;
  for (int is = 0; is < 360 && bad < 5; ++is) {
    for (int ir = -180; ir <= 180; ++ir) {
      for (float dip : {0.0f, 1.0f, 45.0f, 89.0f, 90.0f}) {
        bad += round_trip(static_cast<float>(is), dip, static_cast<float>(ir), 0) ? 0 : 1;
      }
    }
  }
  for (int id = 0; id <= 90 && bad < 5; ++id) {
    for (float strike : kStrikes) {
      for (float rake : kRakes) bad += round_trip(strike, static_cast<float>(id), rake, 0) ? 0 : 1;
    }
  }
  EXPECT_EQ(con.out(), "") << "no converter message";
}

}  // namespace
}  // namespace qor
