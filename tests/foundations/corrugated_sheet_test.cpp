/*
 * Checks the corrugated sheet catalogue: the 59 marks and the sheets looked up by index agree
 * position by position, each series keeps one geometry across its thicknesses, the rib width and
 * thickness derived from a sheet depend on which flange is turned up, and an index outside 0..58
 * is refused with a message naming it.
 */
#include "foundations/corrugated_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/calculation_error_text.h"

namespace dorvant {
namespace {

TEST(CorrugatedSheet, MarksInCatalogueOrderWithCyrillicSeriesAndLatinZ)
{
    const std::vector<std::string> marks = GetCorrugatedSheetMarks();
    // ASSERT rather than EXPECT, so that the fixed indices below, up to 58, are never read past
    // the end of a shorter list.
    ASSERT_EQ(marks.size(), 59u);
    // Н is U+041D, А U+0410 (UTF-8 D0 9D, D0 90); the Z is Latin.
    EXPECT_EQ(marks[0], "\xD0\x9D" "60-845-0.7");
    EXPECT_EQ(marks[4], "\xD0\x9D" "75-750-0.8");  // the main window's default
    EXPECT_EQ(marks[16], "\xD0\x9D\xD0\x90" "50Z-600-0.6");
    EXPECT_EQ(marks[58], "\xD0\x9D\xD0\x90" "157Z-800-1.5");
    EXPECT_EQ(marks[8], "Н114-600-1.0");   // "1.0" keeps its zero
    EXPECT_EQ(marks[23], "НА60Z-845-0.55");
    EXPECT_EQ(marks[17], "НА50Z-600-0.65");
    // Each index must give a sheet whose mark is the one at the same position in the list, so the
    // mark list and the sheet table cannot drift apart.
    for (int i = 0; i < 59; ++i) {
        EXPECT_EQ(GetCorrugatedSheet(i).mark, marks[static_cast<std::size_t>(i)]);
    }
}

// The first and last sheet of every series: geometry (mm), thickness (mm) and mass (kg/m2).
TEST(CorrugatedSheet, EverySeriesHoldsItsGeometryAndMasses)
{
    // A series is named by its index range and its mark prefix; the thickness and mass of its
    // first and last entries bound the series.
    struct Case {
        int first;
        int last;
        const char* series;
        double h, b_top_narrow_rib, b_top_wide_rib, b_wide_flange, b_narrow_flange, pitch;
        double t_first, m_first, t_last, m_last;
    };
    const Case cases[] = {
        {0, 2, "Н60-845", 60, 89.5, 161.2, 122, 50, 211.2, 0.7, 8.8, 0.9, 11.1},
        {3, 5, "Н75-750", 75, 95.5, 137.5, 92, 50, 187.5, 0.7, 9.8, 0.9, 12.5},
        {6, 8, "Н114-600", 114, 96, 140, 104, 60, 200, 0.8, 14, 1.0, 17.2},
        {9, 11, "Н114-750", 114, 124, 170, 126, 80, 250, 0.8, 12.5, 1.0, 15.4},
        {12, 15, "Н153-850", 153, 164, 241, 120, 43, 284, 0.8, 11.5, 1.5, 21.3},
        {16, 22, "НА50Z-600", 50, 15, 96, 136, 40, 150, 0.6, 9.4, 1.2, 18.03},
        {23, 29, "НА60Z-845", 60, 89, 161, 122, 50, 211, 0.55, 7, 1.0, 12.5},
        {30, 37, "НА90Z-1000", 90, 188, 224, 142, 106, 330, 0.55, 6.62, 1.2, 13.77},
        {38, 42, "НА114Z-750", 114, 124, 170, 126, 80, 250, 0.7, 11, 1.2, 18.36},
        {43, 50, "НА153Z-900", 153, 180, 239, 120, 61, 300, 0.8, 11.89, 1.5, 21.67},
        {51, 58, "НА157Z-800", 157, 145.7, 204.7, 121, 62, 266.7, 0.8, 13.38, 1.5, 24.38},
    };
    const std::vector<std::string> marks = GetCorrugatedSheetMarks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        const std::string prefix = std::string(c.series) + "-";
        for (int i = 0; i < 59; ++i) {
            // rfind(prefix, 0) == 0 is a starts-with test; the trailing hyphen in the prefix stops
            // a series name from matching a longer series name that begins the same way.
            const bool in_series = marks[static_cast<std::size_t>(i)].rfind(prefix, 0) == 0;
            // Every one of the 59 indices is checked, so a series must occupy exactly its range
            // [first, last], with no mark of it outside and none of another series inside.
            EXPECT_EQ(in_series, i >= c.first && i <= c.last) << marks[static_cast<std::size_t>(i)];
            if (!in_series) {
                continue;
            }
            const TCorrugatedSheet s = GetCorrugatedSheet(i);
            EXPECT_EQ(s.h, c.h);
            EXPECT_EQ(s.b_top_narrow_rib, c.b_top_narrow_rib);
            EXPECT_EQ(s.b_top_wide_rib, c.b_top_wide_rib);
            EXPECT_EQ(s.b_wide_flange, c.b_wide_flange);
            EXPECT_EQ(s.b_narrow_flange, c.b_narrow_flange);
            EXPECT_EQ(s.pitch, c.pitch);
        }
        const TCorrugatedSheet first = GetCorrugatedSheet(c.first);
        const TCorrugatedSheet last = GetCorrugatedSheet(c.last);
        EXPECT_EQ(first.t, c.t_first);
        // Weight is the mass per area in kg/m2 times 9.81 over 1e6, giving N/mm2: 8.8 * 9.81 / 1e6
        // = 8.6328e-5, the value checked for sheet 0 at the end.
        EXPECT_DOUBLE_EQ(first.weight, c.m_first * 9.81 / 1e6);
        EXPECT_EQ(last.t, c.t_last);
        EXPECT_DOUBLE_EQ(last.weight, c.m_last * 9.81 / 1e6);
    }
    EXPECT_DOUBLE_EQ(GetCorrugatedSheet(0).weight, 8.6328e-5);  // N/mm2
}

TEST(CorrugatedSheet, RibWidthsFollowTheFlangeTurnedUp)
{
    const TCorrugatedSheet sheet = GetCorrugatedSheet(4);  // Н75-750-0.8
    // The expected values match (top wide rib + wide flange) / 2 with the flange down, (137.5 +
    // 92) / 2 = 114.75, and (top narrow rib + narrow flange) / 2 with it up, 72.75; each thickness
    // is width * h / pitch, 114.75 * 75 / 187.5 = 45.9.
    EXPECT_DOUBLE_EQ(GetMeanRibWidth(sheet, false), 114.75);
    EXPECT_DOUBLE_EQ(GetEquivalentRibThickness(sheet, false), 45.9);
    EXPECT_DOUBLE_EQ(GetMeanRibWidth(sheet, true), 72.75);
    EXPECT_DOUBLE_EQ(GetEquivalentRibThickness(sheet, true), 29.1);

    // НА50Z-600: the top widths are smaller than the flanges; the values stand as listed.
    const TCorrugatedSheet narrow_top = GetCorrugatedSheet(16);
    EXPECT_DOUBLE_EQ(GetMeanRibWidth(narrow_top, true), 27.5);
    EXPECT_DOUBLE_EQ(GetMeanRibWidth(narrow_top, false), 116);

    // The thickness of the sheet does not change the ribs.
    for (const bool up : {false, true}) {
        // Indices 51 and 58 are the first and last sheets of НА157Z-800, thicknesses 0.8 and 1.5,
        // and must give identical ribs.
        EXPECT_EQ(GetEquivalentRibThickness(GetCorrugatedSheet(51), up),
                  GetEquivalentRibThickness(GetCorrugatedSheet(58), up));
        EXPECT_EQ(GetMeanRibWidth(GetCorrugatedSheet(51), up), GetMeanRibWidth(GetCorrugatedSheet(58), up));
    }
}

TEST(CorrugatedSheet, IndexOutsideTheCatalogueThrows)
{
    // 59 is one past the last index and -1 one before the first; both must name the position and
    // the range 0..58.
    EXPECT_EQ(CalculationErrorText([] { GetCorrugatedSheet(59); }),
              "В каталоге \"профилированные листы\" нет записи с номером 59 (допустимые номера: от 0 до 58)");
    EXPECT_EQ(CalculationErrorText([] { GetCorrugatedSheet(-1); }),
              "В каталоге \"профилированные листы\" нет записи с номером -1 (допустимые номера: от 0 до 58)");
}

}  // namespace
}  // namespace dorvant
