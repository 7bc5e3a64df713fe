// checker_run -- runs the page checker program built beside the tests on one
// plot file, with the arguments given, and says what it wrote and its status.
#ifndef QOR_TESTS_PAGES_CHECKER_RUN_HPP
#define QOR_TESTS_PAGES_CHECKER_RUN_HPP

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/temp_dir.hpp"

namespace qor::pages {

struct CheckerRun {
  int status = -1;   // the exit status, -1 when it did not exit
  std::string said;  // standard output and error together
};

// `args` are already quoted for the shell; the output goes to a file of dir.
inline CheckerRun run_checker(test::TempDir& dir, const std::string& args, const std::string& page) {
  const std::string out = dir.name("out.txt");
  const std::string cmd = test::shell_quoted(QOR_PAGE_CHECK) + " " + args + " " + test::shell_quoted(page) +
                          " > " + test::shell_quoted(out) + " 2>&1";
  const int st = std::system(cmd.c_str());
  CheckerRun r;
  if (WIFEXITED(st)) r.status = WEXITSTATUS(st);
  r.said = test::TempDir::read(out);
  return r;
}

}  // namespace qor::pages

#endif
