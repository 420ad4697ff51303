/*
 * Keeps all cells in one row-major vector, where cell (col, row) sits at row * col_count_ + col.
 * Every change of size goes through Resize, which builds a new vector and moves across the cells
 * that old and new sizes share. Growing adds empty cells, and shrinking drops the cells outside.
 */
#include "platform/text_table.h"

#include <algorithm>
#include <utility>

namespace dorvant {

namespace {
// Out-of-range reads in Cell return a reference to this one static empty string.
const std::string kEmpty;
}

TTextTable::TTextTable(std::size_t col_count, std::size_t row_count)
{
    Resize(col_count, row_count);
}

void TTextTable::SetColCount(std::size_t col_count)
{
    Resize(col_count, row_count_);
}

void TTextTable::SetRowCount(std::size_t row_count)
{
    Resize(col_count_, row_count);
}

const std::string& TTextTable::Cell(std::size_t col, std::size_t row) const
{
    if (col >= col_count_ || row >= row_count_) {
        return kEmpty;
    }
    return cells_[row * col_count_ + col];
}

void TTextTable::SetCell(std::size_t col, std::size_t row, std::string text)
{
    if (col >= col_count_ || row >= row_count_) {
        // Only the dimension that is too small grows. For example, SetCell(4, 1) on a 2-column,
        // 3-row table gives 5 columns and keeps 3 rows.
        Resize(std::max(col_count_, col + 1), std::max(row_count_, row + 1));
    }
    cells_[row * col_count_ + col] = std::move(text);
}

void TTextTable::Resize(std::size_t col_count, std::size_t row_count)
{
    std::vector<std::string> cells(col_count * row_count);
    for (std::size_t r = 0; r < std::min(row_count, row_count_); ++r) {
        for (std::size_t c = 0; c < std::min(col_count, col_count_); ++c) {
            // The old index uses the old column count and the new index uses the new one, so each
            // cell keeps its place. With 2 columns growing to 5, cell (1, 1) moves from 3 to 6.
            cells[r * col_count + c] = std::move(cells_[r * col_count_ + c]);
        }
    }
    cells_ = std::move(cells);
    // The counts change only after the loop, because the loop reads the old ones.
    col_count_ = col_count;
    row_count_ = row_count;
}

}  // namespace dorvant
