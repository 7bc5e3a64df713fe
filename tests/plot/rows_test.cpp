// Rows in an area (lay_out_rows) made smaller to fit, down to 0.6 of their
// height but never under 6 pt as the plot file writes them (whole points of
// 28.35 per cm, the fraction dropped).
//   The area is one column wide at every height tried: the rows are 16
//   digits (16 x 0.556 em in Helvetica) and the area 1.02 times as wide as
//   one of them at the full height, narrower than a row at 0.6 of that
//   height (0.57 in whole points), a text height's gap and the last row
//   side by side.  A column of an area H cm high holds k rows of height
//   hh, 1.5 hh apart, where their boxes (0.72 hh over the baseline, 0.21 hh
//   under it) stay inside: k = floor((H / hh - 0.93) / 1.5) + 1.  With H =
//   5 h (h the full height): 3 rows at h, 4 at 0.9 h and 0.8 h, 5 at 0.7 h
//   and 0.6 h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/plot_fixture.hpp"

namespace qor {
namespace {

using test::PlotFixture;

class Rows : public PlotFixture {};

TEST_F(Rows, SmallerDownToSixPoints) {
  const std::string digits(16, '0');
  struct Case {
    float h;         // full height of the rows, cm
    int n;           // rows
    int points;      // size they stand at
    int listed;      // rows listed
    int more_points; // size of the last row "+ N more rows" (0: none)
    const char* why;
  };
  const Case cases[] = {
      // the headings' rows, half the standard text height: 7 pt
      {0.25f, 3, 7, 3, 0, "7 pt: three at the full height"},
      {0.25f, 4, 6, 4, 0, "7 pt: four at 0.9 (6 pt)"},
      {0.25f, 5, 6, 3, 6, "7 pt: five would need 0.7 (4 pt): three and the last row at 6 pt"},
      // the standard text height, 14 pt: every step down to 0.6 is 8 pt or more
      {0.5f, 5, 9, 5, 0, "14 pt: five at 0.7 (9 pt), as before the floor"},
      {0.5f, 6, 8, 4, 8, "14 pt: six cut at 0.6 (8 pt), as before the floor"},
      // rows under 6 pt at their own height are not made smaller
      {0.18f, 3, 5, 3, 0, "5 pt: three at the full height"},
      {0.18f, 4, 5, 2, 5, "5 pt: four cut at the full height"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::vector<std::string> rows(static_cast<std::size_t>(c.n), digits);
    RowArea a;
    a.x0 = 1.0f;
    a.x1 = a.x0 + 1.02f * text_width(digits, c.h);
    a.y1 = 20.0f;
    a.y0 = a.y1 - 5.0f * c.h;
    const RowsLayout l = lay_out_rows(rows, 1, {a}, c.h, 1.5f, "rows");
    EXPECT_EQ(text_points(l.h), c.points);
    ASSERT_EQ(l.at.size(), static_cast<std::size_t>(c.listed));
    EXPECT_EQ(l.more, c.more_points > 0);
    if (l.more) {
      EXPECT_EQ(l.more_text, "+ " + std::to_string(c.n - c.listed) + " more rows") << "listed + left out = all";
      EXPECT_EQ(text_points(l.more_h), c.more_points);
    }
    std::vector<RowPlace> at = l.at;
    if (l.more) at.push_back(l.more_at);
    for (std::size_t k = 0; k < at.size(); ++k) {
      const bool last = k == l.at.size();
      const RowArea b = text_extent(at[k].x, at[k].y, at[k].just, last ? l.more_text : digits, last ? l.more_h : l.h);
      EXPECT_GE(b.x0, a.x0 - 1e-5f) << k;
      EXPECT_LE(b.x1, a.x1 + 1e-5f) << k;
      EXPECT_GE(b.y0, a.y0 - 1e-5f) << k;
      EXPECT_LE(b.y1, a.y1 + 1e-5f) << k;
    }
  }
}

// A last row wider at 6 pt than every area: no count of rows leaves it room
// at 6 pt, and it goes smaller until it fits, as it did before the floor (a
// count that is hard to read, not every row stacked over the page).
TEST_F(Rows, LastRowTooWideAtSixPointsStillCounts) {
  const std::string digits(16, '0');
  const float h = 0.25f;
  RowArea a;
  a.x0 = 1.0f;
  a.x1 = a.x0 + 1.02f * text_width(digits, h);
  a.y1 = 20.0f;
  a.y0 = a.y1 - 5.0f * h;
  const std::string what = "rows of a page far too narrow for them";
  ASSERT_GT(text_width("+ 2 more " + what, 6.5f / 28.35f), a.x1 - a.x0);
  const RowsLayout l = lay_out_rows(std::vector<std::string>(5, digits), 1, {a}, h, 1.5f, what);
  EXPECT_EQ(text_points(l.h), 6) << "the rows at 6 pt";
  ASSERT_TRUE(l.more);
  EXPECT_EQ(l.more_text, "+ " + std::to_string(5 - l.at.size()) + " more " + what);
  EXPECT_LT(text_points(l.more_h), 6);
  const RowArea b = text_extent(l.more_at.x, l.more_at.y, l.more_at.just, l.more_text, l.more_h);
  EXPECT_GE(b.x0, a.x0 - 1e-5f);
  EXPECT_LE(b.x1, a.x1 + 1e-5f);
}

}  // namespace
}  // namespace qor
