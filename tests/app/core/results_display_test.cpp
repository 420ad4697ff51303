#include "app/core/results_display.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/units.h"

// What the main window shows of a calculation: the grids with their captions and the values of the results, the
// self-weight fields. The default beam of both codes.

namespace dorvant {
namespace {

TModelRecords DefaultSP35()
{
    TModelRecords r;
    r.main.code = 1;
    r.concrete.grade_index = 0;  // B20, the first class of the SP 35 list
    return r;
}

std::vector<std::size_t> FilledValueRows(const TTextTable& grid)
{
    std::vector<std::size_t> rows;
    for (std::size_t row = 1; row < grid.RowCount(); ++row) {
        if (!grid.Cell(1, row).empty()) {
            rows.push_back(row);
        }
    }
    return rows;
}

bool IsHeading(int code, std::size_t row)
{
    const std::vector<int> headings = ResultsHeadingRows(code);
    return std::find(headings.begin(), headings.end(), static_cast<int>(row)) != headings.end();
}

// The captions alone: the row counts of the window's grids, no value below the header, and in the results grids
// every caption that is no heading indented by six blanks, so the heading rows and the captions agree.
TEST(ResultsDisplayTest, CaptionTablesHaveTheGridsRowsAndHeadings)
{
    struct Case {
        TTextTable table;
        std::size_t rows;
        const char* values_caption;
        int code;  // results grid of that code, or -1 for a geometry grid
    };
    const std::vector<Case> cases = {
        {CompositeGeomGridCaptions(), 7, "Значения", -1},
        {SteelGeomGridCaptions(), 7, "Значения", -1},
        {ConcreteGeomGridCaptions(), 5, "Значения", -1},
        {ResultsGridCaptionsSP266(), 18, "Коэффициенты Использования (КИ) ", 0},
        {ResultsGridCaptionsSP35(), 15, "Коэффициенты Использования (КИ) ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.Cell(0, 1));
        ASSERT_EQ(c.table.ColCount(), 2u);
        ASSERT_EQ(c.table.RowCount(), c.rows);
        EXPECT_EQ(c.table.Cell(1, 0), c.values_caption);
        EXPECT_EQ(FilledValueRows(c.table), std::vector<std::size_t>{});
        for (std::size_t row = 1; row < c.rows && c.code >= 0; ++row) {
            const bool indented = c.table.Cell(0, row).starts_with("      ");
            EXPECT_NE(indented, IsHeading(c.code, row)) << "row " << row;
        }
    }
    EXPECT_EQ(CompositeGeomGridCaptions().Cell(0, 2), "Момент инерции, мм4 ");
    EXPECT_EQ(ResultsHeadingRows(0), (std::vector<int>{1, 4, 9, 12, 15}));
    EXPECT_EQ(ResultsHeadingRows(1), (std::vector<int>{1, 4, 9, 12}));
    EXPECT_TRUE(ResultsHeadingRows(2).empty());
    EXPECT_TRUE(ResultsHeadingRows(-1).empty());
}

// The default beam fills every value row but the headings, keeps the captions and the grids' sizes, and its steel
// grid is the same under both codes (SP 35 fills it from the steel section itself).
TEST(ResultsDisplayTest, DefaultBeamFillsEveryValueRowButTheHeadings)
{
    const TModelRecords sp266_records;
    const TResultsSP266 sp266 = CalculateSP266(sp266_records);
    const TResultsSP35 sp35 = CalculateSP35(DefaultSP35());
    const std::optional<TResultsDisplay> a = ResultsDisplay(sp266);
    const std::optional<TResultsDisplay> b = ResultsDisplay(sp35);
    ASSERT_TRUE(a.has_value());
    ASSERT_TRUE(b.has_value());

    using Rows = std::vector<std::size_t>;
    EXPECT_EQ(FilledValueRows(a->results_grid), (Rows{2, 3, 5, 6, 7, 8, 10, 11, 13, 14, 16, 17}));
    EXPECT_EQ(FilledValueRows(b->results_grid), (Rows{2, 3, 5, 6, 7, 8, 10, 11, 13, 14}));
    for (const TResultsDisplay* display : {&*a, &*b}) {
        EXPECT_EQ(FilledValueRows(display->steel_grid), (Rows{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(FilledValueRows(display->composite_grid), (Rows{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(FilledValueRows(display->concrete_grid), (Rows{1, 2, 3, 4}));
        EXPECT_EQ(display->steel_grid.RowCount(), 7u);
        EXPECT_EQ(display->composite_grid.RowCount(), 7u);
        EXPECT_EQ(display->concrete_grid.RowCount(), 5u);
        EXPECT_EQ(display->composite_grid.Cell(0, 1), "Площадь, мм2");
    }
    EXPECT_EQ(a->results_grid.RowCount(), 18u);
    EXPECT_EQ(b->results_grid.RowCount(), 15u);
    EXPECT_EQ(a->results_grid.Cell(0, 17), "      Прочность упора");
    EXPECT_EQ(b->results_grid.Cell(0, 14), "      Прочность упора");
    EXPECT_EQ(a->steel_grid, b->steel_grid);

    // The studs' rows of SP 35 are 13 and 14: the stud results fill them there.
    TTextTable studs(2, 15);
    sp35.studs.FillResultsGrid(studs);
    EXPECT_EQ(b->results_grid.Cell(1, 13), studs.Cell(1, 13));
    EXPECT_EQ(b->results_grid.Cell(1, 14), studs.Cell(1, 14));
    EXPECT_FALSE(studs.Cell(1, 14).empty());
}

TEST(ResultsDisplayTest, EmptyResultsShowNothing)
{
    EXPECT_FALSE(ResultsDisplay(TResultsSP266{}).has_value());
    EXPECT_FALSE(ResultsDisplay(TResultsSP35{}).has_value());
    // Section results without stud results are no pair to show either.
    TResultsSP266 half;
    half.sections = CalculateSP266(TModelRecords{}).sections;
    EXPECT_FALSE(ResultsDisplay(half).has_value());
}

// Two decimals, the slab's N/mm2 as kN/m2, the printed numbers' decimal separator.
TEST(ResultsDisplayTest, SelfWeightsInKilonewtonsWithTwoDecimals)
{
    TLoads loads;
    loads.SW_steel_beam = 1.005;  // N/mm = kN/m
    loads.SW_concrete = 0.0024;   // N/mm2
    const char separator = DecimalSeparator();
    SetDecimalSeparator('.');
    const TSelfWeightTexts point = SelfWeightTexts(loads);
    SetDecimalSeparator(',');
    const TSelfWeightTexts comma = SelfWeightTexts(loads);
    SetDecimalSeparator(separator);
    EXPECT_EQ(point.SW_steel_beam, "1.01");
    EXPECT_EQ(point.SW_concrete, "2.40");
    EXPECT_EQ(comma.SW_steel_beam, "1,01");
    EXPECT_EQ(comma.SW_concrete, "2,40");
}

}  // namespace
}  // namespace dorvant
