// The tensor input command as a dialogue: sttread0(0) with a scripted
// keyboard (the dialogue of main command 200) over the fixture files of
// tests/data/tensors, and the completion of the tensors read.
// Scripts give one empty line for each warning or error pause.  Expected
// angles are those of the files (closed forms: lines in one vertical plane
// are |180 - pl1 - pl3| or |pl1 - pl3| apart).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "faults/faults.hpp"
#include "platform/console.hpp"
#include "shell/iocom.hpp"
#include "support/temp_dir.hpp"
#include "tensors/tensors.hpp"
#include "tensors_output_support.hpp"
#include "tensors_test_support.hpp"

namespace qor {
namespace {

using test::contains;
using test::count_of;
using test::lines;

const std::string kDataDir = std::string(QOR_TEST_DATA_DIR) + "/tensors/";
const std::string kAt50 = " " + std::string(50, '@');
const std::string kSlash50 = " " + std::string(50, '/');

std::string fixture(const std::string& name) { return kDataDir + name; }

// Menu head of a routine (name padded to 11).
std::string menu_head(std::string name) {
  name.resize(11, ' ');
  return lines({kAt50, " @ subroutine " + name, " @" + std::string(49, '=')});
}
// Opening of a warning block of a routine.
std::string warning_head(std::string name) {
  name.resize(11, ' ');
  return lines({kSlash50, " ///          subroutine   " + name + "          ///",
                " ///                  WARNING                   ///", kSlash50});
}

// The answers of one tabular read from the file prompt on: the name, the
// header set-up (99), the column mapping (99) and the read menu (1000).
std::string tabular_answers(const std::string& path) { return path + "\n\n\n\n"; }

class SttReadTest : public test::TensorTest {
 protected:
  // Runs the command with the keyboard script; false when the script ran
  // out at a prompt (the run would have ended there).
  bool run(const std::string& script) {
    con.set_keyboard(script);
    return !test::run_to_stop([] { sttread0(0); }).has_value();
  }
  static int loaded_id() { return sttblk1.idtypstt(sttblk1.itypstt); }
};

// ---------------------------------------------------------------------------
// The menu.

TEST_F(SttReadTest, FirstCallShowsTheEmptySetAndType200Ready) {
  ASSERT_TRUE(run("99\n"));
  const std::string dash35 = " " + std::string(35, '-');
  const std::string dash43 = " " + std::string(43, '-');
  const std::string expect =
      menu_head("sttread") +
      lines({dash43, " CURRENTLY LOADED STRESS TENSOR DATA TYPE", dash43,
             " Type name    : STRESS (NONE YET)", " Type ID      :   0", " Type index   :   0",
             " Maximum index:  12", " Currently stored      0 data", dash43,
             " READY TO READ STRESS TENSOR DATA TYPE", dash43, " Type name    : Si(Euler)+r0",
             " Type ID      : 200", " Type index   :   1", " Maximum index:  12",
             " Can read at most   3000 data lines", dash35, " Change .....................Command",
             " Data type ......................100", dash43, " READY TO READ STRESS TENSOR DATA FORMAT", dash43,
             " Format name  : theta,phi,psi,r0              ", " Format index :      1", dash35,
             " Change format for ..........Command", " theta,phi,psi,r0              ... 1", dash43,
             " TYPE+FORMAT OK => READ FILE ...1000", " EXIT ............................99", kAt50});
  EXPECT_EQ(con.out().substr(0, expect.size()), expect);
  EXPECT_EQ(sttblk1.ifmtinstt, 1);
  EXPECT_EQ(loaded_id(), 0);
}

TEST_F(SttReadTest, ArbitraryR0IsBoundedAndAnEmptyAnswerKeepsIt) {
  // 1.5 is refused (error block, one pause), the empty answer keeps 0.5.
  ASSERT_TRUE(run("200\n1.5\n\n\n99\n"));
  EXPECT_EQ(sttreadsave.r0arb, 0.5f);
  EXPECT_EQ(count_of(con.out(), " Enter arbitrary r0 value\n"), 2);
  EXPECT_TRUE(contains(con.out(), "outside"));
  ASSERT_TRUE(run("200\n0.25\n99\n"));
  EXPECT_EQ(sttreadsave.r0arb, 0.25f);
}

TEST_F(SttReadTest, Type253OffersFourFormatsAndTheR0LineOnlyForTheCatalogues) {
  // type 253 selected, then the menus of formats 1, 2, 3 and 4
  ASSERT_TRUE(run("100\n253\n99\n2\n3\n4\n99\n"));
  const std::string out = con.out();
  for (const char* f : {" a1,p1,a2,p2,a3,p3,r0,x,y,z    ... 1", " CMT-ndk                       ... 2",
                        " CMT-dek                       ... 3", " a1,p1,a3,p3,x,y,z: P,T only   ... 4"}) {
    EXPECT_EQ(count_of(out, std::string(f) + "\n"), 4) << f;
  }
  EXPECT_EQ(count_of(out, " Arbitrary value for r0 .........200 .500    \n"), 2);
  EXPECT_EQ(sttblk1.nfmtstt, 4);
  EXPECT_EQ(sttblk1.ifmtinstt, 4);
  // Type 200 again: format index back to 1, and answer 2 is no format there.
  ASSERT_TRUE(run("100\n200\n99\n2\n\n99\n"));
  EXPECT_EQ(sttblk1.ifmtinstt, 1);
  EXPECT_TRUE(contains(con.out(), " UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"));
}

TEST_F(SttReadTest, TypesCarryingShAndSvCannotBeRead) {
  int id = 202;
  stttype(id, 1);
  id = 212;
  stttype(id, 11);
  con.clear();
  // The loaded type 212 is refused at entry; 250 is then chosen.
  ASSERT_TRUE(run("\n250\n99\n99\n"));
  EXPECT_TRUE(contains(con.out(), lines({" CANNOT DEAL WITH Sv, Sh INPUT", " => USE SAME DATA FILE",
                                         " => BUT DO NOT READ Sv, Sh"})));
  EXPECT_EQ(loaded_id(), 212);
  id = 202;
  stttype(id, 1);
  con.clear();
  // With 202 loaded, choosing 212 is refused with the other text.
  ASSERT_TRUE(run("100\n212\n99\n\n202\n99\n99\n"));
  EXPECT_TRUE(contains(con.out(), " ===> VERIFY DATA TYPE\n"));
  EXPECT_FALSE(contains(con.out(), "CANNOT DEAL WITH"));
}

// ---------------------------------------------------------------------------
// Tabular reads and the completion.

TEST_F(SttReadTest, EulerZeroGivesAVerticalS1WithAzimuthPlusZero) {
  ASSERT_TRUE(run("1000\n" + tabular_answers(fixture("euler_vertical.txt")) + "99\n"));
  ASSERT_EQ(loaded_id(), 200);
  ASSERT_EQ(sttblk1.nstt, 1);
  const double expect[3][2] = {{0, 90}, {0, 0}, {90, 0}};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(test::az_deg(1, k), expect[k - 1][0], 1e-4);
    EXPECT_NEAR(test::pl_deg(1, k), expect[k - 1][1], 1e-4);
  }
  EXPECT_FALSE(std::signbit(sttblk1.rstt(1, sttblk1.jsttacol(sttblk1.ivazstt(1)))));
  EXPECT_EQ(sttblk1.rstt(1, sttblk1.jsttacol(sttblk1.ivr0stt)), 0.5f);
  EXPECT_EQ(test::trim_right(sttblk2.titstt), "S1 vertical");
  EXPECT_EQ(sttblk2.finamstt, fixture("euler_vertical.txt"));
  const std::string progress =
      lines({" Generating labels", " Generating ID#", " Converting Euler angles to radians",
             " Normalizing Euler's angles", " S1 and S3 down", " theta in [0,2pi[", " phi   in [0,pi/2]",
             " psi   in [-pi/2,pi/2]", " Building SG: Euler -> SG", " Computing: SG -> (azimuth,plunge)",
             " Normalizing in [0,360[, [-90,+90]", kAt50});
  EXPECT_TRUE(contains(con.out(), menu_head("sttread") + progress)) << con.out();
}

TEST_F(SttReadTest, TabularAxesGetGeneratedLabelsAndIds) {
  ASSERT_TRUE(run("100\n250\n99\n1000\n" + tabular_answers(fixture("axes_three.txt")) + "99\n"));
  ASSERT_EQ(loaded_id(), 250);
  ASSERT_EQ(sttblk1.nstt, 3);
  const Sttblk1& b = sttblk1;
  const float r0[3] = {0.2f, 0.5f, 0.8f};
  const double s1[3][2] = {{120, 10}, {0, 90}, {45, 30}};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.istt(i, b.jsttacol(b.ividstt)), i);
    EXPECT_EQ(sttblk2.cstt(i, b.jsttacol(b.ivlabstt)), "label unread => generated");
    EXPECT_EQ(b.rstt(i, b.jsttacol(b.ivr0stt)), r0[i - 1]);
    EXPECT_NEAR(test::az_deg(i, 1), s1[i - 1][0], 1e-3);
    EXPECT_NEAR(test::pl_deg(i, 1), s1[i - 1][1], 1e-3);
  }
  EXPECT_EQ(sttblk2.csttcolnam(b.jsttacol(b.ivlabstt)), "label_gene");
  EXPECT_EQ(sttblk2.isttcolnam(b.jsttacol(b.ividstt)), "ID_generat");
  EXPECT_EQ(test::trim_right(sttblk2.rsttcolnam(7)), "r0");
  // Perpendicular axes: the check prints its head, its line and "Done" only.
  EXPECT_TRUE(contains(con.out(), " Checking [V1,V2,V3] orthogonality\n Done\n"));
}

