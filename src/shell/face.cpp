// face -- the sorry face of the stop questions, and the picture printer and
// face outline that the end pictures share with it.
#include "shell/face.hpp"

#include <array>
#include <string>
#include <string_view>

#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

void print_picture(int indent, std::span<const std::string_view> lines) {
  const std::string pad(static_cast<std::size_t>(indent > 0 ? indent : 0), ' ');
  out1x("  ");
  for (std::string_view l : lines) write_exact(iocom.iunout, pad + std::string(l));
  out1x("  ");
}

// The outline and the eyes; lines 12 to 14 are left for the mouth.
void print_face(std::initializer_list<FaceMark> mouth) {
  static constexpr std::array<std::string_view, 18> kOutline = {
      "            &&&&&&&&&&&&            ",
      "        &&                &&        ",
      "     &&                      &&     ",
      "   &&                          &&   ",
      "  &&                            &&  ",
      " &&                              && ",
      " &&       &&&          &&&       && ",
      "&&        &&&          &&&        &&",
      "&&                                &&",
      "&&                                &&",
      "&&                                &&",
      " &&                              && ",
      " &&                              && ",
      "  &&                            &&  ",
      "   &&                          &&   ",
      "     &&                      &&     ",
      "        &&                &&        ",
      "            &&&&&&&&&&&&            ",
  };
  std::array<std::string, 18> face;
  for (std::size_t i = 0; i < face.size(); ++i) face[i] = std::string(kOutline[i]);
  for (const FaceMark& m : mouth) {
    if (m.line < 1 || m.line > 18 || m.col < 1) continue;
    std::string& l = face[static_cast<std::size_t>(m.line - 1)];
    l.replace(static_cast<std::size_t>(m.col - 1), m.run.size(), m.run);
    l = padded(l, 36);
  }
  std::array<std::string_view, 18> lines;
  for (std::size_t i = 0; i < face.size(); ++i) lines[i] = face[i];
  print_picture(8, lines);
}

// The mouth turned down.
void sorryface() {
  print_face({{12, 13, "&&&&&&&&&&&&"}, {13, 10, "&&&"}, {13, 25, "&&&"}, {14, 8, "&&"}, {14, 28, "&&"}});
}

}  // namespace qor
