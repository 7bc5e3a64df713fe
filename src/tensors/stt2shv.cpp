// stt2shv -- horizontal stress directions of the tensors (main command 230).
//   For every loaded tensor: the steepest principal axis (iSv, taken as the
//   vertical stress), whether it is steep enough (Vquality) and the azimuth
//   of the maximum horizontal stress (AzShmax).  Computing first extends the
//   loaded basic type to its "+aSh,iv" type (stttype mode 11, tensors kept);
//   the listing shows the tensors whose steepest axis plunges less than the
//   minimum.
//   Keeps: the minimum Sv plunge and the listing flag, for the whole run.
//   Reads: sttblk1, sttblk2, anglerad, iocom.   Writes: sttblk1 (the type,
//   through stttype; the AzShmax, iSv and Vquality columns).
//   Reports: warnings for no tensors, a type that cannot be computed or
//   listed, results already computed; siap2sv2's error blocks.
#include <string>

#include "math/math.hpp"
#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr Ident kStt2shv{"stt2shv", " 1.4", "23-01-2008"};

// The settings of the command, for the whole run.
struct Shvsettings {
  float svplmin = 0.0f;   // minimum plunge of a good Sv, degrees [70.0]
  float svplminr = 0.0f;  // the same in radians
  bool llistsv = false;   // list the low-plunge tensors after computing [on]
};
Shvsettings shv;

bool basic_type(int id) { return id == 200 || id == 202 || id == 203 || id == 250 || id == 252 || id == 253; }
bool extended_type(int id) { return id == 210 || id == 212 || id == 213 || id == 260 || id == 262 || id == 263; }

std::string type_name() { return padded(sttblk2.typsttnam(sttblk1.itypstt), kSttTypNamLen); }

float* rcol(int var) { return &sttblk1.rstt(1, sttblk1.jsttacol(var)); }
int* icol(int var) { return &sttblk1.istt(1, sttblk1.jsttacol(var)); }

void show_menu() {
  submenuhead(kStt2shv);
  if (level_on(2)) {
    out1x(rule(43));
    out1x("PARAMS");
    out1x("Minimum Sv plunge ..........50 " + fmt_f(shv.svplmin, 10, 3));
    out1x("List low plunge ............51 " + fmt_l(shv.llistsv, 1));
    int ilist = 0;
    tensor_data_status(ilist, iocom.iunout, 1);
    out1x(rule(43));
    out1x("COMPUTE Sv,Sh .............100");
    out1x("LIST LOW PLUNGE ...........110");
    out1x("EXIT .......................99");
    out1x(rule(43));
    menutail();
  }
}

// Answer 100 up to the computing: true when the results are to be computed.
bool ready_to_compute() {
  const int id = sttblk1.idtypstt(sttblk1.itypstt);
  if (basic_type(id)) {
    int idext = id + 10;
    stttype(idext, 11);
    return sttblk1.lshsvstt == 1;  // the extension cannot fail from a basic type
  }
  if (extended_type(id)) {
    warninghead(kStt2shv);
    out1x("DATA TYPE = " + type_name());
    out1x("Sh-Sv ALREADY COMPUTED");
    out1x("=> CALCULATION WILL OVERWRITE THEM");
    warningtail00();
    // No answer means no: results already there are not thrown away by a
    // stray return.
    bool overwrite = false;
    int ierr = 0;
    const bool def = false;
    inlogicdef(overwrite, "to overwrite current Sh, Sv data ?", def, ierr);
    if (!overwrite) {
      out1x("==> NO ACTION");
      return false;
    }
    return true;
  }
  no_action_warning(kStt2shv, {"DATA TYPE = " + type_name(), "NO Sh-Sv COMPUTATION FROM THIS DATA TYPE"});
  return false;
}

void compute() {
  const Sttblk1& b = sttblk1;
  out1x(rule(43));
  out1x("Projecting S1,S2,S3 -> Sh1,Sh2,Sv");
  siap2sv2(rcol(b.ivshstt(1)), icol(b.ivshstt(2)), icol(b.ivshstt(3)), rcol(b.ivazstt(1)), rcol(b.ivplstt(1)),
           rcol(b.ivazstt(2)), rcol(b.ivplstt(2)), rcol(b.ivazstt(3)), rcol(b.ivplstt(3)), shv.svplminr, b.nstt);
  out1x("nb of projected data = " + fmt_i(b.nstt, 6));
  out1x(rule(43));
}

void list_low_plunge(bool from_110) {
  const Sttblk1& b = sttblk1;
  if (b.lshsvstt != 1 || b.laxstt != 1) {
    no_action_warning(kStt2shv, {"DATA TYPE = " + type_name(), "NO Sv PLUNGE LISTING FOR THIS DATA TYPE"});
    return;
  }
  if (from_110) out1x(rule(43));
  out1x("minimum Sv plunge required = " + fmt_f(shv.svplmin, 10, 3));
  out1x("data with plunge lower than minimum:");
  writepbsv2(rcol(b.ivshstt(1)), icol(b.ivshstt(2)), icol(b.ivshstt(3)), rcol(b.ivazstt(1)), rcol(b.ivplstt(1)),
             rcol(b.ivazstt(2)), rcol(b.ivplstt(2)), rcol(b.ivazstt(3)), rcol(b.ivplstt(3)), b.nstt, iocom.iunout);
}

}  // namespace

void stt2shv(int inter) {
  if (inter == 4 || inter == 5) {
    submenuhead(kStt2shv);
    out1x("INITIALIZING S1,2,3 -> SH,h,v");
    shv.svplmin = 70.0f;
    out1x("Sv plunge threshold = " + fmt_f(shv.svplmin, 10, 3));
    shv.svplminr = rad(shv.svplmin);
    shv.llistsv = true;
    return;
  }

  if (sttblk1.nstt <= 0) {
    warninghead(kStt2shv);
    out1x("Number of saved tensors = " + fmt_i(sttblk1.nstt, 6));
    out1x("==> CANNOT PROCEED");
    out1x("==> EXITING");
    warningtail00();
    return;
  }

  for (;;) {
    show_menu();
    int ians = 0;
    int ierr = 0;
    ininteg1(ians, "your choice", ierr);
    if (ians == 50) {
      const float def = shv.svplmin;
      inrealvindef(shv.svplmin, "Minimum Sv plunge (deg)", def, 0.0f, 90.0f, ierr);
      shv.svplminr = rad(shv.svplmin);
    } else if (ians == 51) {
      const bool def = shv.llistsv;
      inlogicdef(shv.llistsv, "list low plunge", def, ierr);
    } else if (ians == 99) {
      return;
    } else if (ians == 100) {
      if (!ready_to_compute()) continue;
      compute();
      if (shv.llistsv) list_low_plunge(false);
    } else if (ians == 110) {
      list_low_plunge(true);
    }
  }
}

}  // namespace qor
