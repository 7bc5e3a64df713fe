// fswrite0 and ak2etd: the Etchecopar notation, every written layout on a
// record filled by the test, values too wide for their fields, the refused
// types and layouts, the file handling of a visit (new file, append, close
// on leaving, no overwrite) and a failed write.
#include <algorithm>
#include <filesystem>

#include "faults_output_support.hpp"
#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/text.hpp"
#include "support/own_console.hpp"
#include "support/temp_dir.hpp"

namespace qor::test {
namespace {

using FsWrite = FaultsOutputTest;

// The letters and pitch of each case follow the table of the Etchecopar
// notation by hand: the range of the rake (brought into (-180, 180]) gives
// the pitch (r, -r, r + 180 or 180 - r), the strike end it is measured from
// and the sense; the dip direction is the cardinal letter of strike + 90.
TEST(Ak2etd, EtchecoparNotationByRangeOfTheRake) {
  struct Case {
    float strike, rake;
    const char *dd, *pitchcp, *sense;
    float pitch;
    const char* why;
  };
  const Case cases[] = {
      {30, 45, "E", "S", "I", 45, "45 opens the inverse range; pitch from strike + 180 (210, S)"},
      {30, -45, "E", "N", "S", 45, "-45 opens the sinistral range; pitch from the strike (30, N)"},
      {30, 135, "E", "N", "D", 45, "135 opens the upper dextral range"},
      {30, -135, "E", "S", "N", 45, "-135 opens the lower normal range: pitch r + 180"},
      {30, 0, "E", "S", "S", 0, "0: sinistral, pitch 0 from strike + 180"},
      {30, -180, "E", "N", "D", 0, "-180 becomes 180: dextral, pitch 0 from the strike"},
      {30, -100, "E", "S", "N", 80, "normal fault of the worked example"},
      {30, 90, "E", "N", "I", 90, "pure reverse: 90 opens the range 180 - r"},
      {30, -90, "E", "N", "N", 90, "pure normal: -90 opens the range -r"},
      {30, -170, "E", "S", "D", 10, "below -135: dextral, pitch r + 180"},
      {300, 190, "N", "E", "D", 10, "190 is -170; strike + 90 = 390 is north, strike + 180 = 480 east"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::string dd, pcp, sense;
    float pitch = -1.0f;
    ak2etd(dd, pitch, pcp, sense, c.strike, 60.0f, c.rake);
    EXPECT_EQ(dd, c.dd);
    EXPECT_EQ(pcp, c.pitchcp);
    EXPECT_EQ(sense, c.sense);
    EXPECT_FLOAT_EQ(pitch, c.pitch);
  }
  // The writer passes one variable for the rake and the pitch.
  std::string dd, pcp, sense;
  float v = -100.0f;
  ak2etd(dd, v, pcp, sense, 30.0f, 60.0f, v);
  EXPECT_FLOAT_EQ(v, 80.0f);
}

// ---------------------------------------------------------------- records

void set_type(int id) {
  fstype(id, 1);
  fsblk2.titlefs = "Field A";
  fsblk2.finamfs = "/somewhere/field.txt";
}

// One datum: angles in degrees into the variables of plane set p.
void put_plane(int i, int p, float s, float d, float r) {
  Fsblk1& b = fsblk1;
  b.rfs(i, b.jfsacol(b.ivazi(p))) = rad(s);
  b.rfs(i, b.jfsacol(b.ivdip(p))) = rad(d);
  b.rfs(i, b.jfsacol(b.ivrak(p))) = rad(r);
}
void put_id(int i, int id) { fsblk1.ifs(i, fsblk1.jfsacol(fsblk1.ividfs)) = id; }
void put_label(int i, const std::string& l) { fsblk2.cfs(i, fsblk1.jfsacol(fsblk1.ivlabfs)) = padded(l, 21); }

void fill_100(const std::vector<std::array<float, 3>>& sdr, const std::vector<int>& ids) {
  set_type(100);
  fsblk1.nfs = static_cast<int>(sdr.size());
  for (int i = 1; i <= fsblk1.nfs; ++i) {
    put_plane(i, 1, sdr[i - 1][0], sdr[i - 1][1], sdr[i - 1][2]);
    put_id(i, ids[i - 1]);
  }
}

class FsWriteLayouts : public FsWrite {
 protected:
  // Runs a visit: choose layout k, write under the given name, close
  // (default), leave.  Returns the file's content.
  std::string write(int k, const std::string& name = "out.txt") {
    const std::string path = dir_.name(name);
    con.set_keyboard(std::to_string(k) + "\n0\n" + path + "\n\n99\n");
    fswrite0(0);
    return TempDir::read(path);
  }
  TempDir dir_;
};

std::string file(std::initializer_list<std::string> ls) { return lines(ls); }

TEST_F(FsWriteLayouts, AandRWithSlipAzimuthAndPlunge) {
  // Slip azimuth and plunge: atan2 and asin of the A&R slip vector in double
  // precision (python3: 0/45/90 -> 270, -45; 33.3/47.7/-123.4 -> 167.71,
  // 38.13; 10/20/30 -> 341.52, -9.85).
  fill_100({{0, 45, 90}, {33.3f, 47.7f, -123.4f}, {200, 60, -90}}, {7, 8, 9});
  EXPECT_EQ(write(1), file({" 'Field A'", " 'strike'\t'dip'\t'rake'\t'slip_azimuth'\t'slip_plunge'",
                            "    0.0\t  45.0\t  90.0\t 270.0\t -45.0", "   33.3\t  47.7\t-123.4\t 167.7\t  38.1",
                            "  200.0\t  60.0\t -90.0\t 290.0\t  60.0"}));
  // The slip columns are the work columns 10 and 11, in radians.
  EXPECT_NEAR(fsblk1.rfs(3, 10), 290.0 * kDeg, 1e-5);
  EXPECT_NEAR(fsblk1.rfs(3, 11), 60.0 * kDeg, 1e-5);

  fill_100({{10, 20, 30}}, {1000});
  EXPECT_EQ(write(2, "with_id.txt"),
            file({" 'Field A'", " 'strike'\t'dip'\t'rake'\t'fault id'\t'slip_azimuth'\t'slip_plunge'",
                  "   10.0\t  20.0\t  30.0\t1000\t 341.5\t  -9.8"}))
      << "an id beyond I3 is written whole, not as ***";
}

TEST_F(FsWriteLayouts, TabulatedModifiedEtchecopar) {
  fill_100({{30, 60, -100}, {200, 45, 45}}, {1, -5});
  EXPECT_EQ(write(3), file({" 'Field A'", " 'strike'\t'dip'\t'dd'\t'slip'\t'sd'\t'typ'\t'nb'",
                            "  30.0\t  60.0\t'E'\t  80.0\t'S'\t'N'\t  1",
                            " 200.0\t  45.0\t'W'\t  45.0\t'N'\t'I'\t -5"}));
}

TEST_F(FsWriteLayouts, EtchecoparFailleFixedColumns) {
  // 200/45/45: dip direction 290 (W), pitch 45 from strike + 180 = 20 (N),
  // sense I.  Ids at the ends of I3 (-99, 999) fill columns 70-72; a strike
  // of -99.4 and a dip of 99.4 round to the ends of their columns.
  fill_100({{30, 60, -100}, {200, 45, 45}, {-99.4f, 99.4f, 30}}, {-99, 999, 5});
  EXPECT_EQ(write(4), file({" Field A", "   30    60     E   80   S        N" + std::string(34, ' ') + "-99",
                            "  200    45     W   45   N        I" + std::string(34, ' ') + "999",
                            "  -99    99     N   30   E        S" + std::string(34, ' ') + "  5", "  450"}));
  EXPECT_EQ(count_of(con.out(), " WRITING COMPLETED\n"), 1);
}

// 2026-12-14: an id or an angle that the fixed columns of the faille layout
// cannot hold was written as asterisks and the file announced as completed;
// it could not be read back.  The first datum that does not fit (strike,
// dip, pitch, id, in that order) is named, and nothing is opened or written.
TEST_F(FsWrite, FailleRefusesWhatItsColumnsCannotHold) {
  struct Case {
    std::vector<std::array<float, 3>> sdr;
    std::vector<int> ids;
    const char* datum;  // the block's lines for the datum
    const char* why;
  };
  const Case cases[] = {
      {{{30, 60, -100}, {200, 45, 45}}, {1, 1000},
       " DATUM NUMBER   =      2\n DATUM ID       =   1000\n ID             =   1000\n", "an id of 1000"},
      {{{30, 60, -100}}, {-100}, " DATUM NUMBER   =      1\n DATUM ID       =   -100\n ID             =   -100\n",
       "an id below -99"},
      {{{30, 60, -100}, {10, -180, 30}, {20, 50, 10}}, {1, 2000, 3000},
       " DATUM NUMBER   =      2\n DATUM ID       =   2000\n DIP            =   -180\n",
       "the first datum that fails, its dip before its id"},
      {{{30, 99.6f, -100}}, {1}, " DATUM NUMBER   =      1\n DATUM ID       =      1\n DIP            =    100\n",
       "a dip that rounds to 100"},
      {{{999.6f, 60, -100}}, {1}, " DATUM NUMBER   =      1\n DATUM ID       =      1\n STRIKE         =   1000\n",
       "a strike that rounds to 1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fill_100(c.sdr, c.ids);
    con.clear();
    // Layout 4, write: refused (no pause in this fixture); the default
    // stays 0, then leave.
    con.set_keyboard("4\n0\n99\n");
    fswrite0(0);
    const std::string out = con.out();
    EXPECT_EQ(count_of(out, std::string(" FORMAT NAME    = Etchecopar's faille           \n") + c.datum +
                                " DOES NOT FIT THE FIXED COLUMNS OF THIS FORMAT\n"
                                " OUTPUT FILE HAS NOT BEEN WRITTEN\n ====> DATA ARE UNSAVED\n"),
              1);
    EXPECT_EQ(count_of(out, "WRITING COMPLETED"), 0);
    EXPECT_EQ(count_of(out, "OPENING"), 0) << "no file opened";
    // asked on entry, after the layout, after the refusal
    EXPECT_EQ(count_of(out, " Default =            0\n"), 3) << "the default stays 0 after the refusal";
  }

  // A file kept open from an earlier write gets nothing appended.
  TempDir dir;
  fill_100({{30, 60, -100}}, {1000});
  const std::string a = dir.name("a.txt");
  con.clear();
  con.set_keyboard("1\n0\n" + a + "\nn\n4\n0\n99\n");
  fswrite0(0);
  EXPECT_EQ(count_of(con.out(), " DOES NOT FIT THE FIXED COLUMNS OF THIS FORMAT\n"), 1);
  EXPECT_EQ(count_of(con.out(), " is already opened"), 0);
  EXPECT_EQ(TempDir::read(a), file({" 'Field A'", " 'strike'\t'dip'\t'rake'\t'slip_azimuth'\t'slip_plunge'",
                                    "   30.0\t  60.0\t-100.0\t 139.4\t  58.5"}));
}

TEST_F(FsWriteLayouts, ApostrophesInTitlesAndLabelsAreDoubled) {
  // 2026-12-14: a title read as O'Brien was written 'O'Brien' and the file
  // could not be read back.  The free-format reader takes '' as one '.
  fill_100({{30, 60, -100}}, {1});
  fsblk2.titlefs = "O'Brien faults";
  const std::vector<std::string> lines = test::split_lines(write(1));
  ASSERT_GE(lines.size(), 1u);
  EXPECT_EQ(lines[0], " 'O''Brien faults'");
  std::string_view rest;
  const ListItem item = list_next_item(lines[0], rest);
  EXPECT_EQ(item.text, "O'Brien faults");
}

TEST_F(FsWriteLayouts, EmptySetWritesItsFrameLines) {
  fill_100({}, {});
  EXPECT_EQ(write(4), file({" Field A", "  450"}));
  EXPECT_EQ(write(1, "empty1.txt"),
            file({" 'Field A'", " 'strike'\t'dip'\t'rake'\t'slip_azimuth'\t'slip_plunge'"}));
  // A title of blanks trims to one blank, as a label does.
  for (const char* blank : {"    ", ""}) {
    SCOPED_TRACE(std::string("title '") + blank + "'");
    fsblk2.titlefs = blank;
    const std::string tag = std::to_string(std::string(blank).size());
    EXPECT_EQ(write(1, "blank1_" + tag + ".txt"),
              file({" ' '", " 'strike'\t'dip'\t'rake'\t'slip_azimuth'\t'slip_plunge'"}));
    EXPECT_EQ(write(4, "blank4_" + tag + ".txt"), file({"  ", "  450"}));
  }
}

TEST_F(FsWriteLayouts, BackTiltedSetRotatedPlaneFirst) {
  set_type(150);
  fsblk1.nfs = 1;
  put_plane(1, 1, 10, 20, 30);
  fsblk1.rfs(1, fsblk1.jfsacol(fsblk1.ivstrfs(1))) = rad(40);
  fsblk1.rfs(1, fsblk1.jfsacol(fsblk1.ivstrfs(2))) = rad(50);
  put_id(1, 3);
  int id = 200;
  fstype(id, 11);
  put_plane(1, 2, 60, 70, -80);
  EXPECT_EQ(write(1), file({" 'Field A'",
                            " 'strike_rot'\t'dip_rotate'\t'rake_rotat'\t'strike    '\t'dip       '\t'rake      '\t"
                            "'strike_str'\t'dip_strati'\t'fault id  '",
                            "   60.0\t  70.0\t -80.0\t  10.0\t  20.0\t  30.0\t  40.0\t  50.0\t  3"}));
}

TEST_F(FsWriteLayouts, TwoPlanesWithLabels) {
  set_type(300);
  fsblk1.nfs = 2;
  put_plane(1, 1, 10, 20, 30);
  put_plane(1, 2, 40, 50, 60);
  put_id(1, 12);
  put_label(1, "Site A");
  put_plane(2, 1, 350, 90, 180);
  put_plane(2, 2, 80, 90, 0);
  put_id(2, 13);
  put_label(2, "");
  EXPECT_EQ(write(1), file({" 'Field A'",
                            " 'strike_1'\t'dip_1'\t'rake_1'\t'strike_2'\t'dip_2'\t'rake_2'\t'fps id'\t'label'",
                            "   10.0\t  20.0\t  30.0\t  40.0\t  50.0\t  60.0\t 12\t'Site A'",
                            "  350.0\t  90.0\t 180.0\t  80.0\t  90.0\t   0.0\t 13\t' '"}));
}

TEST_F(FsWriteLayouts, TwoPlanesWithCoordinates) {
  // 123456789.5 is the float 123456792: too wide for F11.4, written whole
  // with its 4 decimals.
  set_type(323);
  fsblk1.nfs = 1;
  put_plane(1, 1, 10, 20, 30);
  put_plane(1, 2, 40, 50, 60);
  fsblk1.rfs(1, fsblk1.jfsacol(fsblk1.ivccfs(1))) = 1.5f;
  fsblk1.rfs(1, fsblk1.jfsacol(fsblk1.ivccfs(2))) = -2.25f;
  fsblk1.rfs(1, fsblk1.jfsacol(fsblk1.ivccfs(3))) = 123456789.5f;
  put_id(1, -100);
  put_label(1, "x");
  EXPECT_EQ(write(1), file({" 'Field A'",
                            " 'strike_1  '\t'dip_1     '\t'rake_1    '\t'strike_2  '\t'dip_2     '\t'rake_2    '\t"
                            "'X Coordina'\t'Y Coordina'\t'Z Coordina'\t'cps id    '\t'label     '",
                            "   10.0\t  20.0\t  30.0\t  40.0\t  50.0\t  60.0\t     1.5000\t    -2.2500\t"
                            "123456792.0000\t-100\t'x'"}));
}

TEST_F(FsWriteLayouts, ProposedNamesFollowTheInputFileAndLayout) {
  // The proposed name is the default of the name question: the base name of
  // the input file, the layout's suffix.
  struct Case {
    int type, layout;
    const char* name;
  };
  const Case cases[] = {{100, 1, "field.txt_fs_adr.txt"}, {100, 2, "field.txt_fs_adri.txt"},
                        {100, 3, "field.txt_fs_em.txt"},  {100, 4, "field.txt_fs_ef.txt"},
                        {300, 1, "field.txt_fps_adri.txt"}, {313, 1, "field.txt_fps_acc.txt"},
                        {320, 1, "field.txt_cps_adri.txt"}, {323, 1, "field.txt_cps_acc.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_type(c.type);
    con.clear();
    write(c.layout, std::string("p") + c.name);
    EXPECT_EQ(count_of(con.out(), std::string(" Default = ") + c.name + "\n"), 1);
  }
  // File names are never cut: a base name and suffix beyond 30 characters
  // are proposed whole (the menu shows the name opened cut to 30).
  set_type(100);
  fsblk2.finamfs = "/data/a_rather_long_input_file_name.txt";
  con.clear();
  const std::string opened = dir_.name("a_rather_long_input_file_name.txt_fs_adr.txt");
  con.set_keyboard("1\n0\n" + opened + "\n\n99\n");
  fswrite0(0);
  EXPECT_EQ(count_of(con.out(), " Default = a_rather_long_input_file_name.txt_fs_adr.txt\n"), 1);
  EXPECT_EQ(count_of(con.out(), " output file " + opened + " closed\n"), 1);
}

// Runs in a fresh directory: the proposed names are relative.
class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& p) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(p);
  }
  ~InDirectory() { std::filesystem::current_path(old_); }

 private:
  std::filesystem::path old_;
};

TEST_F(FsWrite, GeneratedSetUnderItsProposedName) {
  TempDir dir;
  InDirectory here(dir.path());
  con.set_keyboard("10\n3\n100\n99\n");
  fsrangene(0);
  con.set_keyboard("1\n0\n\n\n99\n");  // layout 1, write, proposed name, close, leave
  fswrite0(0);
  const std::vector<std::string> rows = split_lines(TempDir::read("None_Generated_fs_adr.txt"));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], " 'Synthetic'");
  EXPECT_EQ(rows[1], " 'strike'\t'dip'\t'rake'\t'slip_azimuth'\t'slip_plunge'");
  for (std::size_t k = 2; k < rows.size(); ++k) {
    SCOPED_TRACE(rows[k]);
    std::istringstream in(rows[k]);
    double v[5];
    for (double& x : v) ASSERT_TRUE(in >> x);
    // The slip of strike, dip, rake and the line of azimuth and plunge, each
    // written to 0.1 degree, agree within a quarter of a degree.
    const V3 a = ar_slip(v[0] * kDeg, v[1] * kDeg, v[2] * kDeg);
    const V3 b = line_vector(v[3] * kDeg, v[4] * kDeg);
    EXPECT_LT(std::acos(std::min(1.0, dot(a, b))) / kDeg, 0.25);
  }
  EXPECT_EQ(count_of(con.out(), " output file None_Generated_fs_adr.txt closed\n"), 1);
}

