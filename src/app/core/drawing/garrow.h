#pragma once
// The points of an arrow: a shaft and a closed head whose tip is the arrow's end. The caller draws the shaft as a
// polyline of its three points and the head as a filled polygon of its four.
#include <array>

#include "platform/canvas.h"

namespace dorvant {

struct TGarrow {
    TPoint start;          // the shaft's start
    TPoint end;            // the tip
    float spare = 0;       // kept with the arrow, read by nothing
    int head_length = 0;   // px, the longest head
    std::array<TPoint, 3> shaft_points{};  // start, end, start
    std::array<TPoint, 4> head_points{};   // base corner, tip, other base corner, first base corner again

    void Init(TPoint start_point, TPoint end_point, float spare_value, int head_length_px);
    // The head is an isosceles triangle as high as the head length (the whole arrow when it is shorter) with a
    // base 0.6 times its height; coordinates cut toward zero.
    void CalcPoints();
};

}  // namespace dorvant
