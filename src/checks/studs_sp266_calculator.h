#pragma once
// The stud check by SP 266.1325800.2016: the longitudinal shear flow of the beam, built from the composite section
// with the short-term concrete modulus, integrated over the stretch of every stud row, against the row's
// resistance reduced by the decking factor k.
#include "checks/code_traits_sp266.h"
#include "checks/long_shear_forces_calculator_sp266.h"
#include "checks/studs_calculator.h"
#include "checks/studs_sp266_calculated.h"

namespace dorvant {

using TStudsSP266Calculator = TStudsCalculator<TCodeTraitsSP266>;

}  // namespace dorvant
