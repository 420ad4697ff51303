#pragma once
// The stud check by SP 266.1325800.2016: the longitudinal shear flow of the beam, integrated over the stretch of
// every stud row, against the row's resistance.
#include "checks/long_shear_forces_calculator_sp266.h"
#include "checks/studs_sp266_calculated.h"
#include "model/objs_creator_sp266.h"

namespace dorvant {

class TStudsSP266Calculator {
public:
    // Keeps a copy of the beam input and builds the shear flow from its internal forces and the short-term
    // composite section (long-term flag clear). Failures of the factories and a span too short for the shear
    // flow pass out (CalculationError).
    explicit TStudsSP266Calculator(const TObjsCreatorSP266& beam_input);

    // Lays out the stud rows and checks each. Failures of the arrangement and a ratio that is not a number pass out
    // (CalculationError).
    TStudsSP266Calculated Calculate() const;

    TObjsCreatorSP266 input;
    TLongShearForcesCalculatorSP266 long_shear;
};

}  // namespace dorvant
