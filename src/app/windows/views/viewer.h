#pragma once
// A picture that the user pans by dragging with the left mouse button and zooms with the wheel. The picture itself is
// drawn by an assigned handler, through a world transform of single-precision values (scale, shear, shift).
#include <QPoint>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <utility>

class QMouseEvent;
class QPaintEvent;
class QWheelEvent;

namespace dorvant {

class TQtCanvas;

class TViewer final : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(TQtCanvas&)>;

    explicit TViewer(QWidget* parent = nullptr);

    // The handler draws the picture in its own coordinates; an empty handler draws nothing.
    void SetOnPaint(PaintHandler handler);

    bool Dragging() const { return dragging_; }
    QPoint Anchor() const { return anchor_; }
    // eM11, eM12, eM21, eM22, eDx, eDy, each held in single precision; the identity at first.
    const QTransform& WorldTransform() const { return transform_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Stores the six values rounded to single precision; the picture is drawn again.
    void SetTransform(float m11, float m12, float m21, float m22, float dx, float dy);
    // One wheel step: both scales times the factor, the shift back to 0.
    void Zoom(float factor);

    bool dragging_ = false;
    QTransform transform_;
    PaintHandler on_paint_;
    QPoint anchor_{0, 0};
    int wheel_delta_ = 0;  // eighths of a degree not yet used up by a whole step
};

}  // namespace dorvant
