#pragma once
// The stud check by SP 35.13330.2011: the longitudinal shear flow of the beam, integrated over the stretch of
// every stud row, against the row's resistance.
#include "checks/long_shear_forces_calculator_sp35.h"
#include "checks/studs_sp35_calculated.h"
#include "model/objs_creator_sp35.h"

namespace dorvant {

class TStudsSP35Calculator {
public:
    // Keeps a copy of the beam input and builds the shear flow from its internal forces and the composite
    // section of load type 0 (short-term modulus). Failures of the factories and a span too short for the shear
    // flow pass out (CalculationError).
    explicit TStudsSP35Calculator(const TObjsCreatorSP35& beam_input);

    // Lays out the stud rows and checks each. Failures of the arrangement and a ratio that is not a number pass out
    // (CalculationError).
    TStudsSP35Calculated Calculate() const;

    TObjsCreatorSP35 input;
    TLongShearForcesCalculatorSP35 long_shear;
};

}  // namespace dorvant
