// TEMPORARY -- pending_deps: what the drawing primitives need from the
// plot attributes while those are being built in parallel.  Declared with their final names and signatures; this file and
// pending_deps.cpp are deleted as soon as the real ones are merged.
#pragma once

#include "platform/farray.hpp"

namespace qor {

// The attribute record (only the fields the primitives read or write).
struct Plt2blk {
  FArray1<float, 13, 0> red;
  FArray1<float, 13, 0> green;
  FArray1<float, 13, 0> blue;
  float linethick = 0.0f;   // line thickness, cm [0.02]
  float textheight = 0.0f;  // text height, cm [0.5]
  float textangle = 0.0f;   // text angle, degrees [0]
  float symbsize = 0.0f;    // symbol size, cm [0.4]
  int ncolor = 0;
  int lastcolor = 0;
  int icolorplot = 0;
  int linecolor = 0;        // [1]
  int fillstyle = 0;        // 0 hollow, 1 filled [1]
  int fillcolor = 0;        // [8]
  int justif = 0;           // [-1]
  int ifont = 0;            // [1]
  int textcolor = 0;        // [1]
  int symbtype = 0;         // [1]
};
extern Plt2blk plt2blk;

// Value setters used by the primitives (modes 1 and 3 only here).
void stextsize(float& h, int inter);
void stextalign(int& j, int inter);
void ssymbolsize(float& s, int inter);
void sfillstyle(int& s, int inter);

}  // namespace qor
