#pragma once
// The fixed texts of the main window's results grid for each design code: column 0 names what each row reports,
// row 0 holds the two column headings. The section and stud results fill column 1 of the other rows; the rows that
// head a check stay empty there.
#include <cstddef>
#include <vector>

namespace dorvant {

class TTextTable;

// Empties the whole table, makes it 2 columns wide and as long as the code's grid (18 rows under SP 266, 15 under
// SP 35) and writes row 0 and column 0.
void InitResultsGridSP266(TTextTable& grid);
void InitResultsGridSP35(TTextTable& grid);

// The rows that head a check (shown bold, italic and underlined, with no value), in increasing order.
const std::vector<std::size_t>& ResultsGridHeadingRowsSP266();  // 1, 4, 9, 12, 15
const std::vector<std::size_t>& ResultsGridHeadingRowsSP35();   // 1, 4, 9, 12

}  // namespace dorvant
