// TEMPORARY -- stand-ins for the attribute setters
// (see pending_deps.hpp); deleted when the real ones are merged.
#include "plot/pending_deps.hpp"

namespace qor {

Plt2blk plt2blk;

void stextsize(float& h, int inter) {
  if (inter == 3 || inter == 2) h = plt2blk.textheight;
  else plt2blk.textheight = h;
}
void stextalign(int& j, int inter) {
  if (inter == 3 || inter == 2) j = plt2blk.justif;
  else plt2blk.justif = j;
}
void ssymbolsize(float& s, int inter) {
  if (inter == 3 || inter == 2) s = plt2blk.symbsize;
  else plt2blk.symbsize = s;
}
void sfillstyle(int& s, int inter) {
  if (inter == 3 || inter == 2) s = plt2blk.fillstyle;
  else plt2blk.fillstyle = s;
}

}  // namespace qor
