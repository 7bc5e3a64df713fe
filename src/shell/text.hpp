// text -- the console vocabulary: rule lines, fixed-width texts, the "NO
// ACTION" warning; measuring texts and writing numbers into texts.
//   Results are left-aligned in the caller's text: the number fills the first
//   nchar (or m) characters and the rest of the text (its length at entry, at
//   least that many characters) is blanks.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/blocks.hpp"

namespace qor {

// --- text.cpp ---------------------------------------------------------------
// A rule line of n characters ch: the dashes of menus and listings, the
// '@', '/' and '*' of the banner and of the warning and error blocks.
std::string rule(int n, char ch = '-');

// no_action_warning -- a warning block headed by who: the lines as given,
//   then the arrow of `arrow` '=' (2 or 3; the routines differ) and
//   "> NO ACTION".
void no_action_warning(const Ident& who, std::initializer_list<std::string_view> lines, int arrow = 3);

// textlen -- first and last non-blank positions (1-based); an all-blank text
// gives i1 = i2 = its length, an empty text i1 = 1, i2 = 0.
void textlen(int& i1, int& i2, std::string_view text);
// The text from its first to its last non-blank character, as textlen gives
// it (an all-blank text trims to one blank, an empty one to "").
std::string trimmed(std::string_view text);
// The text without its leading and trailing blanks; an all-blank text gives
// "" (the name a file is opened under, the stem of a proposed name).
std::string stripped(std::string_view text);
// The file name without its folders: what follows the last '/' (a name that
// ends in '/' is kept whole).  Names derived from another file's name are
// built from it, so that the new file lands in the current directory.
std::string base_name(std::string_view path);
// Cut to at most w bytes, never inside a UTF-8 character (text_cut), then
// blank-padded to exactly w (a fixed-width stored text).
std::string padded(std::string_view text, int w);
// Trailing blanks removed.
std::string rtrim(std::string_view text);

// integlen -- characters needed to write iv (sized in single precision).
void integlen(int& nlen, int iv);

void intg2char(std::string& cint, int& nchar, int ncmax, int iv);
void carinm2(std::string& cint, int& nchar, int ncmax, int iv);
void careafmpn(std::string& creal, int m, int n, float x);
void careaempn(std::string& creal, int m, int n, float x);
void real2charf1(std::string& creal, int& nchar, int ndec, int ncmax, float x);
void careafmp(std::string& creal, int& nchar, int ndec, int ncmax, float x);
void caream(std::string& creal, int m, float x);

}  // namespace qor
