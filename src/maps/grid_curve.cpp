// grid_curve -- the points a grid line needs between two of its samples to
// be drawn as the projection's curve rather than as a chord.
//
// The interval [u0, u1] of a line's parameter (latitude along a meridian,
// longitude along a parallel, radians) is tested at its middle: where the
// middle point lies more than kChordDeparture cm on paper from the chord
// between the interval's ends, the interval is split there and each half
// tested the same way.
// The distance is to the chord as a segment, so a straight line on paper
// gets no point however unevenly its parameter runs along it (a Mercator
// meridian), and a line that comes back on itself (a whole parallel of a
// polar map, its ends in one place) is split.  Only the middle is tested:
// a curve that crosses its chord there (an S between two samples) keeps
// the chord.
// No piece is split below kFinestPiece (at most one point per
// kFinestPiece / 2 of the parameter), nor where the parameter in single
// precision has no middle; an interval with an end or a middle that has no
// place on the page (not finite) is kept whole: the pen lifts there as it
// did.  Each point added spends one of `budget`; none is added once it is
// spent.
//   Reads: what `at` reads.   Writes: nothing.   Reports: none.
#include <cmath>

#include "maps/grid_common.hpp"

namespace qor::grid {

namespace {

bool finite(const Pt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The distance on paper from q to the segment from a to b, cm.
double to_chord(const Pt& q, const Pt& a, const Pt& b) {
  const double ax = static_cast<double>(a.x), ay = static_cast<double>(a.y);
  const double dx = static_cast<double>(b.x) - ax, dy = static_cast<double>(b.y) - ay;
  const double qx = static_cast<double>(q.x) - ax, qy = static_cast<double>(q.y) - ay;
  const double l2 = dx * dx + dy * dy;
  double t = l2 > 0.0 ? (qx * dx + qy * dy) / l2 : 0.0;
  t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
  return std::hypot(qx - t * dx, qy - t * dy);
}

void split(const std::function<Pt(float)>& at, float u0, const Pt& p0, float u1, const Pt& p1,
           long long& budget, std::vector<float>& out) {
  const double length = std::fabs(static_cast<double>(u1) - static_cast<double>(u0));
  if (budget <= 0 || !(length >= kFinestPiece)) return;
  const float um = 0.5f * u0 + 0.5f * u1;
  if (um == u0 || um == u1 || !finite(p0) || !finite(p1)) return;
  const Pt pm = at(um);
  if (!finite(pm) || to_chord(pm, p0, p1) <= kChordDeparture) return;
  --budget;
  split(at, u0, p0, um, pm, budget, out);
  out.push_back(um);
  split(at, um, pm, u1, p1, budget, out);
}

}  // namespace

void curve_points(const std::function<Pt(float)>& at, float u0, const Pt& p0, float u1,
                  const Pt& p1, long long& budget, std::vector<float>& out) {
  split(at, u0, p0, u1, p1, budget, out);
}

}  // namespace qor::grid
