/*
 * Builds the SP 35 longitudinal shear flow from a composite section whose concrete design
 * resistance is the stored R_b; the constructor and GetShearForce both build that shear section
 * the same way.
 */
#include "checks/long_shear_forces_calculator_sp35.h"

namespace dorvant {

namespace {

// The unnamed namespace keeps this helper local, so the SP 266 file's same-named helper does not
// clash at link time.
TLongShearSection ShearSection(const TCompSectGeomSP35& comp_sect)
{
    return MakeLongShearSection(comp_sect, comp_sect.concrete.R_b);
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
