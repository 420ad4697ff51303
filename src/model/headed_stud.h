#pragma once
// One headed shear stud with its design resistance P_Rd, the same under SP 266 and SP 35:
//   P1 = 1000 * (d/10) * (Y/10) * sqrt(10 * R_b), Y = 0.24 h for 2.5 < h/d <= 4.2, Y = d for h/d > 4.2
//         (crushing of the concrete around the stud),
//   P2 = 1000 * 0.063 * (d/10)^2 * m * R_y (shear of the stud),
//   P_Rd = min(P1, P2).
#include <string>

namespace dorvant {

struct THeadedStud {
    // d, h in mm; R_y and R_b (design compressive strength of the concrete) in MPa; m the stud's
    // working-condition factor. Refuses (CalculationError) a yield strength of 0 or less, which would leave the
    // stud with no resistance, and a stud with h/d <= 2.5, for which the resistance formula does not hold.
    THeadedStud(const std::string& name, double d, double h, double R_y, double R_b, double m);

    std::string name;  // catalogue designation
    double d = 0;      // mm, shank diameter
    double h = 0;      // mm, height of the stud
    double R_y = 0;    // MPa, yield strength of the stud steel
    double P_Rd = 0;   // N, design resistance of one stud
};

}  // namespace dorvant
