#pragma once
// The longitudinal shear flow of a code, from its short-term composite section: the flow of long_shear_flow.h with
// the concrete's design resistance as the code takes it (Code: TCodeTraitsSP266 or TCodeTraitsSP35).
#include "checks/long_shear_flow.h"
#include "model/int_forces_calculator.h"

namespace dorvant {

template <class Code>
class TLongShearForcesCalculator : public TLongShearFlow {
public:
    using CompSectGeom = typename Code::CompSectGeom;

    // comp_sect: the short-term section (Code::ShortTermSection); L the span, mm. Refuses (CalculationError) a span
    // too short for the flow's end zones.
    TLongShearForcesCalculator(const TIntForcesCalculator& forces, const CompSectGeom& comp_sect, double L)
        : TLongShearFlow(forces, ShearSection(comp_sect), L)
    {
    }

    // N, the change of the slab's compressive force from x1 to x2 (mm).
    static double GetShearForce(const TIntForcesCalculator& forces, const CompSectGeom& comp_sect, double x1,
                                double x2)
    {
        return SlabForceChange(forces, ShearSection(comp_sect), x1, x2);
    }

private:
    static TLongShearSection ShearSection(const CompSectGeom& comp_sect)
    {
        return MakeLongShearSection(comp_sect, Code::LongShearR_b(comp_sect));
    }
};

}  // namespace dorvant
