#include "app/windows/views/wrapping_bar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QResizeEvent>
#include <algorithm>

namespace dorvant {

namespace {

constexpr int kSpacing = 6;  // px, between the groups, and between the rows

// The width a group takes in the bar: as much as it asks for, so that all its controls show.
int NeededWidth(const QWidget& group)
{
    return group.sizeHint().expandedTo(group.minimumSizeHint()).width();
}

// The width a caption takes in its group's layout as it stands (its size hint within its least and largest size).
int WidthInGroup(const QWidget& group, QLabel& caption)
{
    if (QLayout* layout = group.layout()) {
        const int index = layout->indexOf(&caption);
        if (index >= 0) {
            return layout->itemAt(index)->sizeHint().width();
        }
    }
    return caption.sizeHint().width();
}

// The caption's width on one line, and the least width on which its words take two lines.
struct TCaptionWidths {
    int one_line = 0;
    int two_lines = 0;
};

TCaptionWidths CaptionWidths(const QLabel& caption)
{
    QLabel probe(caption.text());
    probe.setFont(caption.font());
    probe.setMargin(caption.margin());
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
    return widths;
}

}  // namespace

TWrappingBar::TWrappingBar(QWidget* first, QWidget* second, QWidget* parent)
    : QWidget(parent), first_(first), second_(second), layout_(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(kSpacing);
    layout_->addWidget(first, 0, Qt::AlignLeft);
    layout_->addWidget(second, 1, Qt::AlignRight);
}

void TWrappingBar::SetWrappingCaption(QLabel& caption)
{
    caption_ = &caption;
}

bool TWrappingBar::InTwoRows() const
{
    return layout_->direction() == QBoxLayout::TopToBottom;
}

TWrappingBar::TWidths TWrappingBar::Widths() const
{
    TWidths widths;
    widths.first_one_line = NeededWidth(*first_);
    widths.first_two_lines = widths.first_one_line;
    widths.second = NeededWidth(*second_);
    if (caption_ != nullptr) {
        const TCaptionWidths caption = CaptionWidths(*caption_);
        const int without_caption = widths.first_one_line - WidthInGroup(*first_, *caption_);
        widths.first_one_line = without_caption + caption.one_line;
        widths.first_two_lines = without_caption + caption.two_lines;
    }
    return widths;
}

QSize TWrappingBar::minimumSizeHint() const
{
    const TWidths widths = Widths();
    return {std::max(widths.first_two_lines, widths.second), QWidget::minimumSizeHint().height()};
}

void TWrappingBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange(event->size().width());
}

void TWrappingBar::Arrange(int width)
{
    const TWidths widths = Widths();
    const bool one_row = width >= widths.first_two_lines + kSpacing + widths.second;
    WrapCaption(width < (one_row ? widths.first_one_line + kSpacing + widths.second : widths.first_one_line));
    layout_->setDirection(one_row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void TWrappingBar::WrapCaption(bool wrapped)
{
    if (caption_ == nullptr || wrapped == caption_wrapped_) {
        return;
    }
    caption_wrapped_ = wrapped;
    if (wrapped) {
        const TCaptionWidths widths = CaptionWidths(*caption_);
        caption_->setWordWrap(true);
        caption_->setFixedSize(widths.two_lines, caption_->heightForWidth(widths.two_lines));
    } else {
        caption_->setWordWrap(false);
        caption_->setMinimumSize(0, 0);
        caption_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

}  // namespace dorvant