// S3 off perpendicular to S1 by 3, 1.2 and 0.5 degrees (tolerances 0.0174
// and 0.0262 on the cosine: about 1.0 and 1.5 degrees).
TEST_F(SttReadTest, NonOrthogonalAxesAreListedAndExplained) {
  const std::string twelve =
      lines({"  Found non orthogonal Si axis", " => these errors in data are not", "    taken into account because",
             "    only S1 azimuth and plunge", "    and  either S2 azimuth", "         or     S2 plunge",
             "    are used to build the S frame", " => To evaluate this correction",
             "    output the current stress axis", "    azimuth and plunge in a file", "    and compare them",
             "    with the input file values"});
  const std::string dash33 = " " + std::string(33, '-') + "\n";
  const std::string check = " Checking [V1,V2,V3] orthogonality\n";
  struct Case {
    const char* file;
    std::string expect;
    int pauses;
    const char* why;
  };
  const Case cases[] = {
      {"axes_off3.txt",
       check + warning_head("m33corth") + " matrix number =    1\n angle (V1,V3) =   87.000\n" +
           " ===> HIT RETURN TO CONTINUE\n" + kSlash50 + "\n Done\n" + kAt50 + "\n" + warning_head("sttread") +
           twelve + " ===> HIT RETURN TO CONTINUE\n" + kSlash50 + "\n Computing: (azimuth,plunge) -> Euler\n",
       2, "3 degrees: two warning blocks"},
      {"axes_off1p2.txt",
       check + " ---------------------------\n matrix number =    1\n angle (V1,V3) =   88.800\n Done\n" + kAt50 +
           "\n" + dash33 + twelve + dash33 + " Computing: (azimuth,plunge) -> Euler\n",
       0, "1.2 degrees: listed, explained between dashes"},
      {"axes_off0p5.txt",
       menu_head("m33corth") + check + " Done\n" + kAt50 + "\n Computing: (azimuth,plunge) -> Euler\n", 0,
       "0.5 degrees: the check's head and tail only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    const std::string pauses(static_cast<std::size_t>(c.pauses), '\n');
    ASSERT_TRUE(run("100\n250\n99\n1000\n" + tabular_answers(fixture(c.file)) + pauses + "99\n"));
    EXPECT_TRUE(contains(con.out(), c.expect)) << con.out();
    EXPECT_EQ(sttblk1.nstt, 1);
    // S1 is kept as read.
    EXPECT_NEAR(test::az_deg(1, 1), 120, 1e-3);
    EXPECT_NEAR(test::pl_deg(1, 1), 10, 1e-3);
  }
}

// The completion alone, on rows put in place as a read leaves them (degrees).
// Expected Euler angles follow the folding rules by hand (phi beyond 180:
// 360 - phi, theta + 180, psi + 180; phi beyond 90: 180 - phi, theta + 180,
// psi negated); every axis must stay the line of the angles read, computed
// in double precision (euler_axis), S1 and S3 pointing down.
TEST_F(SttReadTest, TheCompletionFoldsTheAnglesWithoutChangingTheTensor) {
  struct Case {
    int type;
    std::array<double, 3> euler;  // read (type 200), then expected
    std::array<double, 3> folded;
    std::array<std::array<double, 2>, 3> axes;  // read (type 250): az, pl
    const char* why;
  };
  const Case cases[] = {
      {200, {30, 120, 40}, {210, 60, -40}, {}, "phi above 90"},
      {200, {-30, 200, 190}, {330, 20, -10}, {}, "theta below 0, phi above 180, psi above 180"},
      {250, {}, {}, {{{120, -10}, {30, 0}, {120, 80}}}, "S1 read upward: turned down, azimuth + 180"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    int id = c.type;
    stttype(id, 1);
    sttblk1.ifmtinstt = 1;
    Sttblk1& b = sttblk1;
    b.nstt = 1;
    std::array<test::V3, 3> want{};
    if (c.type == 200) {
      for (int k = 1; k <= 3; ++k) {
        b.rstt(1, b.jsttacol(b.iveustt(k))) = static_cast<float>(c.euler[static_cast<std::size_t>(k - 1)]);
        want[static_cast<std::size_t>(k - 1)] = test::euler_axis(c.euler[0], c.euler[1], c.euler[2], k);
      }
    } else {
      for (int k = 1; k <= 3; ++k) {
        const auto& a = c.axes[static_cast<std::size_t>(k - 1)];
        b.rstt(1, b.jsttacol(b.ivazstt(k))) = static_cast<float>(a[0]);
        b.rstt(1, b.jsttacol(b.ivplstt(k))) = static_cast<float>(a[1]);
        want[static_cast<std::size_t>(k - 1)] = test::line_vector(a[0], a[1]);
      }
    }
    con.clear();
    complete_read_tensors();
    EXPECT_FALSE(contains(con.out(), "matrix number")) << con.out();
    if (c.type == 200) {
      for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(test::var_deg(1, b.iveustt(k)), c.folded[static_cast<std::size_t>(k - 1)], 1e-3) << k;
      }
    } else {
      EXPECT_NEAR(test::az_deg(1, 1), 300, 1e-3);
      EXPECT_NEAR(test::pl_deg(1, 1), 10, 1e-3);
    }
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(k);
      const test::V3 got = test::line_vector(test::az_deg(1, k), test::pl_deg(1, k));
      EXPECT_LT(test::line_angle_deg(got, want[static_cast<std::size_t>(k - 1)]), 1e-3);
      EXPECT_LT(test::line_angle_deg(test::frame_column(1, k), got), 1e-3) << "frame and angles agree";
    }
    EXPECT_GE(test::pl_deg(1, 1), 0.0);
    EXPECT_GE(test::pl_deg(1, 3), 0.0);
  }
}

