#pragma once
// What both codes' section checks take from the beam model at one calculation section: the moments, shear forces,
// support reactions and deflection ordinates of the impacts 1a (stage 1 with the erection load), 1b (stage 1
// permanent), 2c (removal of the props) and 2d (stage 2 on the composite span). The formulas that the two codes
// write alike are in checks/composite_formulas.h.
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

}  // namespace dorvant
