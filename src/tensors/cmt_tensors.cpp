// cmt_tensors -- the events of a CMT catalogue file (ndk: five lines per
// event; dek: four) read as tensors of type 253.
//   An event gives its location (longitude, latitude, depth in km, as
//   written), the plunge and azimuth of its three principal axes (degrees)
//   and a label: the first 16 characters of ndk line 2, the first 8 of dek
//   line 1.  The axis groups come in the order T, N, P: the first group is
//   S3, the second S2, the third S1.  The value in front of each group (the
//   eigenvalue) must read as a number and is dropped: r0 is not derived
//   from the three values.
//   Fields are fixed columns read as Fw.d input: blanks ignored, an all-blank
//   field is 0, implied decimals.  A short line makes its event unreadable
//   when it cuts a number part-way or ends before a coordinate or an axis
//   (the value in front of an axis group may be missing, as may the label).
#include <string>
#include <string_view>

#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/text.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr int kLabelLen = 25;
constexpr std::size_t kTitleLen = 80;

// One fixed-column real field: columns c1..c2 with d implied decimals;
// needed: the event cannot do without it.
struct Field {
  int c1, c2, d;
  bool needed = true;
};

// One axis group: the dropped value, the plunge, the azimuth.
struct AxisGroup {
  Field value, plunge, azimuth;
};

// The outcome of reading one event.
enum class Event { complete, end, error };

// Reads line by line; an end of file or a failed read ends the event.
class EventLines {
 public:
  explicit EventLines(int unit) : unit_(unit) {}
  Event next(std::string& line) {
    const ReadResult r = read_line(unit_, line);
    if (r == ReadResult::ok) return Event::complete;
    return r == ReadResult::end ? Event::end : Event::error;
  }

 private:
  int unit_;
};

bool read_field(std::string_view line, Field f, float& v) {
  return fixed_field_real(line, f.c1, f.c2, f.d, f.needed, v);
}

// The three axis groups of a line, stored as S3, S2, S1 of row q.
bool read_axes(std::string_view line, const AxisGroup (&g)[3], int q) {
  Sttblk1& b = sttblk1;
  for (int k = 0; k < 3; ++k) {
    float value = 0.0f, plunge = 0.0f, azimuth = 0.0f;
    if (!read_field(line, g[k].value, value) || !read_field(line, g[k].plunge, plunge) ||
        !read_field(line, g[k].azimuth, azimuth)) {
      return false;
    }
    const int axis = 3 - k;
    b.rstt(q, b.jsttacol(b.ivplstt(axis))) = plunge;
    b.rstt(q, b.jsttacol(b.ivazstt(axis))) = azimuth;
  }
  return true;
}

// Stores a coordinate (1 longitude, 2 latitude, 3 depth) of row q.
void store_cc(int q, int k, float v) { sttblk1.rstt(q, sttblk1.jsttacol(sttblk1.ivccstt(k))) = v; }

void store_label(int q, std::string_view line, int width) {
  sttblk2.cstt(q, sttblk1.jsttacol(sttblk1.ivlabstt)) = padded(field_of(line, 1, width), kLabelLen);
}

// ndk, five lines: 1 location, 2 event name, 3 and 4 passed over, 5 axes.
Event read_ndk_event(EventLines& in, int q) {
  std::string line;
  Event e = in.next(line);
  if (e != Event::complete) return e;
  float lat = 0.0f, lon = 0.0f, depth = 0.0f;
  if (!read_field(line, {27, 33, 2}, lat) || !read_field(line, {34, 41, 2}, lon) ||
      !read_field(line, {42, 47, 1}, depth)) {
    return Event::error;
  }
  store_cc(q, 1, lon);
  store_cc(q, 2, lat);
  store_cc(q, 3, depth);

  if ((e = in.next(line)) != Event::complete) return e;
  store_label(q, line, 16);
  for (int k = 3; k <= 4; ++k) {
    if ((e = in.next(line)) != Event::complete) return e;
  }

  if ((e = in.next(line)) != Event::complete) return e;
  static constexpr AxisGroup kGroups[3] = {
      {{4, 11, 3, false}, {12, 14, 0}, {15, 18, 0}},
      {{19, 26, 3, false}, {27, 29, 0}, {30, 33, 0}},
      {{34, 41, 3, false}, {42, 44, 0}, {45, 48, 0}},
  };
  return read_axes(line, kGroups, q) ? Event::complete : Event::error;
}

// dek, four lines: 1 event id and location, 2 and 3 passed over, 4 axes.
Event read_dek_event(EventLines& in, int q) {
  std::string line;
  Event e = in.next(line);
  if (e != Event::complete) return e;
  float lat = 0.0f, lon = 0.0f, depth = 0.0f;
  if (!read_field(line, {30, 35, 2}, lat) || !read_field(line, {37, 43, 2}, lon) ||
      !read_field(line, {45, 49, 1}, depth)) {
    return Event::error;
  }
  store_label(q, line, 8);
  store_cc(q, 1, lon);
  store_cc(q, 2, lat);
  store_cc(q, 3, depth);

  for (int k = 2; k <= 3; ++k) {
    if ((e = in.next(line)) != Event::complete) return e;
  }

  if ((e = in.next(line)) != Event::complete) return e;
  static constexpr AxisGroup kGroups[3] = {
      {{1, 7, 2, false}, {8, 10, 0}, {11, 14, 0}},
      {{15, 21, 2, false}, {22, 24, 0}, {25, 28, 0}},
      {{29, 35, 2, false}, {36, 38, 0}, {39, 42, 0}},
  };
  return read_axes(line, kGroups, q) ? Event::complete : Event::error;
}

}  // namespace

CmtRead read_cmt_tensors(int unit, CmtLayout layout) {
  Sttblk2& t = sttblk2;
  t.titstt = t.finamstt.substr(0, text_cut(t.finamstt, kTitleLen));
  EventLines in(unit);
  CmtRead out;
  for (int q = 1; q <= kMaxStt; ++q) {
    const Event e = layout == CmtLayout::ndk ? read_ndk_event(in, q) : read_dek_event(in, q);
    if (e == Event::end) return out;
    if (e == Event::error) {
      out.failed = true;
      out.number = q;
      return out;
    }
    out.n = q;
  }
  return out;
}

}  // namespace qor
