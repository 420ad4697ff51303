/*
 * The SP 35 concrete class table is built once on first use and served by position: as the
 * dialog's name list, as a checked row and as a name-to-value map. The concrete record copies the
 * chosen row including c_n, fixes the shrinkage strain, keeps the user's factors with density in
 * kg/mm3, and writes them into the report placeholders.
 */
#include "foundations/concrete_sp35.h"

#include "foundations/catalogue_index.h"
#include "foundations/report_document.h"
#include "foundations/units.h"

namespace dorvant {

namespace {

// Design resistances and moduli of SP 35.13330 for heavy concrete.
const std::vector<TConcreteGradeSP35>& ConcreteTableSP35()
{
    // Positions into this vector are stored by dialogs and model files, so the entry order fixes
    // their meaning. c_n is given in 1/MPa.
    static const std::vector<TConcreteGradeSP35> table = {
        // name     E_b    R_b    R_bt  c_n
        {"B20",   27000, 10.5,  0.85, 115e-6},
        {"B22.5", 28500, 11.75, 0.90, 107e-6},
        {"B25",   30000, 13.0,  0.95, 100e-6},
        {"B27.5", 31500, 14.3,  1.05,  92e-6},
        {"B30",   32500, 15.5,  1.10,  84e-6},
        {"B35",   34500, 17.5,  1.15,  75e-6},
        {"B40",   36000, 20.0,  1.25,  67e-6},
        {"B45",   37500, 22.0,  1.30,  55e-6},
        {"B50",   39000, 25.0,  1.40,  50e-6},
        {"B55",   39500, 27.5,  1.45,  41e-6},
        {"B60",   40000, 30.0,  1.50,  39e-6},
    };
    return table;
}

}  // namespace

std::vector<std::string> GetConcreteGradesSP35()
{
    return CatalogueNames(ConcreteTableSP35());
}

const TConcreteGradeSP35& GetConcreteRowSP35(unsigned index)
{
    return CatalogueEntry(ConcreteTableSP35(), index, "классы бетона, СП 35.13330.2011");
}

std::map<std::string, double> GetConcreteDataSP35(unsigned index)
{
    const auto& row = GetConcreteRowSP35(index);
    return {{"E_b", row.E_b}, {"R_b", row.R_b}, {"R_bt", row.R_bt}, {"c_n", row.c_n}};
}

// phi_b_cr is accepted so the signature matches SP 266, but it is unnamed and never read.
TConcreteSP35::TConcreteSP35(unsigned gradeIndex, double eps_b_lim, double /*phi_b_cr*/,
                             double density_kg_per_m3, double gamma_b_value, double gamma_bt_value)
    : epsilon_b_lim(eps_b_lim),
      epsilon_shr(2e-4),
      density(density_kg_per_m3 / 1e9),
      gamma_b(gamma_b_value),
      gamma_bt(gamma_bt_value)
{
    // An invalid gradeIndex throws here, before any field from the table is set.
    const auto& row = GetConcreteRowSP35(gradeIndex);
    grade = row.name;
    E_b = row.E_b;
    R_b = row.R_b;
    R_bt = row.R_bt;
    c_n = row.c_n;
}

void TConcreteSP35::FillReport(TReportDocument& report) const
{
    report.ReplaceText(grade, "%conc_grade%");
    report.ReplaceText(FixedToStr(R_b, 2), "%R_b%");
    report.ReplaceText(FixedToStr(R_bt, 2), "%R_bt%");
    report.ReplaceText(FixedToStr(density / 1e-9, 0), "%density%");  // kg/m3
    // Six decimals keep c_n readable, so 100e-6 prints as "0.000100".
    report.ReplaceText(FixedToStr(c_n, 6), "%c_n%");
    report.ReplaceText(FixedToStr(E_b, 0), "%E_b%");
    report.ReplaceText(FixedToStr(gamma_b, 2), "%gamma_b%");
    report.ReplaceText(FixedToStr(gamma_bt, 2), "%gamma_bt%");
    report.ReplaceText(FixedToStr(epsilon_b_lim, 4), "%epsilon_b_lim%");
}

}  // namespace dorvant
