// runlines -- the run and data information lines of a page.
//   Every line is a 60-character text (blank-padded, cut beyond) written by
//   cmtext2 at half the current text height s; line k stands at
//   y - 1.5*s*(k - 1).  Parts taken from fields are trimmed first (an
//   all-blank field gives one blank).  The text height is restored on return.
//   A line longer than 60 characters is cut to 57 and "..." (a long file
//   name).  The data lines put a title line longer than kTitleLineLen on two
//   or three lines, broken at blanks (no character of the title is lost),
//   the number line after them.
//   page_heading places the run information and the data lines of a page
//   in the heading's columns; a data column with a title on more lines
//   starts as many lines higher, its last line in its usual place, and so
//   does a column with several rows of number lines (a page shared by
//   several data), while its first line stays on the printable page (its
//   top kPageEdge under the sheet's top); such a column writes its first
//   lines once and the data's number lines as rows under them
//   (lay_out_rows); on a page that keeps room under its heading two or
//   three rows go down from the number line's place instead, the column's
//   first lines where a one-datum column has them.  Each line of a data column is cut (and ends in
//   "...") to the room it has: up to the page's middle, and short of every
//   line of the run information and every text the caller names beside it,
//   by half the line height; the rows keep a line height from them.  A
//   page headed once per datum that keeps the rows' layout (HeadingRows)
//   has them laid out once, not at every heading: each heading then costs
//   the same whatever the number of data.
//   Reads: runinfo2com, plt2blk.textheight, plt2blk.justif (page_heading),
//   psparams.ipsfont, plt1blk.cm2pt (text_width, the kept layout).
//   Writes: runinfo2com.rundate, runtime (cmplotruninfo2, page_heading); the
//   current subplot (page_heading); the layout a HeadingRows keeps.
#include <algorithm>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kCmplotrunin{"cmplotrunin", " 2.3", "2012-04-24"};
constexpr int kLineLen = 60;
// The longest title line that stays clear of a heading's centre column: at
// half the standard text height (0.25 cm) 44 characters of Helvetica end
// some 5 cm from their column, short of the routine chain centred on
// 10.5 cm; titles of about 45 characters and more ran into it.
constexpr std::size_t kTitleLineLen = 44;
// The mark of a line cut at kLineLen characters.
constexpr std::string_view kCutMark = "...";

// A line of at most kLineLen characters: a longer one is cut and ends in
// the mark.
std::string line_text(std::string_view text) {
  const std::string t = rtrim(text);
  if (t.size() <= static_cast<std::size_t>(kLineLen)) return t;
  return rtrim(std::string_view(t).substr(0, kLineLen - kCutMark.size())) + std::string(kCutMark);
}

// The room of the lines of one data column: the column's anchor and side,
// and the texts of the heading that its lines keep clear of.
struct Room {
  float x = 0.0f;
  bool left = true;  // left-aligned at x (else right-aligned)
  std::vector<RowArea> taken;

  // The stretch lo..hi (cm) of the column between heights bottom and top
  // that keeps gap from every text taken there and half of it from the
  // page's middle.
  std::pair<float, float> between(float bottom, float top, float gap) const {
    float lo = left ? x : kHeadingCentreX + 0.5f * gap;
    float hi = left ? kHeadingCentreX - 0.5f * gap : x;
    for (const RowArea& b : taken) {
      if (b.y0 >= top || b.y1 <= bottom) continue;
      if (left && b.x1 > x) hi = std::min(hi, b.x0 - gap);
      if (!left && b.x0 < x) lo = std::max(lo, b.x1 + gap);
    }
    return {lo, hi};
  }
  // The width a line of height s on baseline y has, cm.
  float width(float y, float s) const {
    const auto [lo, hi] = between(y - kTextDescent * s, y + kTextAscent * s, 0.5f * s);
    return hi - lo;
  }
};

// The lines of one call: half height while it lasts, full height after.
class InfoLines {
 public:
  InfoLines(float x, float y, const Room* room = nullptr) : x_(x), y_(y), room_(room) {
    stextsize(h_, 3);
    s_ = h_ / 2.0f;
    stextsize(s_, 1);
  }
  ~InfoLines() { stextsize(h_, 1); }
  InfoLines(const InfoLines&) = delete;
  InfoLines& operator=(const InfoLines&) = delete;

