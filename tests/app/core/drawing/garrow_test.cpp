#include "app/core/drawing/garrow.h"

#include <array>

#include <gtest/gtest.h>

namespace dorvant {
namespace {

TEST(TGarrow, ShaftAndHead)
{
    struct Case {
        const char* what;
        TPoint start, end;
        int head_length;
        std::array<TPoint, 4> head;
    };
    const Case cases[] = {
        {"to the right", {0, 0}, {100, 0}, 10, {{{90, 3}, {100, 0}, {90, -3}, {90, 3}}}},
        {"upwards, as the y axis", {75, 84}, {75, 44}, 10, {{{72, 54}, {75, 44}, {78, 54}, {72, 54}}}},
        {"to the left", {100, 0}, {0, 0}, 10, {{{10, 3}, {0, 0}, {10, -3}, {10, 3}}}},
        // Shorter than the head: the head spans the whole arrow, its base at the start.
        {"short arrow", {0, 0}, {5, 0}, 10, {{{0, 1}, {5, 0}, {0, -1}, {0, 1}}}},
        {"no length", {7, 7}, {7, 7}, 10, {{{7, 7}, {7, 7}, {7, 7}, {7, 7}}}},
        // Slanted: the base centre and the half width are each cut toward zero.
        {"slanted", {0, 0}, {30, 40}, 10, {{{22, 33}, {30, 40}, {26, 31}, {22, 33}}}},
    };
    for (const auto& c : cases) {
        TGarrow arrow;
        arrow.Init(c.start, c.end, 0.5F, c.head_length);
        arrow.CalcPoints();
        EXPECT_EQ(arrow.shaft_points, (std::array<TPoint, 3>{c.start, c.end, c.start})) << c.what;
        EXPECT_EQ(arrow.head_points, c.head) << c.what;
        EXPECT_EQ(arrow.spare, 0.5F) << c.what;
    }
}

}  // namespace
}  // namespace dorvant
