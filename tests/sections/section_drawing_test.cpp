/*
 * Tests the drawing of steel sections through a recording canvas: point rotation, arrow heads, the
 * axes cross, dimension lines and the whole welded-section picture. Each test draws on a
 * TRecordingCanvas of a chosen size. It then compares the recorded sequence of calls, their points
 * and the pen, brush and font state each call was made with. Pixel expectations for text follow
 * from the canvas's fixed metrics of 7 px per character and 13 px height. Several tests set a red
 * pen first, so they can see whether a routine gives back or reuses the pen it found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/calculation_errors.h"
#include "sections/graphic_objects.h"
#include "sections/welded_section.h"
#include "support/recording_canvas.h"

namespace dorvant {
namespace {

using Op = TRecordingCanvas::Op;
using Points = std::vector<TPoint>;

// Set as the canvas pen before drawing, so a test can tell whether a routine restores or draws
// with the pen it found.
constexpr TColor kRed = 0x0000FF;

// Reduces the recorded calls to their kinds, in order, so a whole drawing sequence can be compared
// in one assertion.
std::vector<Op> Ops(const TRecordingCanvas& canvas)
{
    std::vector<Op> ops;
    for (const auto& call : canvas.Calls()) {
        ops.push_back(call.op);
    }
    return ops;
}

TEST(RotatePoints, PositiveAngleTurnsClockwiseOnTheScreenAndRoundsToWholePixels)
{
    Points points = {{10, 0}, {0, 10}, {10, 10}};
    RotatePoints(points, 90);
    // With screen y pointing down, 90 degrees takes (x, y) to (-y, x): (10, 0) goes to (0, 10),
    // which looks clockwise on the screen.
    EXPECT_EQ(points, (Points{{0, 10}, {-10, 0}, {-10, 10}}));

    Points diagonal = {{10, 0}};
    RotatePoints(diagonal, 45);
    EXPECT_EQ(diagonal, (Points{{7, 7}}));  // 7.07

    Points about = {{110, 100}, {100, 100}};
    // Only the offsets from the centre turn: (110, 100) is 10 px right of it, and 270 degrees
    // takes that offset (10, 0) to (0, -10), 10 px up, while the centre stays put.
    RotatePointsAbout(about, {100, 100}, 270);
    EXPECT_EQ(about, (Points{{100, 90}, {100, 100}}));
}

TEST(Arrow, TipPointsInTheDirectionOfItsAngle)
{
    struct Case {
        int angle;
        Points corners;
    };
    // The tip is the given point and the base lies 15 px back along the angle, spreading 4 px to
    // each side; at 0 degrees that gives the corners (85, 104) and (85, 96).
    const Case cases[] = {
        {0, {{100, 100}, {85, 104}, {85, 96}}},    // right
        {90, {{100, 100}, {96, 85}, {104, 85}}},   // down: the base lies above the tip
        {270, {{100, 100}, {104, 115}, {96, 115}}},  // up
    };
    for (const Case& c : cases) {
        TRecordingCanvas canvas(200, 200);
        canvas.SetPenColor(kRed);
        // The arrow's own colour is expected on both pen and brush of its polygon, and the red pen
        // is expected back afterwards.
        TArrow(canvas, 15, 4, 0x00FF00).Draw({100, 100}, c.angle);
        ASSERT_EQ(canvas.Calls().size(), 1u);
        const auto& polygon = canvas.Calls()[0];
        EXPECT_EQ(polygon.op, Op::polygon);
        EXPECT_EQ(polygon.points, c.corners) << "angle " << c.angle;
        EXPECT_EQ(polygon.state.pen_color, 0x00FF00u);
        EXPECT_EQ(polygon.state.brush_color, 0x00FF00u);
        EXPECT_EQ(canvas.PenColor(), kRed);  // the pen is given back
    }
}

TEST(Axes, UpAndRightFromAnOriginCircle)
{
    TRecordingCanvas canvas(300, 300);
    canvas.SetPenColor(kRed);
    TAxes(canvas).Draw({150, 150});
    // Two shafts, then the origin circle, then the two heads; the circle comes after the shafts so
    // it is drawn over their start.
    ASSERT_EQ(Ops(canvas), (std::vector<Op>{Op::polyline, Op::polyline, Op::ellipse, Op::polygon, Op::polygon}));
    const auto& calls = canvas.Calls();
    // The vertical shaft is 40 px long and goes up, to smaller y; the horizontal one goes 40 px to
    // the right.
    EXPECT_EQ(calls[0].points, (Points{{150, 150}, {150, 110}}));
    EXPECT_EQ(calls[1].points, (Points{{150, 150}, {190, 150}}));
    // A circle of radius 4 around the origin, filled with a white brush.
    EXPECT_EQ(calls[2].points, (Points{{146, 146}, {154, 154}}));
    EXPECT_EQ(calls[2].state.brush_color, 0xFFFFFFu);
    // The heads use the same 15 x 4 arrow geometry at the shaft ends, pointing up (270 degrees)
    // and right (0 degrees).
    EXPECT_EQ(calls[3].points, (Points{{150, 110}, {154, 125}, {146, 125}}));
    EXPECT_EQ(calls[4].points, (Points{{190, 150}, {175, 154}, {175, 146}}));
    for (const auto& call : calls) {
        // Every axes call is drawn with a black pen, whatever pen the canvas had before.
        EXPECT_EQ(call.state.pen_color, 0u);
    }
    EXPECT_EQ(canvas.PenColor(), kRed);
}

TEST(DimensionLine, HorizontalStandsAboveWithItsTextCentredOverTheLine)
{
    TRecordingCanvas canvas(300, 300);
    canvas.SetPenColor(kRed);
    // Both points lie at y = 50 and the offset is 10, so the dimension line runs at y = 40,
    // between x = 100 and 200.
    TDimensionLine({100, 50}, {200, 50}, "500.00", 10, DimensionOrientation::horizontal).Draw(canvas);
    const auto& calls = canvas.Calls();
    ASSERT_EQ(Ops(canvas), (std::vector<Op>{Op::text_out, Op::polyline, Op::polyline, Op::polyline, Op::polyline,
                                            Op::polyline}));
    // 6 characters of 7 px, 13 px high: centred on x = 150, 2 px above the line at y = 40.
    EXPECT_EQ(calls[0].points, (Points{{129, 25}}));
    EXPECT_EQ(calls[0].text, "500.00");
    EXPECT_TRUE(calls[0].state.font_style.italic);
    // The text is written italic on a white brush.
    EXPECT_EQ(calls[0].state.brush_color, 0xFFFFFFu);
    EXPECT_EQ(calls[1].points, (Points{{100, 40}, {200, 40}}));
    // Each extension line runs from its point up to 2 px past the dimension line, to y = 38.
    EXPECT_EQ(calls[2].points, (Points{{100, 50}, {100, 38}}));
    EXPECT_EQ(calls[3].points, (Points{{200, 50}, {200, 38}}));
    // Tick marks are 45-degree strokes reaching 5 px each way from each end of the dimension line,
    // here centred on (100, 40) and (200, 40).
    EXPECT_EQ(calls[4].points, (Points{{95, 45}, {105, 35}}));
    EXPECT_EQ(calls[5].points, (Points{{195, 45}, {205, 35}}));
    // The lines take the pen the canvas had before.
    for (std::size_t i = 1; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].state.pen_color, kRed);
    }
}

TEST(DimensionLine, VerticalStandsLeftOfTheLeftmostPointWithItsTextReadingUpwards)
{
    TRecordingCanvas canvas(300, 300);
    canvas.SetPenColor(kRed);
    // The leftmost x of the two points is 100, so the line stands 10 px left of it at x = 90 and
    // spans y = 50..250.
    TDimensionLine({100, 50}, {120, 250}, "1236.00", 10, DimensionOrientation::vertical).Draw(canvas);
    const auto& calls = canvas.Calls();
    ASSERT_EQ(Ops(canvas), (std::vector<Op>{Op::polyline, Op::polyline, Op::polyline, Op::polyline, Op::polyline,
                                            Op::text_out}));
    EXPECT_EQ(calls[0].points, (Points{{90, 50}, {90, 250}}));
    // Each extension line runs from its own point to x = 88, 2 px past the line, so the one from
    // (120, 250) is longer.
    EXPECT_EQ(calls[1].points, (Points{{100, 50}, {88, 50}}));
    EXPECT_EQ(calls[2].points, (Points{{120, 250}, {88, 250}}));
    // The ticks here reach 4 px each way, centred on (90, 50) and (90, 250).
    EXPECT_EQ(calls[3].points, (Points{{86, 54}, {94, 46}}));
    EXPECT_EQ(calls[4].points, (Points{{86, 254}, {94, 246}}));
    for (std::size_t i = 0; i < 5; ++i) {
        // Unlike the horizontal case, these lines are drawn with a black pen rather than the pen
        // the canvas had.
        EXPECT_EQ(calls[i].state.pen_color, 0u);
    }
    // 7 characters of 7 px: the turned text starts 24 px below the middle, 13 + 2 px left of the line.
    EXPECT_EQ(calls[5].points, (Points{{75, 174}}));
    // The text is recorded with orientation 900, and the canvas is back at orientation 0 once the
    // draw is done.
    EXPECT_EQ(calls[5].state.font_orientation, 900);
    EXPECT_TRUE(calls[5].state.font_style.italic);
    EXPECT_EQ(canvas.FontOrientation(), 0);
    EXPECT_EQ(canvas.PenColor(), kRed);
}

TEST(WeldedSectionDrawing, OutlineInWholeMillimetresFromTheTopFace)
{
    // x is measured from the web's centre line and y downwards from the top face. The twelve
    // corners start at the upper flange's right end and run down the right side, along the bottom
    // and up the left side: 500 / 2 = 250, 12 / 2 = 6, 24 + 1200 = 1224, 1224 + 12 = 1236.
    EXPECT_EQ(WeldedSection(300, 12, 500, 24, 1200, 12).GetDrawingOutline(),
              (Points{{250, 0}, {250, 24}, {6, 24}, {6, 1224}, {150, 1224}, {150, 1236}, {-150, 1236}, {-150, 1224},
                      {-6, 1224}, {-6, 24}, {-250, 24}, {-250, 0}}));
    // Halves are cut toward zero on both sides: 250.5 and -250.5 give 250 and -250.
    const Points odd = WeldedSection(300, 12, 501, 24.9, 1200, 13).GetDrawingOutline();
    EXPECT_EQ(odd[0], (TPoint{250, 0}));
    EXPECT_EQ(odd[11], (TPoint{-250, 0}));
    // The upper flange thickness 24.9 is cut to 24, and half of the 13 mm web, 6.5, to 6.
    EXPECT_EQ(odd[2], (TPoint{6, 24}));
    EXPECT_EQ(odd[9], (TPoint{-6, 24}));
}

TEST(WeldedSectionDrawing, DefaultSectionIsScaledToTheHeightAndDimensioned)
{
    TRecordingCanvas canvas(300, 300);
    WeldedSection(300, 12, 500, 24, 1200, 12).Draw(canvas);
    const auto& calls = canvas.Calls();
    const std::vector<Op> dimension_h = {Op::text_out, Op::polyline, Op::polyline, Op::polyline, Op::polyline,
                                         Op::polyline};
    // Frame, section, width dimension, height dimension, then the axes, in that order.
    std::vector<Op> expected = {Op::rectangle, Op::polygon};
    expected.insert(expected.end(), dimension_h.begin(), dimension_h.end());
    expected.insert(expected.end(), {Op::polyline, Op::polyline, Op::polyline, Op::polyline, Op::polyline,
                                     Op::text_out});
    expected.insert(expected.end(), {Op::polyline, Op::polyline, Op::ellipse, Op::polygon, Op::polygon});
    ASSERT_EQ(Ops(canvas), expected);

    // The frame covers the whole canvas with a white brush and black pen.
    EXPECT_EQ(calls[0].points, (Points{{0, 0}, {300, 300}}));
    EXPECT_EQ(calls[0].state.brush_color, 0xFFFFFFu);
    EXPECT_EQ(calls[0].state.pen_color, 0u);

    // k = 240 / 1236 (the height governs); the cuts in the scaling put the section at y = 29..269.
    EXPECT_EQ(calls[1].points, (Points{{198, 29}, {198, 34}, {151, 34}, {151, 267}, {179, 267}, {179, 269},
                                       {120, 269}, {120, 267}, {148, 267}, {148, 34}, {101, 34}, {101, 29}}));
    // The section polygon is filled with its own brush colour, not the frame's white.
    EXPECT_EQ(calls[1].state.brush_color, 0xA4A0A0u);

    // Width over the top flange, from its left corner (101, 29) to its right corner (198, 29), 10 px above.
    EXPECT_EQ(calls[2].text, "500.00");
    // The centre (101 + 198) / 2 is 149 in whole pixels; less half of the 42-px text gives x =
    // 128, and y = 19 - 2 - 13 = 4.
    EXPECT_EQ(calls[2].points, (Points{{128, 4}}));
    EXPECT_EQ(calls[3].points, (Points{{101, 19}, {198, 19}}));
    EXPECT_EQ(calls[4].points, (Points{{101, 29}, {101, 17}}));
    EXPECT_EQ(calls[5].points, (Points{{198, 29}, {198, 17}}));

    // Height from the top flange's left corner (101, 29) to the bottom flange's left corner (120, 269).
    EXPECT_EQ(calls[8].points, (Points{{91, 29}, {91, 269}}));
    EXPECT_EQ(calls[9].points, (Points{{101, 29}, {89, 29}}));
    EXPECT_EQ(calls[10].points, (Points{{120, 269}, {89, 269}}));
    EXPECT_EQ(calls[13].text, "1236.00");
    // The middle (29 + 269) / 2 = 149 plus half of the 49-px text gives y = 173, and x = 91 - 13 -
    // 2 = 76.
    EXPECT_EQ(calls[13].points, (Points{{76, 173}}));
    EXPECT_EQ(calls[13].state.font_orientation, 900);

    // Axes at the picture's centre.
    EXPECT_EQ(calls[14].points, (Points{{150, 150}, {150, 110}}));
    EXPECT_EQ(calls[16].points, (Points{{146, 146}, {154, 154}}));
}

TEST(WeldedSectionDrawing, WideShallowSectionIsScaledToTheWidth)
{
    TRecordingCanvas canvas(300, 300);
    WeldedSection(600, 20, 600, 20, 160, 10).Draw(canvas);
    const auto polygons = canvas.CallsOf(Op::polygon);
    ASSERT_FALSE(polygons.empty());
    const Points& outline = polygons[0].points;
    const auto [min_x, max_x] =
        std::minmax_element(outline.begin(), outline.end(), [](TPoint a, TPoint b) { return a.x < b.x; });
    const auto [min_y, max_y] =
        std::minmax_element(outline.begin(), outline.end(), [](TPoint a, TPoint b) { return a.y < b.y; });
    // Here k = 240 / 600 = 0.4 because the width governs: x runs 30..270, and the 200-mm height
    // becomes 80 px from the top margin, y = 30..110, not centred vertically.
    EXPECT_EQ(min_x->x, 30);
    EXPECT_EQ(max_x->x, 270);
    EXPECT_EQ(min_y->y, 30);
    EXPECT_EQ(max_y->y, 110);
    EXPECT_EQ(canvas.CallsOf(Op::text_out)[0].text, "600.00");
    // The second text is the height, 20 + 160 + 20 = 200.
    EXPECT_EQ(canvas.CallsOf(Op::text_out)[1].text, "200.00");
}

TEST(WeldedSectionDrawing, PictureWithoutRoomForTheMarginsGetsTheFrameOnly)
{
    const WeldedSection section(300, 12, 500, 24, 1200, 12);
    // A side of 60 px or less leaves no room once the two margins are taken, so each case, 0 x 0
    // included, gets only the frame over the whole canvas.
    for (const auto& [width, height] : {std::pair{60, 300}, std::pair{300, 60}, std::pair{0, 0}}) {
        TRecordingCanvas canvas(width, height);
        section.Draw(canvas);
        ASSERT_EQ(Ops(canvas), (std::vector<Op>{Op::rectangle})) << width << " x " << height;
        EXPECT_EQ(canvas.Calls()[0].points, (Points{{0, 0}, {width, height}}));
    }
    // 61 x 61 is enough for the whole picture to be drawn.
    TRecordingCanvas just_enough(61, 61);
    section.Draw(just_enough);
    EXPECT_EQ(just_enough.CallsOf(Op::polygon).size(), 3u);  // the section and the two arrow heads
}

// Whole millimetres are held in int: plates that large would overflow the outline, so only the frame is drawn.
TEST(WeldedSectionDrawing, SectionBeyondABillionMillimetresGetsTheFrameOnly)
{
    struct Case {
        const char* what;
        WeldedSection section;
        bool drawn;
    };
    // The first case reaches a total height of exactly 1e9 (2.5e8 + 5e8 + 2.5e8) and still draws.
    // Each other case has one plate, or three plates together, past what the int outline holds.
    const Case cases[] = {
        {"every size 1e9", WeldedSection(1e9, 2.5e8, 1e9, 2.5e8, 5e8, 1e9), true},
        {"upper flange 1e10", WeldedSection(300, 12, 1e10, 24, 1200, 12), false},
        {"lower flange thickness 1e10", WeldedSection(300, 1e10, 500, 24, 1200, 12), false},
        {"web thickness 1e10", WeldedSection(300, 12, 500, 24, 1200, 1e10), false},
        {"three plates of 1e9 high", WeldedSection(300, 1e9, 500, 1e9, 1e9, 12), false},
    };
    for (const Case& c : cases) {
        TRecordingCanvas canvas(190, 210);
        c.section.Draw(canvas);
        // FitsDrawingOutline must agree with whether anything beyond the frame was drawn.
        EXPECT_EQ(c.section.FitsDrawingOutline(), c.drawn) << c.what;
        if (c.drawn) {
            EXPECT_EQ(canvas.CallsOf(Op::polygon).size(), 3u) << c.what;
            // Corner 6 is the lower flange's left bottom corner: -1e9 / 2 across and the full
            // height 1e9 down.
            EXPECT_EQ(c.section.GetDrawingOutline()[6], (TPoint{-500000000, 1000000000})) << c.what;
        } else {
            ASSERT_EQ(Ops(canvas), (std::vector<Op>{Op::rectangle})) << c.what;
            EXPECT_EQ(canvas.Calls()[0].points, (Points{{0, 0}, {190, 210}})) << c.what;
            // For a section that does not fit, the outline is refused with a CalculationError
            // rather than returned.
            EXPECT_THROW(c.section.GetDrawingOutline(), CalculationError) << c.what;
        }
    }
}

}  // namespace
}  // namespace dorvant
