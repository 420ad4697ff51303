#pragma once
// What both codes' section checks take from the beam model at one calculation section: the moments, shear forces,
// support reactions and deflection ordinates of the impacts 1a (stage 1 with the erection load), 1b (stage 1
// permanent), 2c (removal of the props) and 2d (stage 2 on the composite span), and the stress case and the
// upper-flange factor m that the two codes define alike.
#include "model/glob_geom.h"
#include "model/int_forces_calculator.h"

namespace dorvant {

// The moments, shear forces and support reactions of the four impacts and their totals: what the section records
// of both codes keep of the forces at a node.
struct TImpactForces {
    double M_1a = 0, M_1b = 0, M_2c = 0, M_2d = 0;  // N*mm
    double M_total = 0;                             // N*mm, M_1b + M_2c + M_2d
    double Q_1a = 0, Q_1b = 0, Q_2c = 0, Q_2d = 0;  // N
    double Q_total = 0;                             // N, Q_1b + Q_2c + Q_2d
    double R_1a = 0, R_1b = 0, R_2c = 0, R_2d = 0;  // N, 0 away from supports
    double R_total = 0;                             // N, R_1b + R_2c + R_2d
};

struct TNodeForces : TImpactForces {
    double M_2d_perm = 0;  // N*mm, permanent part of M_2d
    double M_2 = 0;        // N*mm, M_2c + M_2d: what the composite section carries
    // Deflection ordinates: deflection times the bending stiffness of the stage, N*mm3, upward positive.
    double D_1a = 0, D_1b = 0, D_2c = 0, D_2d = 0, D_2d_perm = 0;
};

// Forces at the node's abscissa. Reactions at an end support: the stage-1 beam's reactions, the change of the simple
// span's reaction when the props are released, and the stage-2 simple span's reaction; at a prop: its stage-1
// reactions, released again by impact 2c (R_2c = -R_1b), so that the final reaction there is 0.
TNodeForces CalcNodeForces(const TIntForcesCalculator& forces, const TGlobGeomNode& node);

// The total deflection of the finished beam under the quasi-permanent loads: the permanent stage-1 deflection, the
// props' removal, the permanent part of stage 2 on the long-term stiffness (g_long), and the long-term share psi of
// the variable part of stage 2, f_2d - g_2d: f_2d less its permanent part on f_2d's own stiffness (g_2d).
double TotalDeflection(double f_1b, double f_2c, double f_2d, double g_long, double g_2d, double psi);

// Stress case of the slab: 0 concrete and rebar below their limits, 1 concrete at its limit, 2 both at their limits,
// 3 rebar at its limit with the concrete below it, or a value that is not a number. A stress equal to its limit
// counts as reached.
int SlabStressCase(double sigma_b, double sigma_r, double R_b_limit, double R_s_limit);

// Factor m of the compressed upper flange: 1 + A_b (R_b gamma_bi - sigma_b) / (R_y gamma_c A_f_up), at most 1.2.
double UpperFlangeFactorM(double A_b, double R_b, double gamma_bi, double sigma_b, double R_y, double gamma_c,
                          double A_f_up);

}  // namespace dorvant
