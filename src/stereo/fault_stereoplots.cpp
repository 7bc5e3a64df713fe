// fault_stereoplots -- faults given as arrays of strike, dip and rake on
// one net (spfsadri, spfsadric) or spread over several (spfsadris).
//
//   Plot type  1 slips, then the planes over them   2 poles
//              3 slips                              4 planes
//   A type outside 1..4 becomes 1 in the caller's variable, silently.
//   Each net: subplot, frame reset (srepstereo0 mode 7), corner labels 4
//   (type name), 5, 6 (the caller's texts), 3 ("N = " and the count), the
//   frame; then the marks with the caller's pair, then the great circles
//   with 40 points each.
//
//   Reads/writes: stefram2, dspaxbk, dspgcbk, the caller's pair (checked in
//   place).   Writes: the current subplot (spfsadris: the last fault's).
#include <string>

#include "plot/device.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"

namespace qor {

namespace {

// Plot type names as the labels keep them (11 characters).
constexpr std::string_view kTypeName[4] = {"FAULT & SLI", "POLES OF PL", "SLIPS", "FAULT PLANE"};
constexpr int kCountDigits = 7;
constexpr int kCountLabelLen = 11;
constexpr int kCirclePoints = 40;

void set_label(int k, std::string_view text) {
  std::string label(text);
  int ion = 1, ilab = k;
  srepstereolabel1(label, ion, ilab, 1);
}

// One net with its four corner labels, in subplot isub.
void labelled_net(int isub, int iptype, int n, std::string_view text5, std::string_view text6) {
  ssubplot(isub, 1);
  srepstereo0(7);
  set_label(4, kTypeName[iptype - 1]);
  set_label(5, text5);
  set_label(6, text6);
  std::string cint(kCountDigits, ' ');
  int nchar = 0;
  intg2char(cint, nchar, kCountDigits, n);
  const std::string count = "N = " + cint.substr(0, static_cast<std::size_t>(nchar));
  set_label(3, count.substr(0, kCountLabelLen));
  repstereo();
}

struct FaultArrays {
  const float* strike = nullptr;
  const float* dip = nullptr;
  const float* rake = nullptr;
  const int* id = nullptr;
  const int* icol = nullptr;     // one line colour per plane, or none
  const int* isubdat = nullptr;  // one subplot per fault, or none
  int n = 0;
};

void draw_faults(int iptype, int* isymb, bool ids, const FaultArrays& f) {
  const bool per_subplot = f.isubdat != nullptr;
  if (iptype == 2) {
    sdspaxsymb(isymb[0], isymb[1], 1);
    if (per_subplot) {
      if (ids) dsppolfadisn(f.strike, f.dip, f.id, f.isubdat, f.n);
      else dsppolfadsn(f.strike, f.dip, f.isubdat, f.n);
    } else {
      if (ids) dsppolfadin(f.strike, f.dip, f.id, f.n);
      else dsppolfadn(f.strike, f.dip, f.n);
    }
  }
  if (iptype == 1 || iptype == 3) {
    sdspaxsymb(isymb[0], isymb[1], 1);
    if (per_subplot) {
      if (ids) dspaxfadrisn(f.strike, f.dip, f.rake, f.id, f.isubdat, f.n);
      else dspaxfadrsn2(f.strike, f.dip, f.rake, f.isubdat, f.n);
    } else {
      if (ids) dspaxfadrin(f.strike, f.dip, f.rake, f.id, f.n);
      else dspaxfadrn2(f.strike, f.dip, f.rake, f.n);
    }
  }
  if (iptype == 1 || iptype == 4) {
    int np = kCirclePoints;
    sdspgc(np, 1);
    if (per_subplot) dspgcfadsn(f.strike, f.dip, f.isubdat, f.n);
    else if (f.icol != nullptr) dspgcfadcn(f.strike, f.dip, f.icol, f.n);
    else dspgcfadn(f.strike, f.dip, f.n);
  }
}

void check_plot_type(int& iptype) {
  if (iptype < 1 || iptype > 4) iptype = 1;
}

}  // namespace

void spfsadri(int& iptype, int isubplt, int* isymb, int iids, const float* strike,
              const float* dip, const float* rake, const int* id, int n, std::string_view text5,
              std::string_view text6, int) {
  check_plot_type(iptype);
  labelled_net(isubplt, iptype, n, text5, text6);
  draw_faults(iptype, isymb, iids == 1, {strike, dip, rake, id, nullptr, nullptr, n});
}

void spfsadric(int& iptype, int isubplt, int* isymb, int iopt, const float* strike,
               const float* dip, const float* rake, const int* id, const int* icol, int n,
               std::string_view text5, std::string_view text6, int) {
  check_plot_type(iptype);
  labelled_net(isubplt, iptype, n, text5, text6);
  const bool ids = iopt == 1 || iopt == 3;
  const bool colours = iopt == 2 || iopt == 3;
  draw_faults(iptype, isymb, ids, {strike, dip, rake, id, colours ? icol : nullptr, nullptr, n});
}

void spfsadris(int& iptype, const int* iasubplt, int nsub, int* isymb, int iids,
               const float* strike, const float* dip, const float* rake, const int* id,
               const int* isubdat, int n, std::string_view text5, std::string_view text6, int) {
  check_plot_type(iptype);
  for (int k = 0; k < nsub; ++k) labelled_net(iasubplt[k], iptype, n, text5, text6);
  draw_faults(iptype, isymb, iids == 1, {strike, dip, rake, id, nullptr, isubdat, n});
}

}  // namespace qor
