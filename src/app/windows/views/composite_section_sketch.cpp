#include "app/windows/views/composite_section_sketch.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <vector>

namespace dorvant {

namespace {

// The sketch is laid out on a 570 x 250 sheet and scaled to the image.
constexpr int kSheetWidth = 570;
constexpr int kSheetHeight = 250;

// Slab, in sheet pixels.
constexpr int kSlabLeft = 120;
constexpr int kSlabRight = 400;
constexpr int kSlabTop = 30;
// Steel I-section, centred under the slab; the lower flange is the wider one.
constexpr int kAxisX = 260;
constexpr int kUpperFlangeTop = 88;
constexpr int kUpperFlangeBottom = 98;
constexpr int kUpperFlangeHalfWidth = 55;
constexpr int kWebHalfThickness = 4;
constexpr int kLowerFlangeTop = 198;
constexpr int kLowerFlangeBottom = 210;
constexpr int kLowerFlangeHalfWidth = 75;
// Centroids: of the steel section, of the composite section.
constexpr int kSteelCentroidY = 162;
constexpr int kCompositeCentroidY = 108;

const QColor kConcreteFill(0xDC, 0xDC, 0xDC);
const QColor kSteelFill(0xA8, 0xB4, 0xC8);
const QColor kAxisColour(0xA0, 0x20, 0x20);
const QColor kDimensionColour(0x10, 0x10, 0x60);

// The fonts of a symbol: the letter in italics, its subscript upright and smaller.
QFont SymbolFont(const QPainter& painter)
{
    QFont font = painter.font();
    font.setItalic(true);
    return font;
}

QFont SubscriptFont(const QPainter& painter)
{
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 0.75);
    return font;
}

int SymbolWidth(const QPainter& painter, const QString& main, const QString& sub)
{
    return QFontMetrics(SymbolFont(painter)).horizontalAdvance(main) +
           (sub.isEmpty() ? 0 : 1 + QFontMetrics(SubscriptFont(painter)).horizontalAdvance(sub));
}

// A symbol with a subscript, its top-left corner at (x, y).
void DrawSymbol(QPainter& painter, int x, int y, const QString& main, const QString& sub)
{
    const QFont main_font = SymbolFont(painter);
    const QFont sub_font = SubscriptFont(painter);
    const QFontMetrics main_metrics(main_font);
    const QFontMetrics sub_metrics(sub_font);
    const QFont saved = painter.font();
    painter.setFont(main_font);
    painter.drawText(x, y + main_metrics.ascent(), main);
    if (!sub.isEmpty()) {
        painter.setFont(sub_font);
        painter.drawText(x + main_metrics.horizontalAdvance(main) + 1,
                         y + main_metrics.ascent() + sub_metrics.ascent() / 2, sub);
    }
    painter.setFont(saved);
}

int SymbolHeight(const QPainter& painter)
{
    return QFontMetrics(painter.font()).height();
}

// A vertical dimension line at x from y1 to y2 with slashed ends (the building-drawing style that stays legible on
// short dimensions), its symbol to the left or right of the line; the symbol's top at label_y, or beside the middle
// of the line when label_y is negative.
void VerticalDimension(QPainter& painter, int x, int y1, int y2, const QString& main, const QString& sub,
                       bool label_left, int label_y = -1)
{
    painter.setPen(QPen(kDimensionColour, 1));
    painter.drawLine(x, y1 - 4, x, y2 + 4);
    painter.drawLine(x - 3, y1 + 3, x + 3, y1 - 3);
    painter.drawLine(x - 3, y2 + 3, x + 3, y2 - 3);
    const int y = label_y >= 0 ? label_y : (y1 + y2) / 2 - SymbolHeight(painter) / 2;
    if (label_left) {
        DrawSymbol(painter, x - 4 - SymbolWidth(painter, main, sub), y, main, sub);
    } else {
        DrawSymbol(painter, x + 4, y, main, sub);
    }
}

// A horizontal extension line from the drawing out to a dimension line.
void ExtensionLine(QPainter& painter, int x1, int x2, int y)
{
    painter.setPen(QPen(kDimensionColour, 1));
    painter.drawLine(x1, y, x2, y);
}

// The centroid mark: a circle with two opposite quarters filled.
void CentroidMark(QPainter& painter, int x, int y)
{
    constexpr int r = 5;
    const QRect box(x - r, y - r, 2 * r, 2 * r);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(box);
    painter.setBrush(Qt::black);
    painter.drawPie(box, 0, 90 * 16);
    painter.drawPie(box, 180 * 16, 90 * 16);
    painter.setBrush(Qt::NoBrush);
}

// An extreme fibre: a filled dot and its name beside it.
void ExtremePoint(QPainter& painter, int x, int y, int label_x, int label_y, const QString& main,
                  const QString& sub)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPoint(x, y), 3, 3);
    painter.setBrush(Qt::NoBrush);
    DrawSymbol(painter, label_x, label_y, main, sub);
}

