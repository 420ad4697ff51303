/*
 * Stores the coefficients in a fixed array indexed by PlastCoeffId and writes each into the report
 * through its placeholder.
 */
#include "checks/plast_coeff.h"

#include "foundations/report_document.h"
#include "foundations/units.h"

namespace dorvant {

const std::array<const char*, kPlastCoeffCount>& PlastCoeffPlaceholders()
{
    // A function-local static, built once and returned by reference, in PlastCoeffId order.
    static const std::array<const char*, kPlastCoeffCount> placeholders = {
        "%omega%", "%eta_uf%", "%eta_lf%", "%omega_3_uf%", "%omega_3_lf%", "%omega_4%",
    };
    return placeholders;
}

TPlastCoeff::TPlastCoeff(std::initializer_list<std::pair<PlastCoeffId, double>> coefficients)
{
    for (const auto& [id, value] : coefficients) {
        // The id is cast to its array index, so a later duplicate overwrites an earlier value.
        values_[static_cast<std::size_t>(id)] = value;
    }
}

void TPlastCoeff::FillReport(TReportDocument& report) const
{
    const auto& placeholders = PlastCoeffPlaceholders();
    for (std::size_t id = 0; id < kPlastCoeffCount; ++id) {
        // The test is on the optional, not its value, so a coefficient stored as 0 still counts as
        // applying.
        if (!values_[id]) {
            report.ReplaceText("Не применяется", placeholders[id]);
        }
    }
    for (std::size_t id = 0; id < kPlastCoeffCount; ++id) {
        if (values_[id]) {
            report.ReplaceText(FixedToStr(*values_[id], 2), placeholders[id]);
        }
    }
}

}  // namespace dorvant
