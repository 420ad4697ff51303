#pragma once
// The slab's reinforcement: bars of one rebar and one diameter in an upper and a lower layer, each layer with its
// concrete cover and bar spacing.
#include "foundations/rebar.h"

namespace dorvant {

struct TSlabReinforcement {
    // Throws CalculationError when a spacing is not above 0 (the bar area per width would be infinite).
    TSlabReinforcement(const TRebar& rebar, double a_u, double a_l, double s_up, double s_low);

    TRebar GetRebar() const { return rebar; }
    double GetUpperCover() const { return a_u; }
    double GetLowerCover() const { return a_l; }
    double GetUpperAreaPerWidth() const;  // mm2 per mm of slab width
    double GetLowerAreaPerWidth() const;  // mm2 per mm of slab width

    TRebar rebar;
    double a_u;    // mm, cover of the upper bars
    double a_l;    // mm, cover of the lower bars
    double s_up;   // mm, spacing of the upper bars
    double s_low;  // mm, spacing of the lower bars
};

}  // namespace dorvant
