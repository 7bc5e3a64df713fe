// psfile_support -- what the plot-file tests share: a plot file captured on a
// string stream, a fresh working folder, a page in a real file and its
// boxes, and Ghostscript as the judge of every plot file a test writes
// (support/ghostscript.hpp).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "math/math.hpp"
#include "plot/psfile_detail.hpp"
#include "shell/iocom.hpp"
#include "support/angles_fixture.hpp"
#include "support/ghostscript.hpp"
#include "support/opening_attributes.hpp"

namespace qor::test {

inline std::string padded22(std::string s) {
  s.resize(22, ' ');
  return s;
}

inline std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The attributes a plot opening leaves, set without printing: the standard
// colour table and the defaults of the setters.
inline void default_attributes() {
  plt2blk = Plt2blk{};
  const float rgb[13][3] = {{100, 100, 100}, {0, 0, 0},    {50, 0, 0},   {0, 50, 0},   {0, 0, 50},
                            {0, 50, 50},     {50, 0, 50},  {50, 50, 0},  {80, 80, 80}, {70, 70, 70},
                            {60, 60, 60},    {50, 50, 50}, {30, 30, 30}};
  for (int i = 0; i <= 12; ++i) {
    plt2blk.red(i) = rgb[i][0];
    plt2blk.green(i) = rgb[i][1];
    plt2blk.blue(i) = rgb[i][2];
  }
  plt2blk.ncolor = 12;
  plt2blk.icolorplot = 1;
  plt2blk.lastcolor = 1;
  opening_attributes();
}

// A plot file of one type on a string stream (unit 50), as an opening
// leaves it: page 1, no path, font 1 at 0.5 cm.
class PsCapture {
 public:
  explicit PsCapture(int type) {
    default_attributes();
    trigoset();
    scm2de();
    psfile::forget_fonts();
    psparams = Psparams{};
    psparams.ipsunit = kPlotUnit;
    psparams.ipstype = type;
    psparams.ipspage = 1;
    psparams.ipsfont = 1;
    const char* names[16] = {"Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
                             "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
                             "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
                             "Symbol",      "Symbol-Bold",    "Symbol-Oblique",    "Symbol-BoldOblique"};
    const char* macros[16] = {"HPP", "HBP", "HPI", "HBI", "TPP", "TBP", "TPI", "TBI",
                              "CPP", "CBP", "CPI", "CBI", "SPP", "SBP", "SPI", "SBI"};
    for (int k = 1; k <= 16; ++k) {
      std::string f = type == 1 ? macros[k - 1] : (type == 2 ? std::string("/") : std::string()) + names[k - 1];
      f.resize(22, ' ');
      psparams.fonts(k) = f;
    }
    intstextsize(0.5f);
    unit_attach_output(kPlotUnit, out_, "capture.ps");
    iocom.iplotopen = 1;
  }
  ~PsCapture() {
    unit_close(kPlotUnit);
    iocom.iplotopen = 0;
  }
  std::vector<std::string> lines() const { return split_lines(out_.str()); }
  std::string text() const { return out_.str(); }
  void clear() { out_.str(""); }

 private:
  std::ostringstream out_;
};

// A fresh folder as the working directory of one test (the settings file and
// the plot files land there); the previous one is restored afterwards.
class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "qorplotXXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    std::filesystem::current_path(dir_);
    ASSERT_TRUE(gs_ready());
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;

 private:
  std::filesystem::path old_;
};

// A page written through the plot commands into a real file in a fresh
// folder; the plot file counts as closed again after the test.
class PageInTempDir : public InTempDir {
 protected:
  void TearDown() override {
    iocom.iplotopen = 0;
    InTempDir::TearDown();
  }
};

// Subplot isub, its user box [xumin, xumax] x [yumin, yumax] placed at
// (xcm0, ycm0) cm of paper, xlcm by ylcm cm (box form, free scales).
inline void place_box(int isub, float xcm0, float ycm0, float xlcm, float ylcm, float xumin, float xumax,
                      float yumin, float yumax) {
  int k = isub;
  ssubplot(k, 1);
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 1);
}

}  // namespace qor::test
