#pragma once
// A grid of captions and values that is read, not edited: the keyboard reaches it by Tab (a click leaves the focus
// where it was, so that the grid looks to the mouse as a plain table), and its current row, framed while the grid has
// the focus, moves with the arrows Up and Down, Page Up and Page Down (by the rows that the page's view shows, when
// the grid stands in a scrolled page) and Home and End (the first and the last row). Tab leaves the grid.
#include <QTableWidget>

class QFocusEvent;
class QPaintEvent;

namespace dorvant {

class TReadingGrid final : public QTableWidget {
    Q_OBJECT
public:
    TReadingGrid(int rows, int columns, QWidget* parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The rows a page step moves by: those the view of the scroll area the grid stands in shows, less one, so that
    // a row stays in sight from one step to the next; the grid's own rows where it stands in none.
    int PageRows() const;
};

}  // namespace dorvant
