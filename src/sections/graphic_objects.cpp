/*
 * Draws the small parts of the section pictures in integer pixels: rounded point rotation, a
 * triangular arrow head turned about its tip, axes made of two lines, a circle and two arrows, and
 * dimension lines in either orientation. Each Draw saves the pen colour and restores it before
 * returning. The brush colour, and the italic font style set by a dimension, stay changed
 * afterwards.
 */
#include "sections/graphic_objects.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dorvant {

namespace {

constexpr TColor kBlack = 0;
constexpr TColor kWhite = 0xFFFFFF;

int RoundHalfAway(double v)
{
    // std::lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(v));
}

void Line(TCanvas& canvas, TPoint from, TPoint to)
{
    canvas.Polyline({from, to});
}

TFontStyle Italic()
{
    TFontStyle style;
    style.italic = true;
    return style;
}

}  // namespace

void RotatePointsAbout(std::vector<TPoint>& points, TPoint centre, double angle)
{
    // Degrees are turned into radians. Example: the point (10, 0) turned by 90 about the origin
    // gives (0, 10), which is down the screen. The rounding removes the tiny cosine left by the
    // shortened pi.
    const double theta = angle * 3.14159265 / 180;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    for (TPoint& p : points) {
        const double x = p.x - centre.x;
        const double y = p.y - centre.y;
        // Each coordinate is rounded on its own after the turn, then moved back by the centre.
        p = {RoundHalfAway(x * c - y * s) + centre.x, RoundHalfAway(x * s + y * c) + centre.y};
    }
}

void RotatePoints(std::vector<TPoint>& points, double angle)
{
    RotatePointsAbout(points, TPoint{0, 0}, angle);
}

TArrow::TArrow(TCanvas& canvas, int length, int half_width, TColor color)
    : canvas_(canvas), length_(length), half_width_(half_width), color_(color)
{
}

void TArrow::Draw(TPoint tip, int angle) const
{
    const TColor pen = canvas_.PenColor();
    canvas_.SetPenColor(color_);
    canvas_.SetBrushColor(color_);
    // Before the turn the triangle points right: the tip, and two corners length_ behind it,
    // half_width_ above and below.
    std::vector<TPoint> corners = {
        tip, {tip.x - length_, tip.y + half_width_}, {tip.x - length_, tip.y - half_width_}};
    // The triangle is turned about the tip itself, so the tip stays where the caller put it.
    RotatePointsAbout(corners, tip, angle);
    canvas_.Polygon(corners);
    canvas_.SetPenColor(pen);
}

void TAxes::Draw(TPoint origin) const
{
    const TColor pen = canvas_.PenColor();
    canvas_.SetPenColor(pen_color_);
    canvas_.SetBrushColor(brush_color_);
    // With y down, the upper end lies length_ pixels above the origin.
    const TPoint up_end{origin.x, origin.y - length_};
    const TPoint right_end{origin.x + length_, origin.y};
    Line(canvas_, origin, up_end);
    Line(canvas_, origin, right_end);
    canvas_.Ellipse(origin.x - circle_radius_, origin.y - circle_radius_, origin.x + circle_radius_,
                    origin.y + circle_radius_);
    const TArrow arrow(canvas_, arrow_length_, arrow_half_width_, pen_color_);
    // 270 degrees points the head up, onto the end of the vertical axis; 0 points the other head
    // right.
    arrow.Draw(up_end, 270);
    arrow.Draw(right_end, 0);
    canvas_.SetPenColor(pen);
}

TDimensionLine::TDimensionLine(TPoint first, TPoint second, std::string text, int offset,
                               DimensionOrientation orientation)
    : first_(first), second_(second), text_(std::move(text)), offset_(offset), orientation_(orientation)
{
}

void TDimensionLine::Draw(TCanvas& canvas) const
{
    if (orientation_ == DimensionOrientation::horizontal) {
        DrawHorizontal(canvas);
    } else {
        DrawVertical(canvas);
    }
}

// The horizontal dimension has its own fixed sizes: extension lines 2 px past the dimension line, ticks 5 px.
// Its lines are drawn last, in the pen colour the canvas had before.
void TDimensionLine::DrawHorizontal(TCanvas& canvas) const
{
    const TColor pen = canvas.PenColor();
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(kWhite);
    const int o = offset_;
    const TPoint start{first_.x, first_.y - o};
    const TPoint end{second_.x, second_.y - o};

    canvas.SetFontStyle(Italic());
    // The text is measured after the italic style is set, so the centring matches the font that is
    // drawn.
    const int w = canvas.TextWidth(text_);
    const int h = canvas.TextHeight(text_);
    // The text is centred over the midpoint of the two points. Its bottom sits 2 px above the
    // dimension line.
    canvas.TextOut((first_.x + second_.x) / 2 - w / 2, first_.y - o - 2 - h, text_);

    canvas.SetPenColor(pen);
    Line(canvas, start, end);
    Line(canvas, first_, {first_.x, first_.y - o - 2});
    Line(canvas, second_, {second_.x, second_.y - o - 2});
    for (const TPoint& p : {start, end}) {
        // Each tick runs 5 px each way from the line's end, from lower left to upper right.
        Line(canvas, {p.x - 5, p.y + 5}, {p.x + 5, p.y - 5});
    }
}

void TDimensionLine::DrawVertical(TCanvas& canvas) const
{
    const TColor pen = canvas.PenColor();
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(kWhite);
    // The line stands left of the leftmost point. Example: points at x = 100 and x = 120 with
    // offset 10 give x_d = 90.
    const int x_d = std::min(first_.x, second_.x) - offset_;
    const int e = extension_;
    const int t = tick_;
    Line(canvas, {x_d, first_.y}, {x_d, second_.y});
    // Extension lines go from each point leftwards, e pixels past the dimension line.
    Line(canvas, first_, {x_d - e, first_.y});
    Line(canvas, second_, {x_d - e, second_.y});
    for (const int y : {first_.y, second_.y}) {
        Line(canvas, {x_d - t, y + t}, {x_d + t, y - t});
    }

    // 900 turns the text to read upwards.
    canvas.SetFontOrientation(900);
    canvas.SetFontStyle(Italic());
    const int w = canvas.TextWidth(text_);
    const int h = canvas.TextHeight(text_);
    // Turned text is placed from its baseline start. Starting at the midpoint plus half the width
    // centres it along the line, and h + text_gap_ keeps it left of the line.
    canvas.TextOut(x_d - h - text_gap_, (first_.y + second_.y) / 2 + w / 2, text_);
    // Setting the orientation back to 0 keeps later text on this canvas horizontal.
    canvas.SetFontOrientation(0);
    canvas.SetPenColor(pen);
}

}  // namespace dorvant
