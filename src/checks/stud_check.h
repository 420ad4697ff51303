#pragma once
// The stud check of both codes: each stud row carries the longitudinal shear S of its stretch of the span (the
// shear flow integrated over it) with n studs of resistance P_Rd each, reduced under SP 266 by the decking factor
// k of its zone: ratio = S / (P_Rd k n). The flow changes sign at mid-span, so S and ratio of the right half are
// negative; the governing row and every printed force and ratio take absolute values.
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "checks/governing_section.h"
#include "foundations/piecewise_linear_func.h"
#include "foundations/report_document.h"
#include "foundations/units.h"
#include "platform/text_table.h"

namespace dorvant {

// The row with the largest |ratio|, the first of equals; nothing for no rows. A ratio that is not a number is
// refused (CalculationError).
template <class RowCalculated>
std::optional<std::size_t> GoverningStudRow(const std::vector<RowCalculated>& rows)
{
    return GoverningIndex(rows, [](const RowCalculated& row) { return std::fabs(row.ratio); }, "Прочность упора",
                          "ряду упоров");
}

// The rows of the arrangement `studs` (TStudsSP266 or TStudsSP35) checked against the shear flow (N/mm), in the
// arrangement's order. A row with an empty stretch carries nothing. Refuses (CalculationError) a ratio that is not
// a number, so that such a result is never shown.
template <class RowCalculated, class Studs>
std::vector<RowCalculated> CheckStudRows(const Studs& studs, const TPiecewiseLinearFunc& shear_flow)
{
    const double P_Rd = studs.stud.P_Rd;  // N
    std::vector<RowCalculated> checked;
    checked.reserve(studs.rows.size());
    for (const auto& row : studs.rows) {
        // N; a sum over whole millimetres of the stretch (the flow at their midpoints), not the exact integral.
        const double S = shear_flow.Integrate(row.x_left, row.x_right);
        if constexpr (requires { row.k; }) {
            checked.push_back({row.index, row.studs_number, row.x, S, row.k, S / (P_Rd * row.k * row.studs_number)});
        } else {
            checked.push_back({row.index, row.studs_number, row.x, S, S / (P_Rd * row.studs_number)});
        }
    }
    GoverningStudRow(checked);
    return checked;
}

// Column 1 of the results grid: the governing row's x (mm, no decimals) in grid row `x_row` and its |ratio| (two
// decimals) in the row below. Nothing for no rows.
template <class RowCalculated>
void FillStudResultsGrid(const std::vector<RowCalculated>& rows, std::size_t x_row, TTextTable& grid)
{
    const std::optional<std::size_t> governing = GoverningStudRow(rows);
    if (!governing) {
        return;
    }
    const RowCalculated& row = rows[*governing];
    grid.SetCell(1, x_row, FixedToStr(row.x, 0));
    grid.SetCell(1, x_row + 1, FixedToStr(std::fabs(row.ratio), 2));
}

// The stud placeholders of the report: the stud, the arrangement and the governing row, forces in kN. The SP 266
// arrangement adds its per-rib flags and the row's decking factor k. Nothing for no rows.
template <class Studs, class RowCalculated>
void FillStudsReport(const Studs& studs, const std::vector<RowCalculated>& rows, TReportDocument& report)
{
    const std::optional<std::size_t> governing = GoverningStudRow(rows);
    if (!governing) {
        return;
    }
    const RowCalculated& row = rows[*governing];
    report.ReplaceText(studs.stud.name, "%stud_name%");
    report.ReplaceText(FixedToStr(studs.stud.h, 0), "%l_1%");
    report.ReplaceText(FixedToStr(studs.stud.d, 0), "%d_1%");
    report.ReplaceText(FixedToStr(studs.stud.R_y, 0), "%R_y%");
    report.ReplaceText(FixedToStr(studs.edge_studs_dist, 0), "%dis_e%");
    report.ReplaceText(FixedToStr(studs.middle_studs_dist, 0), "%dis_m%");
    report.ReplaceText(FixedToStr(studs.edge_studs_number, 0), "%st_re_num%");
    report.ReplaceText(FixedToStr(studs.middle_studs_number, 0), "%st_rm_num%");
    if constexpr (requires { studs.edge_more_than_one_per_rib; }) {
        report.ReplaceText(YesNoToStr(studs.edge_more_than_one_per_rib), "%is_not_one_stud_corr_e%");
        report.ReplaceText(YesNoToStr(studs.middle_more_than_one_per_rib), "%is_not_one_stud_corr_m%");
    }
    report.ReplaceText(FixedToStr(row.x, 0), "%coord_sr%");
    report.ReplaceText(FixedToStr(row.studs_number, 0), "%st_num%");
    report.ReplaceText(FixedToStr(studs.stud.P_Rd * 0.001, 2), "%P_Rd%");
    if constexpr (requires { row.k; }) {
        report.ReplaceText(FixedToStr(row.k, 2), "%k%");
    }
    report.ReplaceText(FixedToStr(std::fabs(row.S) * 0.001, 2), "%S_Ed_r%");
    report.ReplaceText(FixedToStr(std::fabs(row.ratio), 2), "%st_rat%");
}

}  // namespace dorvant
