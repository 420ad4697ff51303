#include "checks/long_shear_forces_calculator_sp35.h"

#include "checks/rebar_strength.h"

namespace dorvant {

namespace {

TLongShearSection ShearSection(const TCompSectGeomSP35& comp_sect)
{
    const GeneralConcreteSection& slab = *comp_sect.slab_section;
    return {comp_sect.alpha_b,
            comp_sect.alpha_r,
            comp_sect.W_b,
            slab.GetArea(),
            slab.GetRebarArea(),
            comp_sect.concrete.R_b,
            GetRebarStrength(comp_sect),
            slab.GetEffectiveWidth(),
            comp_sect.total_height};
}

}  // namespace

TLongShearForcesCalculatorSP35::TLongShearForcesCalculatorSP35(const TIntForcesCalculator& forces,
                                                               const TCompSectGeomSP35& comp_sect, double L)
    : TLongShearFlow(forces, ShearSection(comp_sect), L)
{
}

double TLongShearForcesCalculatorSP35::GetShearForce(const TIntForcesCalculator& forces,
                                                     const TCompSectGeomSP35& comp_sect, double x1, double x2)
{
    return SlabForceChange(forces, ShearSection(comp_sect), x1, x2);
}

}  // namespace dorvant
