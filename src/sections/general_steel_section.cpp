/*
 * Derives the properties every steel section shares from the getters each subclass supplies: the
 * two moduli, flange and web area ratios, self-weight and the thickest plate. It then writes them
 * into a results grid or a report template. Nothing is stored, so each call reads the getters
 * again and the results always follow what the subclass returns at that moment.
 */
#include "sections/general_steel_section.h"

#include <algorithm>

#include "foundations/report_document.h"
#include "foundations/units.h"
#include "platform/text_table.h"

namespace dorvant {

namespace {

constexpr double kSteelDensity = 7850;  // kg/m3
constexpr double g = 9.81;              // m/s2

}  // namespace

double GeneralSteelSection::GetUpperModulus() const
{
    // Example: I = 1e9 mm4 and z_up = 400 mm give W_up = 2.5e6 mm3.
    return GetInertia() / GetCentroidToUpperFibre();
}

double GeneralSteelSection::GetLowerModulus() const
{
    return GetInertia() / GetCentroidToLowerFibre();
}

double GeneralSteelSection::GetFlangeAreaRatio() const
{
    // The order of the flanges does not matter, so the ratio is at most 1. Example: A_f2 = 6000
    // and A_f1 = 9000 give 0.667, and so do the flanges swapped.
    return std::min(GetUpperFlangeArea(), GetLowerFlangeArea()) /
           std::max(GetUpperFlangeArea(), GetLowerFlangeArea());
}

double GeneralSteelSection::GetFlangeToWebAreaRatio() const
{
    // Only the smaller flange enters this ratio and the next one.
    return std::min(GetUpperFlangeArea(), GetLowerFlangeArea()) / GetWebArea();
}

double GeneralSteelSection::GetFlangeWebToAreaRatio() const
{
    return (std::min(GetUpperFlangeArea(), GetLowerFlangeArea()) + GetWebArea()) / GetArea();
}

double GeneralSteelSection::GetSelfWeight() const
{
    // The area in mm2 times the density in kg/m3 is scaled by 1e-9 to kg/mm, then times g to N/mm.
    // Example: A = 10000 mm2 gives 0.0785 kg/mm, which is 0.770 N/mm.
    return GetArea() * kSteelDensity / 1e9 * g;
}

double GeneralSteelSection::GetMaxThickness() const
{
    return std::max({GetUpperFlangeThickness(), GetLowerFlangeThickness(), GetWebThickness()});
}

void GeneralSteelSection::FillGrid(TTextTable& grid) const
{
    // Values stay in the mm units of the getters and are rounded to whole numbers.
    grid.SetCell(1, 1, FixedToStr(GetArea(), 0));
    grid.SetCell(1, 2, FixedToStr(GetInertia(), 0));
    grid.SetCell(1, 3, FixedToStr(GetUpperModulus(), 0));
    grid.SetCell(1, 4, FixedToStr(GetLowerModulus(), 0));
    grid.SetCell(1, 5, FixedToStr(GetCentroidToUpperFibre(), 0));
    grid.SetCell(1, 6, FixedToStr(GetCentroidToLowerFibre(), 0));
}

void GeneralSteelSection::FillReport(TReportDocument& report) const
{
    // ReplaceText takes the new text first and the placeholder second.
    report.ReplaceText(GetName(), "%name%");
    report.ReplaceText(FixedToStr(GetHeight(), 0), "%sect_height%");
    report.ReplaceText(FixedToStr(GetUpperFlangeWidth(), 0), "%upper_fl_width%");
    report.ReplaceText(FixedToStr(GetUpperFlangeThickness(), 0), "%upper_fl_thick%");
    report.ReplaceText(FixedToStr(GetLowerFlangeWidth(), 0), "%lower_fl_width%");
    report.ReplaceText(FixedToStr(GetLowerFlangeThickness(), 0), "%lower_fl_thick%");
    report.ReplaceText(FixedToStr(GetWebHeight(), 0), "%web_height%");
    report.ReplaceText(FixedToStr(GetWebThickness(), 0), "%web_thick%");
    report.ReplaceText(FixedToStr(GetRootRadius(), 0), "%radius%");
    // 0.01 turns mm2 into cm2, 0.0001 turns mm4 into cm4 and 0.001 turns mm3 into cm3. Example: A
    // = 12000 mm2 prints as "120.00".
    report.ReplaceText(FixedToStr(GetArea() * 0.01, 2), "%area%");                  // cm2
    report.ReplaceText(FixedToStr(GetInertia() * 0.0001, 2), "%inertia%");          // cm4
    report.ReplaceText(FixedToStr(GetUpperModulus() * 0.001, 2), "%modulus_upper_fl%");  // cm3
    report.ReplaceText(FixedToStr(GetLowerModulus() * 0.001, 2), "%modulus_lower_fl%");  // cm3
    report.ReplaceText(FixedToStr(GetCentroidToUpperFibre(), 2), "%GC_upper_fl_dist%");  // mm
    report.ReplaceText(FixedToStr(GetCentroidToLowerFibre(), 2), "%GC_lower_fl_dist%");  // mm
}

}  // namespace dorvant
