// prompts_text -- text and yes/no prompts.
#include <string>

#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/prompts_detail.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

using namespace prompt_detail;

constexpr Ident kInchardef{"inchardef", "1.4", "08-03-2000"};
constexpr Ident kInchar1{"inchar1", "1.4", "08-03-2000"};
constexpr Ident kInlogicdef{"inlogicdef", " 1.2", "02-05-99"};
constexpr Ident kInlogicdef2{"inlogicdef2", " 1.0", "08-03-2000"};

// Texts with a default are judged on the first 80 characters of the answer.
constexpr std::size_t kTextAnswerWidth = 80;

// A typed text stored in the caller's variable: cut and padded to its width,
// or kept whole (a name) when the width is 0.
std::string stored_text(std::string_view answer, int width) {
  if (width <= 0) return std::string(answer);
  return padded(answer, width);
}

std::string blank_text(int width) { return std::string(static_cast<std::size_t>(width > 0 ? width : 1), ' '); }

// Writes the lines of the yes/no dialogue either on iunout (gated by level 2)
// or on a caller's unit (always).
struct YesNoOutput {
  int unit;
  bool gated;
  void line(std::string_view s, bool decoration) const {
    if (decoration && gated && !level2()) return;
    write_1x(unit, s);
  }
};

void help_table(const Ident& id, int unit) {
  submenuhead(id);
  write_1x(unit, "   To         type           ");
  write_1x(unit, rule(29));
  write_1x(unit, "get help      h or H         ");
  write_1x(unit, "answer Yes    y or Y or 1    ");
  write_1x(unit, "answer No     n or N or 0    ");
  write_1x(unit, "use default   Carriage Return");
  menutail();
}

enum class Answer { yes, no, fallback, help, wrong };

Answer decide(char c) {
  switch (c) {
    case 'y': case 'Y': case '1': return Answer::yes;
    case 'n': case 'N': case '0': return Answer::no;
    case '\n': case '\r': case ' ': return Answer::fallback;
    case 'h': case 'H': return Answer::help;
    default: return Answer::wrong;
  }
}

// The yes/no dialogue shared by inlogicdef and inlogicdef2.
//   read(line) returns 1 with a line, 0 to ask again (command file ended),
//   -1 when the input has ended for good (the default is taken).
template <class Reader>
void ask_yes_no(bool& lv, std::string_view prompt, const bool& lvdef, const Ident& id, const YesNoOutput& o,
                bool dots_every_attempt, Reader read) {
  if (!dots_every_attempt) o.line(kDots, true);
  for (;;) {
    const std::string tp = trimmed(prompt);
    if (dots_every_attempt) o.line(kDots, true);
    o.line(tp + " ?", false);
    o.line("Enter (0/1)(n/y)(N/Y)", true);
    o.line("or return for default value or h for help", true);
    o.line(std::string("Default = ") + (lvdef ? "Yes" : "No "), true);
    std::string line;
    int got = read(line);
    if (got == 0) continue;
    const char c = (got < 0 || line.empty()) ? ' ' : line[0];
    switch (decide(c)) {
      case Answer::yes: lv = true; break;
      case Answer::no: lv = false; break;
      case Answer::fallback: lv = lvdef; break;
      case Answer::help:
        help_table(id, o.unit);
        continue;
      case Answer::wrong:
        errorhead(id);
        o.line(std::string("incorrect answer: ") + c, false);
        o.line("==> WILL ASK QUESTION AGAIN", false);
        errortail00();
        help_table(id, o.unit);
        continue;
    }
    o.line(std::string("New value =  ") + (lv ? "Yes" : "No "), false);
    o.line(kDots, true);
    return;
  }
}

}  // namespace

void inchardef(std::string& cv, std::string_view prompt, std::string_view cvdef, int& ierr, int width) {
  ierr = 0;
  const std::string tp = trimmed(prompt);
  for (;;) {
    const std::string def(cvdef);
    if (level2()) out1x(kDots);
    out1x("Enter " + tp);
    if (level2()) {
      out1x("or return for default value");
      out1x("Default = " + trimmed(def));
    }
    std::string line;
    if (!read_answer_line(line)) continue;
    const char c = line.empty() ? ' ' : line[0];
    if (c == ' ' || c == '\n' || c == '\r') {
      out1x("ichar = " + fmt_i(static_cast<unsigned char>(c), 3) + " => use default value");
      cv = width > 0 ? padded(def, width) : def;
    } else {
      // Names are kept whole; stored texts keep what fits the answer width.
      cv = width > 0 ? stored_text(std::string_view(line).substr(0, text_cut(line, kTextAnswerWidth)), width) : line;
    }
    out1x("New value = " + cv);
    if (level2()) out1x(kDots);
    return;
  }
}

void inchar1(std::string& cv, std::string_view prompt, int& ierr, int width) {
  ierr = 0;
  const std::string tp = trimmed(prompt);
  for (;;) {
    if (level2()) out1x(kDots);
    out1x("Enter " + tp);
    std::string line;
    if (!read_answer_line(line)) continue;
    cv = line.empty() ? blank_text(width) : stored_text(line, width);
    out1x("New value = " + cv);
    if (level2()) out1x(kDots);
    return;
  }
}

void inchar(std::string& cv, std::string_view prompt, int iuin, int iuout, int& ierr, int width) {
  ierr = 0;
  for (;;) {
    write_1x(iuout, kColons);
    write_1x(iuout, "Enter " + std::string(prompt));
    write_1x(iuout, "Current   = " + cv);
    std::string line;
    if (iuin == iocom.iunin) {
      if (!read_answer_line(line)) continue;
    } else if (read_input_line(iuin, line) != ReadResult::ok) {
      orderly_stop(kExitEndOfInput);
    }
    cv = line.empty() ? blank_text(width) : stored_text(line, width);
    write_1x(iuout, "New value = " + cv);
    write_1x(iuout, kColons);
    return;
  }
}

void inlogicdef(bool& lv, std::string_view prompt, const bool& lvdef, int& ierr) {
  ierr = 0;
  const YesNoOutput o{iocom.iunout, true};
  ask_yes_no(lv, prompt, lvdef, kInlogicdef, o, true,
             [](std::string& line) { return read_answer_line(line) ? 1 : 0; });
}

void inlogicdef2(bool& lv, std::string_view prompt, const bool& lvdef, int iuin, int iuout, int& ierr) {
  ierr = 0;
  const YesNoOutput o{iuout, false};
  ask_yes_no(lv, prompt, lvdef, kInlogicdef2, o, false, [iuin](std::string& line) {
    if (iuin == iocom.iunin && iocom.icmdopen == 1) return read_answer_line(line) ? 1 : 0;
    // The keyboard has no more lines: the question's default stands.
    return read_input_line(iuin, line) == ReadResult::ok ? 1 : -1;
  });
}

}  // namespace qor
