#pragma once
// What the section results of both codes share: the diagram columns read from the per-section records, the
// governing sections of the checks that both codes make (the steel section alone during erection, the bending of
// the composite section, the shear of the web), and the grid cells and report placeholders that print them alike.
// A record has `node` (a TGlobGeomNode), the TImpactColumns, `uf_ratio`, `lf_ratio`, `conc_ratio`,
// `i_section_ratio`, `ratio_shear` and GetMaxRatio().
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "checks/governing_section.h"
#include "foundations/report_document.h"
#include "foundations/units.h"
#include "model/glob_geom.h"
#include "platform/text_table.h"

namespace dorvant {

// The largest of |uf_ratio|, |lf_ratio| and |conc_ratio|. A ratio that is not a number makes the result not a
// number, so that the governing scan refuses it instead of passing over it.
double MaxAbsRatio(double uf_ratio, double lf_ratio, double conc_ratio);

// The abscissae of the records that `keep` accepts, in record order, mm.
template <class Record, class Keep>
std::vector<double> RecordAbscissae(const std::vector<Record>& records, Keep keep)
{
    std::vector<double> abscissae;
    for (const Record& r : records) {
        if (keep(r.node)) {
            abscissae.push_back(r.node.x);
        }
    }
    return abscissae;
}

// Every section; the end supports; the end supports and the props.
template <class Record>
std::vector<double> SectionAbscissae(const std::vector<Record>& records)
{
    return RecordAbscissae(records, [](const TGlobGeomNode&) { return true; });
}

template <class Record>
std::vector<double> FlaggedAbscissae(const std::vector<Record>& records)
{
    return RecordAbscissae(records, [](const TGlobGeomNode& n) { return n.end_support; });
}

template <class Record>
std::vector<double> SupportAbscissae(const std::vector<Record>& records)
{
    return RecordAbscissae(records, [](const TGlobGeomNode& n) { return n.end_support || n.temp_support; });
}

// One value of every record, in record order: `field` is a data member such as &TImpactColumns::M_1a.
template <class Record, class Field>
std::vector<double> RecordColumn(const std::vector<Record>& records, Field field)
{
    std::vector<double> column;
    column.reserve(records.size());
    for (const Record& r : records) {
        column.push_back(std::invoke(field, r));
    }
    return column;
}

// Positions of the governing records of the three checks both codes make.
struct TGoverningSections {
    std::size_t erection = 0;  // the largest |i_section_ratio|: over a prop the erection moment is negative
    std::size_t bending = 0;   // the largest GetMaxRatio()
    std::size_t shear = 0;     // the largest ratio_shear, signed
};

// Nothing for no records; CalculationError when a key is not a number.
template <class Record>
std::optional<TGoverningSections> FindGoverningSections(const std::vector<Record>& records)
{
    const auto erection = GoverningIndex(
        records, [](const Record& r) { return std::fabs(r.i_section_ratio); },
        "На действие изгибающих моментов при монтаже");
    if (!erection) {
        return std::nullopt;
    }
    const auto bending = GoverningIndex(
        records, [](const Record& r) { return r.GetMaxRatio(); }, "На действие изгибающих моментов");
    const auto shear = GoverningIndex(
        records, [](const Record& r) { return r.ratio_shear; }, "Прочность на действие поперечной силы");
    return TGoverningSections{*erection, *bending, *shear};
}

// Column 1 of the results grid: the abscissa (no decimals) in `row`, the ratio (two decimals) in the row below.
void FillCheckCells(TTextTable& grid, std::size_t row, double x, double ratio);

// Rows 2 and 3: the erection check, its ratio as a magnitude.
template <class Record>
void FillErectionCells(TTextTable& grid, const Record& erection)
{
    FillCheckCells(grid, 2, erection.node.x, std::fabs(erection.i_section_ratio));
}

// Rows 5 to 8: the bending check, its three ratios signed.
template <class Record>
void FillBendingCells(TTextTable& grid, const Record& bending)
{
    FillCheckCells(grid, 5, bending.node.x, bending.uf_ratio);
    grid.SetCell(1, 7, FixedToStr(bending.lf_ratio, 2));
    grid.SetCell(1, 8, FixedToStr(bending.conc_ratio, 2));
}

// "%cs_x%" and the moments of the bending-governing section in kN*m.
template <class Record>
void FillMomentsReport(const Record& bending, TReportDocument& report)
{
    const auto kNm = [](double M) { return FixedToStr(M * 0.001 * 0.001, 2); };
    report.ReplaceText(FixedToStr(bending.node.x, 0), "%cs_x%");
    report.ReplaceText(kNm(bending.M_1a), "%M_1a%");
    report.ReplaceText(kNm(bending.M_1b), "%M_1b%");
    report.ReplaceText(kNm(bending.M_2c), "%M_2c%");
    report.ReplaceText(kNm(bending.M_2d), "%M_2d%");
    report.ReplaceText(kNm(bending.M_total), "%M_total%");
}

// "%x_M%" and the three ratios of the bending check, signed.
template <class Record>
void FillBendingReport(const Record& bending, TReportDocument& report)
{
    report.ReplaceText(FixedToStr(bending.node.x, 0), "%x_M%");
    report.ReplaceText(FixedToStr(bending.uf_ratio, 2), "%uf_ratio%");
    report.ReplaceText(FixedToStr(bending.lf_ratio, 2), "%lf_ratio%");
    report.ReplaceText(FixedToStr(bending.conc_ratio, 2), "%conc_ratio%");
}

// "%x_M_I%" and the erection ratio as a magnitude.
template <class Record>
void FillErectionReport(const Record& erection, TReportDocument& report)
{
    report.ReplaceText(FixedToStr(erection.node.x, 0), "%x_M_I%");
    report.ReplaceText(FixedToStr(std::fabs(erection.i_section_ratio), 2), "%i_section_ratio%");
}

// "%x_Q%" and the shear ratio.
template <class Record>
void FillShearReport(const Record& shear, TReportDocument& report)
{
    report.ReplaceText(FixedToStr(shear.node.x, 0), "%x_Q%");
    report.ReplaceText(FixedToStr(shear.ratio_shear, 2), "%ratio_shear%");
}

}  // namespace dorvant
