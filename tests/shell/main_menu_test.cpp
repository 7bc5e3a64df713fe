// The main menu shows the command lines that the loaded data allow.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "faults/faults.hpp"
#include "shell/main_program.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

using test::TestConsole;

// The numbers at the end of the command lines of a menu body.
std::set<int> command_numbers(const std::string& body) {
  std::set<int> got;
  static const std::regex line(R"(\.\s*(\d+)\n)");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), line); it != std::sregex_iterator(); ++it) {
    got.insert(std::stoi((*it)[1].str()));
  }
  return got;
}

TEST(MainMenu, ConditionalLinesFollowTheLoadedData) {
  const std::set<int> always = {1, 2, 10, 11, 12, 13, 14, 15, 20, 30, 100, 110, 120, 190, 200, 210, 290, 5000, 5100, 9999};
  struct Case {
    int fault_type;
    bool tensors;  // a type-200 tensor set (axes and r0) is loaded
    std::set<int> extra;
    const char* why;
  };
  const Case cases[] = {
      {0, false, {}, "nothing loaded"},
      {100, false, {101, 111, 250, 255}, "faults with slip"},
      {150, false, {101, 111, 130, 250, 255}, "faults with bedding can be rotated"},
      {313, false, {101, 111, 250, 255, 310}, "focal mechanisms with coordinates can be mapped"},
      {100, true, {101, 111, 155, 201, 211, 230, 250, 255, 260, 300}, "faults and tensors"},
      {400, false, {101, 111}, "bare planes have no slip"},
      {400, true, {101, 111, 155, 201, 211, 230}, "bare planes and tensors: no search, no analysis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestConsole tc("\n\n");
    int id = 0;
    fstype(id, 5);
    if (c.fault_type != 0) {
      id = c.fault_type == 150 ? 150 : c.fault_type;
      fstype(id, 1);
    }
    id = 0;
    stttype(id, 5);
    if (c.tensors) {
      // A loaded type-200 set, as the tensor reader leaves it.
      sttblk1.itypstt = 1;
      sttblk1.idtypstt(1) = 200;
      sttblk1.laxstt = 1;
      sttblk1.lr0stt = 1;
    }
    tc.clear();
    main_menu_body("qor ", "qor.ps");
    std::set<int> want = always;
    want.insert(c.extra.begin(), c.extra.end());
    EXPECT_EQ(command_numbers(tc.out()), want) << tc.out();
  }
}

}  // namespace
}  // namespace qor
