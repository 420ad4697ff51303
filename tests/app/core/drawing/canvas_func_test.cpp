/*
 * Tests DrawDimensionLine by running it on a TRecordingCanvas, which records each drawing call
 * with its points and text, and then checking those calls. The expected call order is fixed: the
 * extension lines from the first and second points, then the dimension line, then a tick at each
 * of its ends, and the label text last. The tests check where each line sits and where the label's
 * corner lands.
 */
#include "app/core/drawing/canvas_func.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/recording_canvas.h"

namespace dorvant {
namespace {

using Op = TRecordingCanvas::Op;
using Points = std::vector<TPoint>;

TEST(DrawDimensionLine, HorizontalAboveThePoints)
{
    TRecordingCanvas canvas(200, 200);
    // Direction -1 with offset 13 puts the lines above the points: each extension line runs from y
    // 100 up to 87, and the dimension line sits 4 px back, at y 91.
    DrawDimensionLine(canvas, 10, 100, 110, 100, false, -1, "bf1", 13, 0, 0, 0);

    const auto lines = canvas.CallsOf(Op::polyline);
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[0].points, (Points{{10, 100}, {10, 87}}));
    EXPECT_EQ(lines[1].points, (Points{{110, 100}, {110, 87}}));
    EXPECT_EQ(lines[2].points, (Points{{10, 91}, {110, 91}}));
    // Each tick is a slash through one end of the dimension line, 3 px each way from (10, 91):
    // (13, 88) to (7, 94).
    EXPECT_EQ(lines[3].points, (Points{{13, 88}, {7, 94}}));
    EXPECT_EQ(lines[4].points, (Points{{113, 88}, {107, 94}}));
    // The label comes last, after every line.
    ASSERT_EQ(canvas.Calls().back().op, Op::text_out);
    // The corner's x is the middle, 60, less 10 for three characters; y 77 is 14 above the
    // dimension line.
    EXPECT_EQ(canvas.Calls().back().points, (Points{{50, 77}}));
    EXPECT_EQ(canvas.Calls().back().text, "bf1");
}

TEST(DrawDimensionLine, LabelPositions)
{
    struct Case {
        const char* what;
        TPoint p1, p2;
        bool vertical;
        int direction;
        std::string label;
        int offset, level, shift_x, shift_y;
        TPoint dimension_start, dimension_end, label_corner;
    };
    // Each case checks only the dimension line and the label; the extension lines and ticks are
    // checked in the other two tests.
    const Case cases[] = {
        // Two characters, even when each takes two bytes: the short label's half width of 5 pixels.
        {"two Cyrillic letters", {10, 100}, {110, 100}, false, -1, "мм", 13, 0, 0, 0, {10, 91}, {110, 91}, {55, 77}},
        {"two Latin letters", {10, 100}, {110, 100}, false, -1, "bf", 13, 0, 0, 0, {10, 91}, {110, 91}, {55, 77}},
        {"three letters", {10, 100}, {110, 100}, false, -1, "абв", 13, 0, 0, 0, {10, 91}, {110, 91}, {50, 77}},
        {"empty label", {10, 100}, {110, 100}, false, -1, "", 13, 0, 0, 0, {10, 91}, {110, 91}, {55, 77}},
        // An odd sum of the ends: the half ends in .5 and is cut with the shifts.
        {"odd middle, shifted", {10, 100}, {111, 100}, false, 1, "x", 10, 1, 3, 2, {10, 126}, {111, 126},
         {58, 114}},
        {"second level below", {0, 0}, {30, 0}, false, 1, "tw", 30, 1, 13, 0, {0, 46}, {30, 46}, {23, 32}},
        // Vertical, to the left: 11 px out, the line 4 px back towards the points.
        {"vertical left", {37, 163}, {37, 25}, true, -1, "h", 6, 0, 4, 0, {30, 163}, {30, 25}, {22, 83}},
        {"vertical right", {113, 25}, {113, 32}, true, 1, "tf", 6, 0, -4, -7, {120, 25}, {120, 32}, {119, 10}},
        // Vertical with a negative middle: cut toward zero, not down.
        {"vertical, negative middle", {-20, -3}, {-20, 0}, true, -1, "h", 0, 1, 0, 0, {-41, -3}, {-41, 0},
         {-53, -6}},
    };
    // A fresh canvas for each case, so CallsOf never sees the calls of an earlier case.
    for (const auto& c : cases) {
        TRecordingCanvas canvas(200, 200);
        DrawDimensionLine(canvas, c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.vertical, c.direction, c.label, c.offset,
                          c.level, c.shift_x, c.shift_y);
        const auto lines = canvas.CallsOf(Op::polyline);
        const auto texts = canvas.CallsOf(Op::text_out);
        ASSERT_EQ(lines.size(), 5U) << c.what;
        ASSERT_EQ(texts.size(), 1U) << c.what;
        // Index 2 holds the dimension line because the five lines always come in the same order.
        EXPECT_EQ(lines[2].points, (Points{c.dimension_start, c.dimension_end})) << c.what;
        EXPECT_EQ(texts[0].points, (Points{c.label_corner})) << c.what;
        EXPECT_EQ(texts[0].text, c.label) << c.what;
    }
}

TEST(DrawDimensionLine, VerticalExtensionLinesAndTicks)
{
    TRecordingCanvas canvas(200, 200);
    // These are the arguments of the "vertical left" case, whose dimension line lies at x 30.
    DrawDimensionLine(canvas, 37, 163, 37, 25, true, -1, "h", 6, 0, 4, 0);
    const auto lines = canvas.CallsOf(Op::polyline);
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[0].points, (Points{{37, 163}, {26, 163}}));
    EXPECT_EQ(lines[1].points, (Points{{37, 25}, {26, 25}}));
    // The ticks are centred on the dimension line's ends, (30, 163) and (30, 25).
    EXPECT_EQ(lines[3].points, (Points{{33, 160}, {27, 166}}));
    EXPECT_EQ(lines[4].points, (Points{{33, 22}, {27, 28}}));
}

}  // namespace
}  // namespace dorvant
