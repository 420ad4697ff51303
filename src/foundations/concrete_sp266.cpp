/*
 * The SP 266 concrete class table is built once on first use and served by position: as the
 * dialog's name list, as a checked row and as a name-to-value map. The concrete record copies the
 * chosen row, keeps the user's factors with density converted to kg/mm3, and writes everything
 * into the report placeholders.
 */
#include "foundations/concrete_sp266.h"

#include "foundations/catalogue_index.h"
#include "foundations/positive_value.h"
#include "foundations/report_document.h"
#include "foundations/units.h"

namespace dorvant {

namespace {

// Normative values of SP 63.13330 for heavy concrete.
const std::vector<TConcreteGradeSP266>& ConcreteTableSP266()
{
    // Positions into this vector are what dialogs and model files store, so the order of the
    // entries fixes what each stored position means.
    static const std::vector<TConcreteGradeSP266> table = {
        // name     E_b    R_bn  R_btn
        {"B10",   19000,  7.5, 0.85},
        {"B12.5", 21500,  9.5, 1.0},
        {"B15",   24000, 11.0, 1.1},
        {"B20",   27500, 15.0, 1.35},
        {"B25",   30000, 18.5, 1.55},
        {"B30",   32500, 22.0, 1.75},
        {"B35",   34500, 25.5, 1.95},
        {"B40",   36000, 29.0, 2.1},
        {"B45",   37000, 32.0, 2.25},
        {"B50",   38000, 36.0, 2.45},
        {"B55",   39000, 39.5, 2.6},
        {"B60",   39500, 43.0, 2.75},
    };
    return table;
}

}  // namespace

std::vector<std::string> GetConcreteGradesSP266()
{
    return CatalogueNames(ConcreteTableSP266());
}

const TConcreteGradeSP266& GetConcreteRowSP266(unsigned index)
{
    // The unsigned position is checked against the table size, and an out-of-range position throws
    // with the catalogue named in the message.
    return CatalogueEntry(ConcreteTableSP266(), index, "классы бетона, СП 266.1325800.2016");
}

std::map<std::string, double> GetConcreteDataSP266(unsigned index)
{
    const auto& row = GetConcreteRowSP266(index);
    // The keys match the field names, so the dialog reads the values by these exact strings.
    return {{"E_b", row.E_b}, {"R_bn", row.R_bn}, {"R_btn", row.R_btn}};
}

TConcreteSP266::TConcreteSP266(unsigned gradeIndex, double eps_b_lim, double creep_coefficient,
                               double density_kg_per_m3, double gamma_b_value, double gamma_bt_value)
    : epsilon_b_lim(eps_b_lim),
      phi_b_cr(creep_coefficient),
      density(density_kg_per_m3 / 1e9),
      gamma_b(PositiveOrThrow(gamma_b_value, "Коэффициент надёжности бетона при сжатии должен быть больше нуля")),
      gamma_bt(gamma_bt_value)
{
    // The row is looked up after the initialisers, so an invalid index throws here before the
    // grade fields are set.
    const auto& row = GetConcreteRowSP266(gradeIndex);
    grade = row.name;
    E_b = row.E_b;
    R_bn = row.R_bn;
    R_btn = row.R_btn;
}

void TConcreteSP266::FillReport(TReportDocument& report) const
{
    report.ReplaceText(grade, "%conc_grade%");
    report.ReplaceText(FixedToStr(R_bn, 2), "%R_bn%");
    report.ReplaceText(FixedToStr(R_btn, 2), "%R_btn%");
    // Dividing by 1e-9 turns the value back into kg/m3, printed with no decimals; 2.5e-6 prints as
    // "2500".
    report.ReplaceText(FixedToStr(density / 1e-9, 0), "%density%");  // kg/m3
    report.ReplaceText(FixedToStr(phi_b_cr, 2), "%phi_b_cr%");
    report.ReplaceText(FixedToStr(E_b, 0), "%E_b%");
    report.ReplaceText(FixedToStr(gamma_b, 2), "%gamma_b%");
    report.ReplaceText(FixedToStr(gamma_bt, 2), "%gamma_bt%");
    report.ReplaceText(FixedToStr(epsilon_b_lim, 4), "%epsilon_b_lim%");
}

}  // namespace dorvant
