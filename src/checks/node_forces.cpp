/*
 * Reads the moments, shear forces and deflection ordinates at the node's abscissa from the beam
 * model, adds reactions when the node is an end support or a prop, and derives the totals; impact
 * 1a enters no total.
 */
#include "checks/node_forces.h"

namespace dorvant {

TNodeForces CalcNodeForces(const TIntForcesCalculator& forces, const TGlobGeomNode& node)
{
    const double x = node.x;
    TNodeForces f;
    f.M_1a = forces.GetMomentStage1(x);
    f.M_1b = forces.GetMomentStage1Permanent(x);
    f.M_2c = forces.GetMomentFromPropsRemoval(x);
    f.M_2d = forces.GetMomentStage2(x);
    f.M_2d_perm = forces.GetMomentStage2Permanent(x);
    f.M_2 = f.M_2c + f.M_2d;
    f.M_total = f.M_1b + f.M_2;
    f.Q_1a = forces.GetShearStage1(x);
    f.Q_1b = forces.GetShearStage1Permanent(x);
    f.Q_2c = forces.GetShearFromPropsRemoval(x);
    f.Q_2d = forces.GetShearStage2(x);
    f.Q_total = f.Q_1b + f.Q_2c + f.Q_2d;
    f.D_1a = forces.GetDeflectionStage1(x);
    f.D_1b = forces.GetDeflectionStage1Permanent(x);
    f.D_2c = forces.GetDeflectionFromPropsRemoval(x);
    f.D_2d = forces.GetDeflectionStage2(x);
    f.D_2d_perm = forces.GetDeflectionStage2Permanent(x);

    const int n = node.support_number;
    if (node.end_support) {
        // Support number 0 maps to the simple span's left end (0); any other end support maps to
        // its right end (1).
        const int j = n == 0 ? 0 : 1;  // left or right end of the simple span
        f.R_1a = forces.GetReactionStage1(n);
        f.R_1b = forces.GetReactionStage1Permanent(n);
        // The change when the props are released: the simple span's stage-1 permanent reaction
        // minus the propped beam's, e.g. 120 kN minus 100 kN gives 20 kN.
        f.R_2c = forces.GetSimpleSpanReactionStage1Permanent(j) - f.R_1b;
        f.R_2d = forces.GetSimpleSpanReactionStage2(j);
    } else if (node.temp_support) {
        f.R_1a = forces.GetReactionStage1(n);
        f.R_1b = forces.GetReactionStage1Permanent(n);
        // Releasing the prop removes its whole permanent reaction, so R_total = R_1b - R_1b + 0 =
        // 0.
        f.R_2c = -f.R_1b;
        f.R_2d = 0;
    }
    // On a node that is neither kind of support, every reaction keeps its default 0, so R_total is
    // 0 there.
    f.R_total = f.R_1b + f.R_2c + f.R_2d;
    return f;
}

}  // namespace dorvant
