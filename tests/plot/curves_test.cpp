// The running point, its completion and the CURVES menu.  Expected values
// are single-precision closed forms (3.14159/180, 1/3, 1/999 rounded to
// float) and the message and listing texts typed from the menus'
// descriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "support/angles_fixture.hpp"

namespace qor {
namespace {

using test::split_lines;

const std::string kAt50(50, '@');
const std::string kDash43(43, '-');

// Plain substring test; a line may match in the middle of a console line.
bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The menu head of a routine: its name padded to 11.
std::vector<std::string> head(const std::string& name) {
  // Pads the routine name with spaces and cuts it to 11 characters, so "scall" becomes "scall"
  // plus six spaces, framed by the 50-character @ border.
  return {" " + kAt50, " @ subroutine " + (name + std::string(11, ' ')).substr(0, 11),
          " @" + std::string(49, '=')};
}

// True when the lines of `want` appear in `text` one after the other.
bool has_lines(const std::string& text, const std::vector<std::string>& want) {
  std::string block;
  // Joining the lines with newlines means a match requires them to be consecutive and in order. An
  // empty want always matches.
  for (const auto& l : want) block += l + "\n";
  return want.empty() || has(text, block);
}

// Resets the point, fixed-parameter and level blocks, so every test starts from their
// default-constructed state whatever ran before it.
class Curves : public test::AnglesFixture {
 protected:
  Curves() {
    ptblock = Ptblock{};
    pfixblock = Pfixblock{};
    plevblock = Plevblock{};
  }
};

TEST_F(Curves, NumberOfPointsIsCheckedAgainstTheBuffer) {
  struct Case {
    int np, mode;
    std::string keyboard;
    int want;
    std::vector<std::string> shown;  // console lines expected, in order
    const char* why;
  };
  // Modes as these cases show: 1 sets with checks, 3 returns the stored value, 5 resets to 11 with
  // its menu head, and 7 accepts a single point silently.
  const Case cases[] = {
      {1500, 1, "\n", 1000,
       {" nb of points =    1500 > curve buffer size =    1000", " ===> reset nb of points =    1000",
        " ===> WILL NOT PLOT ALL THE DATA"},
       "capped at the buffer"},
      {1, 1, "\n", 1, {" nb of points =       1", " ===> WILL PLOT ONLY ONE POINT"}, "one point is warned"},
      {1, 7, "", 1, {}, "mode 7: a single point is normal"},
      {0, 1, "\n", 1,
       {" nb of points np =       0", " ===> UPSTREAM PROBLEM ?", " Increment inconsistent with bounds ?",
        " ===> RESETTING np =       1"},
       "no point: error, one point"},
      {-4, 3, "", 250, {}, "mode 3 fetches what is stored"},
      {17, 5, "", 11,
       {" " + kAt50, " @ subroutine scptnp     ", " @" + std::string(49, '='),
        " INITIALIZING NUMBER OF POINTS TO:      11"},
       "mode 5 resets with its line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // A known stored value of 250 lets mode 3 prove it fetches rather than keeps the argument.
    ptblock.np = 250;
    con.clear();
    con.set_keyboard(c.keyboard);
    int np = c.np;
    scptnp(np, c.mode);
    EXPECT_EQ(np, c.want);
    EXPECT_EQ(ptblock.np, c.want);
    EXPECT_TRUE(has_lines(con.out(), c.shown)) << con.out();
    // Silent cases must print nothing at all, not merely omit the listed lines.
    EXPECT_EQ(c.shown.empty(), con.out().empty());
  }
  // mode 6 acts as 0 (the menu) but says nothing of a single point
  con.clear();
  // 99 leaves the menu that mode 6 opens.
  con.set_keyboard("99\n");
  int np = 1;
  scptnp(np, 6);
  EXPECT_EQ(ptblock.np, 1);
  EXPECT_TRUE(has(con.out(), " RUNNING POINT PARAMETERS:\n"));
  EXPECT_TRUE(has(con.out(), " nb of points ..................10       1\n"));
  EXPECT_FALSE(has(con.out(), "ONLY ONE POINT"));
}

// Mode 5 of each setter resets to defaults without printing. The stored name keeps only the
// leading word ("Angle", "Point") of the text it is given.
TEST_F(Curves, NameBoundsAndIncrementSetters) {
  std::string name = "Angle (radians)";
  scptnam(name, 1);
  EXPECT_EQ(ptblock.ptnam, "Angle");
  scptnam(name, 5);
  EXPECT_EQ(name, "Point.parameter");
  EXPECT_EQ(ptblock.ptnam, "Point");
  float a = 7.0f, b = 8.0f;
  scptif(a, b, 5);
  EXPECT_EQ(ptblock.pti, 0.0f);
  EXPECT_EQ(ptblock.ptf, 1.0f);
  float d = 3.0f;
  scptd(d, 5);
  EXPECT_EQ(ptblock.ptd, 0.1f);
  EXPECT_EQ(con.out(), "") << "these resets print nothing";
}

// One row: the running point set with modes 1, then scptend(itype, 1).
TEST_F(Curves, CompletingTheRunningPoint) {
  struct Case {
    int np;
    float pti, ptf, ptd;
    int itype;
    int want_np;
    float want_ptd;
    std::vector<std::string> said;     // lines that must appear
    std::vector<std::string> not_said; // texts that must not
    bool texts;                        // ptloop composed
    const char* why;
  };
  // Worked values: 181 points over 0 to 3.14159 give ptd = 3.14159 / 180 = 0.0174532793. With ptd
  // 0.3 over 0 to 1, mp = 3 whole steps, so np = 4 and the remainder of 0.1 is 0.333 of a step.
  // Type 2 then recomputes ptd to 1/3, while type 3 keeps 0.3 and warns the end is missed. A step
  // of 0.0001 asks for 10001 points, capped at 1000, so type 2 gives 1/999 = 0.001001001.
  const Case cases[] = {
      {181, 0.0f, 3.14159f, 0.0f, 101, 181, 0.0174532793f, {}, {"WARNING"}, false,
       "from the number of points, no texts"},
      {181, 0.0f, 3.14159f, 0.0f, 1, 181, 0.0174532793f, {}, {"WARNING"}, true, "the same, texts composed"},
      {1, 0.0f, 1.0f, 5.0f, 1, 1, 0.0f, {}, {}, true, "one point: increment 0"},
      {0, 0.0f, 1.0f, 0.3f, 2, 4, 0.333333343f,
       {" Calculation type =      2", "  mp  =      3", "  np  =      4", "  remainder/ptd =    0.333",
        " ==> large remainder", " RECOMPUTED VALUE:", "  ptd =    0.333"},
       {"not reached"}, true, "type 2 reaches the end"},
      {0, 0.0f, 1.0f, 0.3f, 3, 4, 0.3f, {" ==> large remainder", " ==> final point is not reached"},
       {"RECOMPUTED"}, true, "type 3 keeps the increment"},
      {0, 0.0f, 1.0f, 0.25f, 2, 5, 0.25f, {}, {"WARNING", "ERROR"}, true, "exact: silent"},
      {0, 0.0f, 1.0f, 0.0001f, 2, 1000, 0.001001001f,
       {" nb of points =   10001 > curve buffer size =    1000", " ==> large remainder"}, {}, true,
       "too many points: capped, increment recomputed"},
      {0, 0.0f, 1.0f, 0.0001f, 3, 1000, 0.0001f, {" ==> final point is not reached"}, {}, true,
       "capped, increment kept"},
      {0, 0.0f, 1.0f, 1e-30f, 2, 1000, 0.001001001f, {" ===> WILL NOT PLOT ALL THE DATA"}, {}, true,
       "a count beyond the integer range is capped too"},
      {0, 0.5f, 0.5f, 0.1f, 2, 1, 0.1f, {" ===> WILL PLOT ONLY ONE POINT"}, {"remainder"}, true,
       "empty interval: one point, no remainder"},
      {11, 0.0f, 1.0f, 0.0f, 7, 11, 0.1f,
       {" Calculation type =      7", " ==> Unknown", " ==> RESETTING TYPE TO USE NP",
        " Calculation type =      1"},
       {}, true, "unknown type: from the number of points"},
      {11, 0.0f, 1.0f, 0.0f, 107, 11, 0.1f, {" ==> Unknown"}, {}, false, "the same without texts"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    // Three newlines answer any pauses the warnings raise; silent cases leave them unread.
    con.set_keyboard("\n\n\n");
    ptblock = Ptblock{};
    // These marker strings reveal whether scptend composed its texts, which the types above 100
    // must not do.
    ptblock.ptloop = "untouched";
    ptblock.ptnamloop = "untouched";
    ptblock.np = c.np;
    float pti = c.pti, ptf = c.ptf, ptd = c.ptd;
    scptif(pti, ptf, 1);
    scptd(ptd, 1);
    std::string name = "Angle";
    scptnam(name, 1);
    scptend(c.itype, 1);
    EXPECT_EQ(ptblock.np, c.want_np);
    EXPECT_EQ(ptblock.ptd, c.want_ptd);
    // rnp and rnseg are float copies of np and np - 1, so they must follow any cap or reset of np.
    EXPECT_EQ(ptblock.rnp, static_cast<float>(c.want_np));
    EXPECT_EQ(ptblock.rnseg, static_cast<float>(c.want_np - 1));
    // Forbidden texts are looked for on both streams, while required lines are looked for on
    // standard output only.
    const std::string all = con.out() + con.err();
    for (const auto& l : c.said) EXPECT_TRUE(has(con.out(), l + "\n")) << l << "\n" << con.out();
    for (const auto& l : c.not_said) EXPECT_FALSE(has(all, l)) << l;
    if (c.texts) {
      // ptloop is fixed-width: " init = " at 0, " final = " at 17 and " inc = " at 35, 51
      // characters in all. ptnamloop prefixes the five-character name, hence 56.
      EXPECT_EQ(ptblock.ptloop.size(), 51u);
      EXPECT_EQ(ptblock.ptloop.rfind(" init = ", 0), 0u);
      EXPECT_EQ(ptblock.ptloop.substr(17, 9), " final = ");
      EXPECT_EQ(ptblock.ptloop.substr(35, 7), " inc = ");
      EXPECT_EQ(ptblock.ptnamloop.size(), 56u);
      EXPECT_EQ(ptblock.ptnamloop.rfind("Angle init = ", 0), 0u);
    } else {
      EXPECT_EQ(ptblock.ptloop, "untouched");
      EXPECT_EQ(ptblock.ptnamloop, "untouched");
    }
  }
}

// A zero increment with type 2 makes the loop impossible, so the CURVES menu opens before the
// increment line. The keyboard answers the pause, walks to the increment entry, types 0.1 and
// leaves two menus with 99. The result is np = 1 / 0.1 + 1 = 11.
TEST_F(Curves, AnImpossibleLoopIsCorrectedInTheCurvesMenu) {
  float pti = 0.0f, ptf = 1.0f, ptd = 0.0f;
  scptif(pti, ptf, 1);
  scptd(ptd, 1);
  con.set_keyboard("\n320\n10\n0.1\n99\n99\n");
  scptend(2, 1);
  const std::string out = con.out();
  const auto e = out.find(" ==> INCONSISTENT LOOP\n ==> NEED TO CORRECT IT\n");
  const auto menu = out.find("            CURVES PARAMETERS\n");
  const auto inc = out.find(" increment .....................10    0.000\n");
  ASSERT_NE(e, std::string::npos);
  ASSERT_NE(menu, std::string::npos);
  ASSERT_NE(inc, std::string::npos);
  EXPECT_LT(e, menu);
  EXPECT_LT(menu, inc);
  EXPECT_TRUE(has(out, " increment .....................10    0.100\n")) << "the increment menu again";
  EXPECT_EQ(ptblock.np, 11);
  EXPECT_EQ(ptblock.ptd, 0.1f);
}

TEST_F(Curves, InitialisationAndStatusListing) {
  // Mode 5 initialises and prints the heads of scall and then scptnp, and nothing else; mode 6
  // below prints the three-section status listing.
  scall(5);
  std::vector<std::string> init = head("scall");
  init.push_back(" INITIALIZING CURVES PARAMETERS");
  for (const auto& l : head("scptnp")) init.push_back(l);
  init.push_back(" INITIALIZING NUMBER OF POINTS TO:      11");
  EXPECT_EQ(split_lines(con.out()), init);
  // All four fixed-parameter slots are reset to name "param", type 1 and value 0.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(pfixblock.pfixname(i), "param");
    EXPECT_EQ(pfixblock.ipfixtype(i), 1);
    EXPECT_EQ(pfixblock.pfix(i), 0.0f);
  }
  con.clear();
  scall(6);
  std::vector<std::string> listing = head("scall");
  const std::vector<std::string> body = {
      " " + kDash43,
      "                  CURVES",
      "          1 - FIXED PARAMETERS",
      " max nb of fixed params    :      4",
      " current nb of fixed params:      0",
      " current fixed parameters:",
      " name       value     type   index",
      " " + kDash43,
      "          2 - LEVEL PARAMETERS",
      " level name ...............: level",
      " level initial value ......:    0.000",
      " level final   value ......:    1.000",
      " level increment ..........:    0.100",
      " single level value .......:    0.000",
      " nb of level curves .......:     11",
      " " + kDash43,
      "          3 - RUNNING POINT PARAMETERS",
      " max nb of points .........:   1000",
      " nb of points to draw .....:     11",
      " nb of segments to draw ...:    0.000",
      " initial value ............:    0.000",
      " final   value ............:    1.000",
      " increment ................:    0.100",
      " name .....................: Point",
      " " + kAt50,
  };
  listing.insert(listing.end(), body.begin(), body.end());
  EXPECT_EQ(split_lines(con.out()), listing);
}

TEST_F(Curves, FixedParameters) {
  // too many parameters: cinvin's block, answered "n" and its pause
  con.set_keyboard("n\n\n");
  // Seven is above the maximum of four, so the count is cut to 4, both in the argument and in the
  // block.
  int nb = 7;
  scparfixnb(nb, 1);
  EXPECT_EQ(nb, 4);
  EXPECT_EQ(pfixblock.nparfix, 4);
  EXPECT_TRUE(has(con.out(), "   ===> reset nparfixa =      4\n"));

  // an integer parameter derives its real and its text
  con.clear();
  std::string name = "count", cval;
  // Type 2 is an integer parameter: its real value is derived as 42.0, and its text is
  // left-justified and padded to 12 characters.
  int type = 2, ival = 42, ifix = 2;
  float rval = 0.0f;
  scparfix1(name, type, rval, ival, cval, ifix, 1);
  EXPECT_EQ(pfixblock.pfix(2), 42.0f);
  EXPECT_EQ(pfixblock.ipfix(2), 42);
  EXPECT_EQ(pfixblock.pfixvalue(2), "42          ");
  EXPECT_EQ(con.out(), "");

  // the editor: a real renamed shows its new info; 40 on a real refuses
  pfixblock.pfixname(1) = "x    ";
  pfixblock.ipfixtype(1) = 1;
  pfixblock.pfix(1) = 2.5f;
  // 10 renames the parameter, which is stored cut to five characters ("lengt"). 40, an integer
  // edit, is refused on a real parameter; the empty line answers the pause and 99 leaves the
  // editor.
  con.set_keyboard("10\nlength\n40\n\n99\n");
  ifix = 1;
  scparfix1(name, type, rval, ival, cval, ifix, 2);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " real      value ...............30    2.500\n"));
  // The integer shown for the real 2.5 is 2, which also stays stored in ipfix.
  EXPECT_TRUE(has(out, " integer   value .................      2\n")) << "truncated toward zero";
  const auto info_x = out.find(" info: x = ");
  const auto info_len = out.find(" info: length = ");
  ASSERT_NE(info_x, std::string::npos);
  ASSERT_NE(info_len, std::string::npos);
  EXPECT_LT(info_x, info_len);
  EXPECT_TRUE(has(out, " Wrong type of parameter\n =====> NO ACTION\n"));
  EXPECT_EQ(pfixblock.pfixname(1), "lengt");
  EXPECT_EQ(pfixblock.pfix(1), 2.5f);
  EXPECT_EQ(pfixblock.ipfix(1), 2);

