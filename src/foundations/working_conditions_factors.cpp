/*
 * Holds the three working-condition factors and writes each into its report placeholder with two
 * decimals.
 */
#include "foundations/working_conditions_factors.h"

#include "foundations/report_document.h"
#include "foundations/units.h"

namespace dorvant {

TWorkingConditionsFactors::TWorkingConditionsFactors(double concrete, double rebar, double member)
    : gamma_bi(concrete), gamma_si(rebar), gamma_c(member)
{
}

void TWorkingConditionsFactors::FillReport(TReportDocument& report) const
{
    // 0.9 prints as "0.90" with the current decimal separator.
    report.ReplaceText(FixedToStr(gamma_c, 2), "%gamma_c%");
    report.ReplaceText(FixedToStr(gamma_bi, 2), "%gamma_bi%");
    report.ReplaceText(FixedToStr(gamma_si, 2), "%gamma_si%");
}

}  // namespace dorvant
