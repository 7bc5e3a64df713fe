// fuzz_numtext -- libFuzzer target for the number text of every reader and
// writer: list-directed items and values, fixed-column fields, and the
// fixed-width writers fed with whatever the readers accept.
//   Checked besides the sanitizers: no reader gives NaN or infinity; every
//   writer gives exactly w characters; the item splitter always moves on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/numtext.hpp"

namespace {

[[noreturn]] void fail(const char* what, std::string_view input) {
  std::fprintf(stderr, "fuzz_numtext: %s, input \"%.*s\"\n", what, static_cast<int>(input.size()),
               input.data());
  std::abort();
}

void check_width(const std::string& s, int w, const char* what, std::string_view input) {
  const std::size_t want = w > 0 ? static_cast<std::size_t>(w) : 0;
  if (s.size() != want) fail(what, input);
}

void write_all_ways(float v, int w, int d, std::string_view input) {
  check_width(qor::fmt_f(v, w, d), w, "fmt_f width", input);
  check_width(qor::fmt_e(v, w, d), w, "fmt_e width", input);
  check_width(qor::fmt_g(v, w, d), w, "fmt_g width", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // the first two bytes choose a width and a number of decimals
  const int w = data[0] % 40 - 2;
  const int d = data[1] % 12 - 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  float v = 0.0f;
  if (qor::list_read_real(text, v) == qor::ListRead::value) {
    if (!std::isfinite(v)) fail("list_read_real gave a non-finite value", text);
    write_all_ways(v, w, d, text);
  }
  int iv = 0;
  if (qor::list_read_int(text, iv) == qor::ListRead::value) {
    check_width(qor::fmt_i(iv, w), w, "fmt_i width", text);
    check_width(qor::fmt_i(iv, w, d), w, "fmt_i.m width", text);
    check_width(qor::fmt_z(iv, w), w, "fmt_z width", text);
  }
  float fv = 0.0f;
  if (qor::fixed_read_real(text, d, fv)) {
    if (!std::isfinite(fv)) fail("fixed_read_real gave a non-finite value", text);
    write_all_ways(fv, w, d, text);
  }
  int fi = 0;
  (void)qor::fixed_read_int(text, fi);

  // the whole text as a list of items: every call must move on or stop
  std::string_view rest = text;
  for (int guard = 0; guard <= static_cast<int>(text.size()) + 1; ++guard) {
    std::string_view next;
    const qor::ListItem it = qor::list_next_item(rest, next);
    if (next.size() > rest.size()) fail("list_next_item rest grew", text);
    if (!it.present || it.is_slash) break;
    if (next.size() == rest.size()) fail("list_next_item did not move on", text);
    rest = next;
  }

  // column fields of the text, as the fixed-column readers cut them
  if (!text.empty()) {
    const int c1 = data[0] % 90 - 5;
    const int c2 = c1 + data[1] % 30 - 3;
    const std::string f = qor::field_of(text, c1, c2);
    const int from = c1 < 1 ? 1 : c1;
    if (c2 >= from && f.size() != static_cast<std::size_t>(c2 - from + 1)) fail("field_of width", text);
  }

  // raw bit patterns through the writers: NaN, infinities, subnormals
  if (size >= 6) {
    float raw = 0.0f;
    std::memcpy(&raw, data + 2, sizeof raw);
    write_all_ways(raw, w, d, text);
  }
  return 0;
}
