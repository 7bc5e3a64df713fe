// plot/device -- the lowest plot layer: the PostScript plot file and its
// device entries, the subplot coordinate transforms and the standard page
// layout.  Takes plain arrays and numbers; never includes a data set.
//
// Still stand-ins (standins.cpp): the page layout, opening and closing the
// plot file.  No plot file is ever opened yet: iocom.iplotopen stays 0.
#pragma once

#include <string>
#include <string_view>

namespace qor {

// sqorplot -- standard page layout of the 32 subplots and its menu.
//   inter  4, 5 initialise (the colour table is reset first); main command
//          10 passes 0 (menu).
void sqorplot(int inter);

// plinit -- opens the plot file (main command 30).
//   fname  in-out  proposed name; on return the name of the file opened
//   imode  even: ask for the name (every caller passes 2)
void plinit(std::string& fname, int imode);

// plend -- closes the plot file (main command 20, and quitting while a
// plot file is open).
void plend();

// ---------------------------------------------------------------------------
// Device entries: every drawing of every plot reaches the plot file through
// these four, in device points (28.35 per cm of paper).  Arrays are plain:
// xde[0] .. xde[n-1].  n < 1 draws nothing.
//   deline     one stroked polyline of n points
//   depolygon  one closed polygon of n vertices, hollow or filled by the
//              current fill style
//   deplot     pen move (ipen 0) or draw (ipen 1) leaving the path open;
//              any other ipen does nothing
//   detext2    one text at an anchor, with the current font, height, angle,
//              justification and colour
void deline(const float* xde, const float* yde, int n);
void depolygon(const float* xde, const float* yde, int n);
void deplot(float xde, float yde, int ipen);
void detext2(float xde, float yde, std::string_view text);

// DeviceSink -- where the four device entries go.  The plot file is the
// sink of a run; a test installs a recorder of every call instead.
struct DeviceSink {
  virtual ~DeviceSink() = default;
  virtual void line(const float* xde, const float* yde, int n) = 0;
  virtual void polygon(const float* xde, const float* yde, int n) = 0;
  virtual void plot(float xde, float yde, int ipen) = 0;
  virtual void text(float xde, float yde, std::string_view text) = 0;
};

// set_device_sink -- installs a sink and returns the one it replaces;
// nullptr restores the plot file.
DeviceSink* set_device_sink(DeviceSink* sink);

}  // namespace qor
