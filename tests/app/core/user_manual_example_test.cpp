#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/calculation.h"
#include "app/core/results_display.h"
#include "foundations/units.h"
#include "model/model_file.h"
#include "platform/text_table.h"

// The user manual's worked example is the default beam calculated under both codes. Its numbers stand in one
// Markdown file of the manual: a table of the two self weights, then the results grid of each code, row by row as
// the main window shows it with a decimal comma. A manual whose numbers or captions differ from what the program
// prints fails here; the failure message holds the tables as the program prints them.

namespace dorvant {
namespace {

using TRows = std::vector<std::vector<std::string>>;  // rows of cells, the header row first

const std::filesystem::path example_file = std::filesystem::path(DORVANT_MANUAL_DIR) / "example_results.md";

// The text of one Markdown table cell as the reader sees it: outer blanks dropped, no-break spaces (which keep the
// indentation of the grid's sub-rows) read as blanks, bold marks around the whole cell dropped.
std::string CellText(std::string_view cell)
{
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) {
        cell.remove_suffix(1);
    }
    if (cell.size() >= 4 && cell.starts_with("**") && cell.ends_with("**")) {
        cell = cell.substr(2, cell.size() - 4);
    }
    std::string text;
    constexpr std::string_view no_break_space = "\u00A0";
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell.substr(i).starts_with(no_break_space)) {
            text += ' ';
            i += no_break_space.size() - 1;
        } else {
            text += cell[i];
        }
    }
    return text;
}

// Every pipe table of a Markdown file, in order; the line under the header that sets the alignment is skipped.
std::vector<TRows> ReadMarkdownTables(const std::filesystem::path& path)
{
    std::ifstream in(path);
    EXPECT_TRUE(in.is_open()) << path;
    std::vector<TRows> tables;
    bool in_table = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("|")) {
            in_table = false;
            continue;
        }
        if (line.find_first_not_of("|-: ") == std::string::npos) {
            continue;
        }
        if (!in_table) {
            tables.emplace_back();
            in_table = true;
        }
        std::vector<std::string> row;
        std::string_view rest(line);
        rest.remove_prefix(1);
        if (rest.ends_with("|")) {
            rest.remove_suffix(1);
        }
        for (std::size_t bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
            row.push_back(CellText(rest.substr(0, bar)));
            rest.remove_prefix(bar + 1);
        }
        row.push_back(CellText(rest));
        tables.back().push_back(row);
    }
    return tables;
}

// The grid's texts; a trailing blank of a caption has no place in a Markdown cell.
TRows GridRows(const TTextTable& grid)
{
    TRows rows;
    for (std::size_t row = 0; row < grid.RowCount(); ++row) {
        std::vector<std::string> cells;
        for (std::size_t col = 0; col < grid.ColCount(); ++col) {
            std::string text = grid.Cell(col, row);
            while (!text.empty() && text.back() == ' ') {
                text.pop_back();
            }
            cells.push_back(text);
        }
        rows.push_back(cells);
    }
    return rows;
}

// A table as the manual writes it: leading blanks as no-break spaces, the given rows in bold.
// The heading rows of the code's results grid, as the table printer takes them.
std::vector<std::size_t> HeadingRows(int code)
{
    std::vector<std::size_t> rows;
    for (const int row : ResultsHeadingRows(code)) {
        rows.push_back(static_cast<std::size_t>(row));
    }
    return rows;
}

std::string AsMarkdown(const TRows& rows, const std::vector<std::size_t>& bold_rows = {})
{
    std::string text;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        text += "|";
        for (const std::string& cell : rows[r]) {
            const std::size_t indent = cell.find_first_not_of(' ');
            std::string shown = indent == std::string::npos ? std::string() : cell.substr(indent);
            if (!shown.empty() && std::find(bold_rows.begin(), bold_rows.end(), r) != bold_rows.end()) {
                shown = "**" + shown + "**";
            }
            text += " ";
            for (std::size_t i = 0; indent != std::string::npos && i < indent; ++i) {
                text += "\u00A0";
            }
            text += shown + " |";
        }
        text += "\n";
        if (r == 0) {
            text += "|";
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                text += c == 0 ? "---|" : "--:|";
            }
            text += "\n";
        }
    }
    return text;
}

// The main window prints with the user's decimal separator; the manual is Russian.
class DecimalComma {
public:
    DecimalComma() : previous_(DecimalSeparator()) { SetDecimalSeparator(','); }
    ~DecimalComma() { SetDecimalSeparator(previous_); }
    DecimalComma(const DecimalComma&) = delete;
    DecimalComma& operator=(const DecimalComma&) = delete;

private:
    char previous_;
};

TEST(UserManualExample, ShowsTheProgramsResultsForTheDefaultBeamUnderBothCodes)
{
    const TModelRecords sp266_beam = ReadModelFile(std::filesystem::path(DORVANT_TEST_DATA_DIR) / "default.zlvQ");
    // The user's switch to SP 35: the flat slab and the first concrete class of that code, B20.
    TModelRecords sp35_beam = sp266_beam;
    sp35_beam.main.code = 1;
    sp35_beam.main.slab_type = 0;
    sp35_beam.concrete.grade_index = 0;
    const TResultsSP266 sp266 = CalculateSP266(sp266_beam);
    const TResultsSP35 sp35 = CalculateSP35(sp35_beam);

    const DecimalComma comma;
    const TRows self_weights = {
        {"", "СП 266.1325800.2016", "СП 35.13330.2011"},
        {"Вес стальной балки,  кН/м", FixedToStr(sp266.sections.loads.SW_steel_beam, 2),
         FixedToStr(sp35.sections.loads.SW_steel_beam, 2)},
        // N/mm2 to kN/m2
        {"Вес свежеулож. бетона,  кН/м2", FixedToStr(sp266.sections.loads.SW_concrete * 1000, 2),
         FixedToStr(sp35.sections.loads.SW_concrete * 1000, 2)},
    };
    TTextTable grid_sp266 = ResultsGridCaptionsSP266();
    sp266.FillResultsGrid(grid_sp266);
    TTextTable grid_sp35 = ResultsGridCaptionsSP35();
    sp35.FillResultsGrid(grid_sp35);
    const std::vector<TRows> expected = {self_weights, GridRows(grid_sp266), GridRows(grid_sp35)};

    const std::vector<TRows> manual = ReadMarkdownTables(example_file);
    EXPECT_EQ(manual, expected) << example_file << " should hold these three tables:\n\n"
                                << AsMarkdown(self_weights) << "\n"
                                << AsMarkdown(expected[1], HeadingRows(0)) << "\n"
                                << AsMarkdown(expected[2], HeadingRows(1));
}

}  // namespace
}  // namespace dorvant