// ---------------------------------------------------------------- dialogue

TEST_F(FsWrite, TypesItCannotWriteEndTheCommand) {
  for (int id : {0, 110, 400, 411}) {
    SCOPED_TRACE(id);
    fstype(id, 1);
    con.clear();
    fswrite0(0);  // no keyboard line is read
    const std::string out = con.out();
    EXPECT_EQ(count_of(out, " CANNOT WRITE THIS DATA TYPE\n"), 1);
    EXPECT_EQ(count_of(out, " ====> EXITING WITHOUT SAVING DATA\n"), 1);
    EXPECT_EQ(count_of(out, "Enter"), 0);
  }
}

TEST_F(FsWrite, Type150ListsItsLayoutAndRefusesIt) {
  set_type(150);
  con.set_keyboard("0\n99\n");
  fswrite0(0);
  const std::string out = con.out();
  EXPECT_EQ(count_of(out, " A&R:strike,dip,rake+strike,dip... 1\n"), 2) << "in the menu of both turns";
  EXPECT_EQ(count_of(out, " FORMAT NAME    = A&R:strike,dip,rake+strike,dip\n"), 1);
  EXPECT_EQ(count_of(out, " CANNOT WRITE THIS FORMAT\n"), 1);
  EXPECT_EQ(count_of(out, "OPENING"), 0);
  EXPECT_FALSE(unit_is_open(55));
}

