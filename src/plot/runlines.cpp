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

// The lines of the run information, as cmplotruninfo2 draws them (with the
// run date and time as they stand); low / high: the routine level is below
// 1 / above the levels stored.
struct RunLines {
  std::vector<std::string> lines;
  bool low = false, high = false;
};

RunLines run_lines() {
  RunLines out;
  const Runinfo2com& r = runinfo2com;
  const int code = r.infocode;
  out.lines.push_back("Run on " + trimmed(r.rundate) + " at " + trimmed(r.runtime));
  if (code == 0 || code == 1) out.lines.push_back("by " + trimmed(r.usernam) + " on " + trimmed(r.hostnam));
  out.lines.push_back("System : " + trimmed(r.osname) + " " + trimmed(r.cpuname));

  std::string pending;
  // A piece joins the pending line while the two hold at most 60 characters;
  // otherwise the pending line is drawn and the piece begins the next one.
  auto add = [&](const std::string& piece) {
    const std::string t = trimmed(pending);
    if (t.size() + piece.size() <= static_cast<std::size_t>(kLineLen)) {
      pending = t + piece;
    } else {
      out.lines.push_back(pending);
      pending = piece;
    }
  };
  auto routine = [&](int i) { return trimmed(r.routname(i)) + "_" + trimmed(r.routvers(i)); };

  const int level = r.routlevel;
  if (level < 1) {
    out.low = true;
    pending = "*** program information ERROR : routine level < 1 ***";
  } else {
    pending = routine(1);
    const int last = level <= kMaxRoutLevel ? level : 2;
    for (int i = 2; i <= last; ++i) add(" -> " + routine(i));
    if (level > kMaxRoutLevel) {
      add(" -> " + routine(3) + " -> x");
      out.high = true;
    }
  }
  if (code == 0 || code == 2) add(" Command = " + trimmed(fmt_i(r.cmndnumb, 4)));
  out.lines.push_back(pending);
  return out;
}

// Half the width of the run information centred in a heading, its lines at
// height s.
float centre_half_width(float s) {
  float w = 0.0f;
  for (const std::string& line : run_lines().lines) w = std::max(w, text_width(trimmed(line), s));
  return w / 2.0f;
}

}  // namespace

void cmplotruninfo2(float x, float y) {
  InfoLines lines(x, y);
  Runinfo2com& r = runinfo2com;
  c10date(r.rundate);
  c8time(r.runtime);
  const RunLines run = run_lines();
  const int level = r.routlevel;
  if (run.low) {
    errorhead(kCmplotrunin);
    out1x("Current routine level = " + fmt_i(level, 4));
    out1x("Can store up to level = " + fmt_i(kMaxRoutLevel, 4));
    out1x("=> No program information");
    errortail00();
  }
  for (std::size_t k = 0; k + 1 < run.lines.size(); ++k) lines.next(run.lines[k]);
  if (run.high) {
    warninghead(kCmplotrunin);
    out1x("Current subroutine level     = " + fmt_i(level - 1, 4));
    out1x("Information only up to level = " + fmt_i(2, 4));
    warningtail00();
  }
  lines.next(run.lines.back());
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
  // drawn under the heading.  A page shared by several data (rows > 1)
  // writes the column's first lines once, with its first datum, lifted by
  // one line for each further datum as long as they stay whole under the
  // page's top, and under them each datum's number line in a layout of all
  // of them: between those lines and the lowest line of a one-datum
  // heading, from the column's edge to the centre column, in columns and
  // smaller when need be.
  auto data = [](const HeadingData& d, float x, bool right_side) {
    float h = 0.0f;
    stextsize(h, 3);
    const float s = h / 2.0f;
    const int extra = static_cast<int>(title_lines(d.title).size()) - 1;
    if (d.rows <= 1) {
      InfoLines lines(x, kHeadingY + 1.5f * s * static_cast<float>(extra));
      data_head(lines, d.datkind, d.typnam, d.finnam, d.title);
      lines.next(number_line(d.idat, d.ndata));
      return;
    }
    const int room = std::max(0, saturating_trunc((kPageTop - s - kHeadingY) / (1.5f * s)) - extra);
    const float top = kHeadingY + 1.5f * s * static_cast<float>(extra + std::min(d.rows - 1, room));
    const int row = std::clamp(d.row, 1, d.rows);
    if (row == 1) {
      InfoLines lines(x, top);
      data_head(lines, d.datkind, d.typnam, d.finnam, d.title);
    }
    const float centre = centre_half_width(s);
    RowArea a;
    a.y1 = top - 1.5f * s * static_cast<float>(extra + 3) + kTextAscent * s;
    a.y0 = kHeadingY - 4.5f * s - kTextDescent * s;
    a.from_right = right_side;
    a.x0 = right_side ? kHeadingCentreX + centre + s : kHeadingLeftX;
    a.x1 = right_side ? kHeadingRightX : kHeadingCentreX - centre - s;
    std::vector<std::string> texts;
    const int first = d.idat - row + 1;
    for (int r = 0; r < d.rows; ++r) texts.push_back(number_line(first + r, d.ndata));
    const RowsLayout l = lay_out_rows(texts, 1, {a}, s, 1.5f, d.what);
    const std::size_t k = static_cast<std::size_t>(row - 1);
    if (k < l.at.size()) {
      draw_row(l, k, texts[k]);
    } else if (k == l.at.size()) {
      draw_more_row(l);
    }
  };
  if (left != nullptr) {
    justify(kJustLeft);
    data(*left, kHeadingLeftX, false);
  }
  if (right != nullptr) {
    justify(kJustRight);
    data(*right, kHeadingRightX, true);
  }
  stextalign(saved, 1);
}

}  // namespace qor
