// banner -- the start-up banner and the end box.
#include "program/banner.hpp"

#include <string>

#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

const std::string kRule = "@" + rule(49);

// The picture of the end box, by the last character of the time.
void end_picture(char last_digit) {
  switch (last_digit) {
    case '0': happyface(); break;
    case '1': sator(); break;
    case '2': carmag33(); break;
    case '4': tetrakis(); break;
    case '5': tetratemple1(); break;
    case '6': tetratemple2(); break;
    case '7': offsetnf(); break;
    case '8': offsetrf(); break;
    case '9': tetrakis(); break;
    default: endfun1(); break;  // '3' and anything else
  }
}

}  // namespace

void progheadbc2() {
  Runinfo2com& r = runinfo2com;
  c10date(r.rundate);
  c8time(r.runtime);
  out1x(rule(50, '@'));
  out1x("@");
  out1x("@          MAIN PROGRAM: " + trimmed(r.routname(1)));
  out1x("@               Version: " + trimmed(r.routvers(1)));
  out1x("@                  Date: " + fmt_a(r.routdate(1), 10));
  out1x("@");
  out1x(kRule);
  out1x("@       Starting on " + fmt_a(r.rundate, 10) + " at " + fmt_a(r.runtime, 8));
  if (r.infocode == 0 || r.infocode == 1) {
    out1x("@      User: " + trimmed(r.usernam));
    out1x("@      Host: " + trimmed(r.hostnam));
  }
  out1x("@    System: " + trimmed(r.osname));
  out1x("@       CPU: " + trimmed(r.cpuname));
  out1x(kRule);
  out1x("@      Report of any problem is appreciated");
  out1x(kRule);
  out1x("@             HIT RETURN TO CONTINUE");
  out1x(rule(50, '@'));
  // Whatever the line holds, and also when none can be read: the run goes on.
  std::string line;
  (void)read_input_line(iocom.iunin, line);
}

void maintail(std::string_view routnam, std::string_view routvers, std::string_view) {
  std::string t;
  c8time(t);
  out1x(rule(50, '@'));
  out1x("@ PROGRAM " + trimmed(routnam));
  out1x("@ Version: " + padded(routvers, 4));
  out1x("@ EXECUTION TERMINATED AT: " + fmt_a(t, 8));
  out1x(kRule);
  end_picture(t.size() >= 8 ? t[7] : ' ');
  out1x(rule(50, '@'));
}

}  // namespace qor
