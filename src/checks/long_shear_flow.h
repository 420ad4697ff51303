#pragma once
// The longitudinal shear between the slab and the steel beam as a shear flow along the span (N/mm), the same under
// both codes; the codes differ only in the section values they give it. The flow is 0 at the supports and at
// mid-span. Over an end zone of length a = 0.36 (b_eff + H) it rises to q1 = 1.15 V1 / a, V1 being the slab force
// built up over the zone; at the middle of the rest of the half-span it is q2 = V2 / s, V2 the slab force built
// up from a to mid-span over s = L/2 - a; the right half repeats it with the opposite sign. The slab force is
// N(x) = A_b min(M / (alpha_b W_b), R_b) + A_r min(M / (alpha_r W_b), R_s), M the moment of the stages the
// composite section carries (the props' removal and stage 2). Neither stress has a lower bound: a negative moment
// gives a negative slab force.
#include <vector>

#include "checks/rebar_strength.h"
#include "foundations/piecewise_linear_func.h"
#include "model/int_forces_calculator.h"
#include "sections/general_concrete_section.h"

namespace dorvant {

// What the longitudinal shear takes from a code's short-term composite section.
struct TLongShearSection {
    double alpha_b;  // E / E_b, modular ratio of the concrete
    double alpha_r;  // E / E_s, modular ratio of the bars
    double W_b;      // mm3, modulus of the composite section at the slab's centroid
    double A_b;      // mm2, solid slab over the effective width
    double A_r;      // mm2, both bar layers over the effective width
    double R_b;      // MPa, design compressive resistance of the concrete
    double R_s;      // MPa, design tensile resistance of the bars
    double b_eff;    // mm, effective width of the slab
    double H;        // mm, total height of the composite section

    // N, compressive force of the slab (concrete and bars) under the moment M (N*mm).
    double SlabForce(double M) const;
};

// The values of a composite section of either code (TCompSectGeomSP266, TCompSectGeomSP35); R_b is its concrete's
// design compressive resistance as the code takes it (MPa).
template <class CompSect>
TLongShearSection MakeLongShearSection(const CompSect& comp_sect, double R_b)
{
    const GeneralConcreteSection& slab = *comp_sect.slab_section;
    return {comp_sect.alpha_b,
            comp_sect.alpha_r,
            comp_sect.W_b,
            slab.GetArea(),
            slab.GetRebarArea(),
            R_b,
            GetRebarStrength(comp_sect),
            slab.GetEffectiveWidth(),
            comp_sect.total_height};
}

// N, the change N(x2) - N(x1) of the slab force between the abscissae x1 and x2 (mm).
double SlabForceChange(const TIntForcesCalculator& forces, const TLongShearSection& section, double x1, double x2);

class TLongShearFlow {
public:
    // N/mm over mm: six straight pieces through the seven drawing points, from 0 to L.
    TPiecewiseLinearFunc shear_flow;
    // The drawing points (x0, 0), (a/2, q1), (a + s/2, q2), (a + s, 0), (a + 1.5 s, -q2), (L - a/2, -q1), (L, 0).
    std::vector<double> flow_values;     // N/mm
    std::vector<double> flow_abscissae;  // mm

protected:
    // Refuses (CalculationError) a span whose end zones reach mid-span (s = L/2 - a <= 0): the flow has no middle
    // part there and q2 would divide by s.
    TLongShearFlow(const TIntForcesCalculator& forces, const TLongShearSection& section, double L);

private:
    struct TShape;
    explicit TLongShearFlow(const TShape& shape);
    static TShape BuildShape(const TIntForcesCalculator& forces, const TLongShearSection& section, double L);
    static TPiecewiseLinearFunc BuildPieces(const TShape& shape);
};

}  // namespace dorvant
