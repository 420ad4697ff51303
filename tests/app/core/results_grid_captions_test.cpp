/*
 * Fills each code's results grid with a calculation of one beam and checks it row by row against
 * its captions. A row listed as a heading has an unindented caption and an empty value cell. Every
 * other row below the header has a six-blank indent, a visible caption and a value. The beam is
 * read from default.zlvQ, and for SP 35 the code is set to 1 and the concrete grade index to 0.
 * Initialising a grid for one code must also drop the size and the values left by the other code.
 */
#include "app/core/results_grid_captions.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/calculation.h"
#include "model/model_file.h"
#include "platform/text_table.h"

// The results grid's fixed texts and the rows the results fill must fit together: a heading row names a check and
// gets no value, every row under it is indented and gets one.

namespace dorvant {
namespace {

// Pairs a grid holding only its captions with the rows that must stay empty and the row count the
// filled grid must keep.
struct TGridLayout {
    const char* code;
    TTextTable grid;
    std::vector<std::size_t> heading_rows;
    std::size_t row_count;
};

template <class Results>
void ExpectValuesExactlyOutsideHeadings(const TGridLayout& layout, const Results& results)
{
    // The results fill a copy, so layout.grid keeps only its captions.
    TTextTable grid = layout.grid;
    results.FillResultsGrid(grid);
    // FillResultsGrid must add no row: the count after filling equals the caption layout's.
    EXPECT_EQ(grid.RowCount(), layout.row_count) << layout.code << ": the results write no row past the captions";
    for (std::size_t row = 1; row < layout.row_count; ++row) {
        const bool heading =
            std::find(layout.heading_rows.begin(), layout.heading_rows.end(), row) != layout.heading_rows.end();
        const std::string& caption = grid.Cell(0, row);
        EXPECT_EQ(caption.starts_with("      "), !heading) << layout.code << ", row " << row << ": " << caption;
        // A caption made of blanks alone would pass the indent check, so a visible character is
        // required too.
        EXPECT_NE(caption.find_first_not_of(' '), std::string::npos) << layout.code << ", row " << row;
        EXPECT_EQ(grid.Cell(1, row).empty(), heading) << layout.code << ", row " << row << ": " << caption;
    }
}

TEST(ResultsGridCaptions, HeadingRowsGetNoValueAndEveryIndentedRowGetsOne)
{
    TModelRecords beam = ReadModelFile(std::filesystem::path(DORVANT_TEST_DATA_DIR) / "default.zlvQ");
    TGridLayout sp266{"SP 266", {}, ResultsGridHeadingRowsSP266(), 18};
    InitResultsGridSP266(sp266.grid);
    ExpectValuesExactlyOutsideHeadings(sp266, CalculateSP266(beam));

    beam.main.code = 1;
    beam.concrete.grade_index = 0;
    TGridLayout sp35{"SP 35", {}, ResultsGridHeadingRowsSP35(), 15};
    InitResultsGridSP35(sp35.grid);
    ExpectValuesExactlyOutsideHeadings(sp35, CalculateSP35(beam));
}

TEST(ResultsGridCaptions, InitialisingEmptiesAnEarlierGridOfTheOtherCode)
{
    TTextTable grid;
    InitResultsGridSP266(grid);
    CalculateSP266(TModelRecords()).FillResultsGrid(grid);
    // The SP 266 grid has 18 rows with values. Initialising it for SP 35 must cut it to 15 rows
    // and empty every value cell below the header.
    InitResultsGridSP35(grid);
    EXPECT_EQ(grid.ColCount(), 2u);
    EXPECT_EQ(grid.RowCount(), 15u);
    for (std::size_t row = 1; row < grid.RowCount(); ++row) {
        EXPECT_EQ(grid.Cell(1, row), "") << "row " << row;
    }
    EXPECT_EQ(grid.Cell(0, 0), "Проверка");
}

}  // namespace
}  // namespace dorvant
