#pragma once
// The stud check by SP 35.13330.2011: the longitudinal shear flow of the beam, built from the composite section of
// load type 0 (short-term modulus), integrated over the stretch of every stud row, against the row's resistance.
#include "checks/code_traits_sp35.h"
#include "checks/long_shear_forces_calculator_sp35.h"
#include "checks/studs_calculator.h"
#include "checks/studs_sp35_calculated.h"

namespace dorvant {

using TStudsSP35Calculator = TStudsCalculator<TCodeTraitsSP35>;

}  // namespace dorvant