void CentroidAxis(QPainter& painter, int x1, int x2, int y)
{
    QPen pen(kAxisColour, 1, Qt::DashDotLine);
    painter.setPen(pen);
    painter.drawLine(x1, y, x2, y);
}

void Caption(QPainter& painter, int x, int y, const QString& text)
{
    painter.setPen(Qt::black);
    painter.drawText(x, y + QFontMetrics(painter.font()).ascent(), text);
}

void DrawSteelSection(QPainter& painter)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kSteelFill);
    QPolygon outline;
    outline << QPoint(kAxisX - kUpperFlangeHalfWidth, kUpperFlangeTop)
            << QPoint(kAxisX + kUpperFlangeHalfWidth, kUpperFlangeTop)
            << QPoint(kAxisX + kUpperFlangeHalfWidth, kUpperFlangeBottom)
            << QPoint(kAxisX + kWebHalfThickness, kUpperFlangeBottom)
            << QPoint(kAxisX + kWebHalfThickness, kLowerFlangeTop)
            << QPoint(kAxisX + kLowerFlangeHalfWidth, kLowerFlangeTop)
            << QPoint(kAxisX + kLowerFlangeHalfWidth, kLowerFlangeBottom)
            << QPoint(kAxisX - kLowerFlangeHalfWidth, kLowerFlangeBottom)
            << QPoint(kAxisX - kLowerFlangeHalfWidth, kLowerFlangeTop)
            << QPoint(kAxisX - kWebHalfThickness, kLowerFlangeTop)
            << QPoint(kAxisX - kWebHalfThickness, kUpperFlangeBottom)
            << QPoint(kAxisX - kUpperFlangeHalfWidth, kUpperFlangeBottom);
    painter.drawPolygon(outline);
    painter.setBrush(Qt::NoBrush);
}

// A layer of bars across the slab.
void DrawRebarLayer(QPainter& painter, int y)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    for (int x = kSlabLeft + 14; x < kSlabRight - 6; x += 28) {
        painter.drawEllipse(QPoint(x, y), 2, 2);
    }
    painter.setBrush(Qt::NoBrush);
}

// What the slab drawing tells the rest of the sketch.
struct TSlabLevels {
    int concrete_centroid_y = 0;  // sheet pixels
};

// The flat slab with its thickness and the gap down to the flange.
TSlabLevels DrawFlatSlab(QPainter& painter)
{
    constexpr int slab_bottom = 78;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kConcreteFill);
    painter.drawRect(kSlabLeft, kSlabTop, kSlabRight - kSlabLeft, slab_bottom - kSlabTop);
    painter.setBrush(Qt::NoBrush);
    DrawRebarLayer(painter, kSlabTop + 8);
    DrawRebarLayer(painter, slab_bottom - 8);

    ExtensionLine(painter, 92, kSlabLeft, kSlabTop);
    ExtensionLine(painter, 92, kSlabLeft, slab_bottom);
    ExtensionLine(painter, 92, kAxisX - kUpperFlangeHalfWidth, kUpperFlangeTop);
    VerticalDimension(painter, 100, kSlabTop, slab_bottom, QStringLiteral("h"), QStringLiteral("f"), true);
    VerticalDimension(painter, 100, slab_bottom, kUpperFlangeTop, QStringLiteral("h"), QStringLiteral("n"), true,
                      kUpperFlangeTop + 2);
    return TSlabLevels{(kSlabTop + slab_bottom) / 2};
}

