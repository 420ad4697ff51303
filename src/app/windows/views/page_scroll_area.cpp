#include "app/windows/views/page_scroll_area.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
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

}  // namespace

TPageScrollArea::TPageScrollArea(QWidget* contents, QWidget* parent) : QScrollArea(parent), contents_(contents)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The contents always at the size they ask for: never squeezed (their layouts would clip a field), smaller they
    // scroll; never stretched either: at the top left of a holder that takes whatever room the page has beyond them.
    contents->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* holder = new QWidget;
    auto* layout = new QGridLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(contents, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    setWidget(holder);
    // The page's background shows through: no other colour behind the contents (the scroll area would fill them).
    viewport()->setAutoFillBackground(false);
    holder->setAutoFillBackground(false);
    contents->setAutoFillBackground(false);
}

QSize TPageScrollArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return contents_->sizeHint().expandedTo(contents_->minimumSizeHint()) + QSize(frame, frame);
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

bool TPageScrollArea::focusNextPrevChild(bool next)
{
    if (!QScrollArea::focusNextPrevChild(next)) {
        return false;
    }
    // The control that now has the keyboard focus, wherever it is: one outside the page is left alone.
    if (const QWidget* focused = QApplication::focusWidget()) {
        BringIntoSight(*focused);
    }
    return true;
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