TEST_F(SttReadTest, TheCompletionOfNoTensorPrintsItsStepsOnly) {
  int id = 200;
  stttype(id, 1);
  sttblk1.rstt(1, 1) = 123.0f;  // a row beyond nstt stays as it is
  con.clear();
  complete_read_tensors();
  EXPECT_EQ(con.out(), lines({" Converting Euler angles to radians", " Normalizing Euler's angles", " S1 and S3 down",
                              " theta in [0,2pi[", " phi   in [0,pi/2]", " psi   in [-pi/2,pi/2]",
                              " Building SG: Euler -> SG", " Computing: SG -> (azimuth,plunge)",
                              " Normalizing in [0,360[, [-90,+90]", kAt50}));
  EXPECT_EQ(sttblk1.rstt(1, 1), 123.0f);
}

// ---------------------------------------------------------------------------
// "P,T only" files.

TEST_F(SttReadTest, PTOnlyPairsAt90_70_60And0Degrees) {
  // pauses: ap132sg for tensors 3 and 4, the check for 2 and 3, the
  // explanation
  ASSERT_TRUE(run("100\n250\n99\n2\n1000\n" + fixture("pt_four.txt") + "\n\n\n\n\n\n99\n"));
  const std::string out = con.out();
  ASSERT_EQ(loaded_id(), 250);
  ASSERT_EQ(sttblk1.nstt, 4);
  EXPECT_EQ(count_of(out, "subroutine   ap132sg"), 2);
  EXPECT_FALSE(contains(out, " index =      1\n"));
  EXPECT_FALSE(contains(out, " index =      2\n"));
  EXPECT_TRUE(contains(out, lines({" S2 = S3 x S1", " index =      3", " ||S2|| =    0.86603",
                                   " => S3 & S1 ARE NOT PERPENDICULAR", " => CORRECTING S2 = S2/||S2||"})));
  EXPECT_TRUE(contains(out, lines({" S2 = S3 x S1", " index =      4", " ||S2|| =    0.00000",
                                   " => S3 & S1 ARE NOT PERPENDICULAR", " => S3 // S1 OR S1 = 0 OR S3 = 0 ?",
                                   " => RESETTING SG = I"})));
  EXPECT_TRUE(contains(out, warning_head("m33corth") + " matrix number =    2\n angle (V1,V3) =   70.000\n"));
  EXPECT_TRUE(contains(out, warning_head("m33corth") + " matrix number =    3\n angle (V1,V3) =   60.000\n"));
  EXPECT_FALSE(contains(out, " matrix number =    1\n"));
  EXPECT_FALSE(contains(out, " matrix number =    4\n"));
  EXPECT_TRUE(contains(out, warning_head("sttread") + "  Found non orthogonal Si axis\n"));
  EXPECT_TRUE(contains(out, lines({" Generating r0", " Generating labels"})));
  EXPECT_TRUE(contains(out, " Actually read   :      4 DATA\n"));
  EXPECT_EQ(test::trim_right(sttblk2.titstt), "four P,T pairs");
  const Sttblk1& b = sttblk1;
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.istt(i, b.jsttacol(b.ividstt)), i);
    EXPECT_EQ(sttblk2.cstt(i, b.jsttacol(b.ivlabstt)), "Generated label          ");
    EXPECT_EQ(b.rstt(i, b.jsttacol(b.ivr0stt)), 0.5f);
  }
  // Tensor 1: S1 and S3 as read, S2 perpendicular to both (horizontal, 100).
  EXPECT_NEAR(test::az_deg(1, 1), 10, 1e-3);
  EXPECT_NEAR(test::pl_deg(1, 1), 20, 1e-3);
  EXPECT_NEAR(test::az_deg(1, 3), 190, 1e-3);
  EXPECT_NEAR(test::pl_deg(1, 3), 70, 1e-3);
  EXPECT_NEAR(test::line_angle_deg(test::line_vector(test::az_deg(1, 2), test::pl_deg(1, 2)),
                                   test::line_vector(100, 0)),
              0, 1e-3);
  EXPECT_EQ(sttblk2.rsttcolnam(b.jsttacol(b.ivazstt(1))), "s1_azm    ");
  EXPECT_EQ(sttblk2.rsttcolnam(b.jsttacol(b.ivr0stt)), "r0_set    ");
  EXPECT_EQ(sttblk2.csttcolnam(b.jsttacol(b.ivlabstt)), "label_gene");
}

