// fsxsttblk -- the fault-by-tensor table: its storage and its constructor
// sfsxstt.
//   The cells of a tensor live in one block of 11 layers, each layer holding
//   faults 1..nfcap_ contiguously.  A tensor gets its block the first time
//   it is written; a higher fault number re-lays every block at the new
//   capacity, copying each layer's values.  So the memory follows the
//   faults loaded and the tensors the analysis computes (the searches write
//   no cell), and a 100-fault set against 3000 tensors takes 13 MB instead
//   of the 396 MB of the fixed limits.
#include <algorithm>
#include <cstddef>
#include <memory>

#include "misfit/misfit.hpp"
#include "platform/farray.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

Fsxsttblk fsxsttblk;

namespace {

constexpr Ident kSfsxstt{"sfsxstt", "1.00", "31-05-2001"};

// Bad indexes would read or write outside the blocks: they end the run in
// every build, as the arrays' bounds check does in the checked builds.
void check_fault(int ifs) {
  if (ifs < 1 || ifs > kMaxFsxFaults) farray_bounds_failure(ifs, 1, kMaxFsxFaults);
}
void check_tensor(int it) {
  if (it < 1 || it > kMaxFsxTensors) farray_bounds_failure(it, 1, kMaxFsxTensors);
}
void check_layer(int k) {
  if (k < 1 || k > kFsxLayers) farray_bounds_failure(k, 1, kFsxLayers);
}

std::unique_ptr<float[]> zeroed_block(int nfcap) {
  return std::make_unique<float[]>(static_cast<std::size_t>(kFsxLayers) * static_cast<std::size_t>(nfcap));
}

}  // namespace

float FsxsttTable::operator()(int ifs, int it, int k) const {
  check_fault(ifs);
  check_tensor(it);
  check_layer(k);
  if (ifs > nfcap_ || it > static_cast<int>(blocks_.size())) return 0.0f;
  const float* b = blocks_[static_cast<std::size_t>(it - 1)].get();
  if (b == nullptr) return 0.0f;
  return b[static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(nfcap_) + static_cast<std::size_t>(ifs - 1)];
}

float& FsxsttTable::cell(int ifs, int it, int k) {
  check_fault(ifs);
  check_tensor(it);
  check_layer(k);
  grow(ifs, it, it);
  return layer(it, k)[ifs - 1];
}

void FsxsttTable::grow(int nf, int it1, int it2) {
  if (nf < 1 || it2 < it1) return;
  check_fault(nf);
  check_tensor(it1);
  check_tensor(it2);
  if (nf > nfcap_) {
    // Re-lay every block at the new capacity, layer by layer.
    const std::size_t oldcap = static_cast<std::size_t>(nfcap_);
    for (auto& b : blocks_) {
      if (!b) continue;
      auto nb = zeroed_block(nf);
      for (std::size_t k = 0; k < static_cast<std::size_t>(kFsxLayers); ++k) {
        std::copy(b.get() + k * oldcap, b.get() + (k + 1) * oldcap, nb.get() + k * static_cast<std::size_t>(nf));
      }
      b = std::move(nb);
    }
    nfcap_ = nf;
  }
  if (static_cast<int>(blocks_.size()) < it2) blocks_.resize(static_cast<std::size_t>(it2));
  for (int it = it1; it <= it2; ++it) {
    auto& b = blocks_[static_cast<std::size_t>(it - 1)];
    if (!b) b = zeroed_block(nfcap_);
  }
}

float* FsxsttTable::layer(int it, int k) {
  check_tensor(it);
  check_layer(k);
  if (it > static_cast<int>(blocks_.size())) return nullptr;
  float* b = blocks_[static_cast<std::size_t>(it - 1)].get();
  if (b == nullptr) return nullptr;
  return b + static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(nfcap_);
}

const float* FsxsttTable::layer(int it, int k) const {
  return const_cast<FsxsttTable*>(this)->layer(it, k);
}

int FsxsttTable::tensor_capacity() const {
  for (int it = static_cast<int>(blocks_.size()); it >= 1; --it) {
    if (blocks_[static_cast<std::size_t>(it - 1)]) return it;
  }
  return 0;
}

std::size_t FsxsttTable::bytes() const {
  std::size_t n = 0;
  for (const auto& b : blocks_) {
    if (b) n += static_cast<std::size_t>(kFsxLayers) * static_cast<std::size_t>(nfcap_) * sizeof(float);
  }
  return n;
}

void FsxsttTable::release() {
  blocks_.clear();
  blocks_.shrink_to_fit();
  nfcap_ = 0;
}

// sfsxstt -- layer numbers of the fault-by-tensor table: per plane p the
// five layers 5(p-1)+1 .. 5(p-1)+5, then the individual misfit in 11.
//   Writes: fsxsttblk layer numbers (never the cells).   Reads: iocom.
void sfsxstt(int inter) {
  if (inter != 4 && inter != 5) return;
  submenuhead(kSfsxstt);
  out1x("INITIALIZING FAULT x TENSOR array");
  Fsxsttblk& t = fsxsttblk;
  for (int p = 1; p <= 2; ++p) {
    const int k0 = 5 * (p - 1);
    t.kdrake(p) = k0 + 1;
    t.ktau(p) = k0 + 2;
    t.ksign(p) = k0 + 3;
    t.kprake(p) = k0 + 4;
    t.kr0match(p) = k0 + 5;
  }
  t.kftm = 11;
}

}  // namespace qor
