// The eleven attribute setters: range checks per mode, the value stored and
// returned, the device hand-over, refused modes, menus and initialisation
// lines.  Expected values are those of the setters' rules (bounds, defaults,
// mod(c, ncolor + 1)), worked out by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "psfile_support.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::PsCapture;
using test::TestConsole;

// A setter seen through one number: reals and integers alike.
struct Setter {
  const char* name;
  std::function<void(double&, int)> call;
  std::function<double()> field;
};

Setter real_setter(const char* name, void (*f)(float&, int), float Plt2blk::*field) {
  return {name,
          [f](double& v, int mode) {
            float x = static_cast<float>(v);
            f(x, mode);
            v = x;
          },
          [field] { return static_cast<double>(plt2blk.*field); }};
}
Setter int_setter(const char* name, void (*f)(int&, int), int Plt2blk::*field) {
  return {name,
          [f](double& v, int mode) {
            int k = static_cast<int>(v);
            f(k, mode);
            v = k;
          },
          [field] { return static_cast<double>(plt2blk.*field); }};
}

const Setter kLineWidth = real_setter("slinewidth", slinewidth, &Plt2blk::linethick);
const Setter kTextSize = real_setter("stextsize", stextsize, &Plt2blk::textheight);
const Setter kTextAngle = real_setter("stextangle", stextangle, &Plt2blk::textangle);
const Setter kSymbolSize = real_setter("ssymbolsize", ssymbolsize, &Plt2blk::symbsize);
const Setter kFillStyle = int_setter("sfillstyle", sfillstyle, &Plt2blk::fillstyle);
const Setter kLineColour = int_setter("slinecolor", slinecolor, &Plt2blk::linecolor);
const Setter kFillColour = int_setter("sfillcolor", sfillcolor, &Plt2blk::fillcolor);
const Setter kTextColour = int_setter("stextcolor", stextcolor, &Plt2blk::textcolor);
const Setter kAlign = int_setter("stextalign", stextalign, &Plt2blk::justif);
const Setter kFont = int_setter("stextfont", stextfont, &Plt2blk::ifont);

struct Case {
  const Setter& s;
  int ncolor;
  double in;
  int mode;
  double stored;    // the field afterwards
  double returned;  // the argument afterwards
  const char* warning;  // a line of the warning block, or "" for none
};

