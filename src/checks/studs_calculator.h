#pragma once
// The stud check of a code (Code: TCodeTraitsSP266 or TCodeTraitsSP35): the longitudinal shear flow of the beam,
// integrated over the stretch of every stud row, against the row's resistance.
#include <memory>
#include <utility>
#include <vector>

#include "checks/long_shear_forces_calculator.h"
#include "checks/stud_check.h"
#include "checks/studs_calculated.h"
#include "model/glob_geom.h"

namespace dorvant {

template <class Code>
class TStudsCalculator {
public:
    using ObjsCreator = typename Code::ObjsCreator;

    // Keeps a copy of the beam input and builds the shear flow from its internal forces and the short-term
    // composite section. Failures of the factories and a span too short for the shear flow pass out
    // (CalculationError).
    explicit TStudsCalculator(const ObjsCreator& beam_input) : input_(beam_input), long_shear(BuildLongShear(input_))
    {
    }

    // Lays out the stud rows and checks each. Failures of the arrangement and a ratio that is not a finite number
    // pass out (CalculationError).
    TStudsCalculated<Code> Calculate() const
    {
        auto studs = std::make_unique<typename Code::Studs>(input_.CreateStuds());
        using Row = typename Code::StudRowCalculated;
        std::vector<Row> rows = CheckStudRows<Row>(*studs, long_shear.shear_flow);
        return TStudsCalculated<Code>(std::move(studs), long_shear.flow_values, long_shear.flow_abscissae,
                                      std::move(rows));
    }

private:
    ObjsCreator input_;  // declared first: the shear flow is built from it

public:
    TLongShearForcesCalculator<Code> long_shear;

private:
    static TLongShearForcesCalculator<Code> BuildLongShear(const ObjsCreator& input)
    {
        const TIntForcesCalculator forces = input.CreateIntForcesCalculator();
        return TLongShearForcesCalculator<Code>(forces, Code::ShortTermSection(input), forces.span);
    }
};

}  // namespace dorvant
