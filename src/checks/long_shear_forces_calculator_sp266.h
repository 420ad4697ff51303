#pragma once
// The longitudinal shear flow by SP 266.1325800.2016, from the composite section with the short-term concrete
// modulus; the concrete's design resistance is R_bn / gamma_b.
#include "checks/code_traits_sp266.h"
#include "checks/long_shear_forces_calculator.h"

namespace dorvant {

using TLongShearForcesCalculatorSP266 = TLongShearForcesCalculator<TCodeTraitsSP266>;

}  // namespace dorvant