TEST_F(FsWrite, DefaultAnswerFollowsTheLastAction) {
  // On entry 0; an unknown answer stays the default; a layout chosen makes
  // it 0; a write makes it 99, so that Return leaves.
  TempDir dir;
  set_type(100);
  con.set_keyboard("7\n\n2\n0\n" + dir.name("a.txt") + "\nn\n\n");
  fswrite0(0);
  std::vector<std::string> defaults;
  for (const std::string& l : split_lines(con.out())) {
    if (l.starts_with(" Default = ") && l.find("Yes") == std::string::npos) defaults.push_back(l.substr(11));
  }
  const std::string i12_0 = std::string(11, ' ') + "0", i12_7 = std::string(11, ' ') + "7";
  EXPECT_EQ(defaults, (std::vector<std::string>{i12_0, i12_7, i12_7, i12_0, "field.txt_fs_adri.txt",
                                                std::string(10, ' ') + "99"}));
  EXPECT_EQ(count_of(con.out(), " UNKNOWN ANSWER !\n"), 2);
  EXPECT_EQ(fsblk1.ifmtoutfs, 2);
  // Left with the file open: leaving closed it.
  EXPECT_FALSE(unit_is_open(55));
  EXPECT_EQ(count_of(con.out(), " output file " + dir.name("a.txt") + " closed\n"), 1);
}

