#pragma once
// The result of the SP 35 section check at one calculation section: the forces, reactions, deflections and ratios
// that both codes record, the concrete and rebar stresses with their shrinkage and creep parts, and the
// plastic-deformation coefficients the stress case used.
#include "checks/plast_coeff.h"
#include "checks/section_record.h"

namespace dorvant {

struct TCompSectOutputSP35 : TSectionRecord {
    double sigma_b_shr = 0;   // MPa, concrete stress from shrinkage
    double sigma_b_kr = 0;    // MPa, concrete stress from creep
    double sigma_r_shr = 0;   // MPa, rebar stress from shrinkage
    double sigma_r_kr = 0;    // MPa, rebar stress from creep
    double sigma_b_add = 0;   // MPa, sigma_b_kr + sigma_b_shr
    double sigma_r_add = 0;   // MPa, sigma_r_kr + sigma_r_shr
    double sigma_b = 0;       // MPa, compressive stress of the slab concrete, not below 0
    double sigma_r = 0;       // MPa, stress of the slab reinforcement, compression positive
    TPlastCoeff plast_coeff;  // those of the stress case
};

}  // namespace dorvant