  // The baseline of line k (1-based), cm.
  float y_of(int k) const { return y_ - 1.5f * s_ * static_cast<float>(k - 1); }
  // Draws the text on line k, cut to its room.
  void on_line(int k, std::string_view text) const {
    const float y = y_of(k);
    std::string t = line_text(text);
    if (room_ != nullptr) t = cut_to_width(t, room_->width(y, s_));
    cmtext2(x_, y, padded(t, kLineLen));
  }
  // Draws the text on the next line.
  void next(std::string_view text) { on_line(++drawn_, text); }

 private:
  float x_, y_;
  const Room* room_;
  float h_ = 0.0f, s_ = 0.0f;
  int drawn_ = 0;
};

std::string number6(int v) {
  std::string c(6, ' ');
  int nchar = 0;
  intg2char(c, nchar, 6, v);
  return c.substr(0, static_cast<std::size_t>(nchar));
}

// "Title: " and the title, in lines of at most kTitleLineLen characters,
// broken at blanks only: each line ends before the last blank that lets it
// hold, the blank itself dropped; a word longer than a line fills the line
// it starts on and goes on in the next (it is cut at the line's length).
// A title of 80 characters takes at most three lines: two lines after one
// another hold more than a line's length.
std::vector<std::string> title_lines(std::string_view title) {
  std::string rest = "Title: " + trimmed(title);
  std::vector<std::string> out;
  while (rest.size() > kTitleLineLen) {
    const std::size_t blank = rest.find_last_of(' ', kTitleLineLen);
    if (blank != std::string::npos && blank > 0) {
      std::size_t end = rest.find(' ', blank + 1);
      if (end == std::string::npos) end = rest.size();
      if (blank == kTitleLineLen || end - (blank + 1) <= kTitleLineLen) {
        out.push_back(rest.substr(0, blank));
        rest.erase(0, blank + 1);
        continue;
      }
    }
    out.push_back(rest.substr(0, kTitleLineLen));
    rest.erase(0, kTitleLineLen);
  }
  out.push_back(rest);
  return out;
}

// The last line of a data column: the number of data (idat 0) or the
// datum's place among them.
std::string number_line(int idat, int ndata) {
  if (idat == 0) return "Number of data: " + number6(ndata);
  return "Data nb " + number6(idat) + " from total of " + number6(ndata);
}

std::string kind_line(std::string_view datkind, std::string_view typnam) {
  return trimmed(datkind) + " data type: " + trimmed(typnam);
}

void data_head(InfoLines& lines, std::string_view datkind, std::string_view typnam,
               std::string_view finnam, std::string_view title) {
  lines.next(kind_line(datkind, typnam));
  lines.next("File name: " + trimmed(finnam));
  for (const std::string& t : title_lines(title)) lines.next(t);
}

// The lines of the run information, in order; the date and time of the
// run refreshed.  report: write the error and warning blocks of the
// routine level (once, when the lines are drawn).
std::vector<std::string> run_lines(bool report) {
  std::vector<std::string> lines;
  Runinfo2com& r = runinfo2com;
  c10date(r.rundate);
  c8time(r.runtime);
  const int code = r.infocode;
  lines.push_back("Run on " + trimmed(r.rundate) + " at " + trimmed(r.runtime));
  if (code == 0 || code == 1) lines.push_back("by " + trimmed(r.usernam) + " on " + trimmed(r.hostnam));
  lines.push_back("System : " + trimmed(r.osname) + " " + trimmed(r.cpuname));

  std::string pending;
  // A piece joins the pending line while the two hold at most 60 characters;
  // otherwise the pending line is drawn and the piece begins the next one.
  auto add = [&](const std::string& piece) {
    const std::string t = trimmed(pending);
    if (t.size() + piece.size() <= static_cast<std::size_t>(kLineLen)) {
      pending = t + piece;
    } else {
      lines.push_back(pending);
      pending = piece;
    }
  };
  auto routine = [&](int i) { return trimmed(r.routname(i)) + "_" + trimmed(r.routvers(i)); };

  const int level = r.routlevel;
  if (level < 1) {
    if (report) {
      errorhead(kCmplotrunin);
      out1x("Current routine level = " + fmt_i(level, 4));
      out1x("Can store up to level = " + fmt_i(kMaxRoutLevel, 4));
      out1x("=> No program information");
      errortail00();
    }
    pending = "*** program information ERROR : routine level < 1 ***";
  } else {
    pending = routine(1);
    const int last = level <= kMaxRoutLevel ? level : 2;
    for (int i = 2; i <= last; ++i) add(" -> " + routine(i));
    if (level > kMaxRoutLevel) {
      add(" -> " + routine(3) + " -> x");
      if (report) {
        warninghead(kCmplotrunin);
        out1x("Current subroutine level     = " + fmt_i(level - 1, 4));
        out1x("Information only up to level = " + fmt_i(2, 4));
        warningtail00();
      }
    }
  }
  if (code == 0 || code == 2) add(" Command = " + trimmed(fmt_i(r.cmndnumb, 4)));
  lines.push_back(pending);
  return lines;
}

