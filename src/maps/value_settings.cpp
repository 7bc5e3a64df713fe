// value_settings -- the five value routines of the projection parameters
// (slong1, slong2, slat1, slat2, sangle1), one routine over a table of their
// texts.  Each exchanges its parameter in degrees and keeps it in radians in
// llpparam.
//   value  in-out  the parameter, degrees; on return the value stored
//   inter  0 ask with the caller's value, 1 store it, 2 fetch and ask,
//          3 fetch, 4 reset to the default and ask, 5 reset; other even
//          values as 0, other odd ones as 1.
// No value is limited to a range; any answer but 1 and 99 shows the menu
// again.  slong2 prints slong1's texts.
//   Reads and writes: llpparam (one field).   Reports: none.
#include <string>

#include "maps/dialog.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "shell/blocks.hpp"
#include "shell/prompts.hpp"

namespace qor {

namespace {

struct ValueMember {
  Ident id;
  float Llpparam::*field;
  float default_deg;
  const char* init_line;  // ends in a blank, as printed
  const char* label;
  const char* title;
  const char* item;
  const char* prompt;
};

const ValueMember kLong1{{"slong1", " 2.0", "27-08-2002"}, &Llpparam::long1, 0.0f,
                         "INITIALIZING CENTRAL LONGITUDE ", "central longitude =",
                         "CENTRAL LONGITUDE SET UP", "central longitude .....1",
                         "central longitude in degrees"};
const ValueMember kLong2{{"slong2", " 2.0", "29-08-2002"}, &Llpparam::long2, 0.0f,
                         "INITIALIZING CENTRAL LONGITUDE ", "central longitude =",
                         "CENTRAL LONGITUDE SET UP", "central longitude .....1",
                         "central longitude in degrees"};
const ValueMember kLat1{{"slat1", " 1.0", "28-08-2002"}, &Llpparam::lat1, 30.0f,
                        "INITIALIZING FIRST LATITUDE ", "first latitude =", "FIRST LATITUDE SET UP",
                        "first latitude ........1", "first latitude in degrees"};
const ValueMember kLat2{{"slat2", " 1.0", "29-08-2002"}, &Llpparam::lat2, 60.0f,
                        "INITIALIZING SECOND LATITUDE ", "second latitude =",
                        "SECOND LATITUDE SET UP", "second latitude ........1",
                        "second latitude in degrees"};
const ValueMember kAngle1{{"sangle1", " 1.0", "29-08-2002"}, &Llpparam::angle1, 180.0f,
                          "INITIALIZING CENTRAL ANGLE ", "central angle =", "CENTRAL ANGLE SET UP",
                          "central angle .........1", "central angle in degrees"};

void set_value(const ValueMember& m, float& value, int inter) {
  if (mode_fetches(inter)) {
    value = deg(llpparam.*m.field);
  } else if (mode_resets(inter)) {
    value = m.default_deg;
    submenuhead(m.id);
    out1x(m.init_line);
    value_line(m.label, value);
  }
  if (mode_asks(inter)) {
    for (;;) {
      submenuhead(m.id);
      separator43();
      out1x(m.title);
      separator43();
      value_line(m.item, value);
      separator43();
      out1x("UPDATE & EXIT ........99");
      menutail();
      int ans = 0;
      int ierr = 0;
      const int def = 99;
      inintegdef(ans, "your choice", def, ierr);
      if (ans == 99) break;
      if (ans == 1) inrealdef(value, m.prompt, value, ierr);
    }
  }
  llpparam.*m.field = rad(value);
}

}  // namespace

void slong1(float& value, int inter) { set_value(kLong1, value, inter); }
void slong2(float& value, int inter) { set_value(kLong2, value, inter); }
void slat1(float& value, int inter) { set_value(kLat1, value, inter); }
void slat2(float& value, int inter) { set_value(kLat2, value, inter); }
void sangle1(float& value, int inter) { set_value(kAngle1, value, inter); }

}  // namespace qor
