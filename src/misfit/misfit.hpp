// misfit -- the misfit settings and the fault-by-tensor table (stand-ins
// until the misfit engine is built).
#pragma once

namespace qor {

// sfsinv4 -- misfit settings; mode 5 resets them to their defaults (100 %,
// mean, plane choice 1, data error 1) and returns them in the arguments.
void sfsinv4(float& pcfs2inva, int& iftmg2inva, int& ifp2inva, int& iftm2inva, int iout, int mode);

// sfsxstt -- the layer numbers of the fault-by-tensor table.
void sfsxstt(int inter);

}  // namespace qor
