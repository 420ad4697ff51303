#pragma once
// A table of texts addressed by column and row, as the grid fillers write it and the window shows it.
// Writing a cell outside the table grows the table; reading outside it gives an empty text.
#include <cstddef>
#include <string>
#include <vector>

namespace dorvant {

class TTextTable {
public:
    TTextTable() = default;
    TTextTable(std::size_t col_count, std::size_t row_count);

    std::size_t ColCount() const { return col_count_; }
    std::size_t RowCount() const { return row_count_; }
    void SetColCount(std::size_t col_count);
    void SetRowCount(std::size_t row_count);

    const std::string& Cell(std::size_t col, std::size_t row) const;
    void SetCell(std::size_t col, std::size_t row, std::string text);

    bool operator==(const TTextTable&) const = default;

private:
    void Resize(std::size_t col_count, std::size_t row_count);

    std::size_t col_count_ = 0;
    std::size_t row_count_ = 0;
    std::vector<std::string> cells_;  // row-major
};

}  // namespace dorvant
