#include "app/windows/views/wrapping_bar.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

namespace dorvant {

namespace {

constexpr int kSpacing = 6;  // px, between the groups, and between the rows

// The size a group takes in the bar: as much as it asks for, so that all its controls show.
QSize NeededSize(const QWidget& group)
{
    return group.sizeHint().expandedTo(group.minimumSizeHint());
}

}  // namespace

TWrappingBar::TWrappingBar(QWidget* first, QWidget* second, QWidget* parent)
    : QWidget(parent), first_(first), second_(second)
{
    first->setParent(this);
    second->setParent(this);
}

TWrappingBar::TCaptionWidths TWrappingBar::CaptionWidths() const
{
    if (measured_ && measured_text_ == caption_->text() && measured_font_ == caption_->font()) {
        return caption_widths_;
    }
    QLabel probe(caption_->text());
    probe.setFont(caption_->font());
    probe.setMargin(caption_->margin());
    TCaptionWidths widths;
    widths.one_line = probe.sizeHint().width();
    probe.setWordWrap(true);
    const int two_lines_high = probe.heightForWidth(widths.one_line) + probe.fontMetrics().lineSpacing();
    // The least width whose lines are at most two: halving the interval between half the text and all of it.
    int too_narrow = widths.one_line / 2 - 1;
    int wide_enough = widths.one_line;
    while (wide_enough - too_narrow > 1) {
        const int middle = (too_narrow + wide_enough) / 2;
        (probe.heightForWidth(middle) <= two_lines_high ? wide_enough : too_narrow) = middle;
    }
    widths.two_lines = wide_enough;
    caption_widths_ = widths;
    measured_text_ = caption_->text();
    measured_font_ = caption_->font();
    measured_ = true;
    return widths;
}

void TWrappingBar::SetWrappingCaption(QLabel& caption)
{
    caption_ = &caption;
    updateGeometry();
}

TWrappingBar::TWidths TWrappingBar::Widths() const
{
    TWidths widths;
    widths.first_one_line = NeededSize(*first_).width();
    widths.first_two_lines = widths.first_one_line;
    widths.second = NeededSize(*second_).width();
    if (caption_ != nullptr) {
        const TCaptionWidths caption = CaptionWidths();
        const int shown = caption_wrapped_ ? caption.two_lines : caption.one_line;
        widths.first_one_line += caption.one_line - shown;
        widths.first_two_lines += caption.two_lines - shown;
    }
    return widths;
}

QSize TWrappingBar::SizeFor(bool one_row) const
{
    const QSize first = NeededSize(*first_);
    const QSize second = NeededSize(*second_);
    return one_row ? QSize(first.width() + kSpacing + second.width(), std::max(first.height(), second.height()))
                   : QSize(std::max(first.width(), second.width()), first.height() + kSpacing + second.height());
}

QSize TWrappingBar::sizeHint() const
{
    return SizeFor(!two_rows_);
}

QSize TWrappingBar::minimumSizeHint() const
{
    const TWidths widths = Widths();
    return {std::max(widths.first_two_lines, widths.second), SizeFor(!two_rows_).height()};
}

bool TWrappingBar::event(QEvent* event)
{
    // A group's size hint changed (a caption set on two lines, a control shown): the bar's may have.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        Place();
    }
    return QWidget::event(event);
}

void TWrappingBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Place();
}

void TWrappingBar::Place()
{
    const int width = this->width();
    const TWidths widths = Widths();
    const bool one_row = width >= widths.first_two_lines + kSpacing + widths.second;
    WrapCaption(width < (one_row ? widths.first_one_line + kSpacing + widths.second : widths.first_one_line));
    if (two_rows_ == one_row) {
        two_rows_ = !one_row;
        // Its height changes with its rows.
        updateGeometry();
    }
    const QSize first = NeededSize(*first_);
    const QSize second = NeededSize(*second_);
    if (one_row) {
        // Side by side, as high as the bar, the first at the left and the second at the right.
        first_->setGeometry(0, 0, std::min(first.width(), width), height());
        second_->setGeometry(std::max(0, width - second.width()), 0, std::min(second.width(), width), height());
    } else {
        // One above the other, the first at the left and the second at the right.
        first_->setGeometry(0, 0, std::min(first.width(), width), first.height());
        second_->setGeometry(std::max(0, width - second.width()), first.height() + kSpacing,
                             std::min(second.width(), width), second.height());
    }
}

void TWrappingBar::WrapCaption(bool wrapped)
{
    if (caption_ == nullptr || wrapped == caption_wrapped_) {
        return;
    }
    caption_wrapped_ = wrapped;
    if (wrapped) {
        const TCaptionWidths widths = CaptionWidths();
        caption_->setWordWrap(true);
        caption_->setFixedSize(widths.two_lines, caption_->heightForWidth(widths.two_lines));
    } else {
        caption_->setWordWrap(false);
        caption_->setMinimumSize(0, 0);
        caption_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

}  // namespace dorvant
