#pragma once
// What the section results of both codes share: the records of the calculation sections in their order, the
// columns that the diagrams draw, the governing sections of the erection, bending and shear checks, and the grid
// rows and report placeholders of those checks. An empty list (no calculation yet) gives empty columns, no
// governing section, and fills nothing.
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "checks/governing_section.h"
#include "checks/section_record.h"
#include "foundations/report_document.h"
#include "foundations/units.h"
#include "platform/text_table.h"

namespace dorvant {

template <class Record>
class TSectionResults {
    static_assert(std::is_base_of_v<TSectionRecord, Record>);

public:
    TSectionResults() = default;
    // Every governing scan runs once here, so that a ratio that is not a number stops the calculation that made
    // the records (CalculationError), not a later display.
    explicit TSectionResults(std::vector<Record> records) : results(std::move(records))
    {
        GetErectionGoverning();
        GetBendingGoverning();
        GetShearGoverning();
    }

    bool IsEmpty() const { return results.empty(); }

    // Abscissae, mm: of every section; of the end supports; of the end supports and the props.
    std::vector<double> GetSectionAbscissae() const
    {
        return Abscissae([](const TGlobGeomNode&) { return true; });
    }
    std::vector<double> GetFlaggedAbscissae() const
    {
        return Abscissae([](const TGlobGeomNode& n) { return n.end_support; });
    }
    std::vector<double> GetSupportAbscissae() const
    {
        return Abscissae([](const TGlobGeomNode& n) { return n.end_support || n.temp_support; });
    }

    // One value per section, parallel to GetSectionAbscissae, as stored (N*mm, N, mm).
    std::vector<double> GetMomentsStage1() const { return Column(&TSectionRecord::M_1a); }
    std::vector<double> GetMomentsStage1Permanent() const { return Column(&TSectionRecord::M_1b); }
    std::vector<double> GetMomentsPropsRemoval() const { return Column(&TSectionRecord::M_2c); }
    std::vector<double> GetMomentsStage2() const { return Column(&TSectionRecord::M_2d); }
    std::vector<double> GetMomentsTotal() const { return Column(&TSectionRecord::M_total); }
    std::vector<double> GetShearForcesStage1() const { return Column(&TSectionRecord::Q_1a); }
    std::vector<double> GetShearForcesStage1Permanent() const { return Column(&TSectionRecord::Q_1b); }
    std::vector<double> GetShearForcesPropsRemoval() const { return Column(&TSectionRecord::Q_2c); }
    std::vector<double> GetShearForcesStage2() const { return Column(&TSectionRecord::Q_2d); }
    std::vector<double> GetShearForcesTotal() const { return Column(&TSectionRecord::Q_total); }
    std::vector<double> GetReactionsStage1() const { return Column(&TSectionRecord::R_1a); }
    std::vector<double> GetReactionsStage1Permanent() const { return Column(&TSectionRecord::R_1b); }
    std::vector<double> GetReactionsPropsRemoval() const { return Column(&TSectionRecord::R_2c); }
    std::vector<double> GetReactionsStage2() const { return Column(&TSectionRecord::R_2d); }
    std::vector<double> GetReactionsTotal() const { return Column(&TSectionRecord::R_total); }
    std::vector<double> GetDeflectionsStage1() const { return Column(&TSectionRecord::f_1a); }
    std::vector<double> GetDeflectionsStage1Permanent() const { return Column(&TSectionRecord::f_1b); }
    std::vector<double> GetDeflectionsPropsRemoval() const { return Column(&TSectionRecord::f_2c); }
    std::vector<double> GetDeflectionsStage2() const { return Column(&TSectionRecord::f_2d); }
    std::vector<double> GetDeflectionsTotal() const { return Column(&TSectionRecord::f_total); }

    // Governing sections; none for an empty list. A ratio that is not a number throws CalculationError.
    // Erection: the largest |i_section_ratio|, since over a prop the steel beam is bent the other way and more
    // than in the span.
    const Record* GetErectionGoverning() const
    {
        return Governing([](const Record& r) { return std::fabs(r.i_section_ratio); },
                         "прочность стальной балки на стадии монтажа");
    }
    // Bending of the composite section: the largest GetMaxRatio.
    const Record* GetBendingGoverning() const
    {
        return Governing([](const Record& r) { return r.GetMaxRatio(); },
                         "прочность сталежелезобетонного сечения на действие изгибающего момента");
    }
    // Shear: the largest ratio_shear, signed.
    const Record* GetShearGoverning() const
    {
        return Governing([](const Record& r) { return r.ratio_shear; }, "прочность стенки на действие поперечной силы");
    }

