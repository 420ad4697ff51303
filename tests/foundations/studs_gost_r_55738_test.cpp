/*
 * Checks the stud catalogue's lookup by index: the list of 79 names, each row's diameter, height
 * and name, the first row listed twice, and the CalculationError raised for any index outside 0 to
 * 78.
 */
#include "foundations/studs_gost_r_55738.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/calculation_error_text.h"

namespace dorvant {
namespace {

// Six diameters times thirteen heights give 78 distinct studs. The first is repeated at index 1,
// which makes 79 entries, and both copies have the same size.
TEST(StudsGostR55738, ListHoldsTheFirstStudTwice)
{
    const std::vector<std::string> names = GetStudNames();
    ASSERT_EQ(names.size(), 79u);
    EXPECT_EQ(names[0], "SDx10x50");
    EXPECT_EQ(names[1], "SDx10x50");
    EXPECT_EQ(GetStudDiameter(0), GetStudDiameter(1));
    EXPECT_EQ(GetStudHeight(0), GetStudHeight(1));
    EXPECT_EQ(names[78], "SDx25x350");
}

TEST(StudsGostR55738, RowsQuotedByTheCatalogue)
{
    struct Case {
        int index;
        const char* name;
        double d;  // mm
        double h;  // mm
    };
    const Case cases[] = {
        {0, "SDx10x50", 10, 50},   {2, "SDx10x75", 10, 75},    {13, "SDx10x350", 10, 350},
        {14, "SDx13x50", 13, 50},  {26, "SDx13x350", 13, 350}, {27, "SDx16x50", 16, 50},
        {54, "SDx22x75", 22, 75},  {65, "SDx22x350", 22, 350}, {66, "SDx25x50", 25, 50},
        {78, "SDx25x350", 25, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetStud(c.index).name, c.name);
        EXPECT_EQ(GetStudDiameter(c.index), c.d);
        EXPECT_EQ(GetStudHeight(c.index), c.h);
    }
}

// Every row follows the catalogue's rule: diameter-major, heights 50..350 in steps of 25, the designation
// written from its own d and h.
TEST(StudsGostR55738, EveryRowFollowsTheRule)
{
    const double diameters[] = {10, 13, 16, 19, 22, 25};
    for (int i = 0; i < 79; ++i) {
        SCOPED_TRACE(i);
        const TStudGostR55738& stud = GetStud(i);
        // Worked example: i = 78 gives k = 77, so the diameter index is 77 / 13 = 5, which is 25
        // mm, and the height is 50 + 25 * 12 = 350 mm. i = 14 gives k = 13, the first 13 mm row,
        // at 50 mm.
        const int k = i < 2 ? 0 : i - 1;  // position in the list without the repeated first stud
        EXPECT_EQ(stud.d, diameters[k / 13]);
        EXPECT_EQ(stud.h, 50 + 25 * (k % 13));
        // The name is built from d and h cast to int, so each size must be a whole number of
        // millimetres for the text to match.
        EXPECT_EQ(stud.name, "SDx" + std::to_string(static_cast<int>(stud.d)) + "x" +
                                 std::to_string(static_cast<int>(stud.h)));
    }
}

TEST(StudsGostR55738, IndexOutsideTheCatalogueThrows)
{
    EXPECT_EQ(CalculationErrorText([] { GetStud(79); }),
              "В каталоге \"упоры ГОСТ Р 55738\" нет записи с номером 79 (допустимые номера: от 0 до 78)");
    EXPECT_THROW(GetStud(-1), CalculationError);
    // The extreme int values are tried on each accessor, and each must refuse them just as it
    // refuses -1.
    EXPECT_THROW(GetStudDiameter(INT_MIN), CalculationError);
    EXPECT_THROW(GetStudHeight(INT_MAX), CalculationError);
}

}  // namespace
}  // namespace dorvant
