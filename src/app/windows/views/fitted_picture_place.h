#pragma once
// The place of a picture on a page that scrolls (a scroll area's contents), kept whole within the width of the
// area's view: where the view shows the whole place, the picture at its natural width, centred in the place; where
// the view is narrower than the page, the picture as wide as the part of the place that the view shows when scrolled
// to its left edge, less as much again as the place stands from that edge (so that it stands as far from either
// side), centred there, at least `least_width` wide and at most its natural width. The picture's owner draws it anew
// at each new width (TPictureView::Resized).
#include <QPointer>
#include <QSize>
#include <QWidget>

class QEvent;
class QResizeEvent;
class QScrollArea;
class QShowEvent;

namespace dorvant {

class TPictureView;

class TFittedPicturePlace final : public QWidget {
    Q_OBJECT
public:
    // Takes the picture over; its present size is its natural size.
    TFittedPicturePlace(TPictureView* picture, int least_width, QWidget* parent = nullptr);

    // The picture at its natural size.
    QSize sizeHint() const override;
    // The picture at its least width.
    QSize minimumSizeHint() const override;

protected:
    // The resizes of the view the place is seen through.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The picture's width and place for the place's size and the view's.
    void Place();

    TPictureView* picture_;
    QSize natural_;
    int least_width_;
    QPointer<QScrollArea> area_;  // the scroll area whose contents hold the place, once it is shown
};

}  // namespace dorvant
