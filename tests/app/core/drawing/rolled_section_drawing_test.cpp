/*
 * Checks the picture of a rolled I-beam section drawn onto a recording canvas, which keeps every
 * drawing call with the pen and brush state in force at that moment. Each picture starts with a
 * filled white rectangle and a frame around the whole area. It then draws the profile as one
 * polygon, then the axes, then the dimension texts when the outline is filleted. The tests compare
 * exact pixel coordinates against the outlines worked out by hand for profile 10Б1. They also call
 * the outline routines and the axes routine on their own, and check that unusable sizes leave only
 * the frame.
 */
#include "app/core/drawing/rolled_section_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/recording_canvas.h"

// Profile 10Б1 (h 100, b 55, t_w 4.1, t_f 5.7, r 7) in the 151 x 169 picture of the steel-section dialog. The
// scales 1.49 and 1.39 are held in single precision: 1.49f lies above 1.49 and 1.39f below 1.39, which moves the
// profile's top edge by a pixel in each outline.

namespace dorvant {
namespace {

using Op = TRecordingCanvas::Op;
using Points = std::vector<TPoint>;
using Call = TRecordingCanvas::Call;

constexpr int kWidth = 151;
constexpr int kHeight = 169;

// The position in the name list of table 0 is the index GetParamSect takes for the same table.
TParamSect Profile10B1()
{
    const std::vector<std::string> names = GetProfilNames(0);
    const auto found = std::find(names.begin(), names.end(), "10Б1");
    EXPECT_NE(found, names.end());
    return GetParamSect(0, static_cast<int>(found - names.begin()));
}

// The point list is closed: the last point repeats the first (34, 9).
const Points kPlain10B1 = {{34, 9},   {115, 9},   {115, 17},  {78, 17}, {78, 149}, {115, 149}, {115, 158},
                           {34, 158}, {34, 149},  {71, 149},  {71, 17}, {34, 17},  {34, 9}};
// Each web-flange joint gets two extra fillet points, e.g. (87, 32), (81, 35) between the flange
// edge and the web at (78, 42), which gives 21 points against the plain 13.
const Points kFilleted10B1 = {{37, 25},  {113, 25}, {113, 32}, {87, 32},  {81, 35},  {78, 42},   {78, 146},
                              {81, 153}, {87, 156}, {113, 156}, {113, 163}, {37, 163}, {37, 156}, {62, 156},
                              {69, 153}, {72, 146}, {72, 42},  {69, 35},  {62, 32},  {37, 32},   {37, 25}};

// The profile is the only polygon of more than four points.
Points Outline(const TRecordingCanvas& canvas)
{
    // Returns an empty list when no such polygon exists, so the comparison fails instead of
    // reading out of range.
    for (const Call& call : canvas.CallsOf(Op::polygon)) {
        if (call.points.size() > 4) {
            EXPECT_EQ(call.state.brush_color, 0xA4A0A0U);
            return call.points;
        }
    }
    return {};
}

// The axes' origin: the circle's centre.
TPoint AxesOrigin(const TRecordingCanvas& canvas)
{
    const auto circles = canvas.CallsOf(Op::ellipse);
    EXPECT_EQ(circles.size(), 1U);
    if (circles.empty()) {
        return {};
    }
    // The circle's bounding box is 8 pixels square, so its top left plus 4 is the centre: (71, 80)
    // gives (75, 84).
    return {circles[0].points[0].x + 4, circles[0].points[0].y + 4};
}

// ASSERT_GE only leaves this helper, so the caller's test goes on after a failure here.
void ExpectWhiteFrameFirst(const TRecordingCanvas& canvas)
{
    const auto& calls = canvas.Calls();
    ASSERT_GE(calls.size(), 2U);
    EXPECT_EQ(calls[0].op, Op::fill_rect);
    EXPECT_EQ(calls[0].points, (Points{{0, 0}, {kWidth, kHeight}}));
    EXPECT_EQ(calls[0].state.brush_color, 0xFFFFFFU);
    EXPECT_EQ(calls[1].op, Op::rectangle);
    EXPECT_EQ(calls[1].points, (Points{{0, 0}, {kWidth, kHeight}}));
}

TEST(DrawRolledSection, PlainOutlineOf10B1)
{
    TParamSect ps = Profile10B1();
    // -1 selects the outline without fillets and without dimension texts.
    ps.outline_kind = -1;
    TRecordingCanvas canvas(kWidth, kHeight);
    DrawRolledSection(canvas, ps);

    ExpectWhiteFrameFirst(canvas);
    EXPECT_EQ(Outline(canvas), kPlain10B1);
    EXPECT_EQ(AxesOrigin(canvas), (TPoint{75, 84}));
    // No dimensions: only the axes' letters.
    const auto texts = canvas.CallsOf(Op::text_out);
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].text, "Y");
    EXPECT_EQ(texts[1].text, "X");
}

