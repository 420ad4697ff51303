#include "app/windows/views/viewer.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/windows/adapters/qt_canvas.h"

namespace dorvant {
namespace {

// One notch of a common mouse wheel, in eighths of a degree.
constexpr int kWheelStep = 120;
constexpr float kZoomOut = 0.9f;  // wheel turned toward the user
constexpr float kZoomIn = 1.1f;   // wheel turned away from the user

}  // namespace

TViewer::TViewer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TViewer::SetOnPaint(PaintHandler handler)
{
    on_paint_ = std::move(handler);
    update();
}

void TViewer::SetTransform(float m11, float m12, float m21, float m22, float dx, float dy)
{
    transform_.setMatrix(m11, m12, 0.0, m21, m22, 0.0, dx, dy, 1.0);
    update();
}

void TViewer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !dragging_) {
        anchor_ = event->position().toPoint();
        dragging_ = true;
    }
    QWidget::mousePressEvent(event);
}

void TViewer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        anchor_ = event->position().toPoint();
        dragging_ = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void TViewer::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) != 0) {
        // The shift is the way travelled from the anchor; the scales stay.
        const QPoint position = event->position().toPoint();
        SetTransform(static_cast<float>(transform_.m11()), static_cast<float>(transform_.m12()),
                     static_cast<float>(transform_.m21()), static_cast<float>(transform_.m22()),
                     static_cast<float>(position.x() - anchor_.x()), static_cast<float>(position.y() - anchor_.y()));
    }
    QWidget::mouseMoveEvent(event);
}

void TViewer::Zoom(float factor)
{
    SetTransform(static_cast<float>(transform_.m11()) * factor, static_cast<float>(transform_.m12()),
                 static_cast<float>(transform_.m21()), static_cast<float>(transform_.m22()) * factor, 0.0f, 0.0f);
}

void TViewer::wheelEvent(QWheelEvent* event)
{
    // A wheel that reports finer steps than a notch zooms once per whole notch.
    wheel_delta_ += event->angleDelta().y();
    while (wheel_delta_ >= kWheelStep) {
        wheel_delta_ -= kWheelStep;
        Zoom(kZoomIn);
    }
    while (wheel_delta_ <= -kWheelStep) {
        wheel_delta_ += kWheelStep;
        Zoom(kZoomOut);
    }
    event->accept();
}

void TViewer::paintEvent(QPaintEvent*)
{
    // Cleared to the canvas's white, then the picture under the transform.
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    if (on_paint_) {
        TQtCanvas canvas(image);
        canvas.SetWorldTransform(transform_);
        on_paint_(canvas);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

}  // namespace dorvant
