// The analysis command as a user meets it: the refusals on entry, the
// settings items, the lazy filling of the fault-by-tensor table and the
// refusal of outputs on empty data sets.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "analysis_fixture.hpp"
#include "shell/runinfo.hpp"

namespace qor {
namespace {

using test::after_last;
using test::AnalysisTest;
using test::has_line;

// Data sets that do not suit the command: a warning, no menu, and the
// command's identity off the routine stack again.
TEST_F(AnalysisTest, UnsuitableDataLeaveWithoutMenu) {
  struct Case {
    const char* faults;   // "", "plane400" or "crete"
    const char* id_line;
    const char* need;
    const char* why;
  };
  const Case cases[] = {
      {"", " Data ID   =      0", " NEED FAULT + SLIP DATA", "nothing loaded"},
      {"plane400", " Data ID   =    400", " NEED FAULT + SLIP DATA", "bare planes carry no slip"},
      {"crete", " Data ID   =      0", " NEED R0 + AXIS DATA", "faults without tensors"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    initialisation_pass();
    if (std::string(c.faults) == "plane400") read_plane400();
    if (std::string(c.faults) == "crete" && fsblk1.nfs != 38) read_crete();
    const int level = runinfo2com.routlevel;
    const std::string out = analyse("\n");
    EXPECT_TRUE(has_line(out, c.id_line)) << out;
    EXPECT_TRUE(has_line(out, " INCORRECT DATA TYPE")) << out;
    EXPECT_TRUE(has_line(out, c.need)) << out;
    EXPECT_TRUE(has_line(out, " ===> EXITING WITHOUT ACTION")) << out;
    EXPECT_EQ(out.find("PLOT PARAMS"), std::string::npos) << out;
    EXPECT_EQ(runinfo2com.routlevel, level);
  }
}

class LoadedTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    read_crete();
    read_t3();
  }
  // The menu shown last by a run.
  std::string last_menu(const std::string& script) { return after_last(analyse(script), "PLOT PARAMS"); }
};

TEST_F(LoadedTest, MenuShowsTheDefaults) {
  const std::string menu = last_menu("99\n");
  for (const char* l : {" plot file name : fsxstt.ps", " superpose plots ............16 F",
                        " color code .................17      2", " nb of tensors to display:      3",
                        " friction angle in deg ......81 30.964", " friction coefficient .......82  0.600",
                        " s0 when fixed (for mu) .....83  0.679", " number of friction lines ...84   3",
                        " s0 fracture (intermediate) .85  0.800"}) {
    EXPECT_TRUE(has_line(menu, l)) << l << "\n" << menu;
  }
}

// Each settings item in turn, the menu that follows it checked; settings
// are kept from one run of the command to the next.
TEST_F(LoadedTest, SettingsItems) {
  struct Case {
    const char* script;
    std::vector<std::string> shown;   // lines of the menu after the item
    std::vector<std::string> absent;  // lines it must not hold
    const char* why;
  };
  const Case cases[] = {
      {"82\n1.0\n99\n",
       {" friction angle in deg ......81 45.000", " friction coefficient .......82  1.000",
        " s0 when fixed (for mu) .....83  0.679"},
       {},
       "a coefficient of 1 is an angle of 45 degrees; s0 stays"},
      {"81\n30\n99\n",
       {" friction angle in deg ......81 30.000", " friction coefficient .......82  0.577",
        " s0 when fixed (for mu) .....83  0.679"},
       {},
       "tan 30 degrees"},
      {"84\n2\n99\n", {" number of friction lines ...84   2"}, {" s0 fracture (intermediate) .85  0.800"},
       "line 85 hidden below three friction lines"},
      {"85\n0.9\n84\n3\n99\n", {" s0 fracture (intermediate) .85  0.900"}, {}, "item 85 taken while hidden"},
      {"83\n0.5\n99\n", {" s0 when fixed (for mu) .....83  0.500"}, {}, "fixed s0"},
      {"16\ny\n57\ny\n58\nn\n68\nn\n99\n",
       {" superpose plots ............16 T", " display both nodal planes ..57 T",
        " auto scale fault slip axis .58 F", " auto scale stress axis .....68 F"},
       {},
       "the four switches"},
      {"56\n0\n66\n0\n99\n",
       {" plot fault id ..............56   0", " plot stress id .............66   0"},
       {},
       "id switches"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string menu = last_menu(c.script);
    for (const auto& l : c.shown) EXPECT_TRUE(has_line(menu, l)) << l << "\n" << menu;
    for (const auto& l : c.absent) EXPECT_FALSE(has_line(menu, l)) << l << "\n" << menu;
  }
}

// Item 17 prints its six lines at every output level; with level 2 off
// only the menu head comes before the prompt.
TEST_F(LoadedTest, ColourCodeAtEveryLevel) {
  for (int level2 : {1, 0}) {
    SCOPED_TRACE(level2 == 1 ? "level 2 on" : "level 2 off");
    iocom.lwito(2) = level2;
    const std::string out = analyse("17\n1\n99\n");
    EXPECT_TRUE(has_line(out, " current code =      2")) << out;
    EXPECT_TRUE(has_line(out, " no color ................... 0"));
    EXPECT_TRUE(has_line(out, " color codes nodal plane # .. 1"));
    EXPECT_TRUE(has_line(out, " color codes misfit error ... 2"));
    EXPECT_EQ(out.find("PLOT PARAMS") != std::string::npos, level2 == 1) << out;
    EXPECT_EQ(fsxsttparam1.icolorcode, 1);
    fsxsttparam1.icolorcode = 2;
  }
  iocom.lwito(2) = 1;
}

// The tensor range: item 62 refuses a tensor beyond the loaded ones, item
// 61 anything beyond the final tensor.
TEST_F(LoadedTest, TensorRangeBounds) {
  const std::string out = analyse("62\n4\n\n2\n61\n3\n\n2\n99\n");
  EXPECT_NE(out.find(" inside  [1,3]"), std::string::npos) << out;
  EXPECT_NE(out.find(" inside  [1,2]"), std::string::npos) << out;
  const std::string menu = after_last(out, "PLOT PARAMS");
  EXPECT_TRUE(has_line(menu, " nb of tensors to display:      1")) << menu;
  EXPECT_TRUE(has_line(menu, " initial tensor to display ..61      2")) << menu;
  EXPECT_TRUE(has_line(menu, " final   tensor to display ..62      2")) << menu;
}

// A friction angle of 90 degrees or more has no matching coefficient: the
// answer is refused and the friction kept.
TEST_F(LoadedTest, FrictionAngleOutsideTheOpenRightAngle) {
  struct Case {
    const char* answer;
    const char* shown;
  };
  for (const Case& c : {Case{"90", " friction angle in deg =     90.000"},
                        Case{"120", " friction angle in deg =    120.000"},
                        Case{"-90", " friction angle in deg =    -90.000"}}) {
    SCOPED_TRACE(c.answer);
    const std::string out = analyse(std::string("81\n") + c.answer + "\n\n99\n");
    EXPECT_TRUE(has_line(out, c.shown)) << out;
    EXPECT_TRUE(has_line(out, " ==> MUST BE IN ]-90,90[")) << out;
    EXPECT_TRUE(has_line(out, " ==> FRICTION UNCHANGED")) << out;
    const std::string menu = after_last(out, "PLOT PARAMS");
    EXPECT_TRUE(has_line(menu, " friction angle in deg ......81 30.964")) << menu;
    EXPECT_TRUE(has_line(menu, " friction coefficient .......82  0.600")) << menu;
  }
}

// The filling blocks of a transcript: (already done, from, up to).
std::vector<std::tuple<int, int, int>> filling_blocks(const std::string& out) {
  static const std::regex block(
      R"( already done up to stress tensor # +(\d+)\n Starting new computation:\n)"
      R"(    from stress tensor  # +(\d+)\n    up to stress tensor # +(\d+)\n NEW COMPUTATION DONE\n)");
  std::vector<std::tuple<int, int, int>> got;
  for (std::sregex_iterator it(out.begin(), out.end(), block), end; it != end; ++it) {
    got.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]));
  }
  return got;
}

