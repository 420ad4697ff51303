#include "checks/node_forces.h"

#include <algorithm>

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
        const int j = n == 0 ? 0 : 1;  // left or right end of the simple span
        f.R_1a = forces.GetReactionStage1(n);
        f.R_1b = forces.GetReactionStage1Permanent(n);
        f.R_2c = forces.GetSimpleSpanReactionStage1Permanent(j) - f.R_1b;
        f.R_2d = forces.GetSimpleSpanReactionStage2(j);
    } else if (node.temp_support) {
        f.R_1a = forces.GetReactionStage1(n);
        f.R_1b = forces.GetReactionStage1Permanent(n);
        f.R_2c = -f.R_1b;
        f.R_2d = 0;
    }
    f.R_total = f.R_1b + f.R_2c + f.R_2d;
    return f;
}

double TotalDeflection(double f_1b, double f_2c, double f_2d, double g_long, double g_2d, double psi)
{
    return f_1b + f_2c + g_long + psi * (f_2d - g_2d);
}

int SlabStressCase(double sigma_b, double sigma_r, double R_b_limit, double R_s_limit)
{
    // Every comparison is false when a value is not a number, which leaves such a section in case 3.
    if (sigma_b >= 0 && sigma_b < R_b_limit && sigma_r < R_s_limit) {
        return 0;
    }
    if (sigma_b >= 0 && sigma_b >= R_b_limit && sigma_r < R_s_limit) {
        return 1;
    }
    if (sigma_b >= R_b_limit && sigma_b >= 0 && sigma_r >= R_s_limit) {
        return 2;
    }
    return 3;
}

double UpperFlangeFactorM(double A_b, double R_b, double gamma_bi, double sigma_b, double R_y, double gamma_c,
                          double A_f_up)
{
    const double m = 1 + A_b * (R_b * gamma_bi - sigma_b) / (R_y * gamma_c * A_f_up);
    return m > 1.2 ? 1.2 : m;
}

}  // namespace dorvant
