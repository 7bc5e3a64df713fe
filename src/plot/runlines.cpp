// runlines -- the run and data information lines of a page.
//   Every line is a 60-character text (blank-padded, cut beyond) written by
//   cmtext2 at half the current text height s; line k stands at
//   y - 1.5*s*(k - 1).  Parts taken from fields are trimmed first (an
//   all-blank field gives one blank).  The text height is restored on return.
//   Reads: runinfo2com, plt2blk.textheight.
//   Writes: runinfo2com.rundate, runtime (cmplotruninfo2).
#include <string>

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

void data_head(InfoLines& lines, std::string_view datkind, std::string_view typnam,
               std::string_view finnam, std::string_view title) {
  lines.next(trimmed(datkind) + " data type: " + trimmed(typnam));
  lines.next("File name: " + trimmed(finnam));
  lines.next("Title: " + trimmed(title));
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
  lines.next("Number of data: " + number6(ndata));
}

void cmplotdatainfo1(std::string_view datkind, std::string_view typnam, std::string_view finnam,
                     std::string_view title, int idat, int ndata, float x, float y, int) {
  InfoLines lines(x, y);
  data_head(lines, datkind, typnam, finnam, title);
  lines.next("Data nb " + number6(idat) + " from total of " + number6(ndata));
}

}  // namespace qor
