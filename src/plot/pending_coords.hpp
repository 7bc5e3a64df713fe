// pending_coords -- TEMPORARY: the few subplot transform routines that the
// plot file and the attribute reset call, until the subplot transforms and
// the page layout arrive (their own files replace this one and
// pending_coords.cpp; drop both and their includes then).
#pragma once

namespace qor {

void scm2de();
void sus2de();
void ssubplot(int& isub, int inter);
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter);
void lengthcm2de(float& lde, float lcm);

}  // namespace qor
