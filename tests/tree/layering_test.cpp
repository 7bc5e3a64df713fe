// layering_test -- every include in src/ follows the floors of
// docs/architecture.md: a folder includes only folders below it, and the plot
// layers include one way.  The tables are read from the document itself, so
// the plan and the check cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace qor::test {
namespace {

namespace fs = std::filesystem;

// Reads the two rule tables of the architecture document into Rules, collects every quoted include
// with a folder under src/, and turns each include the tables forbid into one message. read_rules
// fills rests_on from rows naming a folder and plot_layer from rows naming a path with a slash.
// violations groups includes by file so plot_layer can follow plot headers through other plot
// headers. The tests run the check on the real tree, check the layer table itself, and feed
// violations hand-made includes against the real document.
const char* const kDoc = "docs/architecture.md";

// One `#include "folder/file"` line: the including file relative to src/.
struct Include {
  std::string file;
  // Line number counted from 1, as scan counts them.
  int line;
  std::string target;
};

struct Rules {
  // Only direct edges are listed; allowed() follows them down to every folder reachable below.
  std::map<std::string, std::vector<std::string>> rests_on;  // folder -> the folders directly below
  std::map<std::string, int> plot_layer;                       // "plot/device.hpp" -> 1
};

// Yields an empty folder for a path with no slash, such as "main_real.cpp", which violations
// treats as an entry point.
std::string folder_of(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}


// The names in backquotes of one table cell.
std::vector<std::string> backquoted(const std::string& cell) {
  std::vector<std::string> out;
  // Captures the text between each pair of backquotes: a cell " `math`, `platform` " yields math
  // and platform.
  static const std::regex kName("`([^`]+)`");
  for (auto it = std::sregex_iterator(cell.begin(), cell.end(), kName); it != std::sregex_iterator(); ++it) {
    out.push_back((*it)[1]);
  }
  return out;
}

// Rows of the two tables: "| `folder` | `below`, ... | ... |" and
// "| `plot/x.hpp` | layer | ... |".
Rules read_rules(std::istream& doc) {
  Rules r;
  std::string line;
  while (std::getline(doc, line)) {
    // Header and separator rows don't start with a backquoted name and are skipped.
    if (!line.starts_with("| `")) continue;
    std::vector<std::string> cells;
    // Dropping the leading bar makes cells[0] the first cell rather than an empty string.
    std::stringstream row(line.substr(1));
    std::string cell;
    while (std::getline(row, cell, '|')) cells.push_back(cell);
    if (cells.size() < 2) continue;
    const std::vector<std::string> first = backquoted(cells[0]);
    // A first cell with no name or several names is not a rule row.
    if (first.size() != 1) continue;
    if (first[0].find('/') != std::string::npos) {
      // atoi gives 0 for a cell that isn't a number; PlotLayerHeadersAreInThePlotFolder then fails
      // on the layer below 1.
      r.plot_layer[first[0]] = std::atoi(cells[1].c_str());
    } else {
      // A second row for the same folder replaces the first.
      r.rests_on[first[0]] = backquoted(cells[1]);
    }
  }
  return r;
}

// Every folder that `folder` may include: itself and all below it.
std::set<std::string> allowed(const Rules& r, const std::string& folder) {
  // Depth-first walk; seen stops revisits, so a cycle in the table still ends. If misfit rests on
  // datasets and datasets on platform, misfit may include misfit, datasets and platform.
  std::set<std::string> seen;
  std::vector<std::string> todo{folder};
  while (!todo.empty()) {
    const std::string f = todo.back();
    todo.pop_back();
    if (!seen.insert(f).second) continue;
    const auto it = r.rests_on.find(f);
    if (it != r.rests_on.end()) todo.insert(todo.end(), it->second.begin(), it->second.end());
  }
  return seen;
}

// The layer of a plot file: fixed for the layer headers, otherwise the
// highest layer among the plot headers it includes (0: none).
int plot_layer(const Rules& r, const std::map<std::string, std::vector<std::string>>& includes,
               const std::string& file, std::set<std::string>& visiting) {
  const auto fixed = r.plot_layer.find(file);
  if (fixed != r.plot_layer.end()) return fixed->second;
  // A file already on the current path counts as layer 0, so include cycles end.
  if (!visiting.insert(file).second) return 0;
  int layer = 0;
  const auto it = includes.find(file);
  if (it != includes.end()) {
    for (const std::string& t : it->second) {
      // Includes outside plot don't raise the layer.
      if (folder_of(t) == "plot") layer = std::max(layer, plot_layer(r, includes, t, visiting));
    }
  }
  // Removed on return so that a file reached again along another branch is evaluated again.
  visiting.erase(file);
  return layer;
}

// One message per include that the rules do not allow, "src/file:line: why".
std::vector<std::string> violations(const Rules& r, const std::vector<Include>& all) {
  // Includes per file across the whole input, so plot_layer can follow a helper header that is
  // included elsewhere in the same set.
  std::map<std::string, std::vector<std::string>> includes;
  for (const Include& i : all) includes[i.file].push_back(i.target);

  std::vector<std::string> out;
  for (const Include& i : all) {
    const std::string where = "src/" + i.file + ":" + std::to_string(i.line) + ": ";
    const std::string from = folder_of(i.file);
    const std::string to = folder_of(i.target);
    // Each failing check continues to the next include, so one include yields at most one message;
    // the last test relies on that.
    if (!from.empty() && !r.rests_on.contains(from)) {
      out.push_back(where + "folder " + from + " is not in the table of " + kDoc);
      continue;
    }
    if (!r.rests_on.contains(to)) {
      out.push_back(where + "includes " + i.target + " from folder " + to + ", which is not in the table of " +
                    kDoc);
      continue;
    }
    // Files directly under src/ only need a known target folder.
    if (from.empty()) continue;  // the entry points stand above every floor
    if (!allowed(r, from).contains(to)) {
      out.push_back(where + from + " may not include " + i.target + " (" + to + " is not below " + from + ")");
      continue;
    }
    // Only headers with a fixed layer are checked by layer; other plot files are bound only by the
    // folder rules.
    if (from == "plot" && to == "plot" && r.plot_layer.contains(i.file)) {
      std::set<std::string> visiting{i.file};
      const int own = r.plot_layer.at(i.file);
      // Layer of the target found through its own plot includes: if device.hpp includes
      // psdetail.hpp and psdetail.hpp includes draw.hpp, psdetail.hpp takes the layer of draw.hpp.
      const int theirs = plot_layer(r, includes, i.target, visiting);
      // Equal layers fail too, so a layer header may include only strictly lower layers.
      if (theirs >= own) {
        out.push_back(where + "plot layer " + std::to_string(own) + " may not include " + i.target +
                      " (layer " + std::to_string(theirs) + ")");
      }
    }
  }
  return out;
}

// Every `#include "folder/..."` of the files under src/.
std::vector<Include> scan(const fs::path& src) {
  // Matches only quoted includes whose path holds a slash; angle-bracket includes and bare file
  // names are not collected.
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]*/[^"]*)\")");
  std::vector<Include> out;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".cpp" && ext != ".hpp" && ext != ".h") continue;
    std::ifstream in(e.path());
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
      ++n;
      std::smatch m;
      if (std::regex_search(line, m, kInclude)) {
        // Path relative to src/ with forward slashes, so folder_of splits the same way on every
        // platform.
        out.push_back({fs::relative(e.path(), src).generic_string(), n, m[1]});
      }
    }
  }
  // Sorting makes the messages come out by file and line whatever order the directory walk gives.
  std::sort(out.begin(), out.end(), [](const Include& a, const Include& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return out;
}

Rules project_rules() {
  std::ifstream doc(fs::path(QOR_SOURCE_DIR) / kDoc);
  // EXPECT rather than ASSERT: with an unreadable document the rules are empty, and every include
  // then reports an unknown folder.
  EXPECT_TRUE(doc.good()) << "cannot read " << kDoc;
  return read_rules(doc);
}

TEST(Layering, EveryIncludeOfTheTreeFollowsTheTables) {
  const Rules r = project_rules();
  // Each violation is its own failure, so all of them are listed in one run.
  for (const std::string& v : violations(r, scan(fs::path(QOR_SOURCE_DIR) / "src"))) ADD_FAILURE() << v;
}

TEST(Layering, PlotLayerHeadersAreInThePlotFolder) {
  const Rules r = project_rules();
  // Stops before the loop so an empty table can't pass silently.
  ASSERT_FALSE(r.plot_layer.empty()) << "no plot layer table in " << kDoc;
  for (const auto& [header, layer] : r.plot_layer) {
    SCOPED_TRACE(header);
    EXPECT_EQ(folder_of(header), "plot");
    EXPECT_TRUE(fs::exists(fs::path(QOR_SOURCE_DIR) / "src" / header));
    EXPECT_GE(layer, 1);
  }
}

// The check itself, on includes the plan allows and forbids.
TEST(Layering, ForbiddenIncludesAreNamedWithTheirFileAndLine) {
  struct Case {
    std::vector<Include> includes;
    bool allowed;
    const char* why;
  };
  const std::vector<Case> cases = {
      {{{"faults/fsread0.cpp", 7, "tensors/tensors.hpp"}}, false, "faults and tensors stand side by side"},
      {{{"tensors/sttread0.cpp", 7, "faults/faults.hpp"}}, false, "tensors and faults stand side by side"},
      {{{"tensors/sttread0.cpp", 7, "datasets/tabular.hpp"}}, true, "the shared reader is below both"},
      {{{"misfit/sttonfs2.cpp", 7, "platform/farray.hpp"}}, true, "anything below, not only the floor below"},
      {{{"shell/blocks.cpp", 7, "program/banner.hpp"}}, false, "the shell is below the program"},
      {{{"math/angles.cpp", 7, "datasets/datatype.hpp"}}, false, "upwards by one floor"},
      {{{"plot/device.hpp", 7, "faults/faults.hpp"}}, false, "a plot layer never includes a data set"},
      {{{"plot/lines.cpp", 7, "datasets/tabular.hpp"}}, false, "nor does a plot source"},
      {{{"plot/lines.cpp", 7, "misfit/misfit.hpp"}}, false, "nor anything above plot"},
      {{{"plot/lines.cpp", 7, "math/math.hpp"}}, true, "plot rests on math"},
      {{{"plot/draw.hpp", 7, "plot/device.hpp"}}, true, "a layer includes the one below"},
      {{{"plot/device.hpp", 7, "plot/draw.hpp"}}, false, "never the one above"},
      {{{"plot/draw.hpp", 7, "plot/axes.hpp"}}, false, "never the one above"},
      {{{"plot/lines.cpp", 7, "plot/axes.hpp"}, {"plot/lines.cpp", 8, "plot/device.hpp"}}, true,
       "a source takes the layer of its highest header"},
      {{{"plot/device.hpp", 7, "plot/psdetail.hpp"}, {"plot/psdetail.hpp", 5, "plot/draw.hpp"}}, false,
       "a helper header is on the layer of what it includes"},
      {{{"plot/draw.hpp", 7, "plot/psdetail.hpp"}, {"plot/psdetail.hpp", 5, "plot/device.hpp"}}, true,
       "a helper header of a lower layer"},
      {{{"stereo/sfs.cpp", 7, "faults/faults.hpp"}}, true, "stereonets sit on the data sets"},
      {{{"stereo/sfs.cpp", 7, "misfit/misfit.hpp"}}, false, "but below misfit"},
      {{{"histograms/hst.cpp", 7, "plot/axes.hpp"}}, true, "histograms sit on plot"},
      {{{"maps/proj.cpp", 7, "misfit/misfit.hpp"}}, true, "maps sit on misfit"},
      {{{"maps/proj.cpp", 7, "displays/displays.hpp"}}, false, "the top users stand side by side"},
      {{{"program/main_program.cpp", 7, "analysis/analysis.hpp"}}, true, "the program sits on all"},
      {{{"main_real.cpp", 6, "program/main_program.hpp"}}, true, "the entry points stand above all"},
      {{{"gadgets/g.cpp", 7, "shell/iocom.hpp"}}, false, "a folder missing from the table"},
      {{{"shell/iocom.cpp", 7, "gadgets/g.hpp"}}, false, "an include of a folder missing from the table"},
  };
  const Rules r = project_rules();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Verdicts depend on the tables of the real document, not on rules written here.
    const std::vector<std::string> v = violations(r, c.includes);
    if (c.allowed) {
      EXPECT_TRUE(v.empty()) << (v.empty() ? "" : v.front());
    } else {
      // Checked size first so front() is never read from an empty vector; the message must name
      // the first include's file and line.
      ASSERT_EQ(v.size(), 1u);
      const Include& bad = c.includes.front();
      EXPECT_TRUE(v.front().starts_with("src/" + bad.file + ":" + std::to_string(bad.line) + ": ")) << v.front();
    }
  }
}

}  // namespace
}  // namespace qor::test
