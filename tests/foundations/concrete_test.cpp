// The concrete tables and records of both codes, side by side.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/concrete_sp266.h"
#include "foundations/concrete_sp35.h"
#include "platform/calculation_errors.h"
#include "support/recording_report.h"

namespace dorvant {
namespace {

// The lists fix both order and count: 12 classes under SP 266 and 11 under SP 35, matching the
// ranges 0..11 and 0..10 in the catalogue messages.
TEST(Concrete, GradeListsOfBothCodes)
{
    EXPECT_EQ(GetConcreteGradesSP266(), (std::vector<std::string>{"B10", "B12.5", "B15", "B20", "B25", "B30", "B35",
                                                                   "B40", "B45", "B50", "B55", "B60"}));
    EXPECT_EQ(GetConcreteGradesSP35(), (std::vector<std::string>{"B20", "B22.5", "B25", "B27.5", "B30", "B35", "B40",
                                                                  "B45", "B50", "B55", "B60"}));
    // Latin B, as the names are compared and printed.
    EXPECT_EQ(GetConcreteGradesSP266().front().front(), 'B');
    // front().front() is the first byte of the first name; the first byte of a Cyrillic letter in
    // UTF-8 is never 'B', so a Cyrillic В fails here.
    EXPECT_EQ(GetConcreteGradesSP35().front().front(), 'B');
}

TEST(Concrete, Sp266RowsHoldTheNormativeValues)
{
    // Only some indices are sampled, both ends of the table included; each gives the expected name
    // and three normative values.
    struct Case {
        unsigned index;
        const char* name;
        double E_b, R_bn, R_btn;
    };
    const Case cases[] = {
        {0, "B10", 19000, 7.5, 0.85},   {1, "B12.5", 21500, 9.5, 1},  {4, "B25", 30000, 18.5, 1.55},
        {9, "B50", 38000, 36, 2.45},    {10, "B55", 39000, 39.5, 2.6}, {11, "B60", 39500, 43.0, 2.75},
    };
    // For each sampled row the struct and the map from GetConcreteDataSP266 must agree, and the
    // map must hold exactly these three keys.
    for (const auto& c : cases) {
        const auto& row = GetConcreteRowSP266(c.index);
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.E_b, c.E_b) << c.name;
        EXPECT_EQ(row.R_bn, c.R_bn) << c.name;
        EXPECT_EQ(row.R_btn, c.R_btn) << c.name;
        const auto data = GetConcreteDataSP266(c.index);
        EXPECT_EQ(data, (std::map<std::string, double>{{"E_b", c.E_b}, {"R_bn", c.R_bn}, {"R_btn", c.R_btn}}));
    }
}

TEST(Concrete, Sp35RowsHoldTheDesignValues)
{
    // As above for SP 35, with the creep measure c_n as a fourth value.
    struct Case {
        unsigned index;
        const char* name;
        double E_b, R_b, R_bt, c_n;
    };
    const Case cases[] = {
        {0, "B20", 27000, 10.5, 0.85, 115e-6},  {1, "B22.5", 28500, 11.75, 0.90, 107e-6},
        {4, "B30", 32500, 15.5, 1.10, 84e-6},   {8, "B50", 39000, 25.0, 1.40, 50e-6},
        {9, "B55", 39500, 27.5, 1.45, 41e-6},   {10, "B60", 40000, 30.0, 1.50, 39e-6},
    };
    for (const auto& c : cases) {
        const auto& row = GetConcreteRowSP35(c.index);
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.E_b, c.E_b) << c.name;
        EXPECT_EQ(row.R_b, c.R_b) << c.name;
        EXPECT_EQ(row.R_bt, c.R_bt) << c.name;
        EXPECT_EQ(row.c_n, c.c_n) << c.name;
        const auto data = GetConcreteDataSP35(c.index);
        EXPECT_EQ(data, (std::map<std::string, double>{
                            {"E_b", c.E_b}, {"R_b", c.R_b}, {"R_bt", c.R_bt}, {"c_n", c.c_n}}));
    }
    // 0.000115 and 115e-6 are the same decimal value and so the same double; at() throws if the
    // key is missing.
    EXPECT_EQ(GetConcreteDataSP35(0).at("c_n"), 0.000115);
}

// A stronger class is stronger in every value: a row copied from its neighbour, or a slip of a digit, shows here.
TEST(Concrete, EveryValueGrowsWithTheClass)
{
    // The count comes from the grade list, so the loop covers every row, comparing each with the
    // one before it.
    const auto sp266_count = static_cast<unsigned>(GetConcreteGradesSP266().size());
    for (unsigned i = 1; i < sp266_count; ++i) {
        const auto& lower = GetConcreteRowSP266(i - 1);
        const auto& upper = GetConcreteRowSP266(i);
        EXPECT_LT(lower.E_b, upper.E_b) << upper.name;
        EXPECT_LT(lower.R_bn, upper.R_bn) << upper.name;
        EXPECT_LT(lower.R_btn, upper.R_btn) << upper.name;
    }
    const auto sp35_count = static_cast<unsigned>(GetConcreteGradesSP35().size());
    for (unsigned i = 1; i < sp35_count; ++i) {
        const auto& lower = GetConcreteRowSP35(i - 1);
        const auto& upper = GetConcreteRowSP35(i);
        EXPECT_LT(lower.E_b, upper.E_b) << upper.name;
        EXPECT_LT(lower.R_b, upper.R_b) << upper.name;
        EXPECT_LT(lower.R_bt, upper.R_bt) << upper.name;
        EXPECT_GT(lower.c_n, upper.c_n) << upper.name;  // a stronger concrete creeps less
    }
}

