/*
 * Computes a record's governing bending utilisation and copies a node's forces into the record.
 */
#include "checks/section_record.h"

#include <cmath>
#include <limits>

namespace dorvant {

double TSectionRecord::GetMaxRatio() const
{
    if (std::isnan(uf_ratio) || std::isnan(lf_ratio) || std::isnan(conc_ratio)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    double max_ratio = std::fabs(uf_ratio);
    if (std::fabs(lf_ratio) > max_ratio) {
        max_ratio = std::fabs(lf_ratio);
    }
    if (std::fabs(conc_ratio) > max_ratio) {
        max_ratio = std::fabs(conc_ratio);
    }
    return max_ratio;
}

void TSectionRecord::SetForces(const TGlobGeomNode& at, const TNodeForces& forces)
{
    node = at;
    // Assigning through the TImpactForces base copies only the moments, shear forces and
    // reactions; M_2, M_2d_perm and the D ordinates are dropped, and the record's f_* deflections
    // stay untouched.
    static_cast<TImpactForces&>(*this) = forces;
}

}  // namespace dorvant
