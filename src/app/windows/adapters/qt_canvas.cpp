/*
 * Implements the platform canvas on a Qt image. Each shape call first copies the canvas's stored
 * pen and brush into a QPainter kept for the object's lifetime, then draws with it. Text calls
 * build a QFont from the stored font height and style. Colours are packed integers with red in the
 * low byte, and box corners follow an exclusive right and bottom edge.
 */
#include "app/windows/adapters/qt_canvas.h"

#include <QFontMetrics>
#include <QPolygon>

#include "app/windows/adapters/qt_text.h"

namespace dorvant {

QColor ToQColor(TColor color)
{
    // Red is the low byte and blue the third: 0x0000FF is pure red and 0xFFFFFF is white.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

namespace {

QPolygon ToQPolygon(const std::vector<TPoint>& points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points) {
        polygon << QPoint(p.x, p.y);
    }
    return polygon;
}

// The box from (x1, y1) to (x2, y2), right and bottom edge excluded, as the painter strokes it: a stroked
// rectangle covers its width plus one pixel.
QRect StrokedBox(int x1, int y1, int x2, int y2)
{
    const int width = std::abs(x2 - x1);
    const int height = std::abs(y2 - y1);
    // A box from (0, 0) to (10, 5) becomes a 9 by 4 QRect, whose stroke covers 10 by 5 pixels. A
    // box one pixel wide or less shrinks to zero size.
    return QRect(std::min(x1, x2), std::min(y1, y2), std::max(0, width - 1), std::max(0, height - 1));
}

}  // namespace

// The painter is active on the image from construction on, so the image must outlive the canvas.
TQtCanvas::TQtCanvas(QImage& image) : image_(image), painter_(&image)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void TQtCanvas::ApplyPenAndBrush()
{
    QPen pen(ToQColor(PenColor()));
    // A pen width of zero or less still draws one pixel wide.
    pen.setWidth(std::max(1, PenWidth()));
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    if (GetBrushStyle() == BrushStyle::clear) {
        painter_.setBrush(Qt::NoBrush);
    } else {
        painter_.setBrush(ToQColor(BrushColor()));
    }
}

QFont TQtCanvas::CurrentFont() const
{
    QFont font;
    font.setPixelSize(std::max(1, FontHeight()));
    font.setBold(FontStyle().bold);
    font.setItalic(FontStyle().italic);
    font.setUnderline(FontStyle().underline);
    return font;
}

void TQtCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    ApplyPenAndBrush();
    painter_.drawRect(StrokedBox(x1, y1, x2, y2));
}

void TQtCanvas::FillRect(const TRect& rect)
{
    // Unlike the shapes, a fill with a clear brush draws nothing, and the pen plays no part.
    if (GetBrushStyle() == BrushStyle::clear) {
        return;
    }
    painter_.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(BrushColor()));
}

void TQtCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    ApplyPenAndBrush();
    painter_.drawEllipse(StrokedBox(x1, y1, x2, y2));
}

void TQtCanvas::Polygon(const std::vector<TPoint>& points)
{
    ApplyPenAndBrush();
    painter_.drawPolygon(ToQPolygon(points));
}

void TQtCanvas::Polyline(const std::vector<TPoint>& points)
{
    ApplyPenAndBrush();
    painter_.drawPolyline(ToQPolygon(points));
}

void TQtCanvas::TextOut(int x, int y, const std::string& text)
{
    const QString qtext = ToQString(text);
    const QFont font = CurrentFont();
    const QFontMetrics metrics(font);
    painter_.save();
    painter_.translate(x, y);
    // The orientation turns the text counter-clockwise about its top-left corner; the painter turns clockwise.
    painter_.rotate(-FontOrientation() / 10.0);
    if (GetBrushStyle() != BrushStyle::clear) {
        // The background box is filled after the rotation, so it turns with the text. The text is
        // drawn at the ascent so that y is its top rather than its baseline.
        painter_.fillRect(QRect(0, 0, metrics.horizontalAdvance(qtext), metrics.height()), ToQColor(BrushColor()));
    }
    painter_.setFont(font);
    painter_.setPen(ToQColor(PenColor()));
    painter_.drawText(QPoint(0, metrics.ascent()), qtext);
    // restore undoes the translation and rotation, so later shapes are drawn unrotated.
    painter_.restore();
}

int TQtCanvas::TextWidth(const std::string& text) const
{
    return QFontMetrics(CurrentFont()).horizontalAdvance(ToQString(text));
}

int TQtCanvas::TextHeight(const std::string&) const
{
    return QFontMetrics(CurrentFont()).height();
}

TRect TQtCanvas::ClipRect() const
{
    // The clip is always the whole image.
    return TRect{0, 0, image_.width(), image_.height()};
}

}  // namespace dorvant