TEST(Concrete, RecordsTakeTheRowAndTheUsersValues)
{
    // Arguments after the index are epsilon_b_lim, phi_b_cr, density in kg/m3, gamma_b and
    // gamma_bt, as the checks below show.
    const TConcreteSP266 sp266(4, 0.0016, 2.3, 2500, 1.3, 1.5);
    EXPECT_EQ(sp266.grade, "B25");
    EXPECT_EQ(sp266.E_b, 30000);
    EXPECT_EQ(sp266.R_bn, 18.5);
    EXPECT_EQ(sp266.R_btn, 1.55);
    EXPECT_EQ(sp266.epsilon_b_lim, 0.0016);
    EXPECT_EQ(sp266.phi_b_cr, 2.3);
    // The density is derived by division, 2500 / 1e9 = 2.5e-6, so it is compared within rounding,
    // not exactly.
    EXPECT_DOUBLE_EQ(sp266.density, 2.5e-6);  // kg/mm3
    EXPECT_EQ(sp266.gamma_b, 1.3);
    EXPECT_EQ(sp266.gamma_bt, 1.5);

    // Under SP 35 the creep comes from the table; the creep coefficient given is not kept.
    const TConcreteSP35 sp35(4, 0.0016, 2.3, 2500, 1.3, 1.5);
    // The same index 4 gives B30 here but B25 under SP 266, since the two tables start at
    // different classes.
    EXPECT_EQ(sp35.grade, "B30");
    EXPECT_EQ(sp35.E_b, 32500);
    EXPECT_EQ(sp35.R_b, 15.5);
    EXPECT_EQ(sp35.R_bt, 1.10);
    EXPECT_EQ(sp35.c_n, 84e-6);
    // epsilon_shr is not among the arguments given.
    EXPECT_EQ(sp35.epsilon_shr, 2e-4);
    EXPECT_EQ(sp35.epsilon_b_lim, 0.0016);
    EXPECT_DOUBLE_EQ(sp35.density, 2.5e-6);
    EXPECT_EQ(sp35.gamma_b, 1.3);
    EXPECT_EQ(sp35.gamma_bt, 1.5);
}

TEST(Concrete, ReportsOfBothCodes)
{
    // The recording report keeps both the order in which keys are written and their text values,
    // checked separately since the map loses the order.
    TRecordingReport sp266_report;
    // A density of 2412.6 shows it is printed as a whole number, "2413"; strengths and factors
    // print with two decimals, E_b whole and epsilon_b_lim with four.
    TConcreteSP266(4, 0.0016, 2.3, 2412.6, 1.3, 1.5).FillReport(sp266_report);
    EXPECT_EQ(sp266_report.Order(),
              (std::vector<std::string>{"%conc_grade%", "%R_bn%", "%R_btn%", "%density%", "%phi_b_cr%", "%E_b%",
                                        "%gamma_b%", "%gamma_bt%", "%epsilon_b_lim%"}));
    EXPECT_EQ(sp266_report.Values(), (std::map<std::string, std::string>{{"%conc_grade%", "B25"},
                                                                         {"%R_bn%", "18.50"},
                                                                         {"%R_btn%", "1.55"},
                                                                         {"%density%", "2413"},
                                                                         {"%phi_b_cr%", "2.30"},
                                                                         {"%E_b%", "30000"},
                                                                         {"%gamma_b%", "1.30"},
                                                                         {"%gamma_bt%", "1.50"},
                                                                         {"%epsilon_b_lim%", "0.0016"}}));

    TRecordingReport sp35_report;
    // Under SP 35 the slot that SP 266 fills with phi_b_cr carries c_n, printed in full as
    // "0.000115".
    TConcreteSP35(0, 0.0016, 2.3, 2500, 1.3, 1.5).FillReport(sp35_report);
    EXPECT_EQ(sp35_report.Order(),
              (std::vector<std::string>{"%conc_grade%", "%R_b%", "%R_bt%", "%density%", "%c_n%", "%E_b%", "%gamma_b%",
                                        "%gamma_bt%", "%epsilon_b_lim%"}));
    EXPECT_EQ(sp35_report.Values(), (std::map<std::string, std::string>{{"%conc_grade%", "B20"},
                                                                        {"%R_b%", "10.50"},
                                                                        {"%R_bt%", "0.85"},
                                                                        {"%density%", "2500"},
                                                                        {"%c_n%", "0.000115"},
                                                                        {"%E_b%", "27000"},
                                                                        {"%gamma_b%", "1.30"},
                                                                        {"%gamma_bt%", "1.50"},
                                                                        {"%epsilon_b_lim%", "0.0016"}}));
}

}  // namespace
}  // namespace dorvant
