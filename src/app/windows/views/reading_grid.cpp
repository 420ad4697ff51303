/*
 * Keeps a table read-only and without selection, reached only by Tab, and moves its current row
 * itself. moveCursor maps each key to a row and always returns column 0, so the current index
 * moves by whole rows. Changes of the current row and of the focus repaint the viewport.
 * paintEvent then draws a highlight-coloured frame round the current row only while the grid has
 * the focus. PageRows sizes a page step from the nearest enclosing scroll area's view.
 */
#include "app/windows/views/reading_grid.h"

#include <QAbstractScrollArea>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace dorvant {

namespace {

constexpr int kFrameWidth = 2;  // px, the frame round the current row

}  // namespace

TReadingGrid::TReadingGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent)
{
    // Tab focus alone means a click leaves the focus where it was. With Tab key navigation off,
    // Tab leaves the grid instead of stepping through its cells.
    setFocusPolicy(Qt::TabFocus);
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
}

QModelIndex TReadingGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int rows = rowCount();
    if (rows == 0 || columnCount() == 0) {
        return {};
    }
    // With no current row, current is -1: Down lands on row 0, and Up is clamped to 0 as well.
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    int row = std::max(current, 0);
    switch (action) {
    case MoveUp:
    case MovePrevious:
        row = current - 1;
        break;
    case MoveDown:
    case MoveNext:
        row = current + 1;
        break;
    case MovePageUp:
        row = current - PageRows();
        break;
    case MovePageDown:
        row = current + PageRows();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    // Left and Right keep the row, which defaults to max(current, 0).
    case MoveLeft:
    case MoveRight:
        break;
    }
    // Clamping keeps a page step inside the grid: with 10 rows, current row 8 and PageRows 5, row
    // 13 becomes 9.
    return model()->index(std::clamp(row, 0, rows - 1), 0, rootIndex());
}

void TReadingGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    // The frame goes round the whole row: both rows' cells are drawn anew.
    viewport()->update();
}

void TReadingGrid::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    // Whether the frame is drawn depends on the focus, so gaining and losing it both repaint.
    viewport()->update();
}

void TReadingGrid::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    viewport()->update();
}

void TReadingGrid::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    if (!hasFocus() || !currentIndex().isValid()) {
        return;
    }
    const int row = currentIndex().row();
    // The frame's area is the union of the row's cell rectangles, column 0 through the last.
    QRect area = visualRect(model()->index(row, 0, rootIndex()));
    for (int column = 1; column < columnCount(); ++column) {
        area = area.united(visualRect(model()->index(row, column, rootIndex())));
    }
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFrameWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen's width inside the row's cells, so that the grid's edge does not cut it.
    const int inset = kFrameWidth / 2;
    painter.drawRect(area.adjusted(inset, inset, -inset - 1, -inset - 1));
}

int TReadingGrid::PageRows() const
{
    int shown = viewport()->height();
    // Only the nearest scroll area among the parents counts; the grid's own viewport height is
    // used when it is smaller or when there is no scroll area.
    for (const QWidget* parent = parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent)) {
            shown = std::min(shown, area->viewport()->height());
            break;
        }
    }
    // At least 1, so the division below never divides by zero.
    const int row_height = std::max(verticalHeader()->defaultSectionSize(), 1);
    // One row less than the view shows, and at least 1: a view 300 px high with 30 px rows steps
    // by 9.
    return std::max(shown / row_height - 1, 1);
}

}  // namespace dorvant
