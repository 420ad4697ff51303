/*
 * Sizes and centres a picture view so that it stays wholly within the width of the enclosing
 * scroll area's view. Place works out the width: the natural width where the view shows the whole
 * place, otherwise the shown width less the place's left offset twice over, kept between the least
 * and natural widths. Place runs on the place's own resize and show, and on each resize of the
 * area's viewport. It hears about viewport resizes through an event filter that showEvent installs
 * once it has found the area.
 */
#include "app/windows/views/fitted_picture_place.h"

#include <QEvent>
#include <QScrollArea>
#include <algorithm>

#include "app/windows/views/picture_view.h"

namespace dorvant {

TFittedPicturePlace::TFittedPicturePlace(TPictureView* picture, int least_width, QWidget* parent)
    : QWidget(parent),
      picture_(picture),
      natural_(picture->size()),
      least_width_(std::min(least_width, natural_.width()))
{
    picture->setParent(this);
    picture->move(0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TFittedPicturePlace::sizeHint() const
{
    return natural_;
}

QSize TFittedPicturePlace::minimumSizeHint() const
{
    return {least_width_, natural_.height()};
}

bool TFittedPicturePlace::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && area_ != nullptr && watched == area_->viewport()) {
        Place();
    }
    return QWidget::eventFilter(watched, event);
}

void TFittedPicturePlace::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Place();
}

void TFittedPicturePlace::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The area is looked for only while none is held, so the filter is installed at most once per
    // area.
    if (area_ == nullptr) {
        for (QWidget* parent = parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
            auto* area = qobject_cast<QScrollArea*>(parent);
            if (area != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(this)) {
                area_ = area;
                area->viewport()->installEventFilter(this);
                break;
            }
        }
    }
    Place();
}

void TFittedPicturePlace::Place()
{
    int room = width();
    if (area_ != nullptr) {
        // Where the place begins in the view scrolled to its left edge, and what the view shows of it there.
        const int left = mapTo(area_->widget(), QPoint(0, 0)).x();
        const int view = area_->viewport()->width();
        if (left + width() > view) {
            // For example, left 20, view 500 and width 600 give room 460. A picture with natural
            // width 500 is set to 460 at x 0, standing 20 px from either side of the view.
            room = std::max(view - 2 * left, 0);
        }
    }
    const int picture_width = std::clamp(room, least_width_, natural_.width());
    picture_->SetWidth(picture_width);
    picture_->move(std::max((room - picture_width) / 2, 0), 0);
}

}  // namespace dorvant
