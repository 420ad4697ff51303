// What the material dialogs show from the built-in tables: concrete values per design code, steel strength rows
// and the names of stored choices.
#include <gtest/gtest.h>

#include "app/core/material_dialog_texts.h"
#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

// ConcreteGradeTexts returns four strings using the given decimal separator; c_n stays empty under
// SP 266.
TEST(ConcreteGradeTextsTest, ValuesOfTheCodesTable)
{
    const struct {
        int code;
        unsigned index;
        char separator;
        TConcreteGradeTexts texts;
    } cases[] = {
        {kCodeSP266, 4, ',', {"18,5", "1,55", "30000", ""}},          // B25: normative values
        {kCodeSP266, 10, '.', {"39.5", "2.6", "39000", ""}},          // B55, above B50's 36
        {kCodeSP35, 4, ',', {"15,5", "1,1", "32500", "0,000084"}},    // B30: design values and c_n
        {kCodeSP35, 0, '.', {"10.5", "0.85", "27000", "0.000115"}},   // B20, the first under SP 35
    };
    for (const auto& c : cases) {
        const auto texts = ConcreteGradeTexts(c.code, c.index, c.separator);
        EXPECT_EQ(texts.compressive, c.texts.compressive) << c.code << " " << c.index;
        EXPECT_EQ(texts.tensile, c.texts.tensile) << c.code << " " << c.index;
        EXPECT_EQ(texts.E_b, c.texts.E_b) << c.code << " " << c.index;
        EXPECT_EQ(texts.c_n, c.texts.c_n) << c.code << " " << c.index;
    }
    // An index equal to the number of grades, 12 under SP 266 and 11 under SP 35, throws
    // CalculationError.
    EXPECT_THROW(ConcreteGradeTexts(kCodeSP266, 12, '.'), CalculationError);
    EXPECT_THROW(ConcreteGradeTexts(kCodeSP35, 11, '.'), CalculationError);

    const auto sp266 = ConcreteGradeNames(kCodeSP266);
    const auto sp35 = ConcreteGradeNames(kCodeSP35);
    ASSERT_EQ(sp266.size(), 12u);
    ASSERT_EQ(sp35.size(), 11u);
    EXPECT_EQ(sp266[0], "B10");
    EXPECT_EQ(sp266[4], "B25");
    EXPECT_EQ(sp35[0], "B20");
    EXPECT_EQ(sp35[4], "B30");
}

TEST(SteelStrengthRowsTest, RangeTextsAndStrengths)
{
    // Table 0 and table 1 are told apart by their titles.
    const auto& sp16 = GetSteelTable(0);
    const auto& gost = GetSteelTable(1);
    ASSERT_EQ(sp16.GetTitle(), "Таблица В.4, СП 16.13330.2017");
    ASSERT_EQ(gost.GetTitle(), "Таблица 5, ГОСТ 27772-2015");

    // Grade 6 of table 0 has five thickness rows, each with its range text and the two strengths
    // R_yn and R_un.
    const auto c390b = SteelStrengthRows(sp16.GetGrade(6), ',');
    ASSERT_EQ(c390b.size(), 5u);
    EXPECT_EQ(c390b[0].range, "От 0 до 30");
    EXPECT_EQ(c390b[0].R_yn, "390");
    EXPECT_EQ(c390b[0].R_un, "520");
    // A row whose upper bound is 100 is still written as a closed "От ... до" range.
    EXPECT_EQ(c390b[3].range, "От 80 до 100");  // 100 itself still "От"
    EXPECT_EQ(c390b[4].range, "Cв. 100");
    EXPECT_EQ(c390b[4].R_yn, "330");
    EXPECT_EQ(c390b[4].R_un, "470");
    EXPECT_EQ(c390b[4].range[0], 'C');  // the Latin letter, as the tables have always printed it

    const auto c255b = SteelStrengthRows(sp16.GetGrade(0), '.');
    ASSERT_EQ(c255b.size(), 7u);
    EXPECT_EQ(c255b[5].range, "От 80 до 100");
    EXPECT_EQ(c255b[6].range, "Cв. 100");
    EXPECT_EQ(c255b[6].R_yn, "200");
    EXPECT_EQ(c255b[6].R_un, "360");

    const auto c245 = SteelStrengthRows(gost.GetGrade(0), '.');
    ASSERT_EQ(c245.size(), 2u);
    EXPECT_EQ(c245[1].range, "От 20 до 40");
    EXPECT_EQ(c245[1].R_yn, "235");
    EXPECT_EQ(SteelStrengthRows(gost.GetGrade(3), '.').size(), 1u);  // С345К

    EXPECT_EQ(SteelThicknessRangeText({2.5, 12.5}, ','), "От 2,5 до 12,5");
    // Two bounds give "От a до b" with the separator applied to both; the second range prints only
    // its lower bound after "Cв.".
    EXPECT_EQ(SteelThicknessRangeText({100.5, 100.75}, '.'), "Cв. 100.5");
}

TEST(StoredChoiceTest, OutsideItsListTheFirstItem)
{
    // An index inside [0, n) is kept, any other index gives 0, and an empty list gives -1.
    EXPECT_EQ(ListIndexOrFirst(4, 12), 4);
    EXPECT_EQ(ListIndexOrFirst(11, 12), 11);
    EXPECT_EQ(ListIndexOrFirst(12, 12), 0);
    EXPECT_EQ(ListIndexOrFirst(-1, 12), 0);
    EXPECT_EQ(ListIndexOrFirst(0, 0), -1);

    // The arguments are the table and the grade. A grade outside its table falls back to that
    // table's first grade: index 8 of table 1 gives С245, the same as grade 0 there. A table
    // outside the list falls back to table 0.
    EXPECT_EQ(StoredSteelGradeName(0, 6), "С390Б");
    EXPECT_EQ(StoredSteelGradeName(1, 3), "С345К");
    EXPECT_EQ(StoredSteelGradeName(1, 8), "С245");   // the standard holds 8 grades
    EXPECT_EQ(StoredSteelGradeName(-3, 7), "С440Б"); // standard outside: the first standard
}

}  // namespace
}  // namespace dorvant