TEST(Setters, RangeChecksStoreAndReturnTheReplacedValue) {
  const double kept = -777;  // a field value no case stores
  const Case cases[] = {
      {kLineWidth, 12, 0.01, 1, 0.02, 0.02, "LINE THICKNESS OUT OF RANGE:"},
      {kLineWidth, 12, 0.011, 1, 0.011, 0.011, ""},
      {kLineWidth, 12, 2000, 1, 0.02, 0.02, "==> RESET line thickness =    0.020"},
      {kLineWidth, 12, 1000, 1, 1000, 1000, ""},
      {kLineWidth, 12, 0.001, 3, kept, kept, ""},
      {kTextSize, 12, 0.02, 1, 0.02, 0.02, "TEXT HEIGHT (cm) OUT OF RANGE:"},
      {kTextSize, 12, 0, 1, 0.02, 0.02, "==> RESET text height =    0.020"},
      {kTextSize, 12, 1500, 1, 0.5, 0.5, "==> RESET text height =    0.500"},
      {kTextSize, 12, 1000, 1, 1000, 1000, ""},
      {kFillStyle, 12, 2, 1, 0, 0, "trying to set style nb =      2"},
      {kFillStyle, 12, 3, 1, 1, 1, "===> RESET style nb =      1"},
      {kFillStyle, 12, -5, 1, 1, 1, "trying to set nb of style  =     -5"},
      {kFillStyle, 12, 0, 1, 0, 0, ""},
      {kFillColour, 12, 13, 1, 1, 1, "trying to set color nb =     13"},
      {kFillColour, 12, 20, 1, 7, 7, "===> RESET color nb    =      7"},
      {kLineColour, 12, 26, 1, 1, 1, "when max color nb      =     12"},
      {kTextColour, 12, -3, 1, 1, 1, "when min color nb      = 0"},
      {kTextColour, 12, 12, 1, 12, 12, ""},
      {kLineColour, 1, 5, 1, 1, 1, "===> RESET color nb    =      1"},
      {kLineColour, 12, 0, 1, 0, 0, ""},
      {kFillColour, 12, 20, 6, kept, 7, "===> NO ACTION"},
      {kAlign, 12, 12, 1, -1, -1, "justif must be in [-11,11]"},
      {kAlign, 12, -12, 1, -1, -1, "===> RESET justif =     -1"},
      {kAlign, 12, 4, 1, 1, 1, "===> RESET just =      1"},
      {kAlign, 12, 8, 1, 1, 1, "just =      8"},
      {kAlign, 12, 0, 1, -1, -1, "just =      0"},
      {kAlign, 12, -4, 1, -1, -1, "===> RESET just =     -1"},
      {kAlign, 12, -8, 1, -1, -1, "just =     -8"},
      {kAlign, 12, -6, 1, -6, -6, ""},
      {kFont, 12, 17, 1, kept, 17, "font number =     17"},
      {kFont, 12, 0, 6, kept, 0, "===> NO ACTION"},
      {kFont, 12, 5, 6, kept, 5, "inter =      6"},
      {kFont, 12, 16, 1, 16, 16, ""},
      {kTextAngle, 12, -1000, 1, -1000, -1000, ""},
      {kSymbolSize, 12, -0.3, 1, -0.3, -0.3, ""},
      {kSymbolSize, 12, 1, 6, kept, 1, "===> NO ACTION"},
      {kTextAngle, 12, 45, -1, kept, 45, "inter =     -1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.s.name) + " " + std::to_string(c.in) + " mode " + std::to_string(c.mode));
    TestConsole con("\n\n\n");
    test::PsCapture ps(2);  // a plot file open on a string stream
    plt2blk.ncolor = c.ncolor;
    // the field holds the marker value, so that a store shows
    double marker = kept;
    plt2blk.linethick = plt2blk.textheight = plt2blk.textangle = plt2blk.symbsize = static_cast<float>(marker);
    plt2blk.fillstyle = plt2blk.linecolor = plt2blk.fillcolor = plt2blk.textcolor = plt2blk.justif =
        plt2blk.ifont = static_cast<int>(marker);
    double v = c.in;
    c.s.call(v, c.mode);
    EXPECT_NEAR(c.s.field(), c.stored, 1e-6);
    EXPECT_NEAR(v, c.returned, 1e-6);
    const std::string out = con.out();
    if (*c.warning == '\0') {
      EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
    } else {
      EXPECT_NE(out.find("WARNING"), std::string::npos);
      EXPECT_NE(out.find(std::string(" ") + c.warning + "\n"), std::string::npos) << out;
    }
  }
}

// A fetch checks the colour too: after the number of colours falls, the
// stored index is replaced and stored back.
TEST(Setters, FetchedColourIsCheckedAgainstTheNumberOfColours) {
  TestConsole con("\n");
  test::default_attributes();
  plt2blk.ncolor = 4;
  int c = 0;
  sfillcolor(c, 3);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(plt2blk.fillcolor, 3);
  EXPECT_NE(con.out().find(" trying to set color nb =      8\n"), std::string::npos);
}

// The hand-over to the device: widths while a file is open, the text height
// in points, the stroke before a font change; with the file closed the
// height is stored with a warning and the width silently.
TEST(Setters, HandOverToTheDevice) {
  {
    TestConsole con;
    PsCapture ps(1);
    deplot(0, 0, 0);
    deplot(1, 1, 1);
    float w = 0.05f;
    slinewidth(w, 1);
    int f = 5;
    stextfont(f, 1);
    float h = 1.0f;
    stextsize(h, 1);
    EXPECT_EQ(ps.lines(), (std::vector<std::string>{"np", "0.00 0.00 M", "1.00 1.00 L", "sk", "1.42 slw"}));
    EXPECT_EQ(psparams.ipsfont, 5);
    EXPECT_FLOAT_EQ(psparams.pstextpt, 28.35f);
  }
  TestConsole con("\n\n");
  iocom.iplotopen = 0;
  float w = 0.05f;
  slinewidth(w, 1);
  EXPECT_FLOAT_EQ(plt2blk.linethick, 0.05f);
  EXPECT_EQ(con.out().find("WARNING"), std::string::npos);
  float h = 0.0f;
  stextsize(h, 3);
  EXPECT_NE(con.out().find(" Attempting to set textsize with\n a closed plot file\n"
                           " ===> Value stored but no further call to lib\n"),
            std::string::npos);
}

TEST(Setters, InitialisationLinesAndMenus) {
  TestConsole con;
  test::default_attributes();
  int j = 7;
  stextalign(j, 5);
  EXPECT_NE(con.out().find(" INITIALISING TEXT ALIGNMENT TO: -1\n =====> left-bottom trimmed\n"),
            std::string::npos);
  float w = 0;
  slinewidth(w, 5);
  EXPECT_NE(con.out().find(" INITIALISING LINE THICKNESS TO:    0.020 cm\n"), std::string::npos);
  int fc = 0;
  sfillcolor(fc, 5);
  EXPECT_NE(con.out().find(" INITIALISING FILL COLOR TO: "), std::string::npos);
  EXPECT_EQ(fc, 8);

  // mode 4 resets and proposes the default in the menu, without the
  // initialisation lines
  con.clear();
  con.set_keyboard("\n");
  j = 7;
  stextalign(j, 4);
  EXPECT_EQ(j, -1);
  EXPECT_EQ(con.out().find("INITIALISING"), std::string::npos);
  EXPECT_NE(con.out().find(" suggested new value:     -1\n"), std::string::npos);

  // the symbol size shows only its head at output level 1
  con.clear();
  con.set_keyboard("0.7\n");
  iocom.lwito(2) = 0;
  float s = 0.4f;
  ssymbolsize(s, 0);
  EXPECT_FLOAT_EQ(s, 0.7f);
  EXPECT_EQ(con.out().find("SYMBOL SIZE (cm):"), std::string::npos);
  EXPECT_NE(con.out().find("@ subroutine ssymbolsize"), std::string::npos);

  // the line style does nothing at all
  con.clear();
  int style = 3;
  slinestyle(style, 0);
  EXPECT_EQ(style, 3);
  EXPECT_EQ(con.out(), "");
}

}  // namespace
}  // namespace qor
