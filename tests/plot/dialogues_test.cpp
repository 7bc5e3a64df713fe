// The SUBPLOTS box and the subplot selection, and the two set-up dialogues:
// exact lines, the output-level rule and the answers that keep the values.
#include <cstring>
#include <string>
#include <vector>

#include "plot_test_support.hpp"
#include "shell/blocks.hpp"

namespace qor::test {
namespace {

using DialoguesTest = PlotTest;

const std::string kAt50(50, '@');
const std::string kHead = lines({" " + kAt50, " @ subroutine ssubplot   ", " @" + std::string(49, '=')});

// The box as the subplot-selection rules lay it out: texts through
// (5(1x,a)), numbers through (1x,a,1x,i2), the switching line padded to 37
// characters, a blank 20-character name.
std::string box(const std::string& last, const std::string& number) {
  return kHead + lines({" |             SUBPLOTS              |",
                        " |-----------------------------------|",
                        " |max nb .......... 35",
                        " |last used ......." + last,
                        " |-----------------------------------|",
                        " |      SWITCHING TO SUBPLOT:         ",
                        " |-----------------------------------|",
                        " |number .........." + number,
                        " |name ............                     ",
                        " " + kAt50});
}

TEST_F(DialoguesTest, SubplotSelectionByMode) {
  struct Case {
    int mode, isub;
    std::string out;
    int want;
  };
  const Case cases[] = {
      {1, 9, "", 9},
      {0, 12, box("  4", " 12"), 12},
      {2, 30, box("  4", "  4"), 4},
      {3, 30, "", 4},
      {5, 30, kHead + lines({" INITIALISING SUBPLOT =  1"}), 1},
      {4, 30, kHead + lines({" INITIALISING SUBPLOT =  1"}) + box("  4", "  1"), 1},
      {8, 13, box("  4", " 13"), 13},
      {9, 13, "", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    plt1blk.isubcur = 4;
    con.clear();
    int isub = c.isub;
    ssubplot(isub, c.mode);
    EXPECT_EQ(con.out(), c.out);
    EXPECT_EQ(isub, c.want);
    EXPECT_EQ(plt1blk.isubcur, c.want);
  }
}

// Outside 1..35: the range check's error block; answered No (then its
// pause), everything again as in mode 4: subplot 1.  The box of mode 0 comes
// before the check and shows the bad number.
TEST_F(DialoguesTest, SubplotOutOfRangeFallsBackToOne) {
  struct Case {
    int isub, mode;
    bool box_first;
  };
  for (const Case& c : {Case{0, 1, false}, Case{36, 1, false}, Case{40, 0, true}}) {
    SCOPED_TRACE(c.isub);
    plt1blk.isubcur = 6;
    con.clear();
    con.set_keyboard("n\n\n");
    int isub = c.isub;
    ASSERT_EQ(run_to_stop([&] { ssubplot(isub, c.mode); }), std::nullopt);
    const std::string out = con.out();
    EXPECT_TRUE(has_error_block_of(out, "cinvin"));
    EXPECT_EQ(count_lines_with(out, " subplot nb = "), 1);
    EXPECT_EQ(count_lines_with(out, " subroutine: ssubplot"), 1);
    const std::string tail = kHead + lines({" INITIALISING SUBPLOT =  1"}) + box("  6", "  1");
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    if (c.box_first) {
      EXPECT_EQ(out.substr(0, box("  6", " 40").size()), box("  6", " 40"));
    }
    EXPECT_EQ(isub, 1);
    EXPECT_EQ(plt1blk.isubcur, 1);
  }
}

TEST_F(DialoguesTest, StoppingAtTheRangeCheckEndsTheRun) {
  con.set_keyboard("y\n");
  int isub = 36;
  EXPECT_EQ(run_to_stop([&] { ssubplot(isub, 1); }), 1);
}

// The box display's last lines by the flag: the two warning lines for a
// value other than 0 and 1, (2(1x,a,1x,i8)) stopping before its second
// number.
TEST_F(DialoguesTest, BoxDisplayEndsWithTheScaleRule) {
  struct Case {
    int ixy;
    std::vector<std::string> end;
  };
  const Case cases[] = {
      {1, {" X & Y scale imposed equal"}},
      {0, {" X & Y scale will adjust xlcm & ylcm"}},
      {2, {" WARNING: ixy =         2  neither 0 nor 1", "       will have same effect as ixy = 0"}},
      {-7, {" WARNING: ixy =        -7  neither 0 nor 1", "       will have same effect as ixy = 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ixy);
    con.clear();
    con.set_keyboard("\n");
    float v[8] = {3.5f, 3.5f, 6, 6, 0, 1, 0, 1};
    int ixy = c.ixy;
    mus2cm3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], ixy);
    const auto out = split_lines(con.out());
    std::size_t rule = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (out[i] == " " + std::string(42, '-')) rule = i;
    }
    ASSERT_GT(rule, c.end.size());
    const std::vector<std::string> got(out.begin() + static_cast<long>(rule - c.end.size()),
                                       out.begin() + static_cast<long>(rule));
    EXPECT_EQ(got, c.end);
    EXPECT_EQ(ixy, c.ixy) << "the flag itself is not changed";
  }
}

TEST_F(DialoguesTest, WithoutLevelTwoOnlyTheHeadAndTheQuestion) {
  iocom.lwito(2) = 0;
  float a = 1, b = 2, c = 3, d = 4, e = 5, f = 6, g = 7, h = 8;
  int ixy = 0;
  con.set_keyboard("\n\n");
  mus2cm1(a, b, c, d, e, f);
  mus2cm3(a, b, c, d, e, f, g, h, ixy);
  const auto out = split_lines(con.out());
  for (const char* name : {"mus2cm1    ", "mus2cm3    "}) {
    SCOPED_TRACE(name);
    std::size_t i = 0;
    while (i < out.size() && out[i] != std::string(" @ subroutine ") + name) ++i;
    ASSERT_LT(i + 2, out.size());
    EXPECT_EQ(out[i + 2], " Do you want to alter this ?");
  }
  EXPECT_EQ(count_lines_with(con.out(), "CONVERSION SET UP"), 0);
}

// No, an empty answer, and Yes with every default all return the very
// values they were given (values that would not survive being printed).
TEST_F(DialoguesTest, KeptAnswersReturnEveryValueBitForBit) {
  const float in[8] = {0.1f, 1.0f / 3.0f, -7.1234567e-5f, 1.0e30f, 2.7182817f, -0.0f, 123456.79f, 1e-38f};
  const std::string all_defaults_1 = "y\n" + std::string(6, '\n');
  const std::string all_defaults_3 = "y\n" + std::string(9, '\n');
  struct Case {
    const char* why;
    std::string keys1, keys3;
  };
  const Case cases[] = {{"No", "n\n", "n\n"}, {"empty answer", "\n", "\n"},
                        {"Yes, every default", all_defaults_1, all_defaults_3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float v[8];
    std::memcpy(v, in, sizeof v);
    con.set_keyboard(c.keys1 + c.keys3);
    mus2cm1(v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(0, std::memcmp(v, in, 6 * sizeof(float)));
    int ixy = 0;
    mus2cm3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], ixy);
    EXPECT_EQ(0, std::memcmp(v, in, 8 * sizeof(float)));
    EXPECT_EQ(ixy, 0);
  }
}

// Yes: the values in the dialogue's order, whatever the display's order.
TEST_F(DialoguesTest, ValuesAreAskedInTheirOrder) {
  con.set_keyboard("y\n1\n2\n3\n4\n5\n6\ny\n11\n12\n13\n14\n15\n16\n17\n18\n1\n");
  float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
  mus2cm1(xcm0, ycm0, xx, xy, yx, yy);
  EXPECT_EQ((std::vector<float>{xcm0, ycm0, xx, xy, yx, yy}), (std::vector<float>{1, 2, 3, 4, 5, 6}));
  float xlcm = 0, ylcm = 0, xumin = 0, xumax = 0, yumin = 0, yumax = 0;
  int ixy = 0;
  mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy);
  EXPECT_EQ((std::vector<float>{xumin, xumax, yumin, yumax, xcm0, ycm0, xlcm, ylcm}),
            (std::vector<float>{11, 12, 13, 14, 15, 16, 17, 18}));
  EXPECT_EQ(ixy, 1);
}

}  // namespace
}  // namespace qor::test
