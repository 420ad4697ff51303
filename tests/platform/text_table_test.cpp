/*
 * Checks TTextTable(columns, rows). SetCell(3, 4) grows it to 4 columns and 5 rows, reads outside
 * give an empty string, and SetRowCount(2) drops later rows.
 */
#include "platform/text_table.h"

#include <gtest/gtest.h>

namespace dorvant {
namespace {

TEST(TextTable, GrowsWhenWrittenAndKeepsItsCells)
{
    TTextTable table(2, 3);
    table.SetCell(1, 2, "x");
    EXPECT_EQ(table.Cell(1, 2), "x");
    EXPECT_EQ(table.Cell(5, 5), "");  // outside: empty, no read past the end
    table.SetCell(3, 4, "y");
    EXPECT_EQ(table.ColCount(), 4u);
    EXPECT_EQ(table.RowCount(), 5u);
    EXPECT_EQ(table.Cell(1, 2), "x");
    table.SetRowCount(2);
    EXPECT_EQ(table.Cell(1, 2), "");
    EXPECT_EQ(table.Cell(3, 1), "");
}

}  // namespace
}  // namespace dorvant
