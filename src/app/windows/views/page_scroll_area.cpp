#include "app/windows/views/page_scroll_area.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/windows/named_widget.h"

namespace dorvant {

namespace {

// The layout that holds the widget as one of its own items: `layout` or one of the layouts within it.
QLayout* HoldingLayout(QLayout* layout, const QWidget& widget)
{
    if (layout == nullptr) {
        return nullptr;
    }
    if (layout->indexOf(&widget) >= 0) {
        return layout;
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* inner = HoldingLayout(layout->itemAt(i)->layout(), widget)) {
            return inner;
        }
    }
    return nullptr;
}

// The caption of the widget's row in the layout that holds it: the label of its row in a form, the first column of
// its row in a grid (a label, or a widget holding labels), the nearest label before it in a horizontal row.
const QWidget* RowCaption(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    QLayout* layout = parent != nullptr ? HoldingLayout(parent->layout(), widget) : nullptr;
    if (layout == nullptr) {
        return nullptr;
    }
    const int index = layout->indexOf(&widget);
    if (const auto* form = qobject_cast<const QFormLayout*>(layout)) {
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(index, &row, &role);
        const QLayoutItem* label = role == QFormLayout::FieldRole ? form->itemAt(row, QFormLayout::LabelRole) : nullptr;
        return label != nullptr ? label->widget() : nullptr;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        const QLayoutItem* first = column > 0 ? grid->itemAtPosition(row, 0) : nullptr;
        return first != nullptr ? first->widget() : nullptr;
    }
    const auto* box = qobject_cast<const QBoxLayout*>(layout);
    if (box != nullptr && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft)) {
        for (int i = index - 1; i >= 0; --i) {
            const auto* label = qobject_cast<const QLabel*>(box->itemAt(i)->widget());
            if (label != nullptr && label->isVisibleTo(parent)) {
                return label;
            }
        }
    }
    return nullptr;
}

// The caption that names the control on the page: a shown label whose buddy it is, or else the caption of its row
// (or, for a control in a plain holder widget, of the holder's row: one of two fields that share a place); none when
// it has none (a check box or a button carries its own text).
const QWidget* CaptionOf(const QWidget& contents, const QWidget& control)
{
    for (const QLabel* label : contents.findChildren<QLabel*>()) {
        if (label->buddy() == &control && label->isVisibleTo(&contents)) {
            return label;
        }
    }
    const QWidget* widget = &control;
    while (widget != &contents) {
        if (const QWidget* caption = RowCaption(*widget)) {
            return caption;
        }
        // A group, a panel or a page names what it holds by its own title: only a plain holder is looked through.
        widget = widget->parentWidget();
        if (widget == nullptr || widget->metaObject() != &QWidget::staticMetaObject) {
            break;
        }
    }
    return nullptr;
}

// The nearest group box with a title that holds the control within the contents; none when there is none.
const QGroupBox* TitledGroupOf(const QWidget& contents, const QWidget& control)
{
    for (const QWidget* widget = control.parentWidget(); widget != nullptr && widget != &contents;
         widget = widget->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(widget); group != nullptr && !group->title().isEmpty()) {
            return group;
        }
    }
    return nullptr;
}

// The group box's title at its top left, above its contents, in the contents' coordinates.
QRect TitleArea(const QWidget& contents, const QGroupBox& group)
{
    const int width = group.fontMetrics().horizontalAdvance(group.title()) + group.fontMetrics().averageCharWidth();
    return QRect(group.mapTo(&contents, QPoint(0, 0)),
                 QSize(std::min(width, group.width()), std::max(group.contentsRect().top(), 1)));
}

constexpr int kMargin = 4;  // px, round a control brought into sight

// What the cells of a row of the item view show, in the view's coordinates: each cell that holds a text from its left
// edge as far as its contents reach (the texts of a grid stand at their cells' left); the first cell where none does.
QRect RowContents(const QAbstractItemView& view, int row)
{
    const QAbstractItemModel& model = *view.model();
    QRect area;
    for (int column = 0; column < model.columnCount(view.rootIndex()); ++column) {
        const QModelIndex index = model.index(row, column, view.rootIndex());
        if (!index.data().toString().isEmpty()) {
            QRect cell = view.visualRect(index);
            cell.setWidth(std::min(cell.width(), view.sizeHintForIndex(index).width()));
            area = area.united(cell);
        }
    }
    if (area.isNull()) {
        area = view.visualRect(model.index(row, 0, view.rootIndex()));
    }
    return area.translated(view.viewport()->mapTo(&view, QPoint(0, 0)));
}

// The scroll value that brings the stretch from `start` to `end` (with the margin on both sides) into a view `size`
// long, now scrolled to `value`: the least move; a stretch longer than the view goes to the view's start.
int ScrollFor(int value, int size, int start, int end, int margin)
{
    if (end - start + 2 * margin > size || start - margin < value) {
        return start - margin;
    }
    if (end + margin > value + size) {
        return end + margin - size;
    }
    return value;
}

// The size a page's contents ask for: never squeezed below it (their layouts would clip a field).
QSize NaturalSize(const QWidget& contents)
{
    return contents.sizeHint().expandedTo(contents.minimumSizeHint());
}

// Holds a page's contents: at their natural size at the least (smaller, the area scrolls); filling the page as long
// as the window is no larger than its natural size, so that every page fills it as the largest does; in a larger
// window (maximized) kept at the size they have in the window at its natural size, at the page's top left.
class TPageHolder final : public QWidget {
public:
    TPageHolder(QWidget* contents, QWidget& area) : area_(area), contents_(contents)
    {
        contents->setParent(this);
    }

