// symbol_kept -- the current plot symbol size and type, fetched and kept
// while a map drawer sets its own, and put back when it returns.
#pragma once

#include "plot/draw.hpp"

namespace qor {

class SymbolKept {
 public:
  SymbolKept(float size, int type) {
    ssymbolsize(size_, 3);
    ssymboltype(type_, 3);
    ssymbolsize(size, 1);
    ssymboltype(type, 1);
  }
  ~SymbolKept() {
    ssymbolsize(size_, 1);
    ssymboltype(type_, 1);
  }
  SymbolKept(const SymbolKept&) = delete;
  SymbolKept& operator=(const SymbolKept&) = delete;

 private:
  float size_ = 0.0f;
  int type_ = 0;
};

}  // namespace qor
