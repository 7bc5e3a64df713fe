// rotations -- rotation matrices (active, acting on column vectors), the
// slip column of the Euler matrix, 2D point transforms.
//   Matrices 3x3 / 2x2 column by column.  Sines and cosines are taken once
//   per angle.  Point transforms work element-wise (x2 may be x1, y2 y1).
//   Reads: nothing.   Writes: nothing.   Reports: none.
#include <cmath>

#include "math/math.hpp"

namespace qor {

namespace {

void set3(float* r, float r11, float r21, float r31, float r12, float r22, float r32, float r13,
          float r23, float r33) {
  r[0] = r11;
  r[1] = r21;
  r[2] = r31;
  r[3] = r12;
  r[4] = r22;
  r[5] = r32;
  r[6] = r13;
  r[7] = r23;
  r[8] = r33;
}

}  // namespace

// xrot -- rows (1, 0, 0), (0, c, -s), (0, s, c).
void xrot(float* r, float a) {
  const float c = std::cos(a);
  const float s = std::sin(a);
  set3(r, 1.0f, 0.0f, 0.0f, 0.0f, c, s, 0.0f, -s, c);
}

// yrot -- rows (c, 0, s), (0, 1, 0), (-s, 0, c).
void yrot(float* r, float a) {
  const float c = std::cos(a);
  const float s = std::sin(a);
  set3(r, c, 0.0f, -s, 0.0f, 1.0f, 0.0f, s, 0.0f, c);
}

// zrot -- rows (c, -s, 0), (s, c, 0), (0, 0, 1).
void zrot(float* r, float a) {
  const float c = std::cos(a);
  const float s = std::sin(a);
  set3(r, c, s, 0.0f, -s, c, 0.0f, 0.0f, 0.0f, 1.0f);
}

// hrot -- rotation by ang about the horizontal unit axis (cos az, sin az, 0):
// Rodrigues' formula written out.  Equals Rz(az) Rx(ang) Rz(-az).
void hrot(float* r, float az, float ang) {
  const float ca = std::cos(az);
  const float sa = std::sin(az);
  const float cg = std::cos(ang);
  const float sg = std::sin(ang);
  const float r12 = sa * ca * (1.0f - cg);
  set3(r, 1.0f - sa * sa * (1.0f - cg), r12, -sg * sa,  //
       r12, 1.0f - ca * ca * (1.0f - cg), sg * ca,       //
       sg * sa, -sg * ca, cg);
}

// matrot2drad -- 2x2 counter-clockwise rotation.
void matrot2drad(float* m, float ang) {
  const float c = std::cos(ang);
  const float s = std::sin(ang);
  m[0] = c;
  m[1] = s;
  m[2] = -s;
  m[3] = c;
}

// euler2 -- column 1 of Rz(e1) Rx(e2) Rz(e3); with (strike, dip, -rake) the
// slip vector.  v may be e.
void euler2(float* v, const float* e) {
  const float c1 = std::cos(e[0]);
  const float s1 = std::sin(e[0]);
  const float c2 = std::cos(e[1]);
  const float s2 = std::sin(e[1]);
  const float c3 = std::cos(e[2]);
  const float s3 = std::sin(e[2]);
  v[0] = c1 * c3 - s1 * c2 * s3;
  v[1] = s1 * c3 + c1 * c2 * s3;
  v[2] = s2 * s3;
}

void mat3x1(float* v, float a, float b, float c) {
  v[0] = a;
  v[1] = b;
  v[2] = c;
}

void transl2d1(float* x2, float* y2, const float* x1, const float* y1, int n, float dx, float dy) {
  for (int i = 0; i < n; ++i) {
    const float x = x1[i];
    const float y = y1[i];
    x2[i] = x + dx;
    y2[i] = y + dy;
  }
}

void homot02d1(float* x2, float* y2, const float* x1, const float* y1, int n, float f) {
  for (int i = 0; i < n; ++i) {
    const float x = x1[i];
    const float y = y1[i];
    x2[i] = f * x;
    y2[i] = f * y;
  }
}

// rot2daff -- rotation by ang about the centre d = (dx, dy):
// M p + (d - M d), with M d formed once.
void rot2daff(float* x2, float* y2, const float* x1, const float* y1, int n, float dx, float dy,
              float ang) {
  float m[4];
  matrot2drad(m, ang);
  float t[2] = {dx, dy};
  float md[2];
  m22x21(md, m, t);
  t[0] = dx - md[0];
  t[1] = dy - md[1];
  for (int i = 0; i < n; ++i) {
    float p[2] = {x1[i], y1[i]};
    m22x21(p, m, p);
    x2[i] = p[0] + t[0];
    y2[i] = p[1] + t[1];
  }
}

}  // namespace qor
