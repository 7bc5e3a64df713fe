// Text widths: text_width against Ghostscript's stringwidth of the same text
// in the same font at the whole-point size the plot file writes; cut_to_width
// on its edges.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "plot/plot_fixture.hpp"
#include "support/ghostscript.hpp"

namespace qor {
namespace {

using test::kPt;
using test::PlotFixture;

class TextWidth : public PlotFixture {
 protected:
  ~TextWidth() override {
    int f = 1;
    stextfont(f, 1);
  }
};

struct Case {
  int ifont;
  const char* font;
  float height;  // cm
  int size;      // the whole points the plot file writes
  const char* text;
};

// Ghostscript's advance of each case's text in its font at its size, points
// (one run for all).
std::vector<double> gs_widths(const std::vector<Case>& cases) {
  std::string program;
  for (const Case& c : cases) {
    std::string escaped;
    for (const char* p = c.text; *p != '\0'; ++p) {
      if (*p == '(' || *p == ')' || *p == '\\') escaped += '\\';
      escaped += *p;
    }
    program += "/" + std::string(c.font) + " findfont " + std::to_string(c.size) + " scalefont setfont (" + escaped +
               ") stringwidth pop = ";
  }
  const test::GsRun r = test::gs_run("-dNODISPLAY -c " + test::shell_quoted(program));
  EXPECT_EQ(r.status, 0) << r.output;
  std::istringstream in(r.output);
  std::vector<double> w;
  for (double x = 0; in >> x;) w.push_back(x);
  return w;
}

// Ghostscript's fonts round their advances at small sizes: within 0.1 pt.
TEST_F(TextWidth, AgreesWithGhostscript) {
  ASSERT_TRUE(test::gs_ready());
  const std::vector<Case> cases = {
      {1, "Helvetica", 0.25f, 7, "File name: field_faults_northern_block_quarry_walls_A_to_F"},
      {1, "Helvetica", 0.25f, 7, "Run on 2013-06-24 at 12:00:40"},
      {1, "Helvetica", 0.5f, 14, "S3 Compression"},
      {3, "Helvetica-Oblique", 0.5f, 14, "(Angelier, 1979) {x|y} ~"},
      {2, "Helvetica-Bold", 0.5f, 14, "Tectonic regime WWW"},
      {5, "Times-Roman", 0.4f, 11, "r0 = (s1-s2)/(s1-s3)"},
      {6, "Times-Bold", 0.4f, 11, "Number of plotted data = 38"},
      {9, "Courier", 0.5f, 14, "iiiWWW"},
  };
  const std::vector<double> want = gs_widths(cases);
  ASSERT_EQ(want.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.font) + ": " + c.text);
    int f = c.ifont;
    stextfont(f, 1);
    float h = c.height;
    stextsize(h, 1);
    EXPECT_NEAR(static_cast<double>(text_width(c.text) * kPt), want[i], 0.1);
  }
}

TEST_F(TextWidth, CutToWidth) {
  float h = 0.5f;
  stextsize(h, 1);
  const std::string text = "field_faults_northern_block";
  const float whole = text_width(text);
  EXPECT_EQ(cut_to_width(text, whole), text) << "a text that fits is kept";
  const std::string cut = cut_to_width(text, 0.5f * whole);
  ASSERT_GE(cut.size(), 4u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  const std::string kept = cut.substr(0, cut.size() - 3);
  EXPECT_EQ(text.substr(0, kept.size()), kept);
  EXPECT_LE(text_width(cut), 0.5f * whole);
  EXPECT_GT(text_width(text.substr(0, kept.size() + 1) + "..."), 0.5f * whole) << "the longest start that fits";
  EXPECT_EQ(cut_to_width("a word", text_width("a ...")), "a...") << "no blank before the mark";
  EXPECT_EQ(cut_to_width(text, 0.5f * text_width("...")), "") << "not even the mark";
}

}  // namespace
}  // namespace qor
