/*
 * Checks that TPlastCoeff holds optional coefficients keyed by PlastCoeffId. FillReport must set
 * each of its six placeholders exactly once, printing a held value to two decimals and an absent
 * one as the not-applicable text.
 */
#include "checks/plast_coeff.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/recording_report.h"

namespace dorvant {
namespace {

using Id = PlastCoeffId;
// The text FillReport writes in place of any coefficient the set does not hold.
const std::string kNotApplicable = "Не применяется";

TEST(PlastCoeff, ReportPrintsTheCoefficientsOfTheSectionAndNotApplicableForTheRest)
{
    struct Case {
        const char* name;
        TPlastCoeff coefficients;
        std::map<std::string, std::string> expected;
        // The expected fill order puts absent placeholders first and held ones after. Each group
        // keeps the order omega, eta_uf, eta_lf, omega_3_uf, omega_3_lf, omega_4.
        std::vector<std::string> order;
    };
    const std::string no = kNotApplicable;
    // 1.0753990376 prints as 1.08 and 3.2129535 as 3.21, while the empty set marks all six not
    // applicable.
    const Case cases[] = {
        {"stress case 3: omega alone",
         {{Id::omega, 1.0753990376}},
         {{"%omega%", "1.08"}, {"%eta_uf%", no}, {"%eta_lf%", no}, {"%omega_3_uf%", no}, {"%omega_3_lf%", no},
          {"%omega_4%", no}},
         {"%eta_uf%", "%eta_lf%", "%omega_3_uf%", "%omega_3_lf%", "%omega_4%", "%omega%"}},
        {"stress case 0: omega, the lower flange's eta and omega_3, omega_4",
         {{Id::omega, 1.0753990376}, {Id::eta_lf, 3.2129535}, {Id::omega_3_lf, 1.2422536}, {Id::omega_4, 1.035}},
         {{"%omega%", "1.08"}, {"%eta_uf%", no}, {"%eta_lf%", "3.21"}, {"%omega_3_uf%", no},
          {"%omega_3_lf%", "1.24"}, {"%omega_4%", "1.04"}},
         {"%eta_uf%", "%omega_3_uf%", "%omega%", "%eta_lf%", "%omega_3_lf%", "%omega_4%"}},
        {"none",
         {},
         {{"%omega%", no}, {"%eta_uf%", no}, {"%eta_lf%", no}, {"%omega_3_uf%", no}, {"%omega_3_lf%", no},
          {"%omega_4%", no}},
         {"%omega%", "%eta_uf%", "%eta_lf%", "%omega_3_uf%", "%omega_3_lf%", "%omega_4%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingReport report;
        c.coefficients.FillReport(report);
        EXPECT_EQ(report.Values(), c.expected);
        EXPECT_EQ(report.Order(), c.order);  // each placeholder once
    }
}

TEST(PlastCoeff, AbsentCoefficientsAreEmptyAndAZeroValueStillApplies)
{
    const TPlastCoeff coefficients{{Id::eta_uf, 0.0}, {Id::omega_3_uf, 1.0}};
    // Get answers an optional: a held zero is a value, and an id that is not held gives nullopt.
    EXPECT_EQ(coefficients.Get(Id::eta_uf), 0.0);
    EXPECT_EQ(coefficients.Get(Id::omega), std::nullopt);
    TRecordingReport report;
    coefficients.FillReport(report);
    EXPECT_EQ(report.Value("%eta_uf%"), "0.00");  // eta of a slab force beyond 0.7 N/R: printed, not "not applicable"
    EXPECT_EQ(report.Value("%omega_3_uf%"), "1.00");
    EXPECT_EQ(report.Value("%omega%"), kNotApplicable);
}

}  // namespace
}  // namespace dorvant
