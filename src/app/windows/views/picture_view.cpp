#include "app/windows/views/picture_view.h"

#include <QPainter>
#include <algorithm>

namespace dorvant {

TPictureView::TPictureView(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    setFixedSize(width, height);
    // The image covers the widget: a redraw paints the picture alone, not the page and the groups behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictureView::Clear()
{
    image_.fill(Qt::white);
    update();
}

void TPictureView::SetWidth(int width)
{
    width = std::max(width, 1);
    if (width == image_.width()) {
        return;
    }
    image_ = QImage(width, image_.height(), QImage::Format_RGB32);
    image_.fill(Qt::white);
    setFixedSize(width, image_.height());
    update();
    Q_EMIT Resized();
}

void TPictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

}  // namespace dorvant
