// projection_table -- the 25 map projections, one row each: read by the
// dispatch of projlln, by the projection menu and by the set-up of sprojll2.
// Texts are the program's own, as printed (misspellings included).
#include "maps/maps.hpp"

namespace qor {

namespace {

using S = SetupStep;
using C = ParameterCheck;
using P = PolarRoutine;

}  // namespace

// The first field of each row equals its position plus one, so row n − 1 holds projection n. The
// fourth flag is true only for rows 6, 8 and 18, which name the same routine or polar kind as the
// polar row before them. Rows 10 and 12 instead carry their own oblique routines. The sixth flag
// is true exactly for the four ellipsoidal rows: 2, 4, 14 and 16. Within each step list, the
// parameters come before the step that derives constants from them. For example, row 12 reads
// angle1, then runs spers2, which sets the pconst1 and pconst2 that persobl2 reads, and then sets
// the oblique frame that persobl2 rotates into.
const ProjectionEntry kProjections[25] = {
    {1, tm2, P::none, false, 1, " Transverse mercator ...................1", false,
     {"TRANSVERSE MERCATOR SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
     {S::long1}, C::none},
    {2, tme2, P::none, false, 4, " Transverse mercator ...................2", true,
     {"TRANSVERSE MERCATOR ELLIPSOIDAL EARTH", "1 parameter:", "  1 central meridien"},
     {S::long1}, C::none},
    {3, lcc2, P::none, false, 1, " Lambert conformal conical  ............3", false,
     {"LAMBERT CONFORMAL CONICAL SPHERICAL EARTH", "3 parameters:", "  1 central meridien",
      "  2 standard parallels"},
     {S::long1, S::lat1, S::lat2, S::lcc2}, C::cone},
    {4, lcce2, P::none, false, 4, " Lambert conformal conical .............4", true,
     {"LAMBERT CONFORMAL CONICAL ELLIPSOIDAL EARTH", "3 parameters:", "  1 central meridien",
      "  2 standard parallels"},
     {S::long1, S::lat1, S::lat2, S::lcce2}, C::cone},
    {5, lazea2, P::none, false, 2, " Lambert azimutal equal area polar......5", false,
     {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "POLAR", "1 parameter:",
      "  1 maximum angle from center"},
     {S::angle1}, C::none},
    {6, lazea2, P::none, true, 2, " Lambert azimutal equal area oblique ...6", false,
     {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "OBLIQUE", "3 parameters:",
      "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"},
     {S::angle1, S::oblique}, C::none},
    {7, nullptr, P::stereographic, false, 1, " Stereographic (inversion) polar........7", false,
     {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "POLAR",
      "1 parameter:", "  1 maximum angle from center"},
     {S::angle1}, C::none},
    {8, nullptr, P::stereographic, true, 1, " Stereographic (inversion) oblique .....8", false,
     {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "OBLIQUE",
      "3 parameters:", "  1 maximum angle from center", "  1 central meridien",
      "  1 central parallel"},
     {S::angle1, S::oblique}, C::none},
    {9, nullptr, P::orthographic, false, 3, " Orthographic polar.....................9", false,
     {"ORTHOGRAPHIC SPHERICAL EARTH", "POLAR", "1 parameter:", "  1 maximum angle from center"},
     {S::angle1}, C::none},
    {10, orthobl2, P::none, false, 3, " Orthographic oblique .................10", false,
     {"ORTHOGRAPHIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien",
      "  1 central parallel"},
     {S::oblique}, C::none},
    {11, nullptr, P::perspective, false, 3, " Perspective polar.....................11", false,
     {"PERSPECTIVE SPHERICAL EARTH", "POLAR", "1 parameter:", "  1 angle of view"},
     {S::angle1, S::spers2}, C::view_angle},
    {12, persobl2, P::none, false, 3, " Perspective oblique ..................12", false,
     {"PERSPECTIVE SPHERICAL EARTH", "OBLIQUE", "3 parameters:", "  1 angle of view",
      "  1 central meridien", "  1 central parallel"},
     {S::angle1, S::spers2, S::oblique}, C::view_angle},
    {13, polyco2, P::none, false, 3, " Polyconical ..........................13", false,
     {"POLYCONIC SPHERICAL EARTH", "1 parameter:", "  1 central meridien"}, {S::long1}, C::none},
    {14, imwpoly2, P::none, false, 6, " Lallemand modified polyconical .......14", true,
     {"LALLEMAND POLYCONIC ELLIPSOIDAL EARTH", "Used by the International Map of the World",
      "4 parameters:", "  1 central meridien", "  1 true scale meridien (+2\u00b0E of central)",
      "  1 northernmost parallel", "  1 southernmost parallel"},
     {S::long1, S::long2_from_long1, S::lat1, S::lat2, S::simwpoly2}, C::equal_parallels},
    {15, mersphe2, P::none, false, 1, " Mercator .............................15", false,
     {"MERCATOR SPHERICAL EARTH"}, {}, C::none},
    {16, merel2, P::none, false, 4, " Mercator .............................16", true,
     {"MERCATOR ELLIPSOIDAL EARTH"}, {}, C::none},
    {17, nullptr, P::gnomonic, false, 3, " Gnonomic polar........................17", false,
     {"GNOMOMIC SPHERICAL EARTH", "POLAR"}, {}, C::none},
    {18, nullptr, P::gnomonic, true, 3, " Gnonomic oblique .....................18", false,
     {"GNOMOMIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien",
      "  1 central parallel"},
     {S::oblique}, C::none},
    {19, albesph2, P::none, false, 2, " Albers ...............................19", false,
     {"ALBERS SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"},
     {S::lat1, S::albesph2}, C::none},
    {20, bonnesph2, P::none, false, 2, " Bonne ................................20", false,
     {"BONNE SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"},
     {S::lat1, S::bonnesph2}, C::none},
    {21, wernesphe2, P::none, false, 2, " Werner ...............................21", false,
     {"WERNER SPHERICAL EARTH"}, {}, C::none},
    {22, sanflamsph2, P::none, false, 2, " Sanson-Flamsteed .....................22", false,
     {"SANSON-FLAMSTEED SPHERICAL EARTH"}, {}, C::none},
    {23, lcnesphe2, P::none, false, 2, " Lambert cylindrical normal equivalent 23", false,
     {"LAMBERT CYLINDRICAL NORMAL EQUIVALENT", "SPHERICAL EARTH    -   LAMBERT (1772)"}, {},
     C::none},
    {24, mollw2, P::none, false, 2, " Mollweide ............................24", false,
     {"MOLLWEIDE SPHERICAL EARTH", "1 parameter:", "  1 central meridien"}, {S::long1}, C::none},
    {25, grinte2, P::none, false, 3, " Van Der Grinten ......................25", false,
     {"VAN DER GRINTEN SPHERICAL EARTH", "1 parameter:", "  1 central meridien"}, {S::long1},
     C::none},
};

}  // namespace qor