// The slab on decking with its slab, rib and total heights.
TSlabLevels DrawSlabOnDecking(QPainter& painter)
{
    constexpr int solid_bottom = 62;  // underside of the slab above the ribs
    constexpr int pitch = 56;
    constexpr int rib_top_half = 17;
    constexpr int rib_bottom_half = 11;
    // The slab above the decking, then the concrete ribs in the troughs down to the flange.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kConcreteFill);
    painter.drawRect(kSlabLeft, kSlabTop, kSlabRight - kSlabLeft, solid_bottom - kSlabTop);
    QPolygon decking;  // the sheet: along the slab's underside, down each rib and along its bottom
    decking << QPoint(kSlabLeft, solid_bottom);
    for (int centre = kSlabLeft + pitch / 2; centre < kSlabRight; centre += pitch) {
        QPolygon rib;
        rib << QPoint(centre - rib_top_half, solid_bottom) << QPoint(centre + rib_top_half, solid_bottom)
            << QPoint(centre + rib_bottom_half, kUpperFlangeTop) << QPoint(centre - rib_bottom_half, kUpperFlangeTop);
        painter.drawPolygon(rib);
        decking << QPoint(centre - rib_top_half, solid_bottom) << QPoint(centre - rib_bottom_half, kUpperFlangeTop)
                << QPoint(centre + rib_bottom_half, kUpperFlangeTop) << QPoint(centre + rib_top_half, solid_bottom);
    }
    decking << QPoint(kSlabRight, solid_bottom);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(kSlabLeft, kSlabTop, kSlabRight, kSlabTop);
    painter.drawLine(kSlabLeft, kSlabTop, kSlabLeft, solid_bottom);
    painter.drawLine(kSlabRight, kSlabTop, kSlabRight, solid_bottom);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPolyline(decking);
    // The upper bars in the slab, the lower ones in the ribs.
    DrawRebarLayer(painter, kSlabTop + 7);
    painter.setBrush(Qt::black);
    for (int centre = kSlabLeft + pitch / 2; centre < kSlabRight; centre += pitch) {
        painter.drawEllipse(QPoint(centre, kUpperFlangeTop - 9), 2, 2);
    }
    painter.setBrush(Qt::NoBrush);

    // Slab, rib and total heights.
    ExtensionLine(painter, 67, kSlabLeft, kSlabTop);
    ExtensionLine(painter, 92, kSlabLeft, solid_bottom);
    ExtensionLine(painter, 67, kSlabLeft + pitch / 2 - rib_bottom_half, kUpperFlangeTop);
    VerticalDimension(painter, 100, kSlabTop, solid_bottom, QStringLiteral("h"), QStringLiteral("f"), true);
    VerticalDimension(painter, 100, solid_bottom, kUpperFlangeTop, QStringLiteral("h"), QStringLiteral("p"), true);
    VerticalDimension(painter, 75, kSlabTop, kUpperFlangeTop, QStringLiteral("h"), QString(), true);
    return TSlabLevels{(kSlabTop + solid_bottom) / 2 + 2};
}

}  // namespace

