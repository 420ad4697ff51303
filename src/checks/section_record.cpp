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
    M_1a = forces.M_1a;
    M_1b = forces.M_1b;
    M_2c = forces.M_2c;
    M_2d = forces.M_2d;
    M_total = forces.M_total;
    Q_1a = forces.Q_1a;
    Q_1b = forces.Q_1b;
    Q_2c = forces.Q_2c;
    Q_2d = forces.Q_2d;
    Q_total = forces.Q_total;
    R_1a = forces.R_1a;
    R_1b = forces.R_1b;
    R_2c = forces.R_2c;
    R_2d = forces.R_2d;
    R_total = forces.R_total;
}

}  // namespace dorvant
