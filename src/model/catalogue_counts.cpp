// TEMPORARY until the catalogues land: fixed counts.
#include "model/catalogue_counts.h"

namespace dorvant {

int ConcreteGradeCount(int code) { return code == 0 ? 12 : 11; }
int RebarClassCount() { return 6; }
int SteelStandardCount() { return 2; }
int SteelGradeCount(int) { return 8; }
int ProfileSeriesCount() { return 6; }
int ProfileCount(int series) { constexpr int counts[] = {49, 74, 89, 14, 77, 37}; return counts[series]; }
int CorrugatedSheetCount() { return 59; }
int StudCount() { return 79; }

}  // namespace dorvant
