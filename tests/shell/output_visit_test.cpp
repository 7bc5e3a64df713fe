// The output file of a data output command at a stop: a write completed
// keeps its name, a write under way is a failed write, said on the console
// and on the error stream before " STOP".
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/console.hpp"
#include "platform/stop.hpp"
#include "shell/iocom.hpp"
#include "shell/output_visit.hpp"
#include "support/temp_dir.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::run_to_stop;
using test::TempDir;
using test::TestConsole;

int g_isopen = 0;  // the command's flag

// 2026-12-15: a stop closed an output file as it was: a results file cut in
// the middle of its rows kept its name, and nothing was said.
TEST(OutputVisit, AStopKeepsOnlyCompletedWrites) {
  struct Case {
    bool second;  // a second write into the file kept open
    bool done;    // the last write is done when the stop comes
    const char* left;  // nullptr: no file
    const char* said;  // the lines before " STOP" ("" none)
    const char* why;
  };
  const Case cases[] = {
      {false, true, "first\nmore\n", "", "a completed write kept open gets its name"},
      {false, false, nullptr, " ==> NO FILE LEFT UNDER THAT NAME\n", "a first write under way leaves nothing"},
      {true, false, "first\n", " ==> FILE KEEPS THE EARLIER OUTPUT ONLY\n",
       "a second write under way leaves the first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TempDir d;
    const std::string path = d.name("r.txt");
    TestConsole tc(path + "\n");
    g_isopen = 0;
    const OutputFile f{{"tester", " 1.0", "2026-12-15"}, 23, "result output", g_isopen};
    std::string name;
    output_open(f, name, "r.txt");
    write_line(23, "first");
    if (c.second) {
      ASSERT_TRUE(output_done(f));
      output_begin(f, name);
    }
    write_line(23, c.second ? "second" : "more");
    if (c.done) {
      ASSERT_TRUE(output_done(f));
    }
    tc.clear();
    note_stop_signal(SIGTERM);
    EXPECT_EQ(run_to_stop([] { stop_if_signalled(); }), 128 + SIGTERM);
    EXPECT_EQ(g_isopen, 0);
    EXPECT_FALSE(unit_is_open(23));
    const std::string said =
        *c.said ? " ERROR WHILE WRITING FILE\n " + path + "\n ====> OUTPUT FILE IS INCOMPLETE\n" + c.said : "";
    EXPECT_EQ(tc.err(), " RUN INTERRUPTED BY SIGNAL 15\n" + said + " STOP\n");
    EXPECT_EQ(tc.out(), said) << "the same lines on the console, no pause";
    EXPECT_EQ(std::filesystem::exists(path), c.left != nullptr);
    if (c.left != nullptr) {
      EXPECT_EQ(TempDir::read(path), c.left);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.path()), {}), c.left != nullptr ? 1 : 0)
        << "no temporary file";
  }
}

}  // namespace
}  // namespace qor