    QSize sizeHint() const override { return NaturalSize(*contents_); }
    QSize minimumSizeHint() const override { return NaturalSize(*contents_); }

protected:
    bool event(QEvent* event) override
    {
        // The contents' layout changed (a group shown or hidden, a caption changed): their natural size may have.
        if (event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            // The area asks for the contents' size: the window it stands in lays itself out anew.
            area_.updateGeometry();
            Place();
        }
        return QWidget::event(event);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        Place();
    }
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        Place();
    }

private:
    void Place()
    {
        // The page grows with the window one for one (the menu, the bars and the tabs keep their size): what the
        // window has beyond its natural size is room the contents leave empty.
        const QSize beyond = (window()->size() - window()->sizeHint()).expandedTo(QSize(0, 0));
        contents_->setGeometry(QRect(QPoint(0, 0), NaturalSize(*contents_).expandedTo(size() - beyond)));
    }

    QWidget& area_;      // the scroll area that shows the holder
    QWidget* contents_;
};

}  // namespace

TPageScrollArea::TPageScrollArea(QWidget* contents, QWidget* parent) : QScrollArea(parent), contents_(contents)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(new TPageHolder(contents, *this));
    // The page's background shows through: no other colour behind the contents (the scroll area would fill them).
    viewport()->setAutoFillBackground(false);
    widget()->setAutoFillBackground(false);
    contents->setAutoFillBackground(false);
    // The area itself takes no focus: it would be a Tab stop that shows nothing (its controls take the focus).
    setFocusPolicy(Qt::NoFocus);
    Watch(*contents);
}

QSize TPageScrollArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return NaturalSize(*contents_) + QSize(frame, frame);
}

void TPageScrollArea::BringIntoSight(const QWidget& control)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(&control);
    if (view != nullptr && view->model() != nullptr && view->model()->rowCount(view->rootIndex()) > 0) {
        const int row = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
        QRect part = RowContents(*view, row);
        // A row wider than the view: its last cell's contents (a grid's value) with as much before them as fits.
        const int room = viewport()->width() - 2 * kMargin;
        if (part.width() > room && room > 0) {
            part.setLeft(part.right() + 1 - room);
        }
        BringIntoSight(control, part);
        return;
    }
    BringIntoSight(control, control.rect());
}

bool TPageScrollArea::InSight(const QWidget& control) const
{
    return widget()->isAncestorOf(&control) &&
           viewport()->rect().contains(QRect(control.mapTo(viewport(), QPoint(0, 0)), control.size()));
}

void TPageScrollArea::BringIntoSight(const QWidget& control, const QRect& part)
{
    const QWidget* contents = widget();
    if (!contents->isAncestorOf(&control)) {
        return;
    }
    const auto fits = [this](const QRect& area) {
        return area.width() + 2 * kMargin <= viewport()->width() && area.height() + 2 * kMargin <= viewport()->height();
    };
    const QRect whole(control.mapTo(contents, QPoint(0, 0)), control.size());
    QRect place = fits(whole) ? whole : part.translated(whole.topLeft());
    // With its caption, where the view has room for both: a field in sight without its name cannot be told. Then
    // with the title of the group it stands in (a button or a check box named by its group), where there is room.
    const auto with = [&](const QRect& more) {
        if (fits(place.united(more))) {
            place = place.united(more);
        }
    };
    if (place != whole) {
        // A part of a large control: with the control's top left corner, where there is room.
        with(QRect(whole.topLeft(), QSize(1, 1)));
    }
    const QWidget* caption = CaptionOf(*contents, control);
    if (caption != nullptr && caption->isVisibleTo(contents)) {
        with(QRect(caption->mapTo(contents, QPoint(0, 0)), caption->size()));
    }
    if (const QGroupBox* group = TitledGroupOf(*contents, control)) {
        with(TitleArea(*contents, *group));
    }
    QScrollBar& across = *horizontalScrollBar();
    QScrollBar& down = *verticalScrollBar();
    across.setValue(ScrollFor(across.value(), viewport()->width(), place.left(), place.right() + 1, kMargin));
    down.setValue(ScrollFor(down.value(), viewport()->height(), place.top(), place.bottom() + 1, kMargin));
}

void TPageScrollArea::FollowCurrentRow(QAbstractItemView& view)
{
    if (view.selectionModel() == nullptr ||
        std::find(followed_.begin(), followed_.end(), QPointer<QAbstractItemView>(&view)) != followed_.end()) {
        return;
    }
    followed_.emplace_back(&view);
    connect(view.selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, followed = QPointer<QAbstractItemView>(&view)] {
                if (followed != nullptr && followed->hasFocus()) {
                    BringIntoSight(*followed);
                }
            });
}

void TPageScrollArea::Watch(QObject& object)
{
    if (!object.isWidgetType()) {
        return;
    }
    object.installEventFilter(this);
    if (auto* view = qobject_cast<QAbstractItemView*>(&object)) {
        FollowCurrentRow(*view);
    }
    for (QObject* child : object.children()) {
        Watch(*child);
    }
}

bool TPageScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
            BringIntoSight(*static_cast<QWidget*>(watched));
        }
    } else if (event->type() == QEvent::ChildAdded) {
        Watch(*static_cast<const QChildEvent*>(event)->child());
    } else if (event->type() == QEvent::Polish) {
        // A widget added later was not yet built whole when it was added: an item view is known once it is polished.
        if (auto* view = qobject_cast<QAbstractItemView*>(watched)) {
            FollowCurrentRow(*view);
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

bool TPageScrollArea::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

QWidget* MakeScrollPage(const char* name, QWidget* contents)
{
    auto* page = Named(new QWidget, name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new TPageScrollArea(contents, page));
    return page;
}

}  // namespace dorvant