// A shared page that keeps room under its heading (the r0 dependence
// pages: their nets keep half a centimetre clear above their labels for a
// third row) writes the number lines of at most this many data one under
// the other from the place of a one-datum heading's number line down, in
// one column at the heading's size.
constexpr int kRowsDown = 3;

bool goes_down(const HeadingData& d) { return d.rows_down && d.rows <= kRowsDown; }

// The lines a column with a title on more lines, or with more than
// kRowsDown rows of number lines, starts higher, as long as its first line
// stays on the printable page: its top kPageEdge under the sheet's top (s:
// the height of the lines, cm).
int lift_of(const HeadingData& d, float s) {
  const int extra = static_cast<int>(title_lines(d.title).size()) - 1;
  if (goes_down(d)) return extra;
  const float top = kPageHeight - kPageEdge - kTextAscent * s;  // the highest baseline
  const int room = std::max(0, saturating_trunc((top - kHeadingY) / (1.5f * s)) - extra);
  const int rows = std::clamp(d.rows, 1, room + 1);
  return extra + rows - 1;
}

// The layout of the number lines of data first .. first + d.rows - 1 of
// d.ndata in area a at height s: the one d.kept holds when it was made from
// the same, else a new one in made (and in d.kept, for the next heading).
const RowsLayout& column_rows(const HeadingData& d, int first, const RowArea& a, float s, RowsLayout& made) {
  HeadingRows::Made from{first, d.rows, d.ndata, std::string(d.what), a, s, psparams.ipsfont, plt1blk.cm2pt};
  if (d.kept != nullptr && d.kept->made && d.kept->from == from) return d.kept->layout;
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(d.rows));
  for (int r = 0; r < d.rows; ++r) texts.push_back(number_line(first + r, d.ndata));
  made = lay_out_rows(texts, 1, {a}, s, 1.5f, d.what);
  if (d.kept == nullptr) return made;
  d.kept->made = true;
  d.kept->from = std::move(from);
  d.kept->layout = std::move(made);
  return d.kept->layout;
}

}  // namespace

void cmplotruninfo2(float x, float y) {
  InfoLines lines(x, y);
  for (const std::string& l : run_lines(true)) lines.next(l);
}

void cmplotcharinfo2(std::string_view text, int iline, float x, float y, int) {
  InfoLines lines(x, y);
  lines.on_line(iline, text);
}

void cmplotdatainfo0(std::string_view datkind, std::string_view typnam, std::string_view finnam,
                     std::string_view title, int ndata, float x, float y, int) {
  InfoLines lines(x, y);
  data_head(lines, datkind, typnam, finnam, title);
  lines.next(number_line(0, ndata));
}

void cmplotdatainfo1(std::string_view datkind, std::string_view typnam, std::string_view finnam,
                     std::string_view title, int idat, int ndata, float x, float y, int) {
  InfoLines lines(x, y);
  data_head(lines, datkind, typnam, finnam, title);
  lines.next(number_line(idat, ndata));
}

std::string heading_kind_line(const HeadingData& d) { return line_text(kind_line(d.datkind, d.typnam)); }

