// page_check -- checks the pages of the plot files a whole run wrote.
//   page_check --case NAME [--allow LIST]... [--apart LIST]... [--prelude PS] FILE...
// Prints one line per fault that no entry of the allow-lists allows, and one
// per entry that names this case and one of these files but allowed nothing
// (a list must not hide a fault that is gone); then, for the entries of the
// apart-lists that name this case and one of these files, one line per pair
// closer than they allow and one per entry whose text is not drawn.  The prelude is read before
// each file whose name ends in ".ai" (Illustrator files name procedure sets
// they do not hold).  Exit status 0 when the pages read right, 1 when not, 2
// on a wrong call or an allow-list it cannot read.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "pages/apart.hpp"
#include "pages/page_check.hpp"

namespace {

int usage() {
  std::cerr << "usage: page_check --case NAME [--allow LIST]... [--apart LIST]... [--prelude PS] FILE...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace qor::pages;
  std::string case_name;
  std::string prelude;
  std::vector<AllowEntry> allow;
  std::vector<ApartEntry> apart;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--case" || a == "--allow" || a == "--apart" || a == "--prelude") && i + 1 >= argc) return usage();
    if (a == "--case") {
      case_name = argv[++i];
    } else if (a == "--prelude") {
      prelude = argv[++i];
    } else if (a == "--allow") {
      const std::string name = argv[++i];
      std::ifstream in(name);
      std::string error;
      if (!in) {
        std::cerr << "page check: cannot read the allow-list " << name << "\n";
        return 2;
      }
      if (!read_allow(in, name, allow, error)) {
        std::cerr << "page check: " << error << "\n";
        return 2;
      }
    } else if (a == "--apart") {
      const std::string name = argv[++i];
      std::ifstream in(name);
      std::string error;
      if (!in) {
        std::cerr << "page check: cannot read the apart-list " << name << "\n";
        return 2;
      }
      if (!read_apart(in, name, apart, error)) {
        std::cerr << "page check: " << error << "\n";
        return 2;
      }
    } else if (a.starts_with("--")) {
      return usage();
    } else {
      files.push_back(a);
    }
  }
  if (case_name.empty() || files.empty()) return usage();
  bool fail = false;
  std::vector<std::string> names;
  for (const std::string& f : files) {
    const std::string name = std::filesystem::path(f).filename().string();
    names.push_back(name);
    std::vector<Page> pages;
    std::string error;
    const bool ai = name.size() > 3 && name.ends_with(".ai");
    if (!read_pages(f, ai ? prelude : "", pages, error)) {
      std::cout << "FAIL: page check: " << error << "\n";
      fail = true;
      continue;
    }
    for (const Finding& x : check_pages(pages)) {
      bool allowed = false;
      for (AllowEntry& e : allow) {
        if (!allows(e, case_name, name, x)) continue;
        ++e.used;
        allowed = true;
        break;
      }
      if (allowed) continue;
      std::cout << "FAIL: page check: " << name << " page " << x.page << ", rule " << x.rule << ": " << x.message
                << "\n";
      fail = true;
    }
  }
  for (const AllowEntry& e : allow) {
    if (e.used > 0 || e.case_name != case_name) continue;
    if (e.file != "*" && std::find(names.begin(), names.end(), e.file) == names.end()) continue;
    std::cout << "FAIL: page check: " << e.source << " allows what " << case_name << " no longer draws (" << e.a
              << " and " << e.b << ")\n";
    fail = true;
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    const bool named = std::any_of(apart.begin(), apart.end(),
                                   [&](const ApartEntry& e) { return e.case_name == case_name && e.file == names[k]; });
    if (!named) continue;
    std::vector<MeasuredPage> pages;
    std::string error;
    const bool ai = names[k].size() > 3 && names[k].ends_with(".ai");
    if (!measure_pages(files[k], ai ? prelude : "", pages, error)) {
      std::cout << "FAIL: page check: " << error << "\n";
      fail = true;
      continue;
    }
    for (const ApartEntry& e : apart) {
      if (e.case_name != case_name || e.file != names[k]) continue;
      for (const std::string& m : check_apart(e, pages)) {
        std::cout << "FAIL: page check: " << m << "\n";
        fail = true;
      }
    }
  }
  for (const ApartEntry& e : apart) {
    if (e.case_name != case_name || std::find(names.begin(), names.end(), e.file) != names.end()) continue;
    std::cout << "FAIL: page check: " << e.source << " names " << e.file << ", which " << case_name
              << " does not write\n";
    fail = true;
  }
  return fail ? 1 : 0;
}