TEST_F(FsWrite, AppendWhileOpenNeverOverwriteAfterClose) {
  TempDir dir;
  fill_100({{30, 60, -100}}, {1});
  const std::string a = dir.name("a.txt"), b = dir.name("b.txt");
  // Write, keep open; write again in layout 3 (appended); close; write:
  // the name a.txt exists, so it is refused and b.txt asked for.  (Slip of
  // 30/60/-100 from the A&R vector in double: azimuth 139.43, plunge 58.53.)
  con.set_keyboard("0\n" + a + "\nn\n3\n0\ny\n0\n" + a + "\n" + b + "\n\n99\n");
  fswrite0(0);
  const std::string out = con.out();
  EXPECT_EQ(count_of(out, " output file " + a + " is already opened\n"), 1);
  EXPECT_EQ(count_of(out, " ==>  data will be appended to it\n"), 1);
  EXPECT_EQ(count_of(out, " COULD NOT OPEN FILE " + a + "\n"), 1);
  EXPECT_EQ(count_of(out, " WRITING COMPLETED\n"), 3);
  EXPECT_EQ(TempDir::read(a), file({" 'Field A'", " 'strike'\t'dip'\t'rake'\t'slip_azimuth'\t'slip_plunge'",
                                    "   30.0\t  60.0\t-100.0\t 139.4\t  58.5", " 'Field A'",
                                    " 'strike'\t'dip'\t'dd'\t'slip'\t'sd'\t'typ'\t'nb'",
                                    "  30.0\t  60.0\t'E'\t  80.0\t'S'\t'N'\t  1"}));
  EXPECT_EQ(TempDir::read(b), file({" 'Field A'", " 'strike'\t'dip'\t'dd'\t'slip'\t'sd'\t'typ'\t'nb'",
                                    "  30.0\t  60.0\t'E'\t  80.0\t'S'\t'N'\t  1"}));
}

