/*
 * Copies a text table into a table widget cell by cell, reusing the items the grid has and
 * creating read-only ones where it has none.
 */
#include "app/windows/adapters/qt_text.h"

#include <QTableWidget>

#include "platform/text_table.h"

namespace dorvant {

void CopyTableToGrid(const TTextTable& table, QTableWidget& grid)
{
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int col = 0; col < grid.columnCount(); ++col) {
            // The table is addressed column first, the grid row first.
            const auto text = ToQString(table.Cell(static_cast<std::size_t>(col), static_cast<std::size_t>(row)));
            if (auto* item = grid.item(row, col)) {
                item->setText(text);
            } else {
                auto* new_item = new QTableWidgetItem(text);
                // Enabled only: neither selectable nor editable.
                new_item->setFlags(Qt::ItemIsEnabled);
                grid.setItem(row, col, new_item);
            }
        }
    }
}

}  // namespace dorvant
