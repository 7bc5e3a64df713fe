// heading_data -- the fault and tensor columns of a page heading.
//   Reads: fsblk1 (itypfs, nfs), fsblk2 (typfsnam, finamfs, titlefs),
//   sttblk1 (itypstt), sttblk2 (typsttnam, finamstt, titstt).
#include "faults/faults.hpp"
#include "plot/draw.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

HeadingData fault_heading(int idat) {
  return HeadingData{"FAULT", fsblk2.typfsnam(fsblk1.itypfs), fsblk2.finamfs, fsblk2.titlefs, idat,
                     fsblk1.nfs, 1, 1, "faults"};
}

HeadingData tensor_heading(int idat, int ndata) {
  return HeadingData{"STRESS TENSOR", sttblk2.typsttnam(sttblk1.itypstt), sttblk2.finamstt,
                     sttblk2.titstt, idat, ndata, 1, 1, "tensors"};
}

}  // namespace qor
