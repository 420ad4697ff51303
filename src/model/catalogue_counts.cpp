/*
 * Each count is the size of the list that its catalogue getter returns, taken anew on every call.
 * The reader's range checks therefore follow the catalogues as built.
 */
#include "model/catalogue_counts.h"

#include "foundations/concrete_sp266.h"
#include "foundations/concrete_sp35.h"
#include "foundations/corrugated_sheet.h"
#include "foundations/rebar.h"
#include "foundations/standart_profil.h"
#include "foundations/steel_table.h"
#include "foundations/studs_gost_r_55738.h"

namespace dorvant {

int ConcreteGradeCount(int code)
{
    // Any code other than 0 gets the SP 35 count; the reader only ever stores 0 or 1.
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

int ProfileSeriesCount()
{
    // The number of series is a fixed constant, not the size of a list.
    return kRolledSeriesCount;
}

int ProfileCount(int series)
{
    return static_cast<int>(GetProfilNames(series).size());
}

int CorrugatedSheetCount()
{
    return static_cast<int>(GetCorrugatedSheetMarks().size());
}

int StudCount()
{
    return static_cast<int>(GetStudNames().size());
}

}  // namespace dorvant
