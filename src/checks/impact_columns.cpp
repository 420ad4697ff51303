/*
 * Copies the node's moments, shears and reactions field by field into a fresh column record; the
 * deflections keep their zero defaults.
 */
#include "checks/impact_columns.h"

namespace dorvant {

TImpactColumns ForceColumns(const TNodeForces& forces)
{
    TImpactColumns c;
    c.M_1a = forces.M_1a;
    c.M_1b = forces.M_1b;
    c.M_2c = forces.M_2c;
    c.M_2d = forces.M_2d;
    c.M_total = forces.M_total;
    c.Q_1a = forces.Q_1a;
    c.Q_1b = forces.Q_1b;
    c.Q_2c = forces.Q_2c;
    c.Q_2d = forces.Q_2d;
    c.Q_total = forces.Q_total;
    c.R_1a = forces.R_1a;
    c.R_1b = forces.R_1b;
    c.R_2c = forces.R_2c;
    c.R_2d = forces.R_2d;
    c.R_total = forces.R_total;
    return c;
}

}  // namespace dorvant
