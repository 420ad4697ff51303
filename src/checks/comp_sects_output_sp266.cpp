/*
 * Builds the SP 266 results holder from the calculation's records and writes its governing
 * sections into the results grid and the report. The constructor passes the records to
 * TSectionResults and runs the rigid-plastic scan once. An undefined ratio therefore fails when
 * the holder is made, not later while a grid is being filled. The grid and report methods return
 * early for an empty holder; otherwise they dereference the governing pointers.
 */
#include "checks/comp_sects_output_sp266.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "checks/code_traits_sp266.h"
#include "foundations/report_document.h"
#include "foundations/units.h"
#include "platform/text_table.h"

namespace dorvant {

namespace {

// The rigid-plastic ratio as the grid and the report print it.
std::string RigidPlasticText(const TCompSectOutputSP266& r)
{
    // An undetermined ratio prints as text instead of a number; a determined one gets two
    // decimals.
    return r.rigid_plastic_ratio ? FixedToStr(*r.rigid_plastic_ratio, 2) : "не определено";
}

}  // namespace

TCompSectsOutputSP266::TCompSectsOutputSP266(TGlobGeom geometry, TLoads beam_loads,
                                             TWorkingConditionsFactors working_factors,
                                             TCompSectGeomSP266 long_term_section,
                                             std::vector<TCompSectOutputSP266> records)
    : TSectionResults(std::move(records)),
      glob_geom(std::move(geometry)),
      loads(beam_loads),
      factors(working_factors),
      comp_sect(std::move(long_term_section))
{
    GetRigidPlasticGoverning();  // refuses a ratio that is not a number now, as the shared scans do
}

const TCompSectOutputSP266* TCompSectsOutputSP266::GetRigidPlasticGoverning() const
{
    const std::string check = "прочность сечения как жёсткопластического материала";
    // One undetermined section moves the whole check to the fallback scan below. An empty list
    // counts as determined.
    const bool determined =
        std::all_of(results.begin(), results.end(), [](const TCompSectOutputSP266& r) {
            return r.rigid_plastic_ratio.has_value();
        });
    if (determined) {
        return Governing([](const TCompSectOutputSP266& r) { return *r.rigid_plastic_ratio; }, check);
    }
    // The check fails where the plastic moment is not determined; of those sections the most loaded is shown (a
    // determined section ranks below every moment).
    return Governing(
        [](const TCompSectOutputSP266& r) {
            // lowest() is finite, so determined sections pass the refusal of non-finite keys. For
            // example, one determined section plus undetermined sections at M_total 500 and 800
            // shows the 800 one.
            return r.rigid_plastic_ratio ? std::numeric_limits<double>::lowest() : r.M_total;
        },
        check);
}

void TCompSectsOutputSP266::FillResultsGrid(TTextTable& grid) const
{
    // The dereferences below rely on this return.
    if (IsEmpty()) {
        return;
    }
    using Code = TCodeTraitsSP266;
    FillErectionAndBendingRows<Code>(grid, *GetErectionGoverning(), *GetBendingGoverning());
    const TCompSectOutputSP266& rigid_plastic = *GetRigidPlasticGoverning();
    FillGoverningRows(grid, Code::kRigidPlasticRow, rigid_plastic, {RigidPlasticText(rigid_plastic)});
    const TCompSectOutputSP266& shear = *GetShearGoverning();
    FillGoverningRows(grid, Code::kShearRow, shear, {FixedToStr(shear.ratio_shear, 2)});
}

void TCompSectsOutputSP266::FillSteelSectionGrid(TTextTable& grid) const
{
    if (comp_sect) {
        comp_sect->FillSteelSectionGrid(grid);
    }
}

void TCompSectsOutputSP266::FillConcreteSectionGrid(TTextTable& grid) const
{
    if (comp_sect) {
        comp_sect->FillConcreteSectionGrid(grid);
    }
}

void TCompSectsOutputSP266::FillReport(TReportDocument& report) const
{
    // The records and the section are public members, so each is tested before use.
    if (IsEmpty() || !comp_sect) {
        return;
    }
    comp_sect->FillReport(report);
    glob_geom.FillReport(report);
    loads.FillReportSP266(report);
    factors.FillReport(report);

    const TCompSectOutputSP266& bending = *GetBendingGoverning();
    FillMomentsReport(report, bending);
    // The slab stresses of the bending-governing section from the moment on the composite section.
    report.ReplaceText(FixedToStr(bending.sigma_b, 2), "%sigma_b%");
    // The bar stress fills the %sigma_s% placeholder.
    report.ReplaceText(FixedToStr(bending.sigma_r, 2), "%sigma_s%");
    FillBendingAndErectionReport(report, bending, *GetErectionGoverning());
    const TCompSectOutputSP266& rigid_plastic = *GetRigidPlasticGoverning();
    // The rigid-plastic section may differ from the bending one, so its own abscissa is printed,
    // without decimals.
    report.ReplaceText(FixedToStr(rigid_plastic.node.x, 0), "%x_rigid_plastic%");
    report.ReplaceText(RigidPlasticText(rigid_plastic), "%rigid_plastic_ratio%");
    FillShearReport(report, *GetShearGoverning());
}

}  // namespace dorvant
