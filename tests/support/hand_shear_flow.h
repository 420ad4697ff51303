#pragma once
// The longitudinal shear flow of a beam worked out by hand for the tests, apart from the code under test: the
// section values are read from the composite section and the catalogues, the moments are written out for a simple
// span under a uniform stage-2 load with at most one prop (at mid-span) released onto it, and the flow between
// its seven points is interpolated linearly.
#include <array>
#include <cassert>
#include <cstddef>
#include <numbers>

#include "foundations/rebar.h"
#include "model/cntrls_state.h"
#include "model/loads.h"

namespace dorvant {

struct THandShearFlow {
    double a = 0;   // mm, end zone
    double s = 0;   // mm, L/2 - a
    double V1 = 0;  // N, slab force built up over [0, a]
    double V2 = 0;  // N, over [a, L/2]
    double q1 = 0;  // N/mm
    double q2 = 0;  // N/mm
    std::array<double, 7> x{};  // mm
    std::array<double, 7> v{};  // N/mm

    // The flow at x, each stretch between two points taking x from its left point on; 0 outside [0, x6).
    double operator()(double at) const
    {
        for (std::size_t i = 0; i + 1 < x.size(); ++i) {
            if (x[i] <= at && at < x[i + 1]) {
                return v[i] + (v[i + 1] - v[i]) * (at - x[i]) / (x[i + 1] - x[i]);
            }
        }
        return 0;
    }

    // The flow summed at lo + 0.5, lo + 1.5, ... below hi: the force on [lo, hi] by 1-mm steps, N.
    double MidpointSum(double lo, double hi) const
    {
        double sum = 0;
        for (double at = lo + 0.5; at < hi; at += 1) {
            sum += (*this)(at);
        }
        return sum;
    }
};

// CompSect: a composite section of either code with the short-term concrete modulus; R_b its concrete's design
// compressive resistance (MPa); main and rebar the beam's input records (0 or 1 prop); loads the beam's loads,
// for the permanent stage-1 load that a prop carried.
template <class CompSect>
THandShearFlow HandShearFlow(const CompSect& cs, double R_b, const TMainCntrlsState& main,
                             const TRebarCntrlsState& rebar, const TLoads& loads)
{
    assert(main.number_propping_supports <= 1);
    const double L = main.span;
    const double b_eff = cs.slab_section->GetEffectiveWidth();
    const double A_b = cs.slab_section->GetSlabThickness() * b_eff;
    // Two layers of bars of diameter d at the same spacing over the effective width.
    const double A_r = 2 * (std::numbers::pi * rebar.diameter * rebar.diameter / 4) / rebar.spacing * b_eff;
    const double R_s = GetRebarClassRow(rebar.class_index).R_sn / rebar.safety_factor;
    const double B = main.trib_width_left / 2 + main.trib_width_right / 2;  // mm, load width of an inner beam
    const double q = B * (main.gamma_f_DL_II * main.dead_load_second_stage + main.gamma_f_LL * main.live_load) /
                     1000;  // N/mm
    // The prop at mid-span carried 1.25 q_1 l of the permanent stage-1 load (l = L/2); released, it pushes the
    // simple span down: R x / 2 left of mid-span.
    const double R = main.number_propping_supports == 1 ? 1.25 * loads.GetDesignLoadStage1Permanent() * L / 2 : 0;
    const auto M = [&](double at) { return q * at * (L - at) / 2 + R * at / 2; };  // N*mm, at <= L/2
    const auto N = [&](double at) {
        const double sigma_b = M(at) / (cs.alpha_b * cs.W_b);
        const double sigma_r = M(at) / (cs.alpha_r * cs.W_b);
        return A_b * (sigma_b > R_b ? R_b : sigma_b) + A_r * (sigma_r > R_s ? R_s : sigma_r);
    };

    THandShearFlow f;
    f.a = 0.36 * (b_eff + cs.total_height);
    f.s = L / 2 - f.a;
    f.V1 = N(f.a) - N(0);
    f.V2 = N(L / 2) - N(f.a);
    f.q1 = 1.15 * f.V1 / f.a;
    f.q2 = f.V2 / f.s;
    f.x = {0, f.a / 2, f.a + f.s / 2, L / 2, L / 2 + f.s / 2, L - f.a / 2, L};
    f.v = {0, f.q1, f.q2, 0, -f.q2, -f.q1, 0};
    return f;
}

}  // namespace dorvant
