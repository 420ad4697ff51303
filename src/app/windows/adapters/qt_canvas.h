#pragma once
// The drawing surface of the pictures: a painter over an image. Coordinates in pixels, lines without antialiasing,
// rectangles and ellipses without their right and bottom edge, text placed by its top-left corner.
#include <QImage>
#include <QPainter>
#include <QTransform>

#include "platform/canvas.h"

namespace dorvant {

QColor ToQColor(TColor color);  // 0x00BBGGRR

class TQtCanvas final : public TCanvas {
public:
    explicit TQtCanvas(QImage& image);

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(const TRect& rect) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(const std::vector<TPoint>& points) override;
    void Polyline(const std::vector<TPoint>& points) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) const override;
    int TextHeight(const std::string& text) const override;
    TRect ClipRect() const override;

    // Everything drawn after this goes through the transform (scale and shift of a picture that can be zoomed and
    // panned); the clip rectangle stays the image's.
    void SetWorldTransform(const QTransform& transform) { painter_.setWorldTransform(transform); }

private:
    void ApplyPenAndBrush();
    QFont CurrentFont() const;

    QImage& image_;
    QPainter painter_;
};

}  // namespace dorvant
