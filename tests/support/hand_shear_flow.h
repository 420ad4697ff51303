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
#include "model/model_file.h"
#include "support/code_traits.h"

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

// The flow of the beam of the records `r` (0 or 1 prop) by the code: the section values from the code's short-term
// composite section, the prop's load from the beam's loads.
template <class Code>
THandShearFlow HandShearFlow(const TModelRecords& r)
{
    const typename Code::Input input(r);
    const typename Code::Section cs = Code::ShortTermSection(input);
    const double R_b = Code::R_b(r.concrete);
    const TLoads loads = input.CreateLoads();
    const TMainCntrlsState& main = r.main;
    const TRebarCntrlsState& rebar = r.rebar;
    assert(main.number_propping_supports <= 1);
    assert(!main.end_beam);  // the load width below is that of an inner beam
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
