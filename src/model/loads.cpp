/*
 * Stores the loads on one beam and turns them into line loads along it, in N/mm. Area loads typed
 * in kN/m2 are converted once in the constructor. The getters multiply each area load by
 * load_width, apply the sheeting continuity coefficient to the stage-1 slab items only, and add
 * the gamma_f factors for design values. FillReport converts back to kN/m2 for the report.
 */
#include "model/loads.h"

#include "foundations/report_document.h"
#include "foundations/units.h"

namespace dorvant {

namespace {

// kN/m2 as typed to N/mm2.
double AreaLoadFromTyped(double kN_per_m2)
{
    // 1 kN/m2 is 1000 N over 1e6 mm2, so 2.5 kN/m2 becomes 0.0025 N/mm2.
    return kN_per_m2 * 1000 / 1000000;
}

}  // namespace

// SW_steel_beam, SW_sheets and SW_concrete are stored as passed, while the four area loads typed
// in kN/m2 are converted.
TLoads::TLoads(double SW_steel_beam_, double SW_sheets_, double SW_concrete_, double SW_add_concrete_kN_m2,
               double DL_I_kN_m2, double DL_II_kN_m2, double LL_kN_m2, double gamma_f_st_SW_,
               double gamma_f_concrete_SW_, double gamma_f_add_concrete_SW_, double gamma_f_DL_I_,
               double gamma_f_DL_II_, double gamma_f_LL_, double sheeting_continuity_coefficient_,
               double fact_quasi_perm_load_, double sigma_bi_, double sigma_si_, double load_width_)
    : SW_steel_beam(SW_steel_beam_),
      SW_sheets(SW_sheets_),
      SW_concrete(SW_concrete_),
      SW_add_concrete(AreaLoadFromTyped(SW_add_concrete_kN_m2)),
      DL_I(AreaLoadFromTyped(DL_I_kN_m2)),
      DL_II(AreaLoadFromTyped(DL_II_kN_m2)),
      LL(AreaLoadFromTyped(LL_kN_m2)),
      sigma_bi(sigma_bi_),
      sigma_si(sigma_si_),
      gamma_f_st_SW(gamma_f_st_SW_),
      gamma_f_concrete_SW(gamma_f_concrete_SW_),
      gamma_f_add_concrete_SW(gamma_f_add_concrete_SW_),
      gamma_f_DL_I(gamma_f_DL_I_),
      gamma_f_DL_II(gamma_f_DL_II_),
      gamma_f_LL(gamma_f_LL_),
      sheeting_continuity_coefficient(sheeting_continuity_coefficient_),
      fact_quasi_perm_load(fact_quasi_perm_load_),
      load_width(load_width_),
      valid(true)
{
}

double TLoads::GetDesignLoadStage1() const
{
    // For load_width 3000 mm, k = 1, gamma_f_DL_I = 1.3 and DL_I = 0.001 N/mm2, the erection load
    // adds 3.9 N/mm.
    return GetDesignLoadStage1Permanent() + load_width * sheeting_continuity_coefficient * gamma_f_DL_I * DL_I;
}

double TLoads::GetDesignLoadStage1Permanent() const
{
    const double B = load_width;
    const double k = sheeting_continuity_coefficient;
    // The steel beam's self-weight is already per length, so it takes neither load_width nor k;
    // every slab item takes both.
    return gamma_f_st_SW * SW_steel_beam + gamma_f_st_SW * k * SW_sheets * B + B * k * gamma_f_concrete_SW * SW_concrete +
           B * k * gamma_f_add_concrete_SW * SW_add_concrete;
}

double TLoads::GetDesignLoadStage2() const
{
    // Stage 2 holds DL_II and LL over the full load_width, without the continuity coefficient and
    // without the stage-1 items.
    return GetDesignLoadStage2Permanent() + load_width * gamma_f_LL * LL;
}

double TLoads::GetDesignLoadStage2Permanent() const
{
    return gamma_f_DL_II * DL_II * load_width;
}

double TLoads::GetNormLoadStage1() const
{
    // The normative loads repeat the design sums with every gamma_f left out.
    return GetNormLoadStage1Permanent() + load_width * sheeting_continuity_coefficient * DL_I;
}

double TLoads::GetNormLoadStage1Permanent() const
{
    const double B = load_width;
    const double k = sheeting_continuity_coefficient;
    return k * SW_sheets * B + SW_steel_beam + B * k * SW_concrete + B * k * SW_add_concrete;
}

double TLoads::GetNormLoadStage2() const
{
    return load_width * DL_II + load_width * LL;
}

double TLoads::GetNormLoadStage2Permanent() const
{
    return DL_II * load_width;
}

void TLoads::FillReportSP266(TReportDocument& report) const
{
    // SP 266 reports the decking sheets and the continuity coefficient; SP 35 leaves those two
    // placeholders untouched.
    FillReport(report, true);
}

void TLoads::FillReportSP35(TReportDocument& report) const
{
    FillReport(report, false);
}

void TLoads::FillReport(TReportDocument& report, bool with_decking) const
{
    // Multiplying N/mm2 by 1000 gives kN/m2, so 0.0025 becomes 2.50; SW_steel_beam is printed
    // unconverted.
    constexpr double kN_per_m2 = 1000;  // N/mm2 to kN/m2; N/mm is kN/m already
    report.ReplaceText(FixedToStr(SW_steel_beam, 2), "%steel_beam%");
    if (with_decking) {
        report.ReplaceText(FixedToStr(SW_sheets * kN_per_m2, 2), "%SW_sheets%");
    }
    report.ReplaceText(FixedToStr(SW_concrete * kN_per_m2, 2), "%SW_concrete%");
    report.ReplaceText(FixedToStr(SW_add_concrete * kN_per_m2, 2), "%SW_add_concrete%");
    report.ReplaceText(FixedToStr(DL_I * kN_per_m2, 2), "%DL_I%");
    report.ReplaceText(FixedToStr(DL_II * kN_per_m2, 2), "%DL_II%");
    report.ReplaceText(FixedToStr(LL * kN_per_m2, 2), "%LL%");
    report.ReplaceText(FixedToStr(gamma_f_st_SW, 2), "%gamma_f_st_SW%");
    report.ReplaceText(FixedToStr(gamma_f_concrete_SW, 2), "%gamma_f_concrete_SW%");
    report.ReplaceText(FixedToStr(gamma_f_add_concrete_SW, 2), "%SW gamma_f_add_concr%");
    report.ReplaceText(FixedToStr(gamma_f_DL_I, 2), "%gamma_f_DL_I%");
    report.ReplaceText(FixedToStr(gamma_f_DL_II, 2), "%gamma_f_DL_II%");
    report.ReplaceText(FixedToStr(gamma_f_LL, 2), "%gamma_f_LL%");
    if (with_decking) {
        report.ReplaceText(FixedToStr(sheeting_continuity_coefficient, 2), "%sheeting_continuity_coeff%");
    }
}

}  // namespace dorvant