TEST_F(SttReadTest, AWordInARecordResetsTheSetToNone) {
  ASSERT_TRUE(run("100\n250\n99\n2\n1000\n" + fixture("pt_word.txt") + "\n\n\n99\n"));
  const std::string out = con.out();
  EXPECT_TRUE(contains(out, lines({" WHILE READING DATA NUMBER 3",
                                   " Input file " + fixture("pt_word.txt") + " has been closed"})));
  EXPECT_TRUE(contains(out, lines({" INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE"})));
  EXPECT_EQ(loaded_id(), 0);
  EXPECT_EQ(sttblk1.nstt, 0);
  EXPECT_EQ(sttblk2.finamstt, "none");
  EXPECT_FALSE(unit_is_open(12));
  EXPECT_EQ(sttblk1.ifmtinstt, 2);  // the selection and the format stay
}

TEST_F(SttReadTest, APTOnlyFileWithItsTitleAloneGivesNoTensor) {
  ASSERT_TRUE(run("100\n250\n99\n2\n1000\n" + fixture("pt_title_only.txt") + "\n99\n"));
  EXPECT_EQ(loaded_id(), 250);
  EXPECT_EQ(sttblk1.nstt, 0);
  EXPECT_TRUE(contains(con.out(), " Actually read   :      0 DATA\n"));
  EXPECT_FALSE(contains(con.out(), "INPUT FILE HAS NOT BEEN READ"));
}

