#pragma once
// The result of the SP 35 section check at one calculation section: the forces, reactions and deflections of the
// impacts, the concrete and rebar stresses with their shrinkage and creep parts, the plastic-deformation
// coefficients the stress case used and the utilisation ratios, stored signed.
#include "checks/impact_columns.h"
#include "checks/plast_coeff.h"
#include "model/glob_geom.h"

namespace dorvant {

struct TCompSectOutputSP35 : TImpactColumns {
    // The largest of |uf_ratio|, |lf_ratio|, |conc_ratio|: the key of the bending check; not a number when one of
    // them is not.
    double GetMaxRatio() const;

    TGlobGeomNode node;
    int stress_case = 0;       // 0..3: which of slab concrete and rebar reached their limits
    double sigma_b_shr = 0;    // MPa, concrete stress from shrinkage
    double sigma_b_kr = 0;     // MPa, concrete stress from creep
    double sigma_r_shr = 0;    // MPa, rebar stress from shrinkage
    double sigma_r_kr = 0;     // MPa, rebar stress from creep
    double sigma_b_add = 0;    // MPa, sigma_b_kr + sigma_b_shr
    double sigma_r_add = 0;    // MPa, sigma_r_kr + sigma_r_shr
    double sigma_b = 0;        // MPa, compressive stress of the slab concrete, not below 0
    double sigma_r = 0;        // MPa, stress of the slab reinforcement, compression positive
    TPlastCoeff plast_coeff;   // those of the stress case
    double uf_ratio = 0;       // upper flange
    double lf_ratio = 0;       // lower flange
    double conc_ratio = 0;     // concrete strain, case 2 only
    double ratio_shear = 0;    // web in shear
    double i_section_ratio = 0;  // the steel section alone under the erection moment
};

}  // namespace dorvant