// Twenty-five tensors against the Crete faults; item 250 names no output,
// so it opens the plot file and fills the table without drawing.
TEST_F(AnalysisTest, TableIsFilledOnlyForTensorsNotYetComputed) {
  read_crete();
  std::string rows = "'25 tensors'\n'theta' 'phi' 'psi' 'r0'\n";
  for (int i = 0; i < 25; ++i) rows += std::to_string(10 * i) + " " + std::to_string(i % 7) + " 0 0.5\n";
  dir_.file("t25.txt", rows);
  read_tensors("t25.txt");
  ASSERT_EQ(sttblk1.nstt, 25);

  struct Step {
    const char* script;
    int done, from, to;  // the block expected; done -1: none
    const char* why;
  };
  const Step steps[] = {
      {"62\n10\n250\n\n\n", 0, 1, 10, "first output: tensors 1 to 10"},
      {"250\n\n", -1, 0, 0, "nothing new"},
      {"62\n15\n250\n\n", 10, 11, 15, "only the tensors added"},
      {"62\n25\n61\n20\n250\n\n", 15, 16, 25, "from ndone + 1, not from it1"},
      {"61\n1\n62\n12\n250\n\n", -1, 0, 0, "nothing above ndone"},
      {"70\n99\n250\n\n", 0, 1, 12, "a new misfit set-up starts again from 1"},
      {"20\n\n30\n\n\n", -1, 0, 0, "closing and opening fill nothing"},
  };
  std::string script;
  std::vector<std::tuple<int, int, int>> want;
  for (const Step& s : steps) {
    script += s.script;
    if (s.done >= 0) want.emplace_back(s.done, s.from, s.to);
  }
  const std::string out = analyse(script + "99\n");
  EXPECT_EQ(filling_blocks(out), want) << out;
  EXPECT_EQ(fsxsttblk.rfsxstt.tensor_capacity(), 25);
  EXPECT_EQ(fsxsttblk.rfsxstt.fault_capacity(), 38);
}

