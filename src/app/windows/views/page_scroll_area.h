#pragma once
// A page whose contents scroll when the window is smaller than they are, so that every control stays reachable on a
// small screen; where the window is as large as its contents or larger, no scroll bar shows: the contents fill the
// page as long as the window is no larger than its natural size, and in a larger window (maximized) keep the layout
// they have there, at the page's top left.
#include <QPointer>
#include <QScrollArea>
#include <vector>

class QAbstractItemView;

namespace dorvant {

class TPageScrollArea final : public QScrollArea {
    Q_OBJECT
public:
    // Takes the contents over; they are drawn on the page's own background.
    explicit TPageScrollArea(QWidget* contents, QWidget* parent = nullptr);

    // The contents.
    const QWidget& Contents() const { return *contents_; }

    // The whole contents: the toolkit's own hint would bound them to a part of the screen, and the window is made
    // as large as its contents wherever the screen allows.
    QSize sizeHint() const override;

    // Scrolls the contents so that the whole control (one of them) is in sight, with a few pixels around it, and
    // its caption with it where the view has room for both (the label whose buddy the control is, or else the label
    // of its row in a form, the first column of its row in a grid, or the label before it in a row), and then the
    // title of the group box it stands in where there is room for that too. The toolkit's own way brings only an
    // edit's text cursor into sight. Of an item view (a grid) larger than the view, what its current row shows is
    // brought into sight (its first row's when it has none; of a row wider than the view, its last cell's contents, a
    // grid's value, with as much before them as there is room for), with the view's top left corner where there is
    // room.
    void BringIntoSight(const QWidget& control);
    // The control (one of the contents) lies whole within the part of the contents that the view shows.
    bool InSight(const QWidget& control) const;
    // The same for a part of the control (a rectangle in its coordinates): the whole control where the view has room
    // for it, or else the part; a part larger than the view is brought into sight from its top left corner.
    void BringIntoSight(const QWidget& control, const QRect& part);

protected:
    // A control of the page that gets the keyboard focus by the keyboard (Tab and Shift+Tab, from another control of
    // the page or from outside it, or a shortcut) comes into sight whole, with its caption; an item view's current
    // row comes into sight whenever it moves while the view has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab within the page: the toolkit's own scrolling to the control is left out (the focus it gives
    // brings the control into sight with its caption).
    bool focusNextPrevChild(bool next) override;

private:
    // The widget and every widget in it, now and later, report their focus to the area.
    void Watch(QObject& object);
    // The item view's current row is brought into sight as it moves while the view has the focus.
    void FollowCurrentRow(QAbstractItemView& view);

    QWidget* contents_;  // owned by the widget the area scrolls
    std::vector<QPointer<QAbstractItemView>> followed_;  // the item views whose current row the area follows
};

// A page of a tab widget, known by `name`, that holds the contents in a TPageScrollArea.
QWidget* MakeScrollPage(const char* name, QWidget* contents);

}  // namespace dorvant
