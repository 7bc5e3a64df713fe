// m1baxis -- the older editor of one axis whose values the caller holds in
// its own variables: user range, annotation range and increment, size,
// decimals, subticks and label.  Its menu shows whatever the output levels;
// its values are asked with the oldest prompts (current value shown, no
// default) and taken as typed.  The label is shown cut to 10 characters and
// kept whole.
//   Reads: iocom.   Writes: the arguments only.   Reports: none.
#include <string>
#include <string_view>

#include "platform/numtext.hpp"
#include "plot/axes.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kM1baxis{"m1boxaxis3", "1.20", "13-06-95"};

std::string item(std::string_view text) { return padded(text, 35); }
void real_line(std::string_view text, float v) { out1x(item(text) + " " + fmt_f(v, 8, 3)); }
void int_line(std::string_view text, int v) { out1x(item(text) + " " + fmt_i(v, 6)); }

}  // namespace

void m1baxis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas,
             std::string& walab, int& nawdig, int& nsubtic) {
  subhead(kM1baxis);
  const int in = iocom.iunin;
  const int out = iocom.iunout;
  for (bool done = false; !done;) {
    out1x(rule(43));
    out1x(item("SET UP: AXIS INFO FOR BOXHV"));
    out1x(rule(43));
    out1x(item("user space:"));
    real_line("initial value ....................1", usa1);
    real_line("final   value ....................2", usa2);
    out1x(rule(43));
    out1x(item("annotation:"));
    real_line("initial value ...................20", wau1);
    real_line("final   value ...................21", wau2);
    real_line("increment .......................22", waud);
    real_line("size in cm ......................23", walas);
    int_line("nb of digits after dec. point ...24", nawdig);
    int_line("nb of subtics ...................25", nsubtic);
    out1x(item("axis label ......................26") + " " + fmt_a(walab, 10));
    out1x(rule(43));
    out1x(item("EXIT.............................99"));
    out1x(rule(43));
    int ichoice = 99;
    int ierr = 0;
    inintegdefnp(ichoice, "your choice", 99, ierr);
    switch (ichoice) {
      case 1: inreal(usa1, "user initial value", in, out, ierr); break;
      case 2: inreal(usa2, "user final value", in, out, ierr); break;
      case 20: inreal(wau1, "annotation initial value", in, out, ierr); break;
      case 21: inreal(wau2, "annotation final value", in, out, ierr); break;
      case 22: inreal(waud, "annotation increment", in, out, ierr); break;
      case 23: inreal(walas, "annotation size in cm", in, out, ierr); break;
      case 24: ininteg(nawdig, "nb of digits after dec. point", in, out, ierr); break;
      case 25: ininteg(nsubtic, "nb of subtics between tics", in, out, ierr); break;
      case 26: inchar(walab, "axis label (character*20)", in, out, ierr, static_cast<int>(walab.size())); break;
      case 99: done = true; break;
      default: break;
    }
  }
  subtail(kM1baxis);
}

}  // namespace qor
