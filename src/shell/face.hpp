// face -- the sorry face, and the picture printer and face outline it shares
// with the end pictures of the end box.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

namespace qor {

// --- face.cpp ---------------------------------------------------------------
// sorryface -- the face with its mouth turned down, before the stop question
//   of a grave error (see errortail01, errorstop).
void sorryface();

// Prints a picture: a line of three blanks, each line after `indent` blanks,
// a line of three blanks (on iocom.iunout).
void print_picture(int indent, std::span<const std::string_view> lines);

// The face shared by the sorry face and the happy face: 18 lines of 36
// columns, the outline and the eyes, printed with indent 8 after the marks
// (runs of '&' at a 1-based line and column) that draw its mouth.
struct FaceMark {
  int line;
  int col;
  std::string_view run;
};
void print_face(std::initializer_list<FaceMark> mouth);

}  // namespace qor
