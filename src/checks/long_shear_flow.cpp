#include "checks/long_shear_flow.h"

#include <array>

#include "foundations/units.h"
#include "platform/calculation_errors.h"

namespace dorvant {

namespace {

// The stress u held at the resistance R from above; no lower bound.
double CappedStress(double u, double R)
{
    return u > R ? R : u;
}

}  // namespace

double TLongShearSection::SlabForce(double M) const
{
    return A_b * CappedStress(M / (alpha_b * W_b), R_b) + A_r * CappedStress(M / (alpha_r * W_b), R_s);
}

double SlabForceChange(const TIntForcesCalculator& forces, const TLongShearSection& section, double x1, double x2)
{
    const auto N = [&forces, &section](double x) {
        return section.SlabForce(forces.GetMomentFromPropsRemoval(x) + forces.GetMomentStage2(x));
    };
    return N(x2) - N(x1);
}

struct TLongShearFlow::TShape {
    double a;                 // mm, length of an end zone
    double s;                 // mm, L/2 - a
    double q1;                // N/mm, peak of the end zone
    double q2;                // N/mm, at the middle of the rest of the half-span
    std::array<double, 7> x;  // mm, abscissae of the drawing points
};

TLongShearFlow::TShape TLongShearFlow::BuildShape(const TIntForcesCalculator& forces,
                                                  const TLongShearSection& section, double L)
{
    TShape f{};
    f.a = 0.36 * (section.b_eff + section.H);
    f.s = 0.5 * L - f.a;
    if (!(f.s > 0)) {
        throw CalculationError("Пролёт слишком мал для расчёта сдвигающих усилий между плитой и стальной балкой: "
                               "длина концевого участка a = 0,36·(b_eff + H) = " + FixedToStr(f.a, 0) +
                               " мм не меньше половины пролёта L/2 = " + FixedToStr(0.5 * L, 0) +
                               " мм. Расчёт упоров невозможен.");
    }
    const double a = f.a;
    const double s = f.s;
    f.x = {0, 0.5 * a, a + 0.5 * s, a + s, a + 1.5 * s, a + 2 * s + 0.5 * a, 2 * a + 2 * s};
    const double V1 = SlabForceChange(forces, section, 0, a);        // N
    const double V2 = SlabForceChange(forces, section, a, 0.5 * L);  // N
    f.q1 = 1.15 * V1 / a;
    f.q2 = V2 / s;
    return f;
}

TLongShearFlow::TLongShearFlow(const TIntForcesCalculator& forces, const TLongShearSection& section, double L)
    : TLongShearFlow(BuildShape(forces, section, L))
{
}

// The six pieces, each on [lower, upper) of its abscissae, so that a point where two meet is answered by the piece
// that starts there.
TPiecewiseLinearFunc TLongShearFlow::BuildPieces(const TShape& f)
{
    const auto& x = f.x;
    const double k1 = f.q1 / (0.5 * f.a);                    // N/mm2
    const double k2 = (f.q2 - f.q1) / (0.5 * (f.a + f.s));  // N/mm2
    const double k3 = -f.q2 / (0.5 * f.s);                   // N/mm2
    return TPiecewiseLinearFunc({{{x[0], x[1]}, {k1, 0}},
                                 {{x[1], x[2]}, {k2, f.q2 - x[2] * k2}},
                                 {{x[2], x[3]}, {k3, -x[3] * k3}},
                                 {{x[3], x[4]}, {k3, -x[3] * k3}},
                                 {{x[4], x[5]}, {k2, -f.q2 - x[4] * k2}},
                                 {{x[5], x[6]}, {k1, -x[6] * k1}}});
}

TLongShearFlow::TLongShearFlow(const TShape& f)
    : shear_flow(BuildPieces(f)),
      flow_values{0, f.q1, f.q2, 0, -f.q2, -f.q1, 0},
      flow_abscissae(f.x.begin(), f.x.end())
{
}

}  // namespace dorvant
