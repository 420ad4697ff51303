/*
 * Builds the steel record, refusing a material factor that is not a positive finite number so that
 * GetR_y never divides by zero, and writes the record's values into a report by placeholder.
 */
#include "foundations/steel.h"

#include <utility>

#include "foundations/positive_value.h"
#include "foundations/report_document.h"
#include "foundations/units.h"

namespace dorvant {

// Only gamma_m is checked; the grade, strengths, moduli, Poisson's ratio and density are stored
// exactly as passed.
TSteel::TSteel(std::string grade_name, double yield_strength, double tensile_strength, double modulus,
               double shear_modulus, double poisson_ratio, double density_kg_per_m3, double material_factor)
    : grade(std::move(grade_name)),
      R_yn(yield_strength),
      R_un(tensile_strength),
      E(modulus),
      G(shear_modulus),
      nu(poisson_ratio),
      density(density_kg_per_m3),
      gamma_m(PositiveOrThrow(material_factor, "Коэффициент надёжности стали по материалу должен быть больше нуля"))
{
}

void TSteel::FillReport(TReportDocument& report) const
{
    report.ReplaceText(grade, "%steel_grade%");
    // Strengths and moduli are written with no decimals; Poisson's ratio and gamma_m below are
    // written with two.
    report.ReplaceText(FixedToStr(R_yn, 0), "%R_yn%");
    report.ReplaceText(FixedToStr(R_un, 0), "%R_un%");
    report.ReplaceText(FixedToStr(E, 0), "%E_st%");
    report.ReplaceText(FixedToStr(G, 0), "%G_st%");
    report.ReplaceText(FixedToStr(nu, 2), "%nu_st%");
    report.ReplaceText(FixedToStr(gamma_m, 2), "%gamma_m%");
}

}  // namespace dorvant