TEST_F(SttReadTest, TheArraySizeStopsTheRecordsWithAWarning) {
  test::TempDir dir;
  for (int nrec : {3000, 3001}) {
    SCOPED_TRACE(nrec);
    std::string text = "'many'\n'a1,p1,a3,p3,x,y,z'\n";
    for (int q = 1; q <= nrec; ++q) text += "10 20 190 70 " + std::to_string(q) + " 2 3\n";
    const std::string path = dir.file("many.txt", text);
    con.clear();
    ASSERT_TRUE(run("100\n253\n99\n4\n1000\n" + path + "\n\n99\n"));
    EXPECT_TRUE(contains(con.out(), lines({" reached array size", " => data may not have been fully read"})));
    EXPECT_EQ(sttblk1.nstt, 3000);
    EXPECT_EQ(sttblk1.rstt(3000, sttblk1.jsttacol(sttblk1.ivccstt(1))), 3000.0f);
    EXPECT_EQ(sttblk2.csttcolnam(sttblk1.jsttacol(sttblk1.ivlabstt)), "CMT_ID    ");
  }
}

// ---------------------------------------------------------------------------
// Header-line settings belong to the tensor input.

TEST_F(SttReadTest, HeaderLineChangesAreProposedAtTheNextTensorRead) {
  const std::string file = fixture("euler_header3.txt");
  // 110: 3 header lines; 130: names on line 3
  ASSERT_TRUE(run("1000\n" + file + "\n110\n3\n130\n3\n\n\n\n99\n"));
  ASSERT_EQ(sttblk1.nstt, 1);
  EXPECT_EQ(sttreadsave.iskip, 3);
  EXPECT_EQ(sttreadsave.iheader, 3);
  EXPECT_NEAR(test::var_deg(1, sttblk1.ivr0stt) * 3.14159265358979323846 / 180.0, 0.25, 1e-6);

  // The fault input keeps its own numbers: its next read proposes 2 header
  // lines, not the 3 of the tensor read.
  int id = 0;
  fstype(id, 5);
  fsread0(5);
  con.clear();
  con.set_keyboard("1000\n" + std::string(QOR_TEST_DATA_DIR) + "/faults/adr_wrap.txt\n99\n99\n1000\n99\n");
  ASSERT_FALSE(test::run_to_stop([] { fsread0(0); }).has_value()) << con.out();
  EXPECT_EQ(fsblk1.nfs, 3) << "the fault file read with its own 2 header lines";
  EXPECT_TRUE(contains(con.out(), " nb of header lines without data .110   2\n"));
  EXPECT_FALSE(contains(con.out(), " nb of header lines without data .110   3\n"));
  EXPECT_EQ(sttreadsave.iskip, 3) << "a fault read leaves the tensor settings alone";

  con.clear();
  ASSERT_TRUE(run("1000\n" + file + "\n\n\n\n99\n"));
  EXPECT_TRUE(contains(con.out(), lines({" nb of header lines without data .110   3",
                                         " line nb to read title ...........120   1",
                                         " line nb to read column header....130   3"})));
  EXPECT_EQ(sttblk1.nstt, 1);
}

}  // namespace
}  // namespace qor
