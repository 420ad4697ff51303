#include "app/windows/views/page_scroll_area.h"

#include <QChildEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/windows/named_widget.h"

namespace dorvant {

namespace {

// The caption that names the control on the page: the label whose buddy it is, or else the label of its row in a
// form; none when it has none (a check box or a button carries its own text).
const QWidget* CaptionOf(const QWidget& contents, const QWidget& control)
{
    for (const QLabel* label : contents.findChildren<QLabel*>()) {
        if (label->buddy() == &control) {
            return label;
        }
    }
    if (const QWidget* parent = control.parentWidget()) {
        if (const auto* form = qobject_cast<const QFormLayout*>(parent->layout())) {
            for (int row = 0; row < form->rowCount(); ++row) {
                const QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
                if (field != nullptr && field->widget() == &control) {
                    const QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
                    return label != nullptr ? label->widget() : nullptr;
                }
            }
        }
    }
    return nullptr;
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
    explicit TPageHolder(QWidget* contents) : contents_(contents)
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

    QWidget* contents_;
};

}  // namespace

TPageScrollArea::TPageScrollArea(QWidget* contents, QWidget* parent) : QScrollArea(parent), contents_(contents)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(new TPageHolder(contents));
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
    constexpr int kMargin = 4;  // px
    const QWidget* contents = widget();
    if (!contents->isAncestorOf(&control)) {
        return;
    }
    QRect place(control.mapTo(contents, QPoint(0, 0)), control.size());
    // With its caption, where the view has room for both: a field in sight without its name cannot be told.
    const QWidget* caption = CaptionOf(*contents, control);
    if (caption != nullptr && caption->isVisibleTo(contents)) {
        const QRect both = place.united(QRect(caption->mapTo(contents, QPoint(0, 0)), caption->size()));
        if (both.width() + 2 * kMargin <= viewport()->width() && both.height() + 2 * kMargin <= viewport()->height()) {
            place = both;
        }
    }
    ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + kMargin,
                  place.height() / 2 + kMargin);
}

void TPageScrollArea::Watch(QObject& object)
{
    if (!object.isWidgetType()) {
        return;
    }
    object.installEventFilter(this);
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
