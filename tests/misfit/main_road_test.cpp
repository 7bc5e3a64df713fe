// The main road through the readers: the real Global CMT event
// C200604092050A read as faults (313/4) and as a tensor (253/2), and a
// hand-written tensor file (250/1); then the engine in mode 4 against the
// double-precision reference built from the event's published planes and
// from the tensors' axes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "misfit_fixture.hpp"
#include "support/temp_dir.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

using test::Plane;
using test::Reference;
using test::reference;
using test::Tensor;
using test::V3;

const std::string kEvent = std::string(QOR_TEST_DATA_DIR) + "/C200604092050A.ndk";
// The event's nodal planes as the catalogue publishes them.
const Plane kPlane1{49.0, 30.0, 106.0};
const Plane kPlane2{211.0, 61.0, 81.0};

class MainRoadTest : public test::MisfitTest {
 protected:
  // The readers' start-up, as the main program's initialisation pass runs it.
  void SetUp() override {
    test::MisfitTest::SetUp();
    int id = 0;
    fstype(id, 5);
    fsread0(5);
    id = 0;
    stttype(id, 5);
    sttread0(5);
    tc_.clear();
  }
  // Runs a command with a keyboard script; false when it stopped.
  template <class F>
  bool run(const std::string& script, F f) {
    tc_.set_keyboard(script);
    const bool went_through = !test::run_to_stop(f).has_value();
    if (!went_through) ADD_FAILURE() << tc_.out();
    return went_through;
  }
  void read_event_faults() {
    ASSERT_TRUE(run("100\n313\n99\n4\n1000\n" + kEvent + "\n99\n", [] { fsread0(0); }));
    ASSERT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 313);
    ASSERT_EQ(fsblk1.nfs, 1);
  }
  // Axes of tensor it as the reader left them.
  static Tensor tensor_as_read(int it) {
    const Sttblk1& b = sttblk1;
    auto axis = [&](int k) {
      return V3{b.sgstt(1, k, it), b.sgstt(2, k, it), b.sgstt(3, k, it)};
    };
    return Tensor{axis(1), axis(2), axis(3), b.rstt(it, b.jsttacol(b.ivr0stt))};
  }
  static float stored(int it, int layer) { return fsxsttblk.rfsxstt(1, it, layer); }
  // The engine's layers of fault 1 under tensor it against the reference.
  static void expect_reference(int it, const Tensor& t) {
    const Fsxsttblk& x = fsxsttblk;
    for (int pl = 1; pl <= 2; ++pl) {
      SCOPED_TRACE("tensor " + std::to_string(it) + " plane " + std::to_string(pl));
      const Reference r = reference(t, pl == 1 ? kPlane1 : kPlane2);
      // The fault frames come from the catalogue's whole-degree angles, so
      // the engine and the reference see the same plane.
      EXPECT_NEAR(stored(it, x.kdrake(pl)), r.drake, 0.02);
      EXPECT_NEAR(stored(it, x.ktau(pl)), r.tau, 1e-5);
      EXPECT_NEAR(stored(it, x.ksign(pl)), r.sigma, 1e-5);
      if (r.tau > 1e-3) {
        const double d = std::remainder(test::deg_d(stored(it, x.kprake(pl))) - r.prake, 360.0);
        EXPECT_NEAR(d, 0.0, 0.02) << "predicted rake";
      }
    }
  }
};

TEST_F(MainRoadTest, TheEventsOwnTensorExplainsBothNodalPlanes) {
  read_event_faults();
  ASSERT_TRUE(run("100\n253\n99\n2\n1000\n" + kEvent + "\n99\n", [] { sttread0(0); }));
  ASSERT_EQ(sttblk1.nstt, 1);
  test::set_settings(4, 1, 1, 100.0f, 1);
  for (float r0 : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE("r0 " + std::to_string(r0));
    sttblk1.rstt(1, sttblk1.jsttacol(sttblk1.ivr0stt)) = r0;
    sttonfs2(1, 1, 4);
    for (int pl = 1; pl <= 2; ++pl) EXPECT_LT(stored(1, fsxsttblk.kdrake(pl)), 1.5f) << "plane " << pl;
    expect_reference(1, tensor_as_read(1));
  }
}

TEST_F(MainRoadTest, AHandWrittenTensorFileAgainstTheReference) {
  read_event_faults();
  // Exactly orthogonal axes in whole degrees: azimuth, plunge of S1, S2, S3
  // and r0.
  test::TempDir dir;
  const std::string file = dir.file("three.txt",
                                    "'three tensors'\n"
                                    "'a1' 'p1' 'a2' 'p2' 'a3' 'p3' 'r0'\n"
                                    "0 90 0 0 90 0 0.5\n"
                                    "30 0 0 90 120 0 0.3\n"
                                    "0 45 180 45 90 0 0.7\n");
  ASSERT_TRUE(run("100\n250\n99\n1000\n" + file + "\n\n\n\n99\n", [] { sttread0(0); }));
  ASSERT_EQ(sttblk1.nstt, 3);
  const std::vector<Tensor> want = {
      {test::line_ap(0, 90), test::line_ap(0, 0), test::line_ap(90, 0), 0.5},
      {test::line_ap(30, 0), test::line_ap(0, 90), test::line_ap(120, 0), 0.3},
      {test::line_ap(0, 45), test::line_ap(180, 45), test::line_ap(90, 0), 0.7},
  };
  test::set_settings(4, 1, 1, 100.0f, 1);
  sttonfs2(1, 3, 4);
  for (int it = 1; it <= 3; ++it) {
    // The reader keeps the axes as given (up to the sign of a line).
    const Tensor t = tensor_as_read(it);
    const Tensor& w = want[static_cast<std::size_t>(it - 1)];
    EXPECT_NEAR(std::fabs(test::dot(t.s1, w.s1)), 1.0, 1e-6);
    EXPECT_NEAR(std::fabs(test::dot(t.s3, w.s3)), 1.0, 1e-6);
    EXPECT_NEAR(t.r0, w.r0, 1e-7);
    expect_reference(it, w);
  }
}

}  // namespace
}  // namespace qor
