// TEMPORARY for the profile, decking and stud lists until those catalogues land: fixed counts.
#include "model/catalogue_counts.h"

#include "foundations/concrete_sp266.h"
#include "foundations/concrete_sp35.h"
#include "foundations/rebar.h"
#include "foundations/steel_table.h"

namespace dorvant {

int ConcreteGradeCount(int code)
{
    return static_cast<int>(code == 0 ? GetConcreteGradesSP266().size() : GetConcreteGradesSP35().size());
}

int RebarClassCount()
{
    return static_cast<int>(GetRebarClassNames().size());
}

int SteelStandardCount()
{
    return static_cast<int>(SteelTables().size());
}

int SteelGradeCount(int standard_index)
{
    return static_cast<int>(GetSteelTable(standard_index).GetGradeNames().size());
}

int ProfileSeriesCount() { return 6; }
int ProfileCount(int series) { constexpr int counts[] = {49, 74, 89, 14, 77, 37}; return counts[series]; }
int CorrugatedSheetCount() { return 59; }
int StudCount() { return 79; }

}  // namespace dorvant
