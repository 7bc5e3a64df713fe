// farray -- 1-based (or any lower bound), column-major fixed arrays.
//   FArray1<T, N, Lo>  elements Lo .. Lo+N-1, a(i)
//   FArray2<T, R, C>   a(i, j), i = 1..R, j = 1..C, stored column by column;
//                      column(j) is a contiguous span of R elements.
//   Vec1<T>, Table2    the same indexing over a caller's storage (a span).
//   Bounds are checked when QOR_BOUNDS_CHECK is defined (debug and sanitizer
//   builds); a bad index then aborts with a message naming it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace qor {

[[noreturn]] inline void farray_bounds_failure(long i, long lo, long hi) {
  std::fprintf(stderr, "array index %ld outside [%ld, %ld]\n", i, lo, hi);
  std::abort();
}

template <class T, int N, int Lo = 1>
struct FArray1 {
  std::array<T, N> v{};

  static constexpr int lo() { return Lo; }
  static constexpr int hi() { return Lo + N - 1; }
  static constexpr int size() { return N; }

  T& operator()(int i) {
#ifdef QOR_BOUNDS_CHECK
    if (i < Lo || i > Lo + N - 1) farray_bounds_failure(i, Lo, Lo + N - 1);
#endif
    return v[static_cast<std::size_t>(i - Lo)];
  }
  const T& operator()(int i) const {
#ifdef QOR_BOUNDS_CHECK
    if (i < Lo || i > Lo + N - 1) farray_bounds_failure(i, Lo, Lo + N - 1);
#endif
    return v[static_cast<std::size_t>(i - Lo)];
  }
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
  void fill(const T& x) { v.fill(x); }
};

template <class T, int R, int C>
struct FArray2 {
  std::array<T, static_cast<std::size_t>(R) * C> v{};

  static constexpr int rows() { return R; }
  static constexpr int cols() { return C; }

  T& operator()(int i, int j) {
#ifdef QOR_BOUNDS_CHECK
    if (i < 1 || i > R) farray_bounds_failure(i, 1, R);
    if (j < 1 || j > C) farray_bounds_failure(j, 1, C);
#endif
    return v[static_cast<std::size_t>(j - 1) * R + static_cast<std::size_t>(i - 1)];
  }
  const T& operator()(int i, int j) const {
#ifdef QOR_BOUNDS_CHECK
    if (i < 1 || i > R) farray_bounds_failure(i, 1, R);
    if (j < 1 || j > C) farray_bounds_failure(j, 1, C);
#endif
    return v[static_cast<std::size_t>(j - 1) * R + static_cast<std::size_t>(i - 1)];
  }
  std::span<T, R> column(int j) {
#ifdef QOR_BOUNDS_CHECK
    if (j < 1 || j > C) farray_bounds_failure(j, 1, C);
#endif
    return std::span<T, R>(v.data() + static_cast<std::size_t>(j - 1) * R, R);
  }
  std::span<const T, R> column(int j) const {
#ifdef QOR_BOUNDS_CHECK
    if (j < 1 || j > C) farray_bounds_failure(j, 1, C);
#endif
    return std::span<const T, R>(v.data() + static_cast<std::size_t>(j - 1) * R, R);
  }
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
  void fill(const T& x) { v.fill(x); }
};

// FArray3<T, D1, D2, D3>       a(i, j, k), each index from 1, column-major
// FArray4<T, D1, D2, D3, D4>   a(i, j, k, l), likewise (the frames of a data
//                              set: egfs(3,3,3000,2), a frame per (k, l)
//                              starting at &a(1, 1, k, l))
template <class T, int D1, int D2, int D3>
struct FArray3 {
  std::array<T, static_cast<std::size_t>(D1) * D2 * D3> v{};

  static constexpr int extent(int n) { return n == 1 ? D1 : n == 2 ? D2 : D3; }

  T& operator()(int i, int j, int k) { return v[offset(i, j, k)]; }
  const T& operator()(int i, int j, int k) const { return v[offset(i, j, k)]; }
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
  void fill(const T& x) { v.fill(x); }

