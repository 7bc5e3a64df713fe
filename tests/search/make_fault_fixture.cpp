// make_fault_fixture -- writes a stress-consistent type-100 fault file on
// the standard output (see support/fault_fixture.hpp):
//   make_fault_fixture THETA PHI PSI R0 N SEED TITLE
// The fixtures of tests/data/faults/ that name a tensor in their title were
// made with it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/fault_fixture.hpp"

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr, "usage: make_fault_fixture THETA PHI PSI R0 N SEED TITLE\n");
    return 1;
  }
  const qor::test::FixtureTensor t{std::atof(argv[1]), std::atof(argv[2]), std::atof(argv[3]),
                                   std::atof(argv[4])};
  const int n = std::atoi(argv[5]);
  const auto seed = static_cast<std::uint64_t>(std::strtoull(argv[6], nullptr, 10));
  const std::string text = qor::test::fault_file_100(qor::test::stress_consistent_faults(t, n, seed), argv[7]);
  std::fputs(text.c_str(), stdout);
  return 0;
}
