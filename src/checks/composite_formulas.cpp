/*
 * Evaluates the stateless formulas both codes share; each is one arithmetic expression of its
 * arguments.
 */
#include "checks/composite_formulas.h"

#include <algorithm>

namespace dorvant {

TSlabStressCase SlabStressCase(double sigma_b, double sigma_r, double R_b_limit, double R_s_limit)
{
    // Every comparison is false when a value is not a number, which leaves such a section in the last case.
    if (sigma_b >= 0 && sigma_b < R_b_limit && sigma_r < R_s_limit) {
        return slab_below_limits;
    }
    if (sigma_b >= 0 && sigma_b >= R_b_limit && sigma_r < R_s_limit) {
        return concrete_at_limit;
    }
    if (sigma_b >= R_b_limit && sigma_b >= 0 && sigma_r >= R_s_limit) {
        return slab_at_limits;
    }
    return rebar_at_limit;
}

TSlabForces SlabForces(double A_b, double A_r, double sigma_b, double sigma_r, double R_b, double R_s)
{
    // Example: A_b 1e5, A_r 2e3, sigma_b 10, sigma_r 100, R_b 20, R_s 350 give N0 1.2e6, N1 2.2e6,
    // N2 2.7e6.
    return {A_b * sigma_b + A_r * sigma_r, A_b * R_b + A_r * sigma_r, A_b * R_b + A_r * R_s};
}

double UpperFlangeFactorM(double A_b, double R_b, double gamma_bi, double sigma_b, double R_y, double gamma_c,
                          double A_f_up)
{
    const double m = 1 + A_b * (R_b * gamma_bi - sigma_b) / (R_y * gamma_c * A_f_up);
    // Only the upper bound is applied: sigma_b above R_b gamma_bi gives m below 1.
    return m > 1.2 ? 1.2 : m;
}

double UpperFlangeRatio(double M, double N, double z, double W_up, double A, double R, double omega)
{
    return ((M - z * N) / (W_up * omega) - N / A) / R;
}

double LowerFlangeRatio(double M, double N, double z, double W_low, double A, double R, double omega)
{
    return ((M - z * N) / (W_low * omega) + N / A) / R;
}

double ConcreteStrainRatio(double M_2, double N, double z, double W_bs, double A, double E, double epsilon_b_lim)
{
    return ((M_2 - z * N) / W_bs - N / A) / (E * epsilon_b_lim);
}

double ErectionRatio(double M_1a, double R_y, double W_up, double W_low, double gamma_c)
{
    return M_1a / (R_y * std::min(W_up, W_low) * gamma_c);
}

double TotalDeflection(double f_1b, double f_2c, double f_2d, double g_long, double g_2d, double psi)
{
    return f_1b + f_2c + g_long + psi * (f_2d - g_2d);
}

}  // namespace dorvant
