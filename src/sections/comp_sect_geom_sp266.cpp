/*
 * Builds the section in two steps at construction: first the transformed section with the concrete
 * modulus the long-term flag selects, then the rigid-plastic moment. StressBlock gathers plate
 * sizes and design strengths, and both the axis search and the moment read from it. The axis
 * search balances compression above the axis against tension below it, trying the slab, the upper
 * flange and the web in turn. The moment then sums each part's force times its lever arm about the
 * axis that was found.
 */
#include "sections/comp_sect_geom_sp266.h"

#include <utility>

#include "foundations/positive_value.h"

namespace dorvant {

TCompSectGeomSP266::TCompSectGeomSP266(const TSteel& steel_material, std::unique_ptr<GeneralSteelSection> steel_part,
                                       const TConcreteSP266& concrete_material,
                                       std::unique_ptr<GeneralConcreteSection> slab_part, bool long_term_loading)
    : steel(steel_material),
      steel_section(std::move(steel_part)),
      concrete(concrete_material),
      slab_section(std::move(slab_part)),
      long_term(long_term_loading)
{
    CalcGeomCharacteristics();
    // When no axis is found, M_pl stays empty; the constructor does not throw for that case.
    CalcPlasticMoment();
}

TCompSectGeomSP266::TStressBlock TCompSectGeomSP266::StressBlock() const
{
    const GeneralSteelSection& s = *steel_section;
    const GeneralConcreteSection& slab = *slab_section;
    TStressBlock k;
    k.R_y = steel.GetR_y();  // the steel and concrete records refuse factors <= 0
    k.R_b = concrete.GetR_b();
    k.b_t = s.GetUpperFlangeWidth();
    k.t_t = s.GetUpperFlangeThickness();
    k.A_t = s.GetUpperFlangeArea();
    k.h_w = s.GetWebHeight();
    k.t_w = s.GetWebThickness();
    k.A_w = s.GetWebArea();
    k.t_b = s.GetLowerFlangeThickness();
    k.A_bf = s.GetLowerFlangeArea();
    k.t_sl = slab.GetSlabThickness();
    k.b_eff = slab.GetEffectiveWidth();
    k.A_b = slab.GetArea();
    // m is the slab's full height, so the steel's top face lies at depth m, and every x is
    // measured down from the slab's top.
    k.m = slab.GetTotalHeight();
    return k;
}

void TCompSectGeomSP266::CalcGeomCharacteristics()
{
    const double E = steel.E;
    const double E_s = slab_section->GetReinforcement().rebar.E_s;
    // For example, E_b = 30000 with phi_b_cr = 2 gives 10000 MPa; the check keeps the divisor 1 +
    // phi_b_cr positive.
    const double E_b_eff =
        long_term ? concrete.E_b / PositiveOrThrow(1 + concrete.phi_b_cr,
                                                   "Модуль деформации бетона при длительном действии нагрузки должен "
                                                   "быть больше нуля: проверьте коэффициент ползучести бетона")
                  : concrete.E_b;
    // Overwrites only the inherited transformed-section part of this object; the members declared
    // here are left as they are.
    static_cast<TTransformedSection&>(*this) = CalcTransformedSection(*steel_section, *slab_section, E, E_s, E_b_eff);
    // For example, E = 200000 with E_b_eff = 10000 gives alpha_b = 20.
    alpha_b = E / E_b_eff;
    alpha_r = E / E_s;
}

double TCompSectGeomSP266::GetRebarArea() const
{
    return slab_section->GetRebarArea();
}

std::optional<TPlasticNeutralAxis> TCompSectGeomSP266::CalcPlasticNeutralAxis() const
{
    const TStressBlock k = StressBlock();
    // Slab compression b_eff x R_b balances the whole steel in tension. For example, R_y = 300
    // with 10000 mm2 of steel gives 3e6 N; with b_eff R_b = 2000 * 15, x0 = 100 mm, which lies in
    // a 120 mm slab.
    const double x0 = k.R_y * (k.A_w + k.A_bf + k.A_t) / (k.b_eff * k.R_b);
    if (0 <= x0 && x0 <= k.t_sl) {
        return TPlasticNeutralAxis{PlasticAxisZone::slab, x0};
    }
    // The whole slab R_b A_b plus the flange above the axis, R_y b_t (x - m), balances the flange
    // below it, the web and the lower flange. Solving that balance for x gives this expression.
    const double x1 = (k.R_y * (k.A_bf + k.A_w + k.b_t * (2 * k.m + k.t_t)) - k.R_b * k.A_b) / (2 * k.R_y * k.b_t);
    // The range is open at the flange's underside, so x1 = m + t_t falls to the web test.
    if (k.m <= x1 && x1 < k.m + k.t_t) {
        return TPlasticNeutralAxis{PlasticAxisZone::upper_flange, x1};
    }
    // The whole slab and the upper flange in compression, plus the web above the axis, balance the
    // web below it and the lower flange.
    const double x2 = (k.R_y * (k.t_w * (2 * k.m + 2 * k.t_t + k.h_w) + k.A_bf - k.A_t) - k.R_b * k.A_b) /
                      (2 * k.R_y * k.t_w);
    if (k.m + k.t_t <= x2 && x2 <= k.m + k.t_t + k.h_w) {
        return TPlasticNeutralAxis{PlasticAxisZone::web, x2};
    }
    return std::nullopt;
}

void TCompSectGeomSP266::CalcPlasticMoment()
{
    const std::optional<TPlasticNeutralAxis> axis = CalcPlasticNeutralAxis();
    if (!axis) {
        M_pl.reset();
        return;
    }
    const TStressBlock k = StressBlock();
    const double x = axis->x;
    const double m = k.m;
    const double t_t = k.t_t;
    const double h_w = k.h_w;
    // Moments of the plate forces about the neutral axis. The lower flange is always in tension.
    const double B = k.R_y * k.A_bf * (m + t_t + h_w + 0.5 * k.t_b - x);
    switch (axis->zone) {
    case PlasticAxisZone::slab:  // only the depth x of the slab in compression
        // Concrete force R_b b_eff x acts x/2 above the axis, which gives 0.5 R_b b_eff x^2. The
        // upper flange and the web lie wholly below the axis, with arms to their mid-heights.
        M_pl = 0.5 * k.R_b * k.b_eff * x * x + k.R_y * k.A_t * (m + 0.5 * t_t - x) +
               k.R_y * k.A_w * (m + t_t + 0.5 * h_w - x) + B;
        break;
    case PlasticAxisZone::upper_flange:  // the whole solid slab in compression, its force at mid-depth
        M_pl = k.R_b * k.A_b * (x - 0.5 * k.t_sl) +
               0.5 * k.R_y * k.b_t * ((x - m) * (x - m) + (m + t_t - x) * (m + t_t - x)) +
               k.R_y * k.A_w * (m + t_t + 0.5 * h_w - x) + B;
        break;
    case PlasticAxisZone::web:
        // The upper flange lies wholly in compression, with arm x - m - t_t/2; the web is split at
        // the axis in the same way as the flange case.
        M_pl = k.R_b * k.A_b * (x - 0.5 * k.t_sl) + k.R_y * k.A_t * (x - m - 0.5 * t_t) +
               0.5 * k.R_y * k.t_w * ((x - m - t_t) * (x - m - t_t) + (m + t_t + h_w - x) * (m + t_t + h_w - x)) + B;
        break;
    }
}

void TCompSectGeomSP266::FillReport(TReportDocument& report) const
{
    steel_section->FillReport(report);
    steel.FillReport(report);
    slab_section->FillReport(report);
    concrete.FillReport(report);
    FillTransformedReport(*this,
                          {"%area_com_bm%", "%inertia_com_bm%", "%modulus_b_com_bm%", "%dist_b_com_bm%",
                           "%dist_st_com_bm%", "%dist_b_st%"},
                          report);
}

void TCompSectGeomSP266::FillSteelSectionGrid(TTextTable& grid) const
{
    steel_section->FillGrid(grid);
}

void TCompSectGeomSP266::FillConcreteSectionGrid(TTextTable& grid) const
{
    slab_section->FillGrid(grid);
}

}  // namespace dorvant
