#pragma once
// The longitudinal shear flow by SP 35.13330.2011, from the composite section with the short-term concrete
// modulus (load type 0); the concrete's design resistance is the table's R_b.
#include "checks/code_traits_sp35.h"
#include "checks/long_shear_forces_calculator.h"

namespace dorvant {

using TLongShearForcesCalculatorSP35 = TLongShearForcesCalculator<TCodeTraitsSP35>;

}  // namespace dorvant
