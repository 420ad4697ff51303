/*
 * Computes an arrow's shaft and head points from its two ends. Init stores the ends and head
 * length, and CalcPoints must run after it before the point arrays are read.
 */
#include "app/core/drawing/garrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundations/math_function.h"

namespace dorvant {
namespace {

int Cut(double value)
{
    return static_cast<int>(std::trunc(value));
}

}  // namespace

void TGarrow::Init(TPoint start_point, TPoint end_point, float spare_value, int head_length_px)
{
    start = start_point;
    end = end_point;
    spare = spare_value;
    head_length = head_length_px;
}

void TGarrow::CalcPoints()
{
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;
    const float L = std::sqrt(static_cast<float>(dx) * static_cast<float>(dx) +
                              static_cast<float>(dy) * static_cast<float>(dy));  // px
    // Dividing by degrees per radian turns the angle into radians for cos and sin.
    const double theta = ArcTanDeg(dy, dx) / 57.29577951308232;  // rad

    shaft_points = {start, end, start};

    // A 12 px shaft with head length 20 gets a 12 px head whose base sits at the start, with w =
    // 3.6 px.
    const int h = Cut(std::min(static_cast<double>(L), static_cast<double>(head_length)));  // px, head height
    const double w = 0.3 * h;  // px, half the base
    // The offset is perpendicular to the shaft, so base1 and base2 lie on either side of it.
    const int ox = Cut(std::cos(theta + std::numbers::pi / 2) * w);
    const int oy = Cut(std::sin(theta + std::numbers::pi / 2) * w);
    int bx = 0;
    int by = 0;
    // A zero-length arrow keeps the base at the start, so there is no division by zero.
    if (L > 0.001F) {
        const double length = L;
        bx = Cut((length - h) * dx / length);
        by = Cut((length - h) * dy / length);
    }
    const TPoint base1{start.x + bx + ox, start.y + by + oy};
    const TPoint base2{start.x + bx - ox, start.y + by - oy};
    head_points = {base1, end, base2, base1};
}

}  // namespace dorvant
