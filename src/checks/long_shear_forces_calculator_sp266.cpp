#include "checks/long_shear_forces_calculator_sp266.h"

#include "checks/rebar_strength.h"

namespace dorvant {

namespace {

TLongShearSection ShearSection(const TCompSectGeomSP266& comp_sect)
{
    const GeneralConcreteSection& slab = *comp_sect.slab_section;
    return {comp_sect.alpha_b,
            comp_sect.alpha_r,
            comp_sect.W_b,
            slab.GetArea(),
            comp_sect.GetRebarArea(),
            comp_sect.concrete.R_bn / comp_sect.concrete.gamma_b,
            GetRebarStrength(comp_sect),
            slab.GetEffectiveWidth(),
            comp_sect.total_height};
}

}  // namespace

TLongShearForcesCalculatorSP266::TLongShearForcesCalculatorSP266(const TIntForcesCalculator& forces,
                                                                 const TCompSectGeomSP266& comp_sect, double L)
    : TLongShearFlow(forces, ShearSection(comp_sect), L)
{
}

double TLongShearForcesCalculatorSP266::GetShearForce(const TIntForcesCalculator& forces,
                                                      const TCompSectGeomSP266& comp_sect, double x1, double x2)
{
    return SlabForceChange(forces, ShearSection(comp_sect), x1, x2);
}

}  // namespace dorvant
