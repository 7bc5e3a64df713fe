// runlines -- the run and data information lines of a page.
//   Every line is a 60-character text (blank-padded, cut beyond) written by
//   cmtext2 at half the current text height s; line k stands at
//   y - 1.5*s*(k - 1).  Parts taken from fields are trimmed first (an
//   all-blank field gives one blank).  The text height is restored on return.
//   The data lines put a title line longer than kTitleLineLen on two lines
//   (no character of the title is lost), the number line after them.
//   page_heading places the run information and the data lines of a page
//   in the heading's columns; a data column with a two-line title starts
//   one line higher, its last line in its usual place, and so does a
//   column with several rows of number lines (a page shared by several
//   data), while its first line stays under the page's top.
//   Reads: runinfo2com, plt2blk.textheight, plt2blk.justif (page_heading).
//   Writes: runinfo2com.rundate, runtime (cmplotruninfo2); the current
//   subplot (page_heading).
#include <algorithm>
#include <string>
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
// The top edge of the page in the heading's subplot (cm, A4 upright).
constexpr float kPageTop = 29.7f;

// The lines of one call: half height while it lasts, full height after.
class InfoLines {
 public:
  InfoLines(float x, float y) : x_(x), y_(y) {
    stextsize(h_, 3);
    s_ = h_ / 2.0f;
    stextsize(s_, 1);
  }
  ~InfoLines() { stextsize(h_, 1); }
  InfoLines(const InfoLines&) = delete;
  InfoLines& operator=(const InfoLines&) = delete;

  // Draws the text on line k (1-based).
  void on_line(int k, std::string_view text) const {
    cmtext2(x_, y_ - 1.5f * s_ * static_cast<float>(k - 1), padded(text, kLineLen));
  }
  // Draws the text on the next line.
  void next(std::string_view text) { on_line(++drawn_, text); }

 private:
  float x_, y_;
  float h_ = 0.0f, s_ = 0.0f;
  int drawn_ = 0;
};

std::string number6(int v) {
  std::string c(6, ' ');
  int nchar = 0;
  intg2char(c, nchar, 6, v);
  return c.substr(0, static_cast<std::size_t>(nchar));
}

// "Title: " and the title, in lines of at most kTitleLineLen characters:
// each broken after its last blank when that keeps at least half a line and
// leaves no more than one line (or the rest is longer than two anyway),
// else at the full length.
std::vector<std::string> title_lines(std::string_view title) {
  std::string rest = "Title: " + trimmed(title);
  std::vector<std::string> out;
  while (rest.size() > kTitleLineLen) {
    std::size_t cut = kTitleLineLen;
    const std::size_t blank = rest.rfind(' ', kTitleLineLen);
    if (blank != std::string::npos && blank + 1 >= kTitleLineLen / 2 &&
        (rest.size() > 2 * kTitleLineLen || rest.size() - (blank + 1) <= kTitleLineLen))
      cut = blank + 1;
    out.push_back(rest.substr(0, cut));
    rest.erase(0, cut);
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

void data_head(InfoLines& lines, std::string_view datkind, std::string_view typnam,
               std::string_view finnam, std::string_view title) {
  lines.next(trimmed(datkind) + " data type: " + trimmed(typnam));
  lines.next("File name: " + trimmed(finnam));
  for (const std::string& t : title_lines(title)) lines.next(t);
}

}  // namespace

void cmplotruninfo2(float x, float y) {
  InfoLines lines(x, y);
  Runinfo2com& r = runinfo2com;
  c10date(r.rundate);
  c8time(r.runtime);
  const int code = r.infocode;
  lines.next("Run on " + trimmed(r.rundate) + " at " + trimmed(r.runtime));
  if (code == 0 || code == 1) lines.next("by " + trimmed(r.usernam) + " on " + trimmed(r.hostnam));
  lines.next("System : " + trimmed(r.osname) + " " + trimmed(r.cpuname));

  std::string pending;
  // A piece joins the pending line while the two hold at most 60 characters;
  // otherwise the pending line is drawn and the piece begins the next one.
  auto add = [&](const std::string& piece) {
    const std::string t = trimmed(pending);
    if (t.size() + piece.size() <= static_cast<std::size_t>(kLineLen)) {
      pending = t + piece;
    } else {
      lines.next(pending);
      pending = piece;
    }
  };
  auto routine = [&](int i) { return trimmed(r.routname(i)) + "_" + trimmed(r.routvers(i)); };

  const int level = r.routlevel;
  if (level < 1) {
    errorhead(kCmplotrunin);
    out1x("Current routine level = " + fmt_i(level, 4));
    out1x("Can store up to level = " + fmt_i(kMaxRoutLevel, 4));
    out1x("=> No program information");
    errortail00();
    pending = "*** program information ERROR : routine level < 1 ***";
  } else {
    pending = routine(1);
    const int last = level <= kMaxRoutLevel ? level : 2;
    for (int i = 2; i <= last; ++i) add(" -> " + routine(i));
    if (level > kMaxRoutLevel) {
      add(" -> " + routine(3) + " -> x");
      warninghead(kCmplotrunin);
      out1x("Current subroutine level     = " + fmt_i(level - 1, 4));
      out1x("Information only up to level = " + fmt_i(2, 4));
      warningtail00();
    }
  }
  if (code == 0 || code == 2) add(" Command = " + trimmed(fmt_i(r.cmndnumb, 4)));
  lines.next(pending);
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

void page_heading(RunColumn run, const HeadingData* left, const HeadingData* right) {
  int saved = 0;
  stextalign(saved, 3);
  int isub = kHeadingSubplot;
  ssubplot(isub, 1);
  auto justify = [](int j) { stextalign(j, 1); };
  if (run == RunColumn::kCentre) {
    justify(kJustCentre);
    cmplotruninfo2(kHeadingCentreX, kHeadingY);
  } else if (run == RunColumn::kRight) {
    justify(kJustRight);
    cmplotruninfo2(kHeadingRightX, kHeadingY);
  }
  // A title on more lines lifts its column by as many lines, so that the
  // last line stands where it stands in every heading, clear of what is
  // drawn under the heading.  So do the rows of number lines of a shared
  // page, one line each, as long as the column's first line stays whole
  // under the page's top.
  auto data = [](const HeadingData& d, float x) {
    float h = 0.0f;
    stextsize(h, 3);
    const float s = h / 2.0f;
    const int extra = static_cast<int>(title_lines(d.title).size()) - 1;
    const int room = std::max(0, saturating_trunc((kPageTop - s - kHeadingY) / (1.5f * s)) - extra);
    const int rows = std::clamp(d.rows, 1, room + 1);
    const int lift = extra + rows - 1;
    InfoLines lines(x, kHeadingY + 1.5f * s * static_cast<float>(lift));
    data_head(lines, d.datkind, d.typnam, d.finnam, d.title);
    lines.on_line(extra + 3 + std::clamp(d.row, 1, rows), number_line(d.idat, d.ndata));
  };
  if (left != nullptr) {
    justify(kJustLeft);
    data(*left, kHeadingLeftX);
  }
  if (right != nullptr) {
    justify(kJustRight);
    data(*right, kHeadingRightX);
  }
  stextalign(saved, 1);
}

}  // namespace qor