TEST_F(FsWrite, FailedWriteIsReportedNotCompleted) {
  TempDir dir;
  fill_100({{30, 60, -100}}, {1});
  const std::string a = dir.name("a.txt");
  // The second write into the file kept open fails (as on a full disk).
  HookedKeyboard keys({"0", a, "n", "0", "99"}, {{3, [] { unit_fail(55); }}});
  std::istream kb(&keys);
  OwnConsole console(kb);
  fswrite0(0);
  const std::string text = console.out();
  const std::size_t second = text.find(" is already opened");
  ASSERT_NE(second, std::string::npos);
  const std::string after = text.substr(second);
  EXPECT_EQ(count_of(after, " ERROR WHILE WRITING FILE\n " + a +
                               "\n ====> OUTPUT FILE IS INCOMPLETE\n ==> FILE KEEPS THE EARLIER OUTPUT ONLY\n"),
            1);
  EXPECT_EQ(count_of(after, "WRITING COMPLETED"), 0);
  EXPECT_EQ(count_of(after, "close output file"), 0);
  EXPECT_EQ(count_of(after, " closed\n"), 0) << "the unit is closed at once; leaving has nothing to close";
  EXPECT_EQ(count_of(after, " Enter command\n"), 1) << "the menu comes back";
  EXPECT_FALSE(unit_is_open(55));
  // The file holds the first write, whole, and nothing of the second.
  EXPECT_EQ(TempDir::read(a), file({" 'Field A'", " 'strike'\t'dip'\t'rake'\t'slip_azimuth'\t'slip_plunge'",
                                    "   30.0\t  60.0\t-100.0\t 139.4\t  58.5"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file";
}

}  // namespace
}  // namespace qor::test
