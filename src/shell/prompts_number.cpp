// prompts_number -- integer and real prompts of every generation.
#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "shell/blocks.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/prompts_detail.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

using namespace prompt_detail;

constexpr Ident kIninteg1{"ininteg1", "1.1", "08-03-2000"};
constexpr Ident kInintegdef{"inintegdef", "1.3", "08-03-2000"};
constexpr Ident kInintegdefnp{"inintegdefn", "1.10", "07-10-96"};
constexpr Ident kInintegvindef{"inintegvind", "1.3", "08-03-2000"};
constexpr Ident kInintegvin1{"inintegvin1", "1.1", "08-03-2000"};
constexpr Ident kInrealdef{"inrealdef", "1.2", "08-03-2000"};
constexpr Ident kInrealvindef{"inrealvinde", "1.5", "15-11-2005"};

// Numbers are judged on the first 20 characters of the answer.
constexpr int kAnswerWidth = 20;

// The default rule: an answer whose first character is a blank, a line feed
// or a carriage return (an empty line included) takes the default.
bool takes_default(const std::string& text) {
  char c = text.empty() ? ' ' : text[0];
  return c == ' ' || c == '\n' || c == '\r';
}

bool holds_no_item(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

ListRead read_value(std::string_view text, int& v) { return list_read_int(text, v); }
ListRead read_value(std::string_view text, float& v) { return list_read_real(text, v); }
std::string g12(int v) { return fmt_i(v, 12); }
std::string g12(float v) { return fmt_g(v, 12, 6); }

// Bounds and their texts, built once at entry.
template <class T>
struct Bounds {
  T lo;
  T hi;
  std::string lo_text;
  std::string hi_text;
  std::string inside() const { return "inside  [" + lo_text + "," + hi_text + "]"; }
  std::string outside() const { return "outside [" + lo_text + "," + hi_text + "]"; }
  bool contains(T v) const { return lo <= v && v <= hi; }
};

Bounds<int> int_bounds(int lo, int hi) {
  int nlo, nhi;
  integlen(nlo, lo);
  integlen(nhi, hi);
  return Bounds<int>{lo, hi, fmt_i(lo, nlo), fmt_i(hi, nhi)};
}

std::string real_bound_text(float x, float m) {
  if (m < 10.0f) return fmt_f(x, 6, 3);
  if (m < 100.0f) return fmt_f(x, 7, 3);
  if (m < 1000.0f) return fmt_f(x, 7, 2);
  if (m < 1.0e6f) return fmt_f(x, 9, 1);
  if (m < 1.0e10f) return fmt_f(x, 13, 1);
  return fmt_g(x, 20, 1);
}

Bounds<float> real_bounds(float lo, float hi) {
  const float m = std::max(std::fabs(lo), std::fabs(hi));
  return Bounds<float>{lo, hi, real_bound_text(lo, m), real_bound_text(hi, m)};
}

void could_not_read(const Ident& id, const std::string& tprompt) {
  errorhead(id);
  out1x("could not read " + tprompt);
  out1x("==> RETRYING");
  errortail00();
}

template <class T>
void out_of_range(const Ident& id, const std::string& tprompt, T v, const Bounds<T>& b) {
  errorhead(id);
  out1x(tprompt + " = " + g12(v));
  out1x(b.outside());
  errortail00();
}

// A bounded prompt with an empty range could never accept an answer.
template <class T>
bool empty_range(const Ident& id, const Bounds<T>& b) {
  if (b.lo <= b.hi) return false;
  errorhead(id);
  out1x(b.inside());
  out1x("==> EMPTY RANGE, NO QUESTION");
  errortail00();
  return true;
}

// Reads one line from a unit: the standard input unit through the command-file
// rules; another unit (given by a caller of the oldest generation) ends the
// run at its end.  Returns false when the command file ran out (ask again).
bool read_unit_line(int unit, std::string& line) {
  if (unit == iocom.iunin) return read_answer_line(line);
  if (read_input_line(unit, line) == ReadResult::ok) return true;
  orderly_stop(kExitEndOfInput);
}

// Reads lines until one holds an item (free-form read with no default).
// Returns false when the command file ran out (ask again).
bool read_item_line(int unit, std::string& line) {
  for (;;) {
    if (!read_unit_line(unit, line)) return false;
    if (!holds_no_item(line)) return true;
  }
}

// The current generation.  With a default (vdef not null: inintegdef,
// inintegvindef, inrealdef, inrealvindef) one answer line is judged on its
// first 20 characters and the default rule applies; without one (ininteg1,
// inintegvin1) lines that hold no value are passed over and the rest of the
// line that holds it is discarded.  b: the bounds, or null.
template <class T, class DefaultText = std::string (*)(T)>
void ask_current(T& v, std::string_view prompt, std::type_identity_t<const T*> vdef,
                 std::type_identity_t<const Bounds<T>*> b, const Ident& id, DefaultText default_text = g12) {
  const std::string tp = trimmed(prompt);
  if (b != nullptr && empty_range(id, *b)) {
    if (vdef != nullptr) v = *vdef;
    return;
  }
  for (;;) {
    if (level2()) out1x(kDots);
    out1x("Enter " + tp);
    if (b != nullptr) out1x(b->inside());
    if (vdef != nullptr && level2()) {
      out1x("or return for default value");
      out1x("Default = " + default_text(*vdef));
    }
    std::string line;
    if (!(vdef != nullptr ? read_answer_line(line) : read_item_line(iocom.iunin, line))) continue;
    if (vdef != nullptr) line = padded(line, kAnswerWidth);
    if (vdef != nullptr && takes_default(line)) {
      v = *vdef;
    } else {
      T x{};
      const ListRead r = read_value(line, x);
      if (r == ListRead::bad) {
        could_not_read(id, tp);
        continue;
      }
      if (r == ListRead::value) v = x;
    }
    if (b != nullptr && !b->contains(v)) {
      out_of_range(id, tp, v, *b);
      continue;
    }
    out1x("New value =  " + g12(v));
    if (level2()) out1x(kDots);
    return;
  }
}

void oldest_error_box(std::string_view prompt, int iuout) {
  write_1x(iuout, kStars);
  write_1x(iuout, "*              ERROR              *");
  write_1x(iuout, kStars);
  write_1x(iuout, "          could not read           ");
  write_1x(iuout, fmt_a(prompt, 35));
  write_1x(iuout, "             RETRYING              ");
  write_1x(iuout, kStars);
}

template <class T, class Fmt>
void ask_oldest(T& v, std::string_view prompt, int iuin, int iuout, Fmt fmt) {
  for (;;) {
    write_1x(iuout, kColons);
    write_1x(iuout, "Enter " + std::string(prompt));
    write_1x(iuout, "Current   = " + fmt(v));
    std::string line;
    if (!read_item_line(iuin, line)) continue;
    T x{};
    ListRead r = read_value(line, x);
    if (r == ListRead::bad) {
      oldest_error_box(prompt, iuout);
      continue;
    }
    if (r == ListRead::value) v = x;
    write_1x(iuout, "New value = " + fmt(v));
    write_1x(iuout, kColons);
    return;
  }
}

}  // namespace