void DrawCompositeSectionSketch(QImage& image, SketchSlab slab)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPointSize(8);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(static_cast<double>(image.width()) / kSheetWidth,
                  static_cast<double>(image.height()) / kSheetHeight);

    const TSlabLevels levels = slab == SketchSlab::flat ? DrawFlatSlab(painter) : DrawSlabOnDecking(painter);
    DrawSteelSection(painter);
    const int concrete_y = levels.concrete_centroid_y;

    // Effective width of the slab above it.
    painter.setPen(QPen(kDimensionColour, 1));
    painter.drawLine(kSlabLeft, kSlabTop, kSlabLeft, 15);
    painter.drawLine(kSlabRight, kSlabTop, kSlabRight, 15);
    painter.drawLine(kSlabLeft - 4, 19, kSlabRight + 4, 19);
    painter.drawLine(kSlabLeft - 3, 22, kSlabLeft + 3, 16);
    painter.drawLine(kSlabRight - 3, 22, kSlabRight + 3, 16);
    DrawSymbol(painter, (kSlabLeft + kSlabRight) / 2 + 8, 3, QStringLiteral("b"), QString());

    // Areas.
    painter.setPen(Qt::black);
    DrawSymbol(painter, kSlabLeft + 36, kSlabTop + 13, QStringLiteral("A"), QStringLiteral("b"));
    DrawSymbol(painter, kAxisX - 36, 128, QStringLiteral("A"), QStringLiteral("st"));

    // Centroid axes, centroids and their names.
    constexpr int axis_right = 520;
    CentroidAxis(painter, kAxisX - 20, axis_right, concrete_y);
    CentroidAxis(painter, kAxisX - 20, axis_right, kCompositeCentroidY);
    CentroidAxis(painter, 150, axis_right, kSteelCentroidY);
    QPen axis_pen(kAxisColour, 1, Qt::DashDotLine);
    painter.setPen(axis_pen);
    painter.drawLine(kAxisX, 8, kAxisX, kLowerFlangeBottom + 12);
    CentroidMark(painter, kAxisX, concrete_y);
    CentroidMark(painter, kAxisX, kCompositeCentroidY);
    CentroidMark(painter, kAxisX, kSteelCentroidY);
    Caption(painter, kAxisX + 9, concrete_y + 1, QStringLiteral("Ц.Т. бетона"));
    Caption(painter, kAxisX + 9, kCompositeCentroidY + 1, QStringLiteral("Ц.Т."));
    Caption(painter, kAxisX + 9, kSteelCentroidY + 1, QStringLiteral("Ц.Т. стали"));

    // Extreme fibres of the steel section.
    ExtremePoint(painter, kAxisX + kUpperFlangeHalfWidth, kUpperFlangeTop, kAxisX + kUpperFlangeHalfWidth + 5,
                 kUpperFlangeTop + 1, QStringLiteral("f"), QStringLiteral("2"));
    ExtremePoint(painter, kAxisX + kLowerFlangeHalfWidth, kLowerFlangeBottom, kAxisX + kLowerFlangeHalfWidth + 5,
                 kLowerFlangeBottom - 14, QStringLiteral("f"), QStringLiteral("1"));

    // Lever arms of the steel section: from its centroid to its extreme fibres.
    ExtensionLine(painter, 152, kAxisX - kUpperFlangeHalfWidth, kUpperFlangeTop);
    ExtensionLine(painter, 152, kAxisX - kLowerFlangeHalfWidth, kLowerFlangeBottom);
    VerticalDimension(painter, 160, kUpperFlangeTop, kSteelCentroidY, QStringLiteral("Z"), QStringLiteral("f2,st"),
                      true);
    VerticalDimension(painter, 160, kSteelCentroidY, kLowerFlangeBottom, QStringLiteral("Z"),
                      QStringLiteral("f1,st"), true);

    // Lever arms of the composite section.
    VerticalDimension(painter, 440, concrete_y, kCompositeCentroidY, QStringLiteral("Z"), QStringLiteral("b"),
                      false);
    VerticalDimension(painter, 478, kCompositeCentroidY, kSteelCentroidY, QStringLiteral("Z"),
                      QStringLiteral("st"), false);
    VerticalDimension(painter, 516, concrete_y, kSteelCentroidY, QStringLiteral("Z"), QStringLiteral("b,st"),
                      false, (kCompositeCentroidY + kSteelCentroidY) / 2 - SymbolHeight(painter) / 2);
}

}  // namespace dorvant