 private:
  static std::size_t offset(int i, int j, int k) {
#ifdef QOR_BOUNDS_CHECK
    if (i < 1 || i > D1) farray_bounds_failure(i, 1, D1);
    if (j < 1 || j > D2) farray_bounds_failure(j, 1, D2);
    if (k < 1 || k > D3) farray_bounds_failure(k, 1, D3);
#endif
    return (static_cast<std::size_t>(k - 1) * D2 + static_cast<std::size_t>(j - 1)) * D1 +
           static_cast<std::size_t>(i - 1);
  }
};

template <class T, int D1, int D2, int D3, int D4>
struct FArray4 {
  std::array<T, static_cast<std::size_t>(D1) * D2 * D3 * D4> v{};

  static constexpr int extent(int n) { return n == 1 ? D1 : n == 2 ? D2 : n == 3 ? D3 : D4; }

  T& operator()(int i, int j, int k, int l) { return v[offset(i, j, k, l)]; }
  const T& operator()(int i, int j, int k, int l) const { return v[offset(i, j, k, l)]; }
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
  void fill(const T& x) { v.fill(x); }

 private:
  static std::size_t offset(int i, int j, int k, int l) {
#ifdef QOR_BOUNDS_CHECK
    if (i < 1 || i > D1) farray_bounds_failure(i, 1, D1);
    if (j < 1 || j > D2) farray_bounds_failure(j, 1, D2);
    if (k < 1 || k > D3) farray_bounds_failure(k, 1, D3);
    if (l < 1 || l > D4) farray_bounds_failure(l, 1, D4);
#endif
    return ((static_cast<std::size_t>(l - 1) * D3 + static_cast<std::size_t>(k - 1)) * D2 +
            static_cast<std::size_t>(j - 1)) * D1 +
           static_cast<std::size_t>(i - 1);
  }
};

// The whole of a one-dimensional array as a span, element Lo first (for
// routines that take a table of any size, such as the data-type helpers).
template <class T, int N, int Lo>
std::span<const T, N> as_span(const FArray1<T, N, Lo>& a) {
  return std::span<const T, N>(a.data(), N);
}

// A 3x3 matrix stored column by column, the program's frame type.
using Mat3 = FArray2<float, 3, 3>;
using Vec3 = FArray1<float, 3>;

// Vec1 -- v(i), i = 1..size, a 1-based view of a caller's span (the routines
// that take caller arrays: the tabular reader, primitives, histograms, maps).
template <class T>
class Vec1 {
 public:
  explicit Vec1(std::span<T> s) : s_(s) {}
  T& operator()(int i) const {
#ifdef QOR_BOUNDS_CHECK
    if (i < 1 || static_cast<std::size_t>(i) > s_.size()) farray_bounds_failure(i, 1, static_cast<long>(s_.size()));
#endif
    return s_[static_cast<std::size_t>(i - 1)];
  }

 private:
  std::span<T> s_;
};

// Table2 -- a(i, j), i = 1..rows, j = 1..cols, a view of a caller's span
// stored column by column (the layout of FArray2).
class Table2 {
 public:
  Table2(std::span<float> s, int rows, int cols) : s_(s), rows_(rows), cols_(cols) {}
  float& operator()(int i, int j) const {
#ifdef QOR_BOUNDS_CHECK
    if (i < 1 || i > rows_) farray_bounds_failure(i, 1, rows_);
    if (j < 1 || j > cols_) farray_bounds_failure(j, 1, cols_);
    const std::size_t k = static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(rows_) +
                          static_cast<std::size_t>(i - 1);
    if (k >= s_.size()) farray_bounds_failure(static_cast<long>(k), 0, static_cast<long>(s_.size()) - 1);
#endif
    return s_[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(i - 1)];
  }

 private:
  std::span<float> s_;
  int rows_;
  [[maybe_unused]] int cols_;  // read by the bounds check only
};

}  // namespace qor
