// The steel grade tables, the strength lookup by thickness and the steel record.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/steel.h"
#include "foundations/steel_table.h"
#include "platform/calculation_errors.h"
#include "support/recording_report.h"

namespace dorvant {
namespace {

// Checks the two tables' titles and the grade names, in the order the index lookup uses. The
// second table names С355 at both index 4 and index 5, and the strength cases give those two
// different values, so a grade is picked by its index, not its name.
TEST(SteelTable, TablesAndGradeNames)
{
    ASSERT_EQ(SteelTables().size(), 2U);
    EXPECT_EQ(GetSteelTable(0).GetTitle(), "Таблица В.4, СП 16.13330.2017");
    EXPECT_EQ(GetSteelTable(1).GetTitle(), "Таблица 5, ГОСТ 27772-2015");
    EXPECT_EQ(GetSteelTable(0).GetGradeNames(), (std::vector<std::string>{"С255Б", "С255Б-1", "С345Б", "С345Б-1",
                                                                          "С355Б", "С355Б-1", "С390Б", "С440Б"}));
    EXPECT_EQ(GetSteelTable(1).GetGradeNames(),
              (std::vector<std::string>{"С245", "С255", "С345", "С345К", "С355", "С355", "С375", "С390"}));
    // substr(0, 2) takes two bytes because this letter is two bytes long in UTF-8. A Latin C,
    // which looks the same, would fail here.
    EXPECT_EQ(GetSteelTable(0).GetGradeNames()[0].substr(0, 2), "\xD0\xA1");  // Cyrillic capital Es
    EXPECT_EQ(GetSteelTable(0).GetGrade(6).GetName(), "С390Б");                // the steel dialog's default
    // These are counts of thickness ranges. Each of the first two grades of the first table has
    // seven. С345К in the second table has one, which by the cases below ends at or above t = 10
    // and below t = 10.5.
    EXPECT_EQ(GetSteelTable(0).GetGrade(0).GetStrengthMap().size(), 7U);
    EXPECT_EQ(GetSteelTable(0).GetGrade(1).GetStrengthMap().size(), 7U);
    EXPECT_EQ(GetSteelTable(1).GetGrade(3).GetStrengthMap().size(), 1U);
}

// Each case names a table index, a grade index and a thickness. For the first grade of the first
// table, pairs such as 10 and 10.5, or 100 and 100.1, fall on either side of a change of range, so
// they pin where one range stops and the next begins. The pair 1000 and 1001 does the same for the
// end of the last range, beyond which the lookup throws.
TEST(SteelTable, StrengthByThickness)
{
    struct Case {
        int table, grade;
        double t;
        std::optional<TSteelStrength> expected;  // empty: no range holds t
    };
    const std::optional<TSteelStrength> none;
    const Case cases[] = {
        {0, 0, 10, TSteelStrength{255, 380}},    {0, 0, 10.5, TSteelStrength{245, 370}},
        {0, 0, 100, TSteelStrength{215, 370}},   {0, 0, 100.1, TSteelStrength{200, 360}},
        {0, 0, 1000, TSteelStrength{200, 360}},  {0, 0, 1001, none},
        {0, 1, 45, TSteelStrength{235, 370}},    {0, 2, 60, TSteelStrength{285, 450}},
        {0, 2, 61, none},                        {0, 3, 5, TSteelStrength{345, 490}},
        {0, 5, 60, TSteelStrength{335, 470}},    {0, 6, 24, TSteelStrength{390, 520}},
        {0, 6, 18.5, TSteelStrength{390, 520}},  {0, 6, 30.5, TSteelStrength{370, 490}},
        {0, 7, 1000, TSteelStrength{380, 500}},  {1, 0, 4, none},
        {1, 0, 4.5, TSteelStrength{245, 370}},   {1, 0, 20, TSteelStrength{245, 370}},
        {1, 0, 40, TSteelStrength{235, 370}},    {1, 0, 41, none},
        {1, 2, 8, TSteelStrength{345, 380}},     {1, 3, 10, TSteelStrength{345, 470}},
        {1, 3, 10.5, none},                      {1, 4, 12, TSteelStrength{355, 470}},
        {1, 5, 12, TSteelStrength{355, 480}},    {1, 4, 8, none},
        {1, 5, 8, none},                         {1, 5, 40, TSteelStrength{345, 480}},
        {1, 7, 9, TSteelStrength{390, 520}},     {1, 7, 40, TSteelStrength{370, 490}},
    };
    for (const auto& c : cases) {
        const TSteelGrade& grade = GetSteelTable(c.table).GetGrade(c.grade);
        // An expected strength means the lookup must return exactly that; no expected value means
        // it must throw CalculationError. The grade name and thickness streamed after each check
        // show which case failed.
        if (c.expected) {
            const TSteelStrength strength = grade.GetStrength(c.t);
            EXPECT_EQ(strength.R_yn, c.expected->R_yn) << grade.GetName() << ", t = " << c.t;
            EXPECT_EQ(strength.R_un, c.expected->R_un) << grade.GetName() << ", t = " << c.t;
        } else {
            EXPECT_THROW(grade.GetStrength(c.t), CalculationError) << grade.GetName() << ", t = " << c.t;
        }
    }
}

// Zero, a negative thickness and NaN fall in no range of any grade, and each must give the same
// error text. NaN compares false with every bound, so it is included to make sure it reaches the
// error rather than a range.
TEST(SteelTable, EveryGradeRefusesThicknessesOutsideItsRanges)
{
    for (const auto& table : SteelTables()) {
        for (int g = 0; g < static_cast<int>(table.GetGradeNames().size()); ++g) {
            const TSteelGrade& grade = table.GetGrade(g);
            for (const double t : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
                try {
                    grade.GetStrength(t);
                    // Reached only if the lookup returned. ADD_FAILURE records the failure without
                    // leaving the loop, so the remaining thicknesses and grades are still checked.
                    ADD_FAILURE() << grade.GetName() << ": t = " << t << " accepted";
                } catch (const CalculationError& error) {
                    EXPECT_EQ(std::string(error.what()),
                              "Для заданной толщины стали свойства в стандарте не определены!");
                }
            }
        }
    }
}

// Each grade's ranges follow one another without gap or overlap, and the yield strength never rises with the
// thickness and stays below the tensile strength: a slip in a transcribed row shows here.
TEST(SteelTable, RangesAreContiguousAndStrengthsConsistent)
{
    for (const auto& table : SteelTables()) {
        for (int g = 0; g < static_cast<int>(table.GetGradeNames().size()); ++g) {
            const TSteelGrade& grade = table.GetGrade(g);
            // Pointers to the previous map entry. They stay valid because the map is not changed
            // while it is walked.
            const TThicknessRange* previous_range = nullptr;
            const TSteelStrength* previous_strength = nullptr;
            for (const auto& [range, strength] : grade.GetStrengthMap()) {
                EXPECT_LT(range.t_min, range.t_max) << grade.GetName();
                EXPECT_LT(strength.R_yn, strength.R_un) << grade.GetName() << " above " << range.t_min;
                if (previous_range != nullptr) {
                    // This boundary check passes only when the map yields ranges in increasing
                    // thickness. The doubles are compared exactly, so a shared boundary must be
                    // written as the same number in both rows.
                    EXPECT_EQ(previous_range->t_max, range.t_min) << grade.GetName();
                    // GE rather than GT, because neighbouring ranges may share a yield strength:
                    // the 18.5 and 24 cases of С390Б both give 390.
                    EXPECT_GE(previous_strength->R_yn, strength.R_yn) << grade.GetName() << " above " << range.t_min;
                }
                previous_range = &range;
                previous_strength = &strength;
            }
        }
    }
}

TEST(Steel, RecordAndReport)
{
    const TSteel empty;
    EXPECT_TRUE(empty.grade.empty());
    EXPECT_EQ(empty.R_yn, 0);
    EXPECT_EQ(empty.gamma_m, 0);

    // The arguments in order are grade, R_yn, R_un, E_st, G_st, nu_st, density and gamma_m, as the
    // report values below confirm for all but density.
    const TSteel steel("С390Б", 390, 520, 206000, 79200, 0.3, 7850, 1.025);
    EXPECT_EQ(steel.density, 7850);  // kg/m3, as typed
    TRecordingReport report;
    steel.FillReport(report);
    // FillReport writes seven placeholders in a fixed order and leaves density out.
    EXPECT_EQ(report.Order(), (std::vector<std::string>{"%steel_grade%", "%R_yn%", "%R_un%", "%E_st%", "%G_st%",
                                                        "%nu_st%", "%gamma_m%"}));
    // Values are text. nu_st 0.3 prints with two decimals as 0.30, and gamma_m 1.025 prints as
    // 1.03, the half-away-from-zero rounding that the units tests expect of FixedToStr.
    EXPECT_EQ(report.Values(), (std::map<std::string, std::string>{{"%steel_grade%", "С390Б"},
                                                                   {"%R_yn%", "390"},
                                                                   {"%R_un%", "520"},
                                                                   {"%E_st%", "206000"},
                                                                   {"%G_st%", "79200"},
                                                                   {"%nu_st%", "0.30"},
                                                                   {"%gamma_m%", "1.03"}}));
}

}  // namespace
}  // namespace dorvant
