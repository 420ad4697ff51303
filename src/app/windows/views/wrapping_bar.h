#pragma once
// A bar of two groups of controls: in one row where it is as wide as both need, the first group at the left and the
// second at the right; narrower, the second group goes to a second row, at the right, so that no control is squeezed
// or cut off on a narrow window. A caption of the first group may take two lines first, where that keeps one row.
#include <QFont>
#include <QString>
#include <QWidget>

class QEvent;
class QLabel;
class QResizeEvent;

namespace dorvant {

class TWrappingBar final : public QWidget {
    Q_OBJECT
public:
    // Takes both groups over.
    TWrappingBar(QWidget* first, QWidget* second, QWidget* parent = nullptr);

    // A caption in the first group that takes two lines where one row is too narrow for it on one line. Its text
    // stays as it is.
    void SetWrappingCaption(QLabel& caption);

    bool InTwoRows() const { return two_rows_; }
    bool CaptionWrapped() const { return caption_wrapped_; }

    // Both groups at the size they ask for, in the rows they now take.
    QSize sizeHint() const override;
    // As narrow as the wider group with the caption on two lines: the bar is never squeezed below it.
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The widths the groups need: the first with its caption on one line and on two, the second.
    struct TWidths {
        int first_one_line = 0;
        int first_two_lines = 0;
        int second = 0;
    };
    TWidths Widths() const;
    // The caption's width on one line, and the least width on which its words take two lines.
    struct TCaptionWidths {
        int one_line = 0;
        int two_lines = 0;
    };
    // Measured once for the caption's text and font (a layout asks for the bar's sizes at every step of a resize).
    TCaptionWidths CaptionWidths() const;
    // The bar's size with the groups in one row or in two.
    QSize SizeFor(bool one_row) const;
    // One row or two, and the caption on one line or two, for the bar's width; the groups placed in them.
    void Place();
    void WrapCaption(bool wrapped);

    QWidget* first_;
    QWidget* second_;
    QLabel* caption_ = nullptr;
    bool caption_wrapped_ = false;
    bool two_rows_ = false;
    // The caption's widths as last measured, and the text and font they were measured for.
    mutable TCaptionWidths caption_widths_;
    mutable QString measured_text_;
    mutable QFont measured_font_;
    mutable bool measured_ = false;
};

}  // namespace dorvant
