// The tensor optimisation refuses data it cannot work on, repairs a tensor
// array too full for its trials, and refuses a run with nothing to explain.
// Each refusal is a warning block whose pause takes one keyboard line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "misfit/misfit.hpp"
#include "search/sttoptim_support.hpp"
#include "shell/iocom.hpp"

namespace qor {
namespace {

using test::OptimSession;
using test::count_of;
using test::has_line;

class OptimChecks : public OptimSession {};

// Joins two scripts: a arrives by value and gets b appended, so neither caller's vector changes;
// this lets file-reading scripts be chained ahead of the main lines.
std::vector<std::string> cat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each case loads a different data set and checks that the optimisation prints its warning block
// and then either ends the command or, when it only warns, goes on to its menu.
TEST_F(OptimChecks, UnsuitableDataEndTheCommandWithTheirBlock) {
  struct Case {
    const char* why;
    std::vector<std::string> main_lines;  // after the files are in place
    std::vector<std::string> expect;      // lines of the block, in order
    // True only when the block is a warning, after which the optimisation menu ("Enter your
    // choice") is shown.
    bool menu_follows;
  };
  const std::vector<std::string> faults = test::read_faults("faults.txt");
  const std::vector<std::string> tensors = test::read_tensors("tensors.txt");
  // Reads a type-400 file, which holds strike and dip but no rake.
  const std::vector<std::string> planes400 = {"100", "100", "400", "99", "1000", "planes.txt", "99", "99",
                                              "1000", "99"};
  // Reads a type-300 file; its "2" answer is the plane count that the block later echoes as "Nb of
  // planes = 2".
  const std::vector<std::string> fps300 = {"100", "100", "300", "99", "2", "1000", "fps.txt", "99", "99",
                                           "1000", "99"};
  const Case cases[] = {
      {"bare planes carry no slip", cat(planes400, tensors),
       {" Data name = FAULT PLANE              ", " Data ID   =  400", " INCORRECT DATA TYPE",
        " NEED FAULT + SLIP DATA", " ===> EXITING WITHOUT ACTION"},
       false},
      {"no tensor type loaded", faults, {" Data ID   =    0", " INCORRECT DATA TYPE", " Si AXIS + R0 REQUIRED",
                                         " ===> EXITING WITHOUT ACTION"},
       false},
      {"tensors with Sh, Sv", cat(cat(faults, tensors), {"230", "100", "99"}),
       {" Data ID   =  210", " CANNOT DEAL WITH Sv, Sh INFORMATION",
        " INPUT SAME DATA WITHOUT Sv, Sh INFORMATION", " ===> EXITING WITHOUT ACTION"},
       false},
      {"two plane sets only warn", cat(fps300, tensors),
       {" Data ID      =  300", " Nb of planes =    2", " NOT FULLY TESTED FOR MULTIPLE PLANES",
        " ===> CHECK RESULTS AND REPORT PROBLEMS"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The files are written again for every case, so one case's session cannot leave data for the
    // next.
    put_t0_faults();
    put("tensors.txt", test::tensor_file_200({"30 40 20 0.5"}));
    put("planes.txt", "'Bare planes'\n'Strike' 'Dip'\n45 30\n150 80\n");
    put("fps.txt", "'One nodal plane'\n'Strike' 'Dip' 'Rake'\n30 60 -45\n0 45 90\n120 30 150\n");
    session(c.main_lines);
    const std::string out = command({"", "14", "0", "99"});
    const auto got = test::text_lines(out);
    // Matching is ordered: each search starts at the previous match, so the block's lines must
    // appear in the listed order, though other lines may lie between them.
    auto at = got.begin();
    for (const auto& l : c.expect) {
      at = std::find(at, got.end(), l);
      ASSERT_NE(at, got.end()) << l << "\n" << out;
    }
    // Each block pauses exactly once, which is why the keyboard opens with an empty line.
    EXPECT_EQ(count_of(out, "HIT RETURN TO CONTINUE"), 1);
    EXPECT_EQ(count_of(out, "Enter your choice") > 0, c.menu_follows) << out;
  }
}

TEST_F(OptimChecks, EmptyTensorSetCannotProceed) {
  session_t0("30 40 20 0.5");
  // The count is cleared directly after a normal load, so the set is empty without needing an
  // empty tensor file.
  sttblk1.nstt = 0;
  const std::string out = command({""});
  const std::vector<std::string> want = {" Number of saved tensors =    0", " ==> CANNOT PROCEED", " ==> EXITING"};
  const auto got = test::text_lines(out);
  // std::search needs the three lines to be consecutive, not merely in order.
  EXPECT_NE(std::search(got.begin(), got.end(), want.begin(), want.end()), got.end()) << out;
  EXPECT_EQ(count_of(out, "Enter your choice"), 0);
  EXPECT_EQ(count_of(out, "HIT RETURN TO CONTINUE"), 1);
}

// 1 % of 40 faults is no datum to explain: every misfit would be 0 and the
// run would append copies equal to their sources.
TEST_F(OptimChecks, NoDatumToExplainRefusesTheRun) {
  put("faults.txt", test::fault_file_100(test::stress_consistent_faults(test::kT0, 40, 7), "Forty faults of T0"));
  put("tensors.txt", test::tensor_file_200({"30 40 20 0.2"}));
  session(cat(test::read_faults("faults.txt"), test::read_tensors("tensors.txt")));
  ASSERT_EQ(fsblk1.nfs, 40);
  fsinvblk.pcfs2inva = 1.0f;
  // Tensor 1 is recorded so the refused run can be shown to leave it untouched.
  const float r0_before = test::r0_of(1);
  const float ftm_before = test::ftm_of(1);
  // "100" starts the run, the empty line answers the refusal's pause and "99" leaves the menu.
  const std::string out = command({"100", "", "99"});
  const std::vector<std::string> want = {" Nb of fault data      =     40", " Nb of data to explain =      0",
                                         " ==> CANNOT PROCEED"};
  const auto got = test::text_lines(out);
  EXPECT_NE(std::search(got.begin(), got.end(), want.begin(), want.end()), got.end()) << out;
  EXPECT_EQ(count_of(out, "postcript plot"), 0);
  // No plot file was opened, since the refusal comes before any plotting.
  EXPECT_EQ(iocom.iplotopen, 0);
  EXPECT_EQ(count_of(out, "TENSORS OPTIMISATION DONE"), 0);
  // No copy was appended: the set still holds only its source tensor.
  EXPECT_EQ(sttblk1.nstt, 1);
  EXPECT_EQ(test::r0_of(1), r0_before);
  EXPECT_EQ(test::ftm_of(1), ftm_before);
  // The menu appears once before "100" and once more after the refusal.
  EXPECT_EQ(count_of(out, "Enter your choice"), 2);
}

// 1500 tensors: s = 3000 leaves no room for the trials; 1501 + 10 fits, so
// the range is cut to 1..1490 with 10 trials and copies in 1501..2990.
TEST_F(OptimChecks, FullTensorArrayIsCutThenRefused) {
  put_t0_faults();
  put("tensors.txt", test::tensor_file_200(std::vector<std::string>(1500, "30 40 20 0.2")));
  // Array budget: 1500 stored + 1490 copies = 2990, and 2990 + 10 trials = 3000, the array size.
  session(cat(test::read_faults("faults.txt"), test::read_tensors("tensors.txt")));
  ASSERT_EQ(sttblk1.nstt, 1500);
  const std::string out = command({"", "14", "0", "100", ""});
  const std::vector<std::string> first = {
      " Size of tensor array         = 3000", " Number of stored tensors     = 1500",
      " Number of tensors to store   = 3000", " Number of tensors to compute =  361",
      " Available computing space    =    0", " ==> Working space is too small",
      " Mini nb of tensor to store   = 1501", " Mimimum computing space      =   10",
      " ==> RESET VALUES:",                   " Number of tensors to compute =   10",
      " Initial tensor index         =    1", " Final   tensor index         = 1490",
      " Number of tensors to store   = 2990"};
  const auto got = test::text_lines(out);
  EXPECT_NE(std::search(got.begin(), got.end(), first.begin(), first.end()), got.end()) << out.substr(0, 4000);
  // 2990 = the 1500 loaded tensors plus one copy for each of tensors 1..1490.
  ASSERT_EQ(sttblk1.nstt, 2990);
  // Copies keep their sources' order: slot 1501 holds the copy of #1 and slot 2990 the copy of
  // #1490.
  EXPECT_EQ(test::label_of(1501).substr(0, 3), "#1 ");
  EXPECT_EQ(test::label_of(2990).substr(0, 6), "#1490 ");
  EXPECT_EQ(test::id_of(2990), 2990);
  EXPECT_NEAR(test::r0_of(2990), 0.5f, 0.06f);  // 10 trials: steps of 1/9
  const std::vector<std::string> last = {" ==> CANNOT PROCEED", " ==> Reduce the number of saved tensors",
                                         " ==> EXITING"};
  // After the cut run the set is full, so the next pass stops with this block.
  EXPECT_NE(std::search(got.begin(), got.end(), last.begin(), last.end()), got.end());
}

// At 2990 stored tensors, one copy plus 10 trials needs 2990 + 1 + 10 = 3001 slots, one more than
// the 3000 available, so nothing can be cut to fit.
TEST_F(OptimChecks, NoRoomForOneCopyEndsAtTheFirstPass) {
  put_t0_faults();
  put("tensors.txt", test::tensor_file_200(std::vector<std::string>(2990, "30 40 20 0.2")));
  session(cat(test::read_faults("faults.txt"), test::read_tensors("tensors.txt")));
  ASSERT_EQ(sttblk1.nstt, 2990);
  // The single empty line answers the pause; no menu follows and the set keeps its size.
  const std::string out = command({""});
  EXPECT_TRUE(has_line(out, " ==> Reduce the number of saved tensors")) << out;
  EXPECT_EQ(count_of(out, "Enter your choice"), 0);
  EXPECT_EQ(sttblk1.nstt, 2990);
}

// Only three tensors are loaded, so the range bounds can easily be pushed past each other.
TEST_F(OptimChecks, RangeEntriesKeepTheirBounds) {
  put_t0_faults();
  put("tensors.txt", test::tensor_file_200({"30 40 20 0.2", "30 40 20 0.3", "30 40 20 0.4"}));
  session(cat(test::read_faults("faults.txt"), test::read_tensors("tensors.txt")));
  // 62 below the initial tensor, 61 above the final one: refused and asked again
  const std::string out = command({"14", "0", "61", "2", "62", "1", "", "3", "61", "4", "", "2", "63", "0",
                                   "", "7", "100", "99"});
  // Range 2..3 gives two copies, so 3 stored + 2 copies = 5 are saved.
  EXPECT_TRUE(has_line(out, " nb that will be saved:    5")) << out;
  ASSERT_EQ(sttblk1.nstt, 5);
  // The copies sit after the three sources, labelled by the tensors they came from.
  EXPECT_EQ(test::label_of(4).substr(0, 3), "#2 ");
  EXPECT_EQ(test::label_of(5).substr(0, 3), "#3 ");
  // The "0" entered for 63 is asked again, as the bounds were, and the "7" that follows is the
  // count that gets used.
  EXPECT_TRUE(has_line(out, " TRIED TENSORS:    7"));
}

}  // namespace
}  // namespace qor
