#include "app/windows/views/picture_view.h"

#include <QPainter>

namespace dorvant {

TPictureView::TPictureView(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    setFixedSize(width, height);
}

void TPictureView::Clear()
{
    image_.fill(Qt::white);
    update();
}

void TPictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

}  // namespace dorvant
