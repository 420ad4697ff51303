/*
 * Builds the SP 35 results holder and writes its governing sections into the results grid, the
 * section grids and the report. The constructor keeps the three composite sections in the order
 * short-term, halved, creep-reduced. Index 0, read by the grids and the report, is therefore the
 * short-term one. There is no rigid-plastic check here: the shear rows follow the bending rows
 * directly.
 */
#include "checks/comp_sects_output_sp35.h"

#include <utility>

#include "checks/code_traits_sp35.h"
#include "foundations/report_document.h"
#include "foundations/units.h"
#include "platform/text_table.h"

namespace dorvant {

TCompSectsOutputSP35::TCompSectsOutputSP35(TGlobGeom geometry, TLoads stage_loads,
                                           TWorkingConditionsFactors working_factors, TCompSectGeomSP35 short_term,
                                           TCompSectGeomSP35 halved, TCompSectGeomSP35 creep,
                                           std::vector<TCompSectOutputSP35> records)
    : TSectionResults(std::move(records)), glob_geom(std::move(geometry)), loads(stage_loads), factors(working_factors)
{
    // Reserving room for three avoids reallocation during the moves, and the push order makes the
    // index equal the load type.
    comp_sects.reserve(3);
    comp_sects.push_back(std::move(short_term));
    comp_sects.push_back(std::move(halved));
    comp_sects.push_back(std::move(creep));
}

void TCompSectsOutputSP35::FillResultsGrid(TTextTable& grid) const
{
    if (IsEmpty()) {
        return;
    }
    using Code = TCodeTraitsSP35;
    FillErectionAndBendingRows<Code>(grid, *GetErectionGoverning(), *GetBendingGoverning());
    const TCompSectOutputSP35& shear = *GetShearGoverning();
    FillGoverningRows(grid, Code::kShearRow, shear, {FixedToStr(shear.ratio_shear, 2)});
}

void TCompSectsOutputSP35::FillConcreteSectionGrid(TTextTable& grid) const
{
    // A default-constructed holder has no sections, and the grid is then left unchanged.
    if (!comp_sects.empty()) {
        comp_sects.front().FillConcreteSectionGrid(grid);
    }
}

void TCompSectsOutputSP35::FillGrid(TTextTable& grid) const
{
    if (!comp_sects.empty()) {
        comp_sects.front().FillGrid(grid);
    }
}

void TCompSectsOutputSP35::FillReport(TReportDocument& report) const
{
    // The governing pointers below are dereferenced, so a holder without records or sections must
    // stop here.
    if (IsEmpty() || comp_sects.empty()) {
        return;
    }
    comp_sects.front().FillReport(report);
    glob_geom.FillReport(report);
    loads.FillReportSP35(report);
    factors.FillReport(report);
    const TCompSectOutputSP35& bending = *GetBendingGoverning();
    // The plastic-deformation coefficients in the report are those of the bending-governing
    // record.
    bending.plast_coeff.FillReport(report);
    FillMomentsReport(report, bending);
    // The kr, shrinkage and total slab stresses all come from the same bending-governing section,
    // with two decimals each.
    report.ReplaceText(FixedToStr(bending.sigma_b_kr, 2), "%sigma_b_kr%");
    report.ReplaceText(FixedToStr(bending.sigma_r_kr, 2), "%sigma_r_kr%");
    report.ReplaceText(FixedToStr(bending.sigma_b_shr, 2), "%sigma_b_shr%");
    report.ReplaceText(FixedToStr(bending.sigma_r_shr, 2), "%sigma_r_shr%");
    report.ReplaceText(FixedToStr(bending.sigma_b, 2), "%sigma_b%");
    report.ReplaceText(FixedToStr(bending.sigma_r, 2), "%sigma_r%");
    FillBendingAndErectionReport(report, bending, *GetErectionGoverning());
    FillShearReport(report, *GetShearGoverning());
}

}  // namespace dorvant
