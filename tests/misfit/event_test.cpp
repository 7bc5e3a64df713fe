// The main road on a real event: the Global CMT solution C200604092050A
// (tests/data/C200604092050A.ndk) as a fault-plane solution with its two
// nodal planes, against the event's own stress axes and a hand-written
// tensor.  The faults and tensors are filled from the event's published
// values as the readers would leave them; the event's nodal planes hold the
// null axis, so under the event's own axes (S1 = P, S3 = T) both give a
// misfit near 0 for any r0 (the published angles are whole degrees).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "misfit_fixture.hpp"

namespace qor {
namespace {

using test::cross;
using test::dot;
using test::FaultSet;
using test::line_ap;
using test::load_faults;
using test::load_tensors;
using test::make_tensor;
using test::Plane;
using test::Reference;
using test::reference;
using test::scale;
using test::set_settings;
using test::sub;
using test::Tensor;
using test::unit;

// The fifth line of the ndk record: version, then value, plunge and azimuth
// of T, N and P, the scalar moment, then strike, dip and rake of the two
// nodal planes.
struct Event {
  double t_pl, t_az, n_pl, n_az, p_pl, p_az;
  Plane np1, np2;
};

Event read_event() {
  std::ifstream in(std::string(QOR_TEST_DATA_DIR) + "/C200604092050A.ndk");
  std::string line;
  for (int i = 0; i < 5; ++i) std::getline(in, line);
  std::istringstream s(line);
  std::string version;
  double tv, nv, pv, m0;
  Event e{};
  s >> version >> tv >> e.t_pl >> e.t_az >> nv >> e.n_pl >> e.n_az >> pv >> e.p_pl >> e.p_az >> m0 >> e.np1.strike >>
      e.np1.dip >> e.np1.rake >> e.np2.strike >> e.np2.dip >> e.np2.rake;
  return e;
}

TEST(EventData, PublishedValues) {
  const Event e = read_event();
  EXPECT_EQ(e.p_az, 308.0);
  EXPECT_EQ(e.t_pl, 73.0);
  EXPECT_EQ(e.np1.strike, 49.0);
  EXPECT_EQ(e.np2.rake, 81.0);
}

class EventTest : public test::MisfitTest {};

TEST_F(EventTest, NodalPlanesUnderTheEventsAxesAndAHandWrittenTensor) {
  const Event e = read_event();
  FaultSet fs;
  fs.id = 313;
  fs.p1 = {e.np1};
  fs.p2 = {e.np2};
  load_faults(fs);
  // S1 = P; S3 = T made perpendicular to P (the published axes are whole
  // degrees); S2 = S3 x S1.
  const test::V3 p = line_ap(e.p_az, e.p_pl);
  const test::V3 t0 = line_ap(e.t_az, e.t_pl);
  const test::V3 t = unit(sub(t0, scale(p, dot(t0, p))));
  std::vector<Tensor> ts;
  for (double r0 : {0.0, 0.5, 1.0}) ts.push_back({p, cross(t, p), t, r0});
  EXPECT_GT(std::fabs(dot(ts[0].s2, line_ap(e.n_az, e.n_pl))), 0.999) << "S2 is the null axis";
  // The hand-written tensor: S1 045/10, S3 turned 60 degrees, r0 0.3.
  ts.push_back(make_tensor(45.0, 10.0, 60.0, 0.3));
  load_tensors(ts);
  set_settings(4, 1, 1, 100.0f, 1);
  sttonfs2(1, 4, 4);

  const Fsxsttblk& x = fsxsttblk;
  for (int it = 1; it <= 3; ++it) {
    for (int pl = 1; pl <= 2; ++pl) {
      SCOPED_TRACE("r0 " + std::to_string(ts[static_cast<std::size_t>(it - 1)].r0) + " plane " + std::to_string(pl));
      EXPECT_LT(x.rfsxstt(1, it, x.kdrake(pl)), 1.5f);
    }
  }
  for (int it = 1; it <= 4; ++it) {
    for (int pl = 1; pl <= 2; ++pl) {
      SCOPED_TRACE("tensor " + std::to_string(it) + " plane " + std::to_string(pl));
      const Reference r = reference(ts[static_cast<std::size_t>(it - 1)], pl == 1 ? e.np1 : e.np2);
      EXPECT_NEAR(x.rfsxstt(1, it, x.kdrake(pl)), r.drake, 0.02);
      EXPECT_NEAR(x.rfsxstt(1, it, x.ktau(pl)), r.tau, 1e-5);
      EXPECT_NEAR(x.rfsxstt(1, it, x.ksign(pl)), r.sigma, 1e-5);
    }
  }
  EXPECT_NEAR(test::misfit_of(4),
              std::fmin(reference(ts[3], e.np1).drake, reference(ts[3], e.np2).drake), 0.02)
      << "best plane";
}

}  // namespace
}  // namespace qor
