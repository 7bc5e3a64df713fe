// pictures -- the end pictures of the end box; the happy face is the sorry
// face of the shell (shell/face.hpp) with its mouth turned up.
//   Every line of a picture has the picture's width in characters.  The
//   section sign of the fault pictures is written in UTF-8 (two bytes, one
//   character on the console).
#include <array>
#include <string>
#include <string_view>

#include "program/banner.hpp"
#include "shell/face.hpp"
#include "shell/iocom.hpp"

namespace qor {

// The mouth turned up.
void happyface() {
  print_face({{12, 8, "&&"}, {12, 28, "&&"}, {13, 10, "&&&"}, {13, 25, "&&&"}, {14, 13, "&&&&&&&&&&&&"}});
}

void sator() {
  static constexpr std::array<std::string_view, 5> kLines = {
      "S A T O R", "A R E P O", "T E N E T", "O P E R A", "R O T A S",
  };
  print_picture(21, kLines);
}

void carmag33() {
  static constexpr std::array<std::string_view, 7> kLines = {
      "-------------", "| 8 | 1 | 6 |", "|---|---|---|", "| 3 | 5 | 7 |",
      "|---|---|---|", "| 4 | 9 | 2 |", "-------------",
  };
  print_picture(19, kLines);
}

// Three faces peek over the frame; the caption is ours.
void endfun1() {
  static constexpr std::array<std::string_view, 8> kLines = {
      R"(    .-"""-.       .-"""-.       .-"""-.     )",
      R"(   ( o   o )     ( o   o )     ( o   o )    )",
      R"(    \  ^  /       \  ^  /       \  ^  /     )",
      R"(.--ooO---Ooo-----ooO---Ooo-----ooO---Ooo---.)",
      R"(|                                          |)",
      R"(|             THE SHOW IS OVER             |)",
      R"(|                                          |)",
      R"(|------------------------------------------|)",
  };
  print_picture(4, kLines);
}

void tetrakis() {
  static constexpr std::array<std::string_view, 4> kLines = {
      "      O      ",
      "    O   O    ",
      "  O   O   O  ",
      "O   O   O   O",
  };
  print_picture(19, kLines);
}

void tetratemple1() {
  static constexpr std::array<std::string_view, 12> kLines = {
      "          O          ",
      "       O     O       ",
      "    O     O     O    ",
      " O     O     O     O ",
      " =================== ",
      "   | |   | |   | |   ",
      "   | |   | |   | |   ",
      "   | |   | |   | |   ",
      "   | |   | |   | |   ",
      "   | |   | |   | |   ",
      " =================== ",
      "=====================",
  };
  print_picture(15, kLines);
}

// The front of tetratemple1, its roof, entablature and base receding up and
// to the right.
void tetratemple2() {
  static constexpr std::array<std::string_view, 16> kLines = {
      "              /`-.       ",
      "             /    `-.    ",
      "            /        `-. ",
      "           /           / ",
      "          O           / /",
      "       O     O       / /|",
      "    O     O     O   / / |",
      " O     O     O     O /  |",
      " ===================/   |",
      "   | |   | |   | |      |",
      "   | |   | |   | |      |",
      "   | |   | |   | |      /",
      "   | |   | |   | |     / ",
      "   | |   | |   | |    /  ",
      " =================== /   ",
      "=====================    ",
  };
  print_picture(13, kLines);
}

// Ground surface, then two lines of '&', two of '=' and the '§' below; each
// fault drops the block on its right by one line.
void offsetnf() {
  static constexpr std::array<std::string_view, 10> kLines = {
      R"(---------+                                        )",
      R"(&&&&&&&&&&\-----------+                           )",
      R"(&&&&&&&&&&&\&&&&&&&&&&&\-----------+              )",
      R"(============\&&&&&&&&&&&\&&&&&&&&&&&\-------------)",
      R"(=============\===========\&&&&&&&&&&&\&&&&&&&&&&&&)",
      R"(§§§§§§§§§§§§§§\===========\===========\&&&&&&&&&&&)",
      R"(§§§§§§§§§§§§§§§\§§§§§§§§§§§\===========\==========)",
      R"(§§§§§§§§§§§§§§§§\§§§§§§§§§§§\§§§§§§§§§§§\=========)",
      R"(§§§§§§§§§§§§§§§§§\§§§§§§§§§§§\§§§§§§§§§§§\§§§§§§§§)",
      R"(§§§§§§§§§§§§§§§§§§\§§§§§§§§§§§\§§§§§§§§§§§\§§§§§§§)",
  };
  print_picture(1, kLines);
}

// The same layers; each fault lifts the block on its left by one line.
void offsetrf() {
  static constexpr std::array<std::string_view, 10> kLines = {
      R"(---------------+                                  )",
      R"(&&&&&&&&&&&&&&/-----------+                       )",
      R"(&&&&&&&&&&&&&/&&&&&&&&&&&/-----------+            )",
      R"(============/&&&&&&&&&&&/&&&&&&&&&&&/-------------)",
      R"(===========/===========/&&&&&&&&&&&/&&&&&&&&&&&&&&)",
      R"(§§§§§§§§§§/===========/===========/&&&&&&&&&&&&&&&)",
      R"(§§§§§§§§§/§§§§§§§§§§§/===========/================)",
      R"(§§§§§§§§/§§§§§§§§§§§/§§§§§§§§§§§/=================)",
      R"(§§§§§§§/§§§§§§§§§§§/§§§§§§§§§§§/§§§§§§§§§§§§§§§§§§)",
      R"(§§§§§§/§§§§§§§§§§§/§§§§§§§§§§§/§§§§§§§§§§§§§§§§§§§)",
  };
  print_picture(1, kLines);
}

}  // namespace qor
