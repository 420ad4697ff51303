/*
 * Builds the SP 266 longitudinal shear flow from a composite section whose concrete design
 * resistance comes from GetR_b(); the constructor and GetShearForce both build that shear section
 * the same way.
 */
#include "checks/long_shear_forces_calculator_sp266.h"

namespace dorvant {

namespace {

// The unnamed namespace keeps this helper local, so the SP 35 file's same-named helper does not
// clash at link time.
TLongShearSection ShearSection(const TCompSectGeomSP266& comp_sect)
{
    return MakeLongShearSection(comp_sect, comp_sect.concrete.GetR_b());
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