// An output item with an empty fault or tensor set is refused before the
// plot file is touched; the range items do not trap the user, and opening
// the plot file still works.
TEST_F(AnalysisTest, OutputsRefusedOnEmptySets) {
  struct Case {
    bool empty_faults;
    const char* count_line;
    const char* why;
  };
  const Case cases[] = {
      {true, " number of fault data =      0", "faults of type 100, none loaded"},
      {false, " number of saved tensor =      0", "tensors of type 200, none loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    initialisation_pass();
    fsxsttblk.rfsxstt.release();
    std::filesystem::remove("fsxstt.ps");
    int id = 100;
    if (c.empty_faults) {
      fstype(id, 1);
      if (sttblk1.nstt != 3) read_t3();
    } else {
      if (fsblk1.nfs != 38) read_crete();
      id = 200;
      stttype(id, 1);
    }
    // The range items of the empty set leave the visit usable.
    const std::string out = analyse("\n52\n\n62\n\n210\n\n250\n\n99\n");
    EXPECT_TRUE(has_line(out, c.count_line)) << out;
    std::size_t refusals = 0;
    for (const auto& l : test::split_lines(out)) refusals += l == " ==> CANNOT PROCEED" ? 1 : 0;
    EXPECT_EQ(refusals, 2u) << out;
    EXPECT_EQ(out.find("COMPUTATION OF"), std::string::npos);
    EXPECT_EQ(iocom.iplotopen, 0);
    EXPECT_FALSE(std::filesystem::exists("fsxstt.ps"));
    EXPECT_EQ(fsxsttblk.rfsxstt.tensor_capacity(), 0);

    analyse("\n30\n\n\n99\n");
    EXPECT_EQ(iocom.iplotopen, 1);
    EXPECT_TRUE(std::filesystem::exists("fsxstt.ps"));
    tc_.set_keyboard("\n");
    test::run_to_stop([] { plend(); });
  }
}

}  // namespace
}  // namespace qor