    std::vector<Record> results;  // one per calculation section, in the order of the sections

protected:
    template <class Key>
    const Record* Governing(Key key, const std::string& check) const
    {
        const std::optional<std::size_t> i = GoverningIndex(results, key, check);
        return i ? &results[*i] : nullptr;
    }

    // Column 1 of the results grid: the abscissa (0 decimals) in row `row` and the ratio texts in the rows below.
    static void FillGoverningRows(TTextTable& grid, std::size_t row, const Record& r,
                                  std::initializer_list<std::string> ratios)
    {
        grid.SetCell(1, row, FixedToStr(r.node.x, 0));
        for (const std::string& ratio : ratios) {
            grid.SetCell(1, ++row, ratio);
        }
    }

    // The erection check from row Code::kErectionRow, its ratio as a magnitude; the bending check from row
    // Code::kBendingRow, signed ratios (Code: the code's traits, checks/code_traits_*.h).
    template <class Code>
    static void FillErectionAndBendingRows(TTextTable& grid, const Record& erection, const Record& bending)
    {
        FillGoverningRows(grid, Code::kErectionRow, erection, {FixedToStr(std::fabs(erection.i_section_ratio), 2)});
        FillGoverningRows(grid, Code::kBendingRow, bending,
                          {FixedToStr(bending.uf_ratio, 2), FixedToStr(bending.lf_ratio, 2),
                           FixedToStr(bending.conc_ratio, 2)});
    }

    // "%cs_x%" and the moments of the bending-governing section in kN*m.
    static void FillMomentsReport(TReportDocument& report, const Record& bending)
    {
        report.ReplaceText(FixedToStr(bending.node.x, 0), "%cs_x%");
        report.ReplaceText(FixedToStr(bending.M_1a * 0.001 * 0.001, 2), "%M_1a%");
        report.ReplaceText(FixedToStr(bending.M_1b * 0.001 * 0.001, 2), "%M_1b%");
        report.ReplaceText(FixedToStr(bending.M_2c * 0.001 * 0.001, 2), "%M_2c%");
        report.ReplaceText(FixedToStr(bending.M_2d * 0.001 * 0.001, 2), "%M_2d%");
        report.ReplaceText(FixedToStr(bending.M_total * 0.001 * 0.001, 2), "%M_total%");
    }

    // The bending ratios, then the erection check (its ratio as a magnitude).
    static void FillBendingAndErectionReport(TReportDocument& report, const Record& bending, const Record& erection)
    {
        report.ReplaceText(FixedToStr(bending.node.x, 0), "%x_M%");
        report.ReplaceText(FixedToStr(bending.uf_ratio, 2), "%uf_ratio%");
        report.ReplaceText(FixedToStr(bending.lf_ratio, 2), "%lf_ratio%");
        report.ReplaceText(FixedToStr(bending.conc_ratio, 2), "%conc_ratio%");
        report.ReplaceText(FixedToStr(erection.node.x, 0), "%x_M_I%");
        report.ReplaceText(FixedToStr(std::fabs(erection.i_section_ratio), 2), "%i_section_ratio%");
    }

    static void FillShearReport(TReportDocument& report, const Record& shear)
    {
        report.ReplaceText(FixedToStr(shear.node.x, 0), "%x_Q%");
        report.ReplaceText(FixedToStr(shear.ratio_shear, 2), "%ratio_shear%");
    }

private:
    template <class Keep>
    std::vector<double> Abscissae(Keep keep) const
    {
        std::vector<double> xs;
        for (const Record& r : results) {
            if (keep(r.node)) {
                xs.push_back(r.node.x);
            }
        }
        return xs;
    }

    std::vector<double> Column(double TSectionRecord::*value) const
    {
        std::vector<double> column;
        column.reserve(results.size());
        for (const Record& r : results) {
            column.push_back(r.*value);
        }
        return column;
    }
};

}  // namespace dorvant