  // no parameter in use: nothing changes
  pfixblock.nparfix = 0;
  con.clear();
  con.set_keyboard("\n");
  ifix = 1;
  name = "other";
  scparfix1(name, type, rval, ival, cval, ifix, 1);
  EXPECT_EQ(pfixblock.pfixname(1), "lengt");
  EXPECT_TRUE(has(con.out(), " need to set nparfix > 1 first\n =====> NO ACTION\n"));
}

TEST_F(Curves, Levels) {
  struct Case {
    float levi, levf, levd;
    int nlev, itype;
    int want_nlev, want_type;
    float want_levd;
    std::vector<std::string> said;
    const char* why;
  };
  // Levels follow the same loop arithmetic as the running point: 0 to 1 by 0.3 gives 4 levels,
  // with type 2 recomputing 1/3 and type 3 keeping 0.3. A zero increment falls back to one level
  // of type 1, and unknown type 9 becomes type 2. Type 4 resets to a single level, and a count of
  // 1e30 saturates at INT_MAX instead of being capped.
  const Case cases[] = {
      {0.0f, 1.0f, 0.3f, 0, 2, 4, 2, 0.333333343f,
       {" ==> large remainder", " ==> RECOMPUTED:", "  increment =    0.333"}, "type 2 recomputes"},
      {0.0f, 1.0f, 0.3f, 0, 3, 4, 3, 0.3f, {" ==> final level not reached"}, "type 3 keeps"},
      {0.0f, 1.0f, 0.7f, 1, 1, 1, 1, 1.0f, {}, "one level: increment 1"},
      {0.0f, 1.0f, 0.0f, 5, 2, 1, 1, 1.0f,
       {" ==> INCONSISTENT LOOP", " ==> SETTING SINGLE LEVEL", "  Nb of levels        =    1"},
       "zero increment: a single level"},
      {0.0f, 1.0f, 0.25f, 0, 9, 5, 2, 0.25f, {" ==> Unknown", " ==> RESETTING TYPE TO USE INCREMENT"},
       "unknown type: from the increment"},
      {2.0f, 3.0f, 0.5f, 6, 4, 1, 4, 0.5f, {" Single level:", " ==> RESETTING:"}, "single level"},
      {0.0f, 1.0f, 1e-30f, 0, 3, INT_MAX, 3, 1e-30f, {" ==> final level not reached"},
       "a count beyond the integer range saturates"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    con.set_keyboard("\n\n\n");
    float levi = c.levi, levf = c.levf, levd = c.levd;
    int nlev = c.nlev, itype = c.itype;
    std::string name = "depth of level";
    sclevel2(levi, levf, levd, nlev, itype, name, 1);
    EXPECT_EQ(nlev, c.want_nlev);
    EXPECT_EQ(itype, c.want_type);
    EXPECT_EQ(levd, c.want_levd);
    EXPECT_EQ(plevblock.nlev, c.want_nlev);
    // The long name is stored as its first word, "depth".
    EXPECT_EQ(plevblock.levnam, "depth");
    for (const auto& l : c.said) EXPECT_TRUE(has(con.out(), l + "\n")) << l << "\n" << con.out();
  }
}

}  // namespace
}  // namespace qor
