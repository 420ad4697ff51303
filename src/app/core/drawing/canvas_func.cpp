/*
 * Draws a dimension line with its extension lines, end ticks and label; Utf8Length sizes short
 * labels for centring.
 */
#include "app/core/drawing/canvas_func.h"

#include <cmath>

namespace dorvant {
namespace {

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.Polyline({{x1, y1}, {x2, y2}});
}

int Cut(double value)
{
    return static_cast<int>(std::trunc(value));
}

}  // namespace

int Utf8Length(const std::string& text)
{
    int count = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a character and every other byte starts one, so "ab"
        // counts 2 and a two-byte letter counts 1.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

void DrawDimensionLine(TCanvas& canvas, int x1, int y1, int x2, int y2, bool vertical, int direction,
                       const std::string& label, int offset, int level, int label_shift_x, int label_shift_y)
{
    const int d = direction;
    // Level 1, offset 10 and direction -1 give e = -30 for a horizontal dimension and -35 for a
    // vertical one.
    const int e = vertical ? (20 * level + offset + 5) * d : (20 * level + offset) * d;  // px

    TPoint a;  // ends of the dimension line
    TPoint b;
    if (vertical) {
        Line(canvas, x1, y1, x1 + e, y1);
        Line(canvas, x2, y2, x2 + e, y2);
        a = {x1 + e - 4 * d, y1};
        b = {x2 + e - 4 * d, y2};
    } else {
        Line(canvas, x1, y1, x1, y1 + e);
        Line(canvas, x2, y2, x2, y2 + e);
        a = {x1, y1 + e - 4 * d};
        b = {x2, y2 + e - 4 * d};
    }
    Line(canvas, a.x, a.y, b.x, b.y);
    for (const TPoint end : {a, b}) {
        // Both ticks slant the same way, from 3 px up-right to 3 px down-left of the end.
        Line(canvas, end.x + 3, end.y - 3, end.x - 3, end.y + 3);
    }

    const double mid_x = (a.x + b.x) / 2.0;
    const double mid_y = (a.y + b.y) / 2.0;
    int left = 0;
    int top = 0;
    if (vertical) {
        // Right of the line for a non-negative direction, 12 px left otherwise; each level above 1
        // lowers the label 6 px.
        left = Cut(mid_x + (d >= 0 ? 3 : -12) + label_shift_x);
        top = Cut((y1 + y2) / 2.0 - 5 + (6 * level - 6) + label_shift_y);
    } else {
        // One- and two-character labels are moved left by 5 px, longer ones by 10 px.
        const int s = Utf8Length(label) <= 2 ? 5 : 10;  // px, half the label's usual width
        left = Cut(mid_x - s + label_shift_x);
        top = Cut(mid_y - 14 + label_shift_y);
    }
    canvas.TextOut(left, top, label);
}

}  // namespace dorvant
