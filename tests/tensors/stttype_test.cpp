// stttype at start-up: the type table of the 13 tensor types and an empty
// set; the modes still to come change nothing.  The status listing of the
// empty tensor set.
#include <gtest/gtest.h>

#include <string>

#include "shell/iocom.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

using test::lines;
using test::TestConsole;

// The string is cut or blank-padded to exactly w characters, matching the fixed width of the
// stored type names.
std::string pad(std::string s, std::size_t w) {
  s.resize(w, ' ');
  return s;
}

TEST(Stttype, StartUpBuildsTheTypeTableAndEmptiesTheSet) {
  TestConsole tc;
  // A set as a producer would leave it: start-up must empty it.
  sttblk1.itypstt = 1;
  sttblk1.nstt = 40;
  sttblk1.nvarstt = 13;
  sttblk1.nvarastt(1) = 11;
  sttblk1.nccstt = 2;
  sttblk1.laxstt = sttblk1.lr0stt = sttblk1.lshsvstt = 1;
  sttblk2.titstt = "old";
  // Mode 5 is the start-up mode. It prints the initialising banner and writes 0 back into id,
  // whatever id held.
  int id = -10;
  stttype(id, 5);
  EXPECT_EQ(tc.out(), lines({" " + std::string(50, '@'), " @ subroutine stttype    ", " @" + std::string(49, '='),
                             " INITIALIZING STRESS TENSOR DATA TYPE"}));
  EXPECT_EQ(id, 0);
  const Sttblk1& b = sttblk1;
  EXPECT_EQ(b.itypstt, 0);
  EXPECT_EQ(b.maxtypstt, 12);
  EXPECT_EQ(b.nstt, 0);
  EXPECT_EQ(b.nvarstt, 0);
  EXPECT_EQ(b.nvarastt(1) + b.nvarastt(2) + b.nvarastt(3), 0);
  EXPECT_EQ(b.nccstt, 0);
  EXPECT_EQ(b.laxstt + b.lr0stt + b.lshsvstt, 0);
  EXPECT_EQ(sttblk2.titstt, "none");
  EXPECT_EQ(sttblk2.finamstt, "none");
  // The table order puts each extended id right after its basic ones, each 10 above its basic id
  // (e.g. 200 and 210). Index 0 is the empty type.
  const int ids[] = {0, 200, 202, 203, 210, 212, 213, 250, 252, 253, 260, 262, 263};
  const char* names[] = {"STRESS (NONE YET)",       "Si(Euler)+r0",        "Si(Euler)+r0+2cc",
                         "Si(Euler)+r0+3cc",        "Si(Euler)+r0+aSh,iv", "Si(Euler)+r0+2cc+aSh,iv",
                         "Si(Euler)+r0+3cc+aSh,iv", "Si(Az,Pl)+r0",        "Si(Az,Pl)+r0+2cc",
                         "Si(Az,Pl)+r0+3cc",        "Si(Az,Pl)+r0+aSh,iv", "Si(Az,Pl)+r0+2cc+aSh,iv",
                         "Si(Az,Pl)+r0+3cc+aSh,iv"};
  for (int k = 0; k <= 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(b.idtypstt(k), ids[k]);
    EXPECT_EQ(sttblk2.typsttnam(k), pad(names[k], 25));
  }
}

TEST(Stttype, StatusOfTheEmptySet) {
  TestConsole tc;
  // Start-up comes first so the listing sees an empty set, whatever earlier tests left in the
  // shared blocks. The console is then cleared so only the listing is compared.
  int id = 0;
  stttype(id, 5);
  tc.clear();
  int ilist = 0;
  // The empty set lists type index 0, no variables and no data. The capacity is 3000, and the file
  // name and title are both "none".
  tensor_data_status(ilist, 6, 1);
  const std::string d43 = " " + std::string(43, '-');
  EXPECT_EQ(tc.out(), lines({d43, " STRESS TENSOR DATA STATUS", d43, " type name      : STRESS (NONE YET)",
                             " type index     :      0", " nb of variables:      0", " nb of data     :      0",
                             " max nb of data :   3000", " input file name: none", " title          : none"}));
}

}  // namespace
}  // namespace qor
