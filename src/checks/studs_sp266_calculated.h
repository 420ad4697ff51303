#pragma once
// The result of a SP 266 stud check: the stud arrangement, the shear-flow diagram's points and the checked rows.
// It fills rows 16 and 17 of the results grid and the stud placeholders of the report.
#include "checks/code_traits_sp266.h"
#include "checks/studs_calculated.h"

namespace dorvant {

using TStudsSP266Calculated = TStudsCalculated<TCodeTraitsSP266>;

}  // namespace dorvant
