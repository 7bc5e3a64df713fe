// The field-note converters addh2ad, arrhft2r, adaft2r and dap2r: the worked
// examples of their description (expected values read off the convention
// by hand, or from independent double-precision formulas written here), the
// blocks each repair gives, and one correction table as an exact transcript.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "faults/notebook.hpp"
#include "math/math.hpp"
#include "notebook_test_support.hpp"

namespace qor {
namespace {

using test::drad;
using test::ddeg;
using test::errors;
using test::has_line;
using test::lines;
using test::NotebookTest;
using test::warnings;

using NotebookConverters = NotebookTest;

// ------------------------------------------------------------------ addh2ad

TEST_F(NotebookConverters, Addh2adTurnsTheStrikeByTheDipQuadrant) {
  // Each case gives the strike, dip and dip-quadrant text passed in, then the strike, dip and flag
  // expected back and how many warning and error blocks the console must show; why labels the
  // failure trace.
  struct Case {
    float strike, dip;
    const char* dd;
    float want_strike, want_dip;
    int want_flag, want_warnings, want_errors;
    const char* why;
  };
  // A plane that dips toward the side strike + 90 points to keeps its strike, and otherwise the
  // strike is turned by 180. For example, strike 30 has strike + 90 = 120, which points
  // south-east, so N disagrees and the strike becomes 210. Every case with flag 1 expects two
  // error blocks, the message and the correction table transcribed in CorrectionTableTranscript.
  const Case cases[] = {
      {30, 40, "N", 210, 40, 0, 0, 0, "dips north-west: the other end of the strike line"},
      {30, 40, "S", 30, 40, 0, 0, 0, "dips south-east: kept"},
      {30, 40, "E", 30, 40, 0, 0, 0, "dips east: kept"},
      {210, 40, "E", 30, 40, 0, 0, 0, "south-west end, dips east"},
      {330, 50, "W", 150, 50, 0, 0, 0, "north-west end, dips west"},
      {-30, 50, "W", 150, 50, 0, 1, 0, "negative strike: reduced to 330 (warning), then turned"},
      {360, 30, "E", 0, 30, 0, 1, 0, "360 is reduced to 0"},
      {360, 30, "W", 180, 30, 0, 1, 0, "360 reduced to 0, then turned by W"},
      {90, 60, "E", 90, 60, 1, 0, 2, "E contradicts strike 90: reset to S, strike kept"},
      {0, 60, "N", 0, 60, 1, 0, 2, "N contradicts strike 0: reset to E"},
      {180, 60, "S", 180, 60, 1, 0, 2, "S contradicts strike 180: reset to W"},
      {270, 60, "E", 270, 60, 1, 0, 2, "E contradicts strike 270: reset to N"},
      {90, 60, "N", 270, 60, 0, 0, 0, "cardinal strike turned by its own letter"},
      {270, 60, "S", 90, 60, 0, 0, 0, "cardinal strike 270 turned by S"},
      {100, 60, "S", 100, 60, 0, 0, 0, "second quadrant kept by S"},
      {100, 60, "E", 280, 60, 0, 0, 0, "second quadrant turned by E"},
      {200, 60, "W", 200, 60, 0, 0, 0, "third quadrant kept by W"},
      {200, 60, "S", 20, 60, 0, 0, 0, "third quadrant turned by S"},
      {300, 60, "E", 300, 60, 0, 0, 0, "fourth quadrant kept by E"},
      {300, 60, "S", 120, 60, 0, 0, 0, "fourth quadrant turned by S"},
      {30, -5, "E", 30, 90, 1, 0, 2, "negative dip: 90"},
      {30, 95, "E", 30, 90, 1, 0, 2, "dip beyond 90: 90"},
      {0, 90, "x", 0, 90, 0, 1, 0, "unknown letter on a vertical plane: warning, E"},
      {0, 45, "x", 0, 45, 1, 0, 2, "unknown letter on another dip: error, then the table"},
      {30, 45, "n", 30, 45, 1, 0, 2, "lower case is unknown: the letter of strike + 90 keeps the strike"},
      {250, 45, "", 250, 45, 1, 0, 2, "empty text is a blank letter"},
      {90, 90, "SOUTH", 90, 90, 0, 0, 0, "only the first character counts"},
      {45, 30, "E", 45, 30, 0, 0, 0, "45 is below 90: E keeps"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The console is cleared for each case so that the warning and error counts cover only this
    // call's blocks.
    con.clear();
    // The outputs are preset to values no case expects (-1), so a routine that leaves one
    // untouched fails the checks below.
    float strike = -1.0f;
    float dip = -1.0f;
    int flag = -1;
    addh2ad(strike, dip, flag, c.strike, c.dip, c.dd);
    // Exact equality holds because every expected strike and dip is a whole number of degrees, and
    // turning by 180 or reducing into [0,360) keeps whole floats exact.
    EXPECT_EQ(strike, c.want_strike);
    EXPECT_EQ(dip, c.want_dip);
    EXPECT_EQ(flag, c.want_flag);
    EXPECT_EQ(warnings(con.out()), c.want_warnings);
    EXPECT_EQ(errors(con.out()), c.want_errors) << con.out();
  }
}

// Message lines are matched whole, including their leading blanks and the fixed-width number
// fields.
TEST_F(NotebookConverters, Addh2adMessages) {
  float s, d;
  int f;
  addh2ad(s, d, f, 0.0f, 90.0f, "x");
  EXPECT_TRUE(has_line(con.out(), "  ==> dip quadrant reset to: E")) << "the warning's line has a second blank";
  EXPECT_TRUE(has_line(con.out(), " input dip quadrant = x"));
  EXPECT_TRUE(has_line(con.out(), " strike             =     0.00"));
  con.clear();

  // Dip 45 with an unknown letter takes the error path. The echo and the table show the caller's
  // whole two-character text, while the reset letter is a single E.
  addh2ad(s, d, f, 0.0f, 45.0f, "xy");
  EXPECT_TRUE(has_line(con.out(), " ==> dip quadrant reset to: E"));
  EXPECT_TRUE(has_line(con.out(), " input dip quadrant = xy")) << "the caller's whole text is echoed";
  EXPECT_TRUE(has_line(con.out(), " | dip quadrant | xy     | E      |"));
  con.clear();

  // The out-of-range dip is echoed with two decimals in the message but with one decimal in the
  // table cell.
  addh2ad(s, d, f, 30.0f, -5.0f, "E");
  EXPECT_TRUE(has_line(con.out(), " input dip =    -5.00"));
  EXPECT_TRUE(has_line(con.out(), " | dip          |   -5.0 |   90.0 |"));
  con.clear();

  // The whole warning transcript is compared exactly: a slash frame, the message with its input
  // and reset values, then the pause prompt. Any change of spacing or line order fails this test.
  addh2ad(s, d, f, -30.0f, 50.0f, "W");
  EXPECT_EQ(con.out(), lines({" " + std::string(50, '/'), " ///          subroutine   addh2ad              ///",
                              test::kWarningLine, " " + std::string(50, '/'), " input strike out of [0,360[",
                              " input strike =   -30.00", " ==> strike reset to :   330.00",
                              " ===> HIT RETURN TO CONTINUE", " " + std::string(50, '/')}));
}

// The exact transcript of an inconsistent letter and its correction table.
TEST_F(NotebookConverters, CorrectionTableTranscript) {
  float strike, dip;
  int flag;
  // Strike 90 with E contradicts the strike, because strike + 90 = 180 points south; the routine
  // resets the letter to S and keeps the strike and dip.
  addh2ad(strike, dip, flag, 90.0f, 60.0f, "E");
  const std::string star(50, '*');
  // This is the blank frame row: 3 stars, 44 blanks and 3 stars make 50 columns, the same width as
  // the star rules.
  const std::string blank = " ***" + std::string(44, ' ') + "***";
  // The framed header heads both the inconsistency message and the correction table, so it is
  // appended twice.
  const std::vector<std::string> head = {" " + star,
                                         " " + star,
                                         blank,
                                         " ***          subroutine   addh2ad              ***",
                                         blank,
                                         test::kErrorLine,
                                         blank,
                                         " " + star,
                                         " " + star};
  std::string want;
  for (const auto& l : head) want += l + "\n";
  want += lines({" inconsistent strike & dip quadrant", " strike       =    90.00", " dip quadrant = E",
                 " ==> dip quadrant reset to: S", " ===> HIT RETURN TO CONTINUE", " " + star});
  for (const auto& l : head) want += l + "\n";
  // In the second block only the dip-quadrant row changes, from E to S, while the strike and dip
  // columns repeat the input.
  want += lines({" INCONSISTENT STRIKE & DIP DATA !", " INPUT FILE REQUIRES CORRECTION",
                 " Continuing with altered data:", " ----------------------------------",
                 " | DATA         | INPUT  | NEW    |", " | strike       |   90.0 |   90.0 |",
                 " | dip          |   60.0 |   60.0 |", " | dip quadrant | E      | S      |",
                 " ----------------------------------", " ===> HIT RETURN TO CONTINUE", " " + star});
  EXPECT_EQ(con.out(), want);
  EXPECT_EQ(strike, 90.0f);
  // Flag 1 marks the datum as altered even though its strike and dip came back unchanged.
  EXPECT_EQ(flag, 1);
}

// ------------------------------------------------------------------ arrhft2r

TEST_F(NotebookConverters, Arrhft2rRakeFromPitchQuadrantAndType) {
  // Each case gives the strike, the pitch, the letter naming the end of the strike line the pitch
  // is counted from, and the fault-type letter, then the rake expected back in degrees.
  struct Case {
    float strike, pitch;
    const char *qd, *typ;
    float want;
    int want_flag, want_warnings, want_errors;
    const char* why;
  };
  const Case cases[] = {
      {30, 40, "N", "N", -40, 0, 0, 0, "own end, normal"},
      {30, 40, "N", "I", 140, 0, 0, 0, "own end, reverse"},
      {30, 40, "S", "N", -140, 0, 0, 0, "opposite end, normal"},
      {30, 40, "S", "I", 40, 0, 0, 0, "opposite end, reverse"},
      {30, 40, "E", "D", 140, 0, 0, 0, "E names the north-east end, dextral"},
      {30, 40, "W", "D", -140, 0, 0, 0, "W names the south-west end, dextral"},
      {30, 40, "N", "S", -40, 0, 0, 0, "own end, sinistral"},
      {30, 40, "S", "S", 40, 0, 0, 0, "opposite end, sinistral"},
      {0, 0, "S", "S", 0, 0, 0, 0, "pitch 0 from the opposite end, sinistral"},
      {0, 0, "S", "D", 180, 0, 0, 0, "pitch 0 from the opposite end, dextral"},
      {0, 0, "S", "N", 0, 0, 0, 0, "pitch 0 from the opposite end, normal: 0"},
      {0, 0, "S", "I", 180, 0, 0, 0, "pitch 0 from the opposite end, reverse: 180"},
      {0, 0, "N", "D", 180, 0, 0, 0, "pitch 0 from the own end, dextral"},
      {0, 30, "E", "N", -150, 1, 0, 2, "E contradicts strike 0: reset to S, counted from the south end"},
      {90, 30, "N", "S", 30, 1, 0, 2, "N contradicts strike 90: reset to W"},
      {180, 30, "E", "S", 30, 1, 0, 2, "E contradicts strike 180: reset to N"},
      {270, 30, "S", "S", 30, 1, 0, 2, "S contradicts strike 270: reset to E"},
      {90, 30, "E", "S", -30, 0, 0, 0, "strike 90, own end E"},
      {270, 30, "W", "I", 150, 0, 0, 0, "strike 270, own end W"},
      {100, 30, "S", "N", -30, 0, 0, 0, "second quadrant, own end by S"},
      {100, 30, "N", "N", -150, 0, 0, 0, "second quadrant, opposite end by N"},
      {200, 30, "W", "I", 150, 0, 0, 0, "third quadrant, own end by W"},
      {200, 30, "E", "I", 30, 0, 0, 0, "third quadrant, opposite end by E"},
      {300, 30, "N", "D", 150, 0, 0, 0, "fourth quadrant, own end by N"},
      {300, 30, "S", "D", -150, 0, 0, 0, "fourth quadrant, opposite end by S"},
      {30, 90, "?", "N", -90, 0, 1, 0, "unknown quadrant at pitch 90: warning only"},
      {30, 90, "?", "I", 90, 0, 1, 0, "unknown quadrant at pitch 90, reverse"},
      {30, 40, "?", "N", -90, 1, 0, 2, "unknown quadrant at another pitch: pitch 90"},
      {30, 95, "N", "N", 0, 1, 0, 2, "pitch beyond 90: 0"},
      {30, -1, "N", "I", 180, 1, 0, 2, "negative pitch: 0"},
      {30, 95, "N", "x", 0, 1, 0, 3, "pitch 0 after the reset, unknown type: S"},
      {30, 40, "N", "x", 140, 1, 0, 2, "unknown type, pitch not 0: I"},
      {30, 40, "N", "n", 140, 1, 0, 2, "lower-case type is unknown"},
      {30, 90, "N", "N", -90, 0, 0, 0, "pitch exactly 90 passes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    // -999 is not an expected rake, so a rake left unset cannot pass by chance.
    float rake = -999.0f;
    int flag = -1;
    arrhft2r(rake, flag, c.strike, c.pitch, c.qd, c.typ);
    // Exact equality holds because the pitches are whole degrees and the expected rakes are sums
    // of whole degrees.
    EXPECT_EQ(rake, c.want);
    EXPECT_EQ(flag, c.want_flag);
    EXPECT_EQ(warnings(con.out()), c.want_warnings);
    // The case with a pitch beyond 90 and an unknown type expects three error blocks: the pitch
    // reset, the type reset and the table.
    EXPECT_EQ(errors(con.out()), c.want_errors) << con.out();
  }
}

TEST_F(NotebookConverters, Arrhft2rMessages) {
  float rake;
  int flag;
  // Strike 0 with E is contradictory and E is reset to S. A pitch of 30 counted from the south end
  // of a normal fault then gives -150, as the table row below shows.
  arrhft2r(rake, flag, 0.0f, 30.0f, "E", "N");
  EXPECT_TRUE(has_line(con.out(), " strike           =     0.00"));
  EXPECT_TRUE(has_line(con.out(), " input rake hemis = E"));
  EXPECT_TRUE(has_line(con.out(), " ==> rake hemis reset to: S"));
  EXPECT_TRUE(has_line(con.out(), " CASE 1: SLIP GIVEN BY RAKE"));
  EXPECT_TRUE(has_line(con.out(), " | rake         |   30.0 | -150.0 |"));
  // The label "rake quadrant" is one character longer than the other labels, and the test expects
  // it printed whole rather than cut to the column.
  EXPECT_TRUE(has_line(con.out(), " | rake quadrant | E      | S      |")) << "a long label is printed whole";
  EXPECT_TRUE(has_line(con.out(), " | fault type   | N      | N      |"));
  con.clear();
  // An unknown quadrant at pitch 40 resets both the quadrant (to N) and the pitch (to 90).
  arrhft2r(rake, flag, 30.0f, 40.0f, "?", "N");
  EXPECT_TRUE(has_line(con.out(), " ==> rake hemis reset to: N"));
  EXPECT_TRUE(has_line(con.out(), " ==> rake reset to :    90.00"));
  con.clear();
  // A pitch of 95 is reported as out of range and reset to 0.
  arrhft2r(rake, flag, 30.0f, 95.0f, "N", "N");
  EXPECT_TRUE(has_line(con.out(), " input rake out of [0,90["));
  EXPECT_TRUE(has_line(con.out(), " ==> input rake reset to:     0.00"));
}

// ------------------------------------------------------------------ adaft2r

// The angle from the strike to the down-dip end of the slip line whose
// horizontal projection lies d clockwise from the strike: tan d =
// tan(angle) cos(dip), written independently of the routine's formula.
double pitch_from_azimuth(double d, double dip) {
  // atan2 keeps the quadrant, so an azimuth between 90 and 180 gives an angle beyond 90. For
  // example, d = 45 on dip 45 gives atan2(0.707, 0.5) = 54.74.
  return ddeg(std::atan2(std::sin(drad(d)), std::cos(drad(d)) * std::cos(drad(dip))));
}

TEST_F(NotebookConverters, Adaft2rRakeFromSlipAzimuth) {
  // Because cos 135 = -cos 45, r135 is 180 - r45 = 125.26.
  const float r45 = static_cast<float>(pitch_from_azimuth(45.0, 45.0));    // 54.74
  const float r135 = static_cast<float>(pitch_from_azimuth(135.0, 45.0));  // 125.26
  struct Case {
    float strike, dip, azimuth;
    const char* typ;
    float want, want_dip;
    int want_flag, want_warnings, want_errors;
    const char* why;
  };
  const Case cases[] = {
      {0, 45, 90, "N", -90, 45, 0, 0, 0, "down the dip, normal"},
      {0, 45, 90, "I", 90, 45, 0, 0, 0, "down the dip, reverse"},
      {0, 45, 270, "N", -90, 45, 0, 0, 0, "the other end of the same line"},
      {0, 45, 270, "I", 90, 45, 0, 0, 0, "the other end, reverse"},
      {0, 45, 0, "S", 0, 45, 0, 0, 0, "along the strike, sinistral"},
      {0, 45, 0, "D", 180, 45, 0, 0, 0, "along the strike, dextral"},
      {0, 45, 180, "S", 0, 45, 0, 0, 0, "along the strike's other end, sinistral"},
      {0, 45, 0, "N", 0, 45, 1, 0, 2, "along the strike, type N: reset to S"},
      {0, 45, 90, "S", -90, 45, 1, 0, 2, "down the dip, type S: reset to N"},
      {0, 45, 45, "N", -r45, 45, 0, 0, 0, "oblique (-54.7), normal"},
      {0, 45, 45, "I", 180 - r45, 45, 0, 0, 0, "oblique (125.3), reverse"},
      {0, 45, 45, "S", -r45, 45, 0, 0, 0, "oblique, sinistral"},
      {0, 45, 45, "D", 180 - r45, 45, 0, 0, 0, "oblique, dextral"},
      {0, 45, 135, "N", -r135, 45, 0, 0, 0, "other oblique (-125.3), normal"},
      {0, 45, 135, "S", 180 - r135, 45, 0, 0, 0, "other oblique (54.7), sinistral"},
      {0, 45, 135, "I", 180 - r135, 45, 0, 0, 0, "other oblique, reverse"},
      {0, 45, 135, "D", -r135, 45, 0, 0, 0, "other oblique, dextral"},
      {0, 45, 400, "N", -static_cast<float>(pitch_from_azimuth(40.0, 45.0)), 45, 0, 1, 0,
       "azimuth 400: warning, 40"},
      {0, 45, -45, "N", -r135, 45, 0, 1, 0, "azimuth -45: warning, 315"},
      {0, 90, 45, "N", -static_cast<float>(pitch_from_azimuth(45.0, 89.0)), 89, 1, 0, 2,
       "vertical plane: dip 89, error"},
      {30, 45, 30, "x", 0, 45, 1, 0, 2, "unknown type along the strike: S"},
      {30, 45, 210, "x", 0, 45, 1, 0, 2, "unknown type along the strike's other end: S"},
      {30, 45, 120, "x", 90, 45, 1, 0, 2, "unknown type down the dip: I"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    float rake = -999.0f;
    // The dip is passed in and out because a vertical plane comes back as 89.
    float dip = c.dip;
    int flag = -1;
    adaft2r(rake, dip, flag, c.strike, c.azimuth, c.typ);
    // The rake is computed in single precision and the expectation in double, hence the tolerance
    // of 2e-4 degree.
    EXPECT_NEAR(rake, c.want, 2e-4f);
    // The dip is compared exactly because it is either unchanged or set to 89.
    EXPECT_EQ(dip, c.want_dip);
    EXPECT_EQ(flag, c.want_flag);
    EXPECT_EQ(warnings(con.out()), c.want_warnings);
    EXPECT_EQ(errors(con.out()), c.want_errors) << con.out();
  }
}

TEST_F(NotebookConverters, Adaft2rMessagesAndTable) {
  float rake;
  float dip = 90.0f;
  int flag;
  // Azimuth 90 on strike 0 points straight down the dip, so the unknown type is reset to I. The
  // vertical dip is reset to 89, with the note that such data must be entered as a rake.
  adaft2r(rake, dip, flag, 0.0f, 90.0f, "x");
  EXPECT_TRUE(has_line(con.out(), " input fault type = x"));
  EXPECT_TRUE(has_line(con.out(), " ==> fault type reset to: I"));
  EXPECT_TRUE(has_line(con.out(), " fault plane dip =    90.00"));
  EXPECT_TRUE(has_line(con.out(), " ==> THIS DATA NEED BE ENTERED AS RAKE"));
  EXPECT_TRUE(has_line(con.out(), " ==> dip reset to:    89.00"));
  EXPECT_TRUE(has_line(con.out(), " CASE 2: SLIP GIVEN BY AZIMUTH"));
  EXPECT_TRUE(has_line(con.out(), " | rake         |   90.0 |   90.0 |"));
  EXPECT_TRUE(has_line(con.out(), " | slip azimuth |   90.0 |   90.0 |"));
  EXPECT_TRUE(has_line(con.out(), " | dip          |   90.0 |   89.0 |"));
  EXPECT_TRUE(has_line(con.out(), " | fault type   | x      | I      |"));
  con.clear();
  dip = 45.0f;
  // Azimuth 370 reduces to 10, which equals the strike. The slip is therefore along the strike,
  // and type N is rejected with the message that only S or D fit.
  adaft2r(rake, dip, flag, 10.0f, 370.0f, "N");
  EXPECT_TRUE(has_line(con.out(), " input slip azimuth out of [0,360[:"));
  EXPECT_TRUE(has_line(con.out(), " input slip azimuth =   370.00"));
  EXPECT_TRUE(has_line(con.out(), " fault strike =    10.00"));
  EXPECT_TRUE(has_line(con.out(), " fault type = N"));
  EXPECT_TRUE(has_line(con.out(), " strike slip movement"));
  EXPECT_TRUE(has_line(con.out(), " fault type must be either S or D"));
  EXPECT_TRUE(has_line(con.out(), " | slip azimuth |  370.0 |   10.0 |"));
}

// ------------------------------------------------------------------ dap2r

// The rake on a steep plane from the plunge alone: asin(sin p / sin dip).
double plunge_pitch(double p, double dip) { return ddeg(std::asin(std::sin(drad(p)) / std::sin(drad(dip)))); }

TEST_F(NotebookConverters, Dap2rWorkedExamples) {
  const double a = plunge_pitch(30.0, 80.0);  // 30.53
  struct Case {
    double dip, t, p;  // degrees
    double want;       // degrees
    double want_t;     // trend minus strike on return, degrees
    int want_flag, want_warnings, want_errors;
    const char* why;
  };
  // Dips 30 and 60 take the trend branch, which ignores the plunge; dips 70 and 80 use the plunge.
  // For example, on dip 80 a plunge of 30 gives the pitch a = asin(0.5 / 0.985), about 30.5. Rakes
  // are negative down the dip and positive up it. A plunge steeper than the dip, or an upward
  // plunge on the dip side, counts as one error and sets the flag.
  const Case cases[] = {
      {30, 90, 10, -90, 90, 0, 0, 0, "gentle plane: down the dip, whatever the plunge"},
      {30, -90, -20, 90, -90, 0, 0, 0, "gentle plane: up the dip"},
      {30, 0, 5, 0, 0, 0, 0, 0, "gentle plane: along the strike"},
      {30, 180, 0, -180, 180, 0, 0, 0, "gentle plane: against the strike"},
      {30, 45, 0, -ddeg(std::acos(std::cos(drad(45.0)) * std::cos(drad(30.0)) /
                                  std::sqrt(1 - std::pow(std::sin(drad(30.0)) * std::cos(drad(45.0)), 2)))),
       45, 0, 0, 0, "gentle plane, oblique trend"},
      {60, 90, 0, -90, 90, 0, 0, 0, "60 degrees takes the trend branch (the plunge 0 is not looked at)"},
      {80, 45, 30, -a, 45, 0, 0, 0, "steep plane, plunge down, trend on the strike side"},
      {80, 135, 30, -180 + a, 135, 0, 0, 0, "steep plane, plunge down, trend against the strike"},
      {80, -45, -30, a, -45, 0, 0, 0, "steep plane, plunge up, trend on the up-dip side"},
      {80, -135, -30, 180 - a, -135, 0, 0, 0, "steep plane, plunge up, against the strike"},
      {80, 405, 30, -a, 45, 0, 0, 0, "trend minus strike reduced first"},
      {70, 45, 80, -90, 45, 1, 0, 1, "plunge steeper than the dip: reset to the dip"},
      {80, 45, -30, a, -45, 1, 0, 1, "upward plunge with the trend on the dip side: trend negated"},
      {80, 0, -30, a, 0, 1, 0, 1, "upward along the strike: one block, rule b's rake"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    float rake = -999.0f;
    // dap2r takes radians, and it takes the trend and plunge by pointer because it may change them
    // (the trend negated, the plunge reset to the dip).
    float t = static_cast<float>(drad(c.t));
    float p = static_cast<float>(drad(c.p));
    const float dip = rad(static_cast<float>(c.dip));
    int flag = -1;
    // One datum is converted, and the flag comes back by reference.
    dap2r(&rake, &t, &p, &dip, 1, flag);
    // The rake is converted back to degrees; 2e-3 degree allows for single-precision trigonometry.
    EXPECT_NEAR(ddeg(rake), c.want, 2e-3);
    EXPECT_NEAR(ddeg(t), c.want_t, 2e-3);
    EXPECT_EQ(flag, c.want_flag);
    EXPECT_EQ(warnings(con.out()), c.want_warnings);
    EXPECT_EQ(errors(con.out()), c.want_errors) << con.out();
    // A ratio of sines above 1 would make asin return NaN, so a finite rake shows that the
    // steep-plunge repair came first.
    EXPECT_TRUE(std::isfinite(rake));
  }
}

TEST_F(NotebookConverters, Dap2rRepairsAndTheirLines) {
  // Plunge just steeper than the dip, by less than the rounding allowance.
  float dip = rad(70.0f);
  // 1e-5 rad is well under a thousandth of a degree. Unlike the 10-degree excess in the worked
  // cases, it gives only a warning and leaves the flag at 0.
  float p = dip + 1e-5f;
  float t = rad(45.0f);
  float rake = 0.0f;
  int flag = -1;
  dap2r(&rake, &t, &p, &dip, 1, flag);
  EXPECT_EQ(warnings(con.out()), 1);
  EXPECT_EQ(errors(con.out()), 0);
  EXPECT_EQ(flag, 0);
  // Exact equality shows the plunge is set to the dip itself.
  EXPECT_EQ(p, dip);
  EXPECT_TRUE(has_line(con.out(), " PLUNGE STEEPER THAN DIP:"));
  EXPECT_TRUE(has_line(con.out(), " index        =     1"));
  EXPECT_TRUE(has_line(con.out(), " dip          =     70.000"));
  EXPECT_TRUE(has_line(con.out(), " ===> RESETTING PLUNGE:"));
  EXPECT_TRUE(has_line(con.out(), " plunge =     70.000"));

  // A horizontal dextral slip noted with an upward plunge of almost 0.
  con.clear();
  dip = rad(80.0f);
  // A tiny upward plunge with the trend against the strike is taken as horizontal dextral slip:
  // the rake comes back exactly pi, with one warning.
  p = -1e-5f;
  t = anglerad.pi;
  dap2r(&rake, &t, &p, &dip, 1, flag);
  EXPECT_EQ(rake, anglerad.pi);
  EXPECT_EQ(t, anglerad.pi);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(warnings(con.out()), 1);
  EXPECT_TRUE(has_line(con.out(), " CORRECTING DEXTRAL SLIP:"));
  EXPECT_TRUE(has_line(con.out(), "    HAVE OPPOSITE SIGNS"));
  EXPECT_TRUE(has_line(con.out(), " Rake         =    180.000"));

  // Several data: the flag of one conflict stays set for the call, and every
  // datum after it is converted.
  con.clear();
  // On dip 80, the first datum climbs along the strike (the conflict of the last worked case) and
  // the other two are consistent. The third has a plunge equal to the dip, so plunge_pitch(80, 80)
  // = 90 and its rake is 180 - 90 = 90.
  float rakes[3] = {0, 0, 0};
  float ts[3] = {rad(0.0f), rad(45.0f), rad(-90.0f)};
  float ps[3] = {rad(-30.0f), rad(30.0f), rad(-80.0f)};
  const float dips[3] = {rad(80.0f), rad(80.0f), rad(80.0f)};
  dap2r(rakes, ts, ps, dips, 3, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(errors(con.out()), 1);
  EXPECT_TRUE(has_line(con.out(), " CONFLICTING SLIP SENSE:"));
  EXPECT_NEAR(ddeg(rakes[0]), plunge_pitch(30.0, 80.0), 2e-3);
  EXPECT_NEAR(ddeg(rakes[1]), -plunge_pitch(30.0, 80.0), 2e-3);
  EXPECT_NEAR(ddeg(rakes[2]), 180.0 - plunge_pitch(80.0, 80.0), 2e-3);

  // No data: nothing written, the flag cleared.
  con.clear();
  // With a count of 0, the sentinel rake 7 must stay as it is and the flag 5 must come back as 0.
  rake = 7.0f;
  flag = 5;
  dap2r(&rake, &t, &p, &dip, 0, flag);
  EXPECT_EQ(rake, 7.0f);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(con.out(), "");
}

// dap2r recovers the rake of a slip given by its trend and plunge, computed
// here in double precision from strike, dip and rake: within 0.01 degree,
// and within 0.05 degree near rakes 0 and 180 on the planes of 60 degrees or
// less, where the arc cosine of a value near 1 loses single-precision digits.
TEST_F(NotebookConverters, Dap2rRecoversTheRakeOfASlipVector) {
  constexpr double kTol = 0.01;
  constexpr double kTolNearStrike = 0.05;
  double worst = 0.0;
  for (int idip = 1; idip <= 89; idip += 1) {
    // Every 0.1 degree of rake from -180 to 180 on each whole dip from 1 to 89 gives 89 × 3601 =
    // 320,489 calls.
    for (int irake = -1800; irake <= 1800; ++irake) {
      const double dip = idip;
      const double rk = irake / 10.0;
      // The strike is fixed at 37; dap2r receives the trend measured from the strike, as the
      // subtraction below shows.
      const double strike = 37.0;
      const test::Vec3 v = test::slip_vector(strike, dip, rk);
      float t = static_cast<float>(drad(test::trend_of(v) - strike));
      float p = static_cast<float>(drad(test::plunge_of(v)));
      const float fdip = static_cast<float>(drad(dip));
      float rake = 0.0f;
      int flag = -1;
      con.clear();
      dap2r(&rake, &t, &p, &fdip, 1, flag);
      const double err = std::fabs(test::angle_diff(ddeg(rake), rk));
      // For example, rk = 179.9 gives rest = 89.9, which is 0.1 degree from 180 and so inside the
      // 0.2 band.
      const double rest = std::fabs(std::fabs(rk) - 90.0);  // distance from 0 or 180 is 90 - rest
      const bool near_strike = dip <= 60.0 && 90.0 - rest <= 0.2;
      ASSERT_LE(err, near_strike ? kTolNearStrike : kTol) << "dip " << dip << " rake " << rk;
      // No slip vector built from a real strike, dip and rake may be reported as conflicting.
      ASSERT_EQ(errors(con.out()), 0) << "dip " << dip << " rake " << rk;
      // The worst error leaves out the looser band, so the recorded property measures the
      // 0.01-degree bound.
      if (!near_strike) worst = std::max(worst, err);
    }
  }
  RecordProperty("worst_error_deg", std::to_string(worst));
}

}  // namespace
}  // namespace qor
