/*
 * Checks that the working-condition factors default to zero, keep the three constructor values and
 * write them to a report in a fixed order as two-decimal text.
 */
#include "foundations/working_conditions_factors.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/recording_report.h"

namespace dorvant {
namespace {

TEST(WorkingConditionsFactors, KeepsTheFactorsAndReportsThemWithTwoDecimals)
{
    const TWorkingConditionsFactors empty;
    EXPECT_EQ(empty.gamma_bi, 0);
    EXPECT_EQ(empty.gamma_si, 0);
    EXPECT_EQ(empty.gamma_c, 0);

    const TWorkingConditionsFactors factors(0.85, 1.1, 0.9);  // concrete, rebar, member
    EXPECT_EQ(factors.gamma_bi, 0.85);
    EXPECT_EQ(factors.gamma_si, 1.1);
    EXPECT_EQ(factors.gamma_c, 0.9);
    TRecordingReport report;
    factors.FillReport(report);
    // The report order is member, concrete, rebar, not the constructor's order of concrete, rebar,
    // member.
    EXPECT_EQ(report.Order(), (std::vector<std::string>{"%gamma_c%", "%gamma_bi%", "%gamma_si%"}));
    EXPECT_EQ(report.Values(), (std::map<std::string, std::string>{
                                   {"%gamma_c%", "0.90"}, {"%gamma_bi%", "0.85"}, {"%gamma_si%", "1.10"}}));
}

}  // namespace
}  // namespace dorvant