bool read_answer_line(std::string& line) {
  ReadResult r = read_input_line(iocom.iunin, line);
  if (r == ReadResult::ok) return true;
  if (iocom.icmdopen == 1 && iocom.iunin != kKeyboardUnit) {
    end_command_file_at_its_end();
    return false;
  }
  orderly_stop(kExitEndOfInput);
}

void ininteg1(int& iv, std::string_view prompt, int& ierr) {
  ierr = 0;
  ask_current(iv, prompt, nullptr, nullptr, kIninteg1);
}

void inintegdef(int& iv, std::string_view prompt, const int& ivdef, int& ierr) {
  ierr = 0;
  ask_current(iv, prompt, &ivdef, nullptr, kInintegdef);
}

void inintegvindef(int& iv, std::string_view prompt, const int& ivdef, int ivmin, int ivmax, int& ierr) {
  ierr = 0;
  const Bounds<int> b = int_bounds(ivmin, ivmax);
  ask_current(iv, prompt, &ivdef, &b, kInintegvindef);
}

void inintegvin1(int& iv, std::string_view prompt, int ivmin, int ivmax, int& ierr) {
  ierr = 0;
  const Bounds<int> b = int_bounds(ivmin, ivmax);
  ask_current(iv, prompt, nullptr, &b, kInintegvin1);
}

void inrealdef(float& rv, std::string_view prompt, const float& rvdef, int& ierr) {
  ierr = 0;
  ask_current(rv, prompt, &rvdef, nullptr, kInrealdef);
}

void inrealvindef(float& rv, std::string_view prompt, const float& rvdef, float rvmin, float rvmax, int& ierr) {
  ierr = 0;
  const Bounds<float> b = real_bounds(rvmin, rvmax);
  // The default's layout is chosen once, from the values at entry.
  const float d = std::max({std::fabs(rvmin), std::fabs(rvmax), std::fabs(rv), std::fabs(rvdef)});
  auto default_text = [d](float x) {
    if (d < 10.0f) return fmt_f(x, 6, 3);
    if (d < 100.0f) return fmt_f(x, 7, 3);
    if (d < 1000.0f) return fmt_f(x, 7, 2);
    return fmt_g(x, 20, 1);
  };
  ask_current(rv, prompt, &rvdef, &b, kInrealvindef, default_text);
}

void inintegdefnp(int& iv, std::string_view prompt, const int& ivdef, int& ierr) {
  ierr = 0;
  const std::string full(prompt);
  out1x(kDots);
  for (;;) {
    out1x("Enter " + full);
    out1x("or return for default value");
    out1x("Default = " + g12(ivdef));
    std::string line;
    if (!read_answer_line(line)) continue;
    const std::string text = padded(line, kAnswerWidth);
    if (takes_default(text)) {
      iv = ivdef;
    } else {
      int x = 0;
      ListRead r = list_read_int(text, x);
      if (r == ListRead::bad) {
        errorhead(kInintegdefnp);
        out1x("could not read " + full);
        out1x("             RETRYING              ");
        errortail0(0);
        continue;
      }
      if (r == ListRead::value) iv = x;
    }
    out1x(kDots);
    return;
  }
}

void ininteg(int& iv, std::string_view prompt, int iuin, int iuout, int& ierr) {
  ierr = 0;
  ask_oldest(iv, prompt, iuin, iuout, [](int v) { return fmt_i(v, 12); });
}

void inreal(float& rv, std::string_view prompt, int iuin, int iuout, int& ierr) {
  ierr = 0;
  ask_oldest(rv, prompt, iuin, iuout, [](float v) { return fmt_f(v, 15, 6); });
}

}  // namespace qor