float heading_lift(const HeadingData& d) {
  float h = 0.0f;
  stextsize(h, 3);
  const float s = h / 2.0f;
  return 1.5f * s * static_cast<float>(lift_of(d, s));
}

void page_heading(RunColumn run, const HeadingData* left, const HeadingData* right,
                  std::span<const RowArea> beside) {
  int saved = 0;
  stextalign(saved, 3);
  int isub = kHeadingSubplot;
  ssubplot(isub, 1);
  auto justify = [](int j) { stextalign(j, 1); };
  // The room of the data columns: the run information stands in the
  // centre, or on the right; a shared page that leaves it out here draws
  // it in the centre with another datum, and its columns keep the room they
  // have there.
  std::vector<RowArea> taken(beside.begin(), beside.end());
  {
    const bool right_run = run == RunColumn::kRight;
    const float x = right_run ? kHeadingRightX : kHeadingCentreX;
    const int just = right_run ? kJustRight : kJustCentre;
    InfoLines lines(x, kHeadingY);
    float s = 0.0f;
    stextsize(s, 3);
    int k = 0;
    for (const std::string& l : run_lines(false)) taken.push_back(text_extent(x, lines.y_of(++k), just, l, s));
  }
  if (run == RunColumn::kCentre) {
    justify(kJustCentre);
    cmplotruninfo2(kHeadingCentreX, kHeadingY);
  } else if (run == RunColumn::kRight) {
    justify(kJustRight);
    cmplotruninfo2(kHeadingRightX, kHeadingY);
  }
  // A title on more lines lifts its column by as many lines, so that the
  // last line stands where it stands in every heading, clear of what is
  // drawn under the heading.  A page shared by several data (rows > 1)
  // writes the column's first lines once, with its first datum, and under
  // them each datum's number line in a layout of all of them, from the
  // column's edge to the run information and the texts beside (a line
  // height clear of them).  Up to kRowsDown data on a page that keeps room
  // for them the column starts where a one-datum column starts and the rows
  // go down from its number line's place, one under the other; otherwise
  // the data lift the first lines by one line
  // for each further datum as long as they stay on the printable page, and
  // their rows stand between those lines and the lowest line of a one-datum
  // heading, in columns that read down then across, smaller when need be.
  auto data = [&taken](const HeadingData& d, float x, bool on_left) {
    float h = 0.0f;
    stextsize(h, 3);
    const float s = h / 2.0f;
    const int extra = static_cast<int>(title_lines(d.title).size()) - 1;
    const Room room{x, on_left, taken};
    if (d.rows <= 1) {
      InfoLines lines(x, kHeadingY + 1.5f * s * static_cast<float>(extra), &room);
      data_head(lines, d.datkind, d.typnam, d.finnam, d.title);
      lines.next(number_line(d.idat, d.ndata));
      return;
    }
    const float top = kHeadingY + 1.5f * s * static_cast<float>(lift_of(d, s));
    const int row = std::clamp(d.row, 1, d.rows);
    if (row == 1) {
      InfoLines lines(x, top, &room);
      data_head(lines, d.datkind, d.typnam, d.finnam, d.title);
    }
    RowArea a;
    a.y1 = top - 1.5f * s * static_cast<float>(extra + 3) + kTextAscent * s;
    a.y0 = kHeadingY - 4.5f * s - kTextDescent * s;
    if (goes_down(d)) a.y0 -= 1.5f * s * static_cast<float>(kRowsDown - 1);
    a.from_right = !on_left;
    std::tie(a.x0, a.x1) = room.between(a.y0, a.y1, s);
    const int first = d.idat - row + 1;
    RowsLayout made;
    const RowsLayout& l = column_rows(d, first, a, s, made);
    const std::size_t k = static_cast<std::size_t>(row - 1);
    if (k < l.at.size()) {
      draw_row(l, k, number_line(d.idat, d.ndata));
    } else if (k == l.at.size()) {
      draw_more_row(l);
    }
  };
  if (left != nullptr) {
    justify(kJustLeft);
    data(*left, kHeadingLeftX, true);
  }
  if (right != nullptr) {
    justify(kJustRight);
    data(*right, kHeadingRightX, false);
  }
  stextalign(saved, 1);
}

}  // namespace qor
