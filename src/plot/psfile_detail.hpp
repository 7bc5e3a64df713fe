// psfile_detail -- what the plot-file writers share: one line into the plot
// file, and the number texts of its fields.  Internal to src/plot.
#pragma once

#include <string>
#include <string_view>

#include "plot/device.hpp"

namespace qor::psfile {


// Writes one whole line into the plot file (unit psparams.ipsunit).  A
// failed write is remembered by the unit and reported when it is closed.
void line(std::string_view text);

// The text of a coordinate or width: fixed point, 2 decimals, at most 10
// characters.  False (after the converter's error block) for a value that
// is not finite: the caller leaves its move, draw or text out.
bool coord_text(float x, std::string& text);

// A field of the plot file: Fw.d / Iw when the value fits; otherwise a
// blank and the fewest characters holding it (never asterisks).
std::string field_f(float x, int w, int d);
std::string field_i(int v, int w);

// The page comment "%%Page:" with the page number twice.
std::string page_comment(int page);

// The plot file is open and its type known: the device entries write.
bool writing();

// The sink a test installed, or nullptr (the plot file).
DeviceSink* installed_sink();

// Forgets the fonts re-encoded in the previous file (each opening).
void forget_fonts();

}  // namespace qor::psfile
