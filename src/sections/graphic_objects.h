#pragma once
// Drawing primitives of the section pictures: point rotation, an arrow head, a pair of axes and a dimension line.
// They draw on a canvas in integer pixels, y down; each is a short-lived value made for one drawing.
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace dorvant {

// Turns every point about the origin (or the centre) by the angle in degrees, rounding half away from zero. With
// y down a positive angle turns clockwise on the screen.
void RotatePoints(std::vector<TPoint>& points, double angle);
void RotatePointsAbout(std::vector<TPoint>& points, TPoint centre, double angle);

// A filled triangular arrow head.
class TArrow {
public:
    TArrow(TCanvas& canvas, int length, int half_width, TColor color);

    // The tip at the point, pointing in the direction angle (degrees): 0 right, 90 down, 270 up. The pen colour
    // is kept; the brush is left in the arrow's colour.
    void Draw(TPoint tip, int angle) const;

private:
    TCanvas& canvas_;
    int length_;      // px
    int half_width_;  // px
    TColor color_;
};

// Two axes from an origin circle, up and to the right, with arrow heads.
class TAxes {
public:
    explicit TAxes(TCanvas& canvas) : canvas_(canvas) {}

    void Draw(TPoint origin) const;

private:
    TCanvas& canvas_;
    TColor pen_color_ = 0;
    TColor brush_color_ = 0xFFFFFF;
    int length_ = 40;           // px
    int circle_radius_ = 4;     // px
    int arrow_length_ = 15;     // px
    int arrow_half_width_ = 4;  // px
};

enum class DimensionOrientation { horizontal, vertical };

// A dimension between two points: extension lines, the dimension line with a slanted tick at each end, and the
// text beside it in italics. A horizontal one stands `offset` pixels above the points, a vertical one `offset`
// pixels left of the leftmost point, with its text reading upwards.
class TDimensionLine {
public:
    TDimensionLine(TPoint first, TPoint second, std::string text, int offset, DimensionOrientation orientation);

    void Draw(TCanvas& canvas) const;

private:
    void DrawHorizontal(TCanvas& canvas) const;
    void DrawVertical(TCanvas& canvas) const;

    TPoint first_;
    TPoint second_;
    std::string text_;
    int offset_;         // px
    int extension_ = 2;  // px, extension lines reach past the dimension line (vertical dimensions)
    int tick_ = 4;       // px, half size of a tick (vertical dimensions)
    DimensionOrientation orientation_;
    int text_gap_ = 2;   // px, between the dimension line and its text (vertical dimensions)
};

}  // namespace dorvant
