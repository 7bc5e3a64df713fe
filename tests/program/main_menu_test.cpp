// The main menu shows the command lines that the loaded data allow, and the
// plot names follow the input file after a fault read.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "program/main_program.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

using test::TestConsole;

// The command lines of the menu body in their order, as the main menu's
// table writes them (spacing and dots included).
struct MenuLine {
  int number;
  const char* text;
};
const MenuLine kMenuLines[] = {
    {1, "input/output status ....... 1"},  {2, "Run info set up ............2"},
    {10, "Modify scale and layout ...10"}, {11, "Modify stereo projection ..11"},
    {12, "Modify histogram  .........12"}, {13, "Modify Mohr set up  .......13"},
    {14, "Modify axes ...............14"}, {15, "Modify plot params ........15"},
    {20, "Close plot file ...........20"}, {30, "Open  plot file ...........30"},
    {100, "Read data from file.......100"}, {101, "Write data to file........101"},
    {110, "Full data status..........110"}, {111, "Display data .............111"},
    {120, "Generate random ..........120"}, {130, "Rotate data...............130"},
    {155, "Optimal plane ............155"}, {190, "Set plot symbols..........190"},
    {200, "Read data from file.......200"}, {201, "Write data to file........201"},
    {210, "Full data status..........210"}, {211, "Display data..............211"},
    {230, "Compute Sh Sv.............230"}, {250, "Random search.............250"},
    {255, "Optimal stress ...........255"}, {260, "Optimize tensors..........260"},
    {290, "Set plot symbols..........290"}, {300, "ANALYSE TENSOR + FAULTS...300"},
    {310, "MAP TENSOR OR FAULTS......310"}, {5000, "Use command file.........5000"},
    {5100, "Output level control ....5100"}, {9999, "QUIT ....................9999"},
};

// The lines of a menu body that end in a command number after dots.
std::vector<std::string> command_lines(const std::string& body) {
  std::vector<std::string> got;
  static const std::regex command(R"( (.*\.\s*\d+))");
  std::istringstream in(body);
  std::smatch m;
  for (std::string l; std::getline(in, l);) {
    if (std::regex_match(l, m, command)) got.push_back(m[1].str());
  }
  return got;
}

TEST(MainMenu, ConditionalLinesFollowTheLoadedData) {
  const std::set<int> always = {1, 2, 10, 11, 12, 13, 14, 15, 20, 30, 100, 110, 120, 190, 200, 210, 290, 5000, 5100, 9999};
  struct Case {
    int fault_type;
    int tensor_type;  // 0, or a loaded tensor set of this id (axes and r0)
    int tensor_ncc;   // its coordinates
    std::set<int> extra;
    const char* why;
  };
  const Case cases[] = {
      {0, 0, 0, {}, "nothing loaded"},
      {100, 0, 0, {101, 111, 250, 255}, "faults with slip"},
      {110, 0, 0, {101, 111, 250, 255}, "faults with a rake range"},
      {150, 0, 0, {101, 111, 130, 250, 255}, "faults with bedding can be rotated"},
      {200, 0, 0, {101, 111, 250, 255}, "rotated faults cannot be rotated again"},
      {313, 0, 0, {101, 111, 250, 255, 310}, "focal mechanisms with coordinates can be mapped"},
      {323, 0, 0, {101, 111, 250, 255, 310}, "conjugate planes with coordinates can be mapped"},
      {411, 0, 0, {101, 111}, "bare planes with one coordinate: no slip, no map"},
      {100, 200, 0, {101, 111, 155, 201, 211, 230, 250, 255, 260, 300}, "faults and tensors"},
      {0, 200, 0, {155, 201, 211, 230}, "tensors alone: no search, no analysis"},
      {0, 202, 2, {155, 201, 211, 230, 310}, "tensors with two coordinates can be mapped"},
      {400, 0, 0, {101, 111}, "bare planes have no slip"},
      {400, 200, 0, {101, 111, 155, 201, 211, 230}, "bare planes and tensors: no search, no analysis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestConsole tc("\n\n");
    int id = 0;
    fstype(id, 5);
    if (c.fault_type == 200) {
      id = 150;
      fstype(id, 1);
      id = 200;
      fstype(id, 11);
    } else if (c.fault_type != 0) {
      id = c.fault_type;
      fstype(id, 1);
    }
    id = 0;
    stttype(id, 5);
    if (c.tensor_type != 0) {
      // A loaded tensor set, as the tensor reader leaves it.
      sttblk1.itypstt = 1;
      sttblk1.idtypstt(1) = c.tensor_type;
      sttblk1.laxstt = 1;
      sttblk1.lr0stt = 1;
      sttblk1.nccstt = c.tensor_ncc;
    }
    tc.clear();
    main_menu_body("qor ", "qor.ps");
    std::vector<std::string> want;
    for (const MenuLine& l : kMenuLines) {
      if (always.count(l.number) != 0 || c.extra.count(l.number) != 0) want.emplace_back(l.text);
    }
    EXPECT_EQ(command_lines(tc.out()), want) << tc.out();
  }
}

// The plot prefix is the first four characters of the input file's base
// name, blank-padded; the plot file name keeps all four.
TEST(MainMenu, PlotNamesFromTheInputFileName) {
  struct Case {
    const char* finam;
    const char* prefix;
    const char* file;
    const char* why;
  };
  const Case cases[] = {
      {"none", "none", "none.qor.ps", "nothing read since start-up"},
      {"site.txt", "site", "site.qor.ps", "four characters or more"},
      {"abc", "abc ", "abc .qor.ps", "three characters: the blank is kept before .qor.ps"},
      {"/data/x.txt", "x.tx", "x.tx.qor.ps", "a path: its base name, so the file lands here"},
      {"data/field/crete_2011.dat", "cret", "cret.qor.ps", "a relative path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::string prefix, file;
    plot_names_from(c.finam, prefix, file);
    EXPECT_EQ(prefix, c.prefix);
    EXPECT_EQ(file, c.file);
  }
}

}  // namespace
}  // namespace qor
