#pragma once
// The result of the SP 266.1325800.2016 section check at one calculation section: the forces, deflections and
// ratios that both codes record, the slab stresses, and the rigid-plastic utilisation.
#include <optional>

#include "checks/section_record.h"

namespace dorvant {

struct TCompSectOutputSP266 : TSectionRecord {
    double sigma_bi = 0;  // MPa, self-equilibrated stress of the concrete (0 in every calculation)
    double sigma_si = 0;  // MPa, self-equilibrated stress of the rebar (0 in every calculation)
    double sigma_b = 0;   // MPa, compressive stress in the slab concrete from M_2c + M_2d, never below 0
    double sigma_r = 0;   // MPa, stress in the slab reinforcement from M_2c + M_2d
    // M_total / M_pl; empty where the rigid-plastic moment is not determined, so that the check cannot pass.
    std::optional<double> rigid_plastic_ratio;
};

}  // namespace dorvant
