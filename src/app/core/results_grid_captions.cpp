/*
 * Builds the two-column results grid for each design code from fixed caption arrays. One template
 * sizes the table to a header row plus one row per caption, writes the two column headings into
 * row 0 and the captions down column 0, and leaves column 1 for the results to fill. The
 * heading-row lists name the caption rows that open a group of checks. They match the arrays
 * because caption i always lands in row i + 1.
 */
#include "app/core/results_grid_captions.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/text_table.h"

namespace dorvant {
namespace {

constexpr std::string_view check_caption = "Проверка";
constexpr std::string_view value_caption = "Коэффициенты Использования (КИ) ";

// Column 0 from row 1 on. The rows of a check's values are indented by six blanks under its heading row.
constexpr std::array<std::string_view, 17> captions_sp266 = {
    "На действие изгибающих моментов при монтаже",
    "      Координата критического сечения, мм",
    "      Прочность",
    "На действие изгибающих моментов, раздел 6.2.1:",
    "      Координата критического сечения, мм",
    "      Прочность верхнего пояса стального сечения",
    "      Прочность нижнего пояса стального сечения",
    "      Прочность железобетона",
    "На действие изгибающих моментов (жёсткопластический материал), пункт 6.2.1.6:",
    "      Координата критического сечения, мм",
    "      Прочность балки",
    "Прочности на действие поперечной силы:",
    "      Координата критического сечения, мм",
    "      Прочность сечения, раздел 6.2.2",
    "Упоров объединения, раздел 9.1.2",
    "      Координата критического упора, мм",
    "      Прочность упора",
};
constexpr std::array<std::string_view, 14> captions_sp35 = {
    "На действие изгибающих моментов при монтаже",
    "      Координата критического сечения, мм",
    "      Прочность",
    "На действие изгибающих моментов, раздел",
    "      Координата критического сечения, мм",
    "      Прочность верхнего пояса стального сечения",
    "      Прочность нижнего пояса стального сечения",
    "      Прочность железобетона",
    "Прочности на действие поперечной силы",
    "      Координата критического сечения, мм",
    "      Прочность сечения, раздел",
    "Упоров объединения",
    "      Координата критического упора, мм",
    "      Прочность упора",
};

template <std::size_t N>
void InitResultsGrid(TTextTable& grid, const std::array<std::string_view, N>& captions)
{
    // Assigning a fresh table drops whatever the grid held before, with columns first and rows
    // second: the 17 SP 266 captions give 2 by 18, the 14 SP 35 captions 2 by 15.
    grid = TTextTable(2, N + 1);
    grid.SetCell(0, 0, std::string(check_caption));
    grid.SetCell(1, 0, std::string(value_caption));
    for (std::size_t i = 0; i < N; ++i) {
        // Caption i goes to row i + 1 of column 0, so the heading lists count from the header row:
        // caption 3 of SP 266, the unindented 6.2.1 heading, sits in row 4.
        grid.SetCell(0, i + 1, std::string(captions[i]));
    }
}

}  // namespace

void InitResultsGridSP266(TTextTable& grid)
{
    InitResultsGrid(grid, captions_sp266);
}

void InitResultsGridSP35(TTextTable& grid)
{
    InitResultsGrid(grid, captions_sp35);
}

const std::vector<std::size_t>& ResultsGridHeadingRowsSP266()
{
    // These are the rows whose captions carry no six-blank indent. The function-local static is
    // built on the first call only, so the returned reference stays valid for the program's life.
    static const std::vector<std::size_t> rows = {1, 4, 9, 12, 15};
    return rows;
}

const std::vector<std::size_t>& ResultsGridHeadingRowsSP35()
{
    static const std::vector<std::size_t> rows = {1, 4, 9, 12};
    return rows;
}

}  // namespace dorvant
