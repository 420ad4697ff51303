#pragma once
// A bar of two groups of controls: in one row where it is as wide as both need, the first group at the left and the
// second at the right; narrower, the second group goes to a second row, at the right, so that no control is squeezed
// or cut off on a narrow window. A caption of the first group may take two lines first, where that keeps one row.
#include <QWidget>

class QBoxLayout;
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

    bool InTwoRows() const;
    bool CaptionWrapped() const { return caption_wrapped_; }

    // As narrow as the wider group with the caption on two lines: the bar is never squeezed below it.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The widths the groups need: the first with its caption on one line and on two, the second.
    struct TWidths {
        int first_one_line = 0;
        int first_two_lines = 0;
        int second = 0;
    };
    TWidths Widths() const;
    // One row or two, and the caption on one line or two, for the bar's width.
    void Arrange(int width);
    void WrapCaption(bool wrapped);

    QWidget* first_;
    QWidget* second_;
    QBoxLayout* layout_;
    QLabel* caption_ = nullptr;
    bool caption_wrapped_ = false;
};

}  // namespace dorvant
