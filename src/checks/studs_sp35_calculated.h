#pragma once
// The result of a SP 35 stud check: the stud arrangement, the shear-flow diagram's points and the checked rows.
// It fills rows 13 and 14 of the results grid and the stud placeholders of the report.
#include "checks/code_traits_sp35.h"
#include "checks/studs_calculated.h"

namespace dorvant {

using TStudsSP35Calculated = TStudsCalculated<TCodeTraitsSP35>;

}  // namespace dorvant
