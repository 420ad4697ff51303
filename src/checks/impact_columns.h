#pragma once
// The moments, shear forces, support reactions and deflections of the impacts 1a, 1b, 2c, 2d and their totals at
// one calculation section: the columns that the section records of both codes carry for the diagrams, the results
// and the report.
#include "checks/node_forces.h"

namespace dorvant {

struct TImpactColumns {
    double M_1a = 0, M_1b = 0, M_2c = 0, M_2d = 0;
    double M_total = 0;  // N*mm, M_1b + M_2c + M_2d
    double Q_1a = 0, Q_1b = 0, Q_2c = 0, Q_2d = 0;
    double Q_total = 0;  // N, Q_1b + Q_2c + Q_2d
    double R_1a = 0, R_1b = 0, R_2c = 0, R_2d = 0;  // N, 0 where the section is no support
    double R_total = 0;                             // N, R_1b + R_2c + R_2d
    double f_1a = 0, f_1b = 0, f_2c = 0, f_2d = 0;  // mm, upward positive
    double f_total = 0;                             // mm, of the finished beam under the quasi-permanent loads
};

// The moment, shear and reaction columns of the node's forces. The deflections stay 0: each code divides the
// ordinates by the stiffness of its own sections.
TImpactColumns ForceColumns(const TNodeForces& forces);

}  // namespace dorvant
