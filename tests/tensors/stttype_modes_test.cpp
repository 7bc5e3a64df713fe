// stttype: the column layout of every type, setting and extending a type.  The expected layouts are written out by hand from the
// table of the 13 types (variable names in order, with R/I/C and the column
// of rstt/istt/cstt).
#include <gtest/gtest.h>

#include <string>

#include "tensors/tensors.hpp"
#include "tensors_test_support.hpp"

namespace qor {
namespace {

using test::contains;
using test::count_of;

// "name:Kc" for each variable, blank-separated, names without their padding.
std::string layout_text() {
  // Each variable's entry is its name with the trailing blanks removed, a kind letter and its
  // column. The letter comes from indexing "?RIC" by ivastttype, so kind 1 gives R, 2 gives I, 3
  // gives C, and 0 gives '?'. For example, a real variable theta in column 1 of rstt gives
  // "theta:R1".
  const Sttblk1& b = sttblk1;
  std::string s;
  for (int v = 1; v <= b.nvarstt; ++v) {
    // Names are stored padded, so the blanks are stripped before the name enters the text compared
    // against the expected layouts.
    std::string name = sttblk2.varsttnam(v);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    const char kind = "?RIC"[b.ivastttype(v)];
    s += (v > 1 ? " " : "") + name + ":" + kind + std::to_string(b.jsttacol(v));
  }
  return s;
}

class SttTypeTest : public test::TensorTest {};

TEST_F(SttTypeTest, EveryTypeHasTheLayoutOfTheTable) {
  // Every Euler-angle type starts with these four real columns, and every axes type starts with
  // the seven in ap. Each case appends its own tail to one of these prefixes.
  const std::string eu = "theta:R1 phi:R2 psi:R3 r0:R4";
  const std::string ap = "az s1:R1 pl s1:R2 az s2:R3 pl s2:R4 az s3:R5 pl s3:R6 r0:R7";
  struct Case {
    int id;
    bool extend;
    std::string layout;
    int ncc, nreal;
  };
  // Each case holds a type id and whether it is reached by extension. It also holds the expected
  // layout text, the number of coordinates and the number of real variables.
  const Case cases[] = {
      {200, false,
       eu + " az s1:R5 az s2:R6 az s3:R7 pl s1:R8 pl s2:R9 pl s3:R10 ftm:R11 id #:I1 label:C1", 0, 11},
      {202, false,
       eu + " X-longitud:R5 Y-latitude:R6 az s1:R7 az s2:R8 az s3:R9 pl s1:R10 pl s2:R11 pl s3:R12 ftm:R13 "
            "id #:I1 label:C1",
       2, 13},
      {203, false,
       eu + " X-longitud:R5 Y-latitude:R6 Z-Depth:R7 az s1:R8 az s2:R9 az s3:R10 pl s1:R11 pl s2:R12 pl s3:R13 "
            "ftm:R14 id #:I1 label:C1",
       3, 14},
      {250, false, ap + " theta:R8 phi:R9 psi:R10 ftm:R11 id #:I1 label:C1", 0, 11},
      {252, false, ap + " X-long:R8 Y-lat:R9 theta:R10 phi:R11 psi:R12 ftm:R13 id #:I1 label:C1", 2, 13},
      {253, false, ap + " X-long:R8 Y-lat:R9 Z-Depth:R10 theta:R11 phi:R12 psi:R13 ftm:R14 id #:I1 label:C1", 3,
       14},
      {212, true,
       eu + " X-longitud:R5 Y-latitude:R6 az s1:R7 az s2:R8 az s3:R9 pl s1:R10 pl s2:R11 pl s3:R12 ftm:R13 "
            "id #:I1 label:C1 AzShmax:R14 iSv:I2 Vquality:I3",
       2, 14},
      {263, true,
       ap + " X-long:R8 Y-lat:R9 Z-Depth:R10 theta:R11 phi:R12 psi:R13 ftm:R14 id #:I1 label:C1 AzShmax:R15 "
            "iSv:I2 Vquality:I3",
       3, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // An extended type is built in two steps. First its basic type (id - 10) is set with mode 1,
    // then mode 11 extends it. For example, 212 is built as 202 and then extended to 212.
    int id = c.extend ? c.id - 10 : c.id;
    stttype(id, 1);
    if (c.extend) {
      id = c.id;
      stttype(id, 11);
    }
    // stttype takes id by reference and writes back the id it ended on, so a successful call
    // returns the requested id.
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), c.id);
    EXPECT_EQ(layout_text(), c.layout);
    const Sttblk1& b = sttblk1;
    EXPECT_EQ(b.nccstt, c.ncc);
    // Extension adds one real column (AzShmax) and two integer ones (iSv, Vquality). So 202's 13
    // reals become 212's 14, and the integer count goes from 1 to 3.
    EXPECT_EQ(b.nvarastt(1), c.nreal);
    EXPECT_EQ(b.nvarastt(2), c.extend ? 3 : 1);
    EXPECT_EQ(b.nvarastt(3), 1);
    EXPECT_EQ(b.laxstt, 1);
    EXPECT_EQ(b.lr0stt, 1);
    EXPECT_EQ(b.lshsvstt, c.extend ? 1 : 0);
    // The variable-number fields point at the variables of those names.
    auto name = [](int v) { return test::trim_right(sttblk2.varsttnam(v)); };
    EXPECT_EQ(name(b.iveustt(1)) + name(b.iveustt(2)) + name(b.iveustt(3)), "thetaphipsi");
    EXPECT_EQ(name(b.ivazstt(2)) + name(b.ivplstt(3)), "az s2pl s3");
    EXPECT_EQ(name(b.ivr0stt) + name(b.ivftmstt) + name(b.ividstt) + name(b.ivlabstt), "r0ftmid #label");
    if (c.ncc > 0) {
      // The last coordinate name starts with Y when there are two coordinates and with Z when
      // there are three.
      EXPECT_EQ(name(b.ivccstt(c.ncc)).substr(0, 1), c.ncc == 2 ? "Y" : "Z");
    }
    if (c.extend) {
      EXPECT_EQ(name(b.ivshstt(1)) + name(b.ivshstt(2)) + name(b.ivshstt(3)), "AzShmaxiSvVquality");
    }
    // Neither setting nor extending a known type prints anything.
    EXPECT_EQ(con.out(), "");
  }
}

// Setting and extending over a loaded set of 5 tensors of type 200 (or of
// its extension 210).
TEST_F(SttTypeTest, SettingAndExtendingOverALoadedSet) {
  struct Case {
    bool over_210;
    int id, mode;
    int type_after, nstt_after, nvar_after, id_returned;
    std::vector<std::string> shown;
    std::vector<std::string> not_shown;
    const char* why;
  };
  const std::string no_such = "NO SUCH DATA TYPE AVALAIBLE";
  const std::string ext_fail = "DATA EXTENSION FAILURE:";
  const std::string cannot = "CANNOT SET THIS TYPE";
  // type names are written in their 25 characters
  auto n25 = [](std::string s) { return s + std::string(25 - s.size(), ' '); };
  // Each row gives the starting set, the id and mode passed, and then the expected type id, tensor
  // count, variable count and returned id. It also lists the messages that must and must not
  // appear, plus a trace label.
  const Case cases[] = {
      {false, 200, 1, 200, 5, 13, 200, {}, {no_such, cannot}, "the loaded type: tensors kept"},
      {false, 202, 1, 202, 0, 15, 202, {}, {no_such, cannot}, "another type: emptied, 202 laid out"},
      {false, 205, 1, 0, 0, 0, 0,
       {" STRESS TENSOR data id =  205", no_such, " ==> RESETTING TO:", "     index =    0", "     id    =    0",
        "     name  = " + n25("STRESS (NONE YET)")},
       {cannot},
       "an unknown id: error block, type 0"},
      {false, 210, 1, 200, 5, 13, 210,
       {" DATA TYPE SETTING:", " INITIAL DATA TYPE = " + n25("Si(Euler)+r0"),
        " FINAL   DATA TYPE = " + n25("Si(Euler)+r0+aSh,iv"), cannot, " ===> NO ACTION",
        " ===> KEEP INITIAL DATA TYPE"},
       {no_such},
       "an extended type is not set directly: nothing changes"},
      {false, 210, 11, 210, 5, 16, 210, {}, {no_such, ext_fail}, "the extension keeps the tensors"},
      {true, 220, 11, 210, 5, 16, 0,
       {no_such, ext_fail, " INITIAL DATA TYPE = " + n25("Si(Euler)+r0+aSh,iv"),
        " FINAL   DATA TYPE = " + n25("STRESS (NONE YET)")},
       {cannot},
       "an unknown id over an extended set: both blocks, 210 kept"},
      {false, 212, 11, 200, 5, 13, 212,
       {ext_fail, " INITIAL DATA TYPE = " + n25("Si(Euler)+r0"),
        " FINAL   DATA TYPE = " + n25("Si(Euler)+r0+2cc+aSh,iv")},
       {no_such, cannot},
       "an extension of another type: refused"},
      {true, 250, 1, 250, 0, 13, 250, {}, {no_such, cannot}, "a basic type over an extended set empties it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Every case starts from the same state: type 200 with nstt forced to 5 and title "five". Only
    // nstt is raised, no tensor data is filled, which is enough to see whether a call keeps or
    // empties the set.
    int id = 200;
    stttype(id, 1);
    sttblk1.nstt = 5;
    sttblk2.titstt = "five";
    if (c.over_210) {
      id = 210;
      stttype(id, 11);
    }
    // Clearing here leaves only the console output of the call under test.
    con.clear();
    id = c.id;
    stttype(id, c.mode);
    EXPECT_EQ(id, c.id_returned);
    EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), c.type_after);
    EXPECT_EQ(sttblk1.nstt, c.nstt_after);
    EXPECT_EQ(sttblk1.nvarstt, c.nvar_after);
    // The title survives exactly when the tensors do. Emptying the set resets it to "none".
    EXPECT_EQ(sttblk2.titstt, c.nstt_after > 0 ? "five" : "none");
    const std::string out = con.out();
    // A message must end a line, not merely occur inside one.
    for (const std::string& s : c.shown) EXPECT_TRUE(contains(out, s + "\n")) << s << "\n" << out;
    for (const std::string& s : c.not_shown) EXPECT_FALSE(contains(out, s)) << s << "\n" << out;
    // An unknown id over an extended set prints both the no-such-type block and the
    // extension-failure block, each headed by the routine's banner.
    if (c.over_210 && c.id == 220) {
      EXPECT_EQ(count_of(out, "subroutine   stttype"), 2);  // two error blocks
    }
  }
}

// The box above the selection menu shows the type proposed for the
// selection (the id looked up), not the loaded one; the fault side's shows
// the loaded type.
TEST_F(SttTypeTest, TheMenuBoxShowsTheProposedType) {
  int id = 200;
  stttype(id, 1);
  sttblk1.nstt = 5;
  con.clear();
  // Mode 0 opens the selection menu, and the scripted "99" leaves it at once.
  con.set_keyboard("99\n");
  id = 250;
  stttype(id, 0);
  EXPECT_EQ(id, 250);
  const std::string dash43 = " " + std::string(43, '-');
  // The box shows 250's place in the type table. Counting from 0, index 7 holds 250, and 12 is the
  // last index.
  EXPECT_TRUE(contains(con.out(), test::lines({dash43, " CURRENT STRESS TENSOR DATA TYPE", dash43,
                                               " Type name    : Si(Az,Pl)+r0", " Type ID      : 250",
                                               " Type index   :   7", " Maximum index:  12"})))
      << con.out();
}

}  // namespace
}  // namespace qor
