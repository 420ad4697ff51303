/*
 * The SP 35 stud calculator. The constructor copies the beam input and builds the longitudinal
 * shear flow from it once. Calculate then creates the stud arrangement and checks each row against
 * that stored flow, so repeated calls reuse the same flow and diagram points.
 */
#include "checks/studs_sp35_calculator.h"

#include <memory>

#include "checks/stud_check.h"

namespace dorvant {

namespace {

TLongShearForcesCalculatorSP35 BuildLongShear(const TObjsCreatorSP35& input)
{
    const TGlobGeom geometry = input.CreateGlobGeom();
    const TIntForcesCalculator forces = input.CreateIntForcesCalculator();
    // Load type 0 gives the composite section with the short-term concrete modulus, the section
    // this stud check is based on.
    const TCompSectGeomSP35 comp_sect = input.CreateCompSectGeom(0);
    return TLongShearForcesCalculatorSP35(forces, comp_sect, geometry.GetSpan());
}

}  // namespace

TStudsSP35Calculator::TStudsSP35Calculator(const TObjsCreatorSP35& beam_input)
    : input(beam_input), long_shear(BuildLongShear(input))
{
}

TStudsSP35Calculated TStudsSP35Calculator::Calculate() const
{
    // The arrangement is held by pointer so that the returned result owns it, while the rows are
    // checked against it first.
    auto studs = std::make_unique<TStudsSP35>(input.CreateStuds());
    std::vector<TStudRowSP35Calculated> rows = CheckStudRows<TStudRowSP35Calculated>(*studs, long_shear.shear_flow);
    return TStudsSP35Calculated(std::move(studs), long_shear.flow_values, long_shear.flow_abscissae,
                                std::move(rows));
}

}  // namespace dorvant
