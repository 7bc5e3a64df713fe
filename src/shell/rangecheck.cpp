// rangecheck -- reports of computed values outside their limits.
#include <string>

#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kCinvin{"cinvin", " 3.1", "11-03-2000"};
constexpr Ident kCinmax{"cinmax", " 3.2", "11-03-2000"};
constexpr Ident kCrevin{"crevin", " 3.0", "29-11-2001"};

void origin_and_question(std::string_view caller) {
  out1x("Problem originated in :");
  out1x("subroutine: " + trimmed(caller));
  errortail01(1);
}

}  // namespace

// cinvin -- integer against an inclusive range; asks whether to stop.
void cinvin(int iv, int ivmin, int ivmax, std::string_view caller, std::string_view name, int& ierr) {
  ierr = 0;
  if (ivmin <= iv && iv <= ivmax) return;
  ierr = 1;
  errorhead(kCinvin);
  out1x(trimmed(name) + " = " + fmt_i(iv, 12));
  out1x("outside [ " + fmt_i(ivmin, 12) + " , " + fmt_i(ivmax, 12) + " ]");
  origin_and_question(caller);
}

// cinmax -- integer against a maximum; asks whether to stop.
void cinmax(int iv, int ivmax, std::string_view caller, std::string_view name, int& ierr) {
  ierr = 0;
  if (iv <= ivmax) return;
  ierr = 1;
  errorhead(kCinmax);
  out1x(trimmed(name) + " = " + fmt_i(iv, 12) + " > max = " + fmt_i(ivmax, 12));
  origin_and_question(caller);
}

// crevin2 -- real against an inclusive range; reset to the nearest bound
// (not at gravity 4), then an ending chosen by the gravity.
void crevin2(std::string_view name, float& rv, float rvmin, float rvmax, std::string_view caller,
             int igrav, int& ierr) {
  ierr = 0;
  if (rvmin <= rv && rv <= rvmax) return;
  ierr = 1;
  if (igrav == 0) {
    warninghead(kCrevin);
  } else {
    errorhead(kCrevin);
  }
  const std::string tname = trimmed(name);
  out1x("Problem in subroutine: " + trimmed(caller));
  out1x(tname + " = " + fmt_f(rv, 15, 6) + " outside [ " + fmt_f(rvmin, 15, 6) + " , " +
        fmt_f(rvmax, 15, 6) + " ]");
  if (igrav != 4) {
    rv = rv < rvmin ? rvmin : rvmax;
    out1x("==> RESET " + tname + " = " + fmt_f(rv, 15, 6));
  }
  switch (igrav) {
    case 0:
      warningtail00();
      break;
    case 1:
      errortail00();
      break;
    case 2:
      errorstop(0);
      errortail00();
      break;
    case 3:
      errorstop(1);
      errortail00();
      break;
    case 4:
      errorstop(2);
      break;
    default:
      out1x("unknown  gravity = " + fmt_i(igrav, 12));
      out1x("==> RESET gravity = " + fmt_i(3, 12));
      errorstop(1);
      errortail00();
      break;
  }
}

}  // namespace qor