TEST(DrawRolledSection, FilletedOutlineOf10B1WithItsDimensions)
{
    const TParamSect ps = Profile10B1();
    // The table's own value 0 draws the filleted outline and adds the dimensions.
    ASSERT_EQ(ps.outline_kind, 0);
    TRecordingCanvas canvas(kWidth, kHeight);
    DrawRolledSection(canvas, ps);

    ExpectWhiteFrameFirst(canvas);
    EXPECT_EQ(Outline(canvas), kFilleted10B1);
    // The origin sits halfway between the outline's top 25 and bottom 163.
    EXPECT_EQ(AxesOrigin(canvas), (TPoint{75, 94}));

    struct Text {
        std::string text;
        TPoint corner;
    };
    // The axis letters come first and then bf, h, tf and tw; each corner is the top left point
    // passed to text_out.
    const std::vector<Text> expected = {
        {"Y", {81, 54}}, {"X", {115, 78}}, {"bf", {70, 2}}, {"h", {22, 83}}, {"tf", {119, 10}}, {"tw", {83, 106}},
    };
    const auto texts = canvas.CallsOf(Op::text_out);
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].points[0], expected[i].corner) << expected[i].text;
        // A clear brush keeps the text from painting a background box over the lines.
        EXPECT_EQ(texts[i].state.brush_style, BrushStyle::clear) << expected[i].text;
    }
}

TEST(DrawRolledSection, OutlinesFromTheirCorners)
{
    // The routines themselves, with the corners and scales the picture computes.
    const TParamSect ps = Profile10B1();
    // The corner arguments become the first outline point, (34, 9) here and (37, 25) below; the
    // single-precision scales must match the ones the picture uses.
    const auto plain = CalcIBeamOutline(9, 34, 34, ps, 1.49F);
    EXPECT_EQ(Points(plain.begin(), plain.end()), kPlain10B1);
    const auto filleted = BuildRolledOutline(25, 37, 37, ps, ps.r, 1.39F);
    EXPECT_EQ(Points(filleted.begin(), filleted.end()), kFilleted10B1);
}

TEST(DrawAxes, ArrowsCircleAndLetters)
{
    TRecordingCanvas canvas(kWidth, kHeight);
    DrawAxes(canvas, 75, 84);
    const auto& calls = canvas.Calls();
    // Seven calls: a line and an arrowhead for each axis, the circle, then the two letters.
    ASSERT_EQ(calls.size(), 7U);
    EXPECT_EQ(calls[0].op, Op::polyline);
    // Each axis line runs 40 pixels from the origin and back to it.
    EXPECT_EQ(calls[0].points, (Points{{75, 84}, {75, 44}, {75, 84}}));
    EXPECT_EQ(calls[1].op, Op::polygon);
    EXPECT_EQ(calls[1].points, (Points{{72, 54}, {75, 44}, {78, 54}, {72, 54}}));
    // The arrowheads are filled with colour 0, while the circle is filled white so that it covers
    // the crossing of the axes.
    EXPECT_EQ(calls[1].state.brush_color, 0U);
    EXPECT_EQ(calls[2].points, (Points{{75, 84}, {115, 84}, {75, 84}}));
    EXPECT_EQ(calls[3].points, (Points{{105, 87}, {115, 84}, {105, 81}, {105, 87}}));
    EXPECT_EQ(calls[4].op, Op::ellipse);
    EXPECT_EQ(calls[4].points, (Points{{71, 80}, {79, 88}}));
    EXPECT_EQ(calls[4].state.brush_color, 0xFFFFFFU);
    // Y is placed 6 pixels right of the vertical arrow's tip, and X 16 pixels above the horizontal
    // arrow's tip.
    EXPECT_EQ(calls[5].points, (Points{{81, 44}}));
    EXPECT_EQ(calls[6].points, (Points{{115, 68}}));
    // The brush style is left solid after the letters are drawn.
    EXPECT_EQ(canvas.GetBrushStyle(), BrushStyle::solid);
}

TEST(DrawRolledSection, UnusableSizesLeaveTheWhiteFrame)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double TParamSect::*field;
        double value;
        int outline_kind;
    };
    // Each case breaks one size; outline_kind picks which outline routine has to refuse it.
    const Case cases[] = {
        {"no web", &TParamSect::t_w, 0, 0},
        {"negative flange", &TParamSect::b_bot, -55, -1},
        {"web height not a number", &TParamSect::h_w, nan, 0},
        {"infinite flange", &TParamSect::b_top, std::numeric_limits<double>::infinity(), -1},
        {"vanishing sizes", &TParamSect::t_top, 1e-300, 0},
        {"root radius far beyond the picture", &TParamSect::r, 1e300, 0},
    };
    for (const auto& c : cases) {
        TParamSect ps = Profile10B1();
        ps.*c.field = c.value;
        if (c.what == std::string("vanishing sizes")) {
            // Every size is made tiny, so no other field keeps a usable scale.
            ps.b_top = ps.b_bot = ps.h_w = ps.t_bot = ps.t_w = 1e-300;
        }
        ps.outline_kind = c.outline_kind;
        TRecordingCanvas canvas(kWidth, kHeight);
        DrawRolledSection(canvas, ps);
        // Only the white fill and the frame may be recorded.
        EXPECT_EQ(canvas.Calls().size(), 2U) << c.what;
        ExpectWhiteFrameFirst(canvas);
    }
}

}  // namespace
}  // namespace dorvant
