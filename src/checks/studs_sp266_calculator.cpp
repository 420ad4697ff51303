/*
 * The SP 266 stud calculator. The constructor copies the beam input and builds the longitudinal
 * shear flow from it once. Calculate then creates the stud arrangement and checks each row against
 * that stored flow, so repeated calls reuse the same flow and diagram points.
 */
#include "checks/studs_sp266_calculator.h"

#include <memory>

#include "checks/stud_check.h"

namespace dorvant {

namespace {

TLongShearForcesCalculatorSP266 BuildLongShear(const TObjsCreatorSP266& input)
{
    const TGlobGeom geometry = input.CreateGlobGeom();
    const TIntForcesCalculator forces = input.CreateIntForcesCalculator();
    // false selects the composite section with the short-term concrete modulus, the section this
    // stud check is based on.
    const TCompSectGeomSP266 comp_sect = input.CreateCompSectGeom(false);
    return TLongShearForcesCalculatorSP266(forces, comp_sect, geometry.GetSpan());
}

}  // namespace

TStudsSP266Calculator::TStudsSP266Calculator(const TObjsCreatorSP266& beam_input)
    : input(beam_input), long_shear(BuildLongShear(input))
{
}

TStudsSP266Calculated TStudsSP266Calculator::Calculate() const
{
    // The arrangement is held by pointer so that the returned result owns it, while the rows are
    // checked against it first.
    auto studs = std::make_unique<TStudsSP266>(input.CreateStuds());
    std::vector<TStudRowSP266Calculated> rows = CheckStudRows<TStudRowSP266Calculated>(*studs, long_shear.shear_flow);
    return TStudsSP266Calculated(std::move(studs), long_shear.flow_values, long_shear.flow_abscissae,
                                std::move(rows));
}

}  // namespace dorvant
