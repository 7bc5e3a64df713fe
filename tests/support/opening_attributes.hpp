// opening_attributes -- the line, text, fill and symbol attributes a plot
// opening gives, set straight into plt2blk for tests that raise the
// plot-open flag themselves (no file, nothing printed).
#pragma once

#include "plot/draw.hpp"

namespace qor::test {

inline void opening_attributes() {
  plt2blk.linethick = 0.02f;
  plt2blk.textheight = 0.5f;
  plt2blk.symbsize = 0.4f;
  plt2blk.linecolor = 1;
  plt2blk.fillstyle = 1;
  plt2blk.fillcolor = 8;
  plt2blk.justif = -1;
  plt2blk.ifont = 1;
  plt2blk.textcolor = 1;
  plt2blk.symbtype = 1;
}

}  // namespace qor::test
