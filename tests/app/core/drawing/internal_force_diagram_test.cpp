#include "app/core/drawing/internal_force_diagram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/units.h"
#include "model/model_file.h"
#include "support/recording_canvas.h"

// The internal-force diagram on a recording canvas of the main window's size, 1048 x 214: the band from y 97 to
// 116 around the axis at y 107, x from 60 to 988, values within 82 pixels of the axis.

namespace dorvant {
namespace {

using Op = TRecordingCanvas::Op;
using Points = std::vector<TPoint>;
using Call = TRecordingCanvas::Call;

constexpr int kWidth = 1048;
constexpr int kHeight = 214;
const std::vector<double> kNone;

std::vector<Call> LinesOfWidth(const TRecordingCanvas& canvas, int width)
{
    std::vector<Call> lines;
    for (const Call& call : canvas.CallsOf(Op::polyline)) {
        if (call.state.pen_width == width) {
            lines.push_back(call);
        }
    }
    return lines;
}

// The two-point polygons are the hatching strokes: five under each support and five on the wall.
std::size_t HatchStrokes(const TRecordingCanvas& canvas)
{
    const auto polygons = canvas.CallsOf(Op::polygon);
    return static_cast<std::size_t>(
        std::count_if(polygons.begin(), polygons.end(), [](const Call& c) { return c.points.size() == 2; }));
}

std::vector<std::string> Texts(const TRecordingCanvas& canvas)
{
    std::vector<std::string> texts;
    for (const Call& call : canvas.CallsOf(Op::text_out)) {
        texts.push_back(call.text);
    }
    return texts;
}

TEST(DrawDiagram, BandAxisCurveAndSupports)
{
    TRecordingCanvas canvas(kWidth, kHeight);
    DrawDiagram(canvas, {0, 5000, 10000}, {0, 100, 0}, kNone, {0, 10000}, true, 2, true);

    const auto& calls = canvas.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].op, Op::fill_rect);
    EXPECT_EQ(calls[0].points, (Points{{0, 0}, {kWidth, kHeight}}));
    EXPECT_EQ(calls[0].state.brush_color, 0xFFFFFFU);

    ASSERT_EQ(calls[1].op, Op::polygon);
    const Points& band = calls[1].points;
    ASSERT_EQ(band.size(), 5U);
    EXPECT_EQ(calls[1].state.brush_color, 0xC0C0C0U);
    EXPECT_EQ(band[0], (TPoint{60, 97}));
    EXPECT_EQ(band[1], (TPoint{60, 116}));
    EXPECT_EQ(band[2].y, 116);
    EXPECT_NEAR(band[2].x, 988, 1);
    EXPECT_EQ(band[3], (TPoint{band[2].x, 97}));
    EXPECT_EQ(band[4], band[0]);

    ASSERT_EQ(calls[2].op, Op::polyline);
    EXPECT_EQ(calls[2].points, (Points{{60, 107}, {band[2].x, 107}}));

    // The curve: thick, a sagging moment below the axis, 82 pixels down at the largest value.
    const auto curve = LinesOfWidth(canvas, 2);
    ASSERT_GE(curve.size(), 2U);
    EXPECT_EQ(curve[0].points[0], (TPoint{60, 107}));
    EXPECT_EQ(curve[0].points[1].y, 188);  // 107 + 0.82f * 100, cut
    EXPECT_NEAR(curve[0].points[1].x, 524, 1);
    EXPECT_EQ(curve[1].points[1], (TPoint{band[2].x, 107}));

    // One label: the hogging side stays at its start value; the text beside the circled point.
    const auto texts = canvas.CallsOf(Op::text_out);
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].text, "100" + std::string(1, DecimalSeparator()) + "00");
    const TPoint peak = curve[0].points[1];
    EXPECT_EQ(texts[0].points[0], (TPoint{peak.x + 2, peak.y + 2}));
    const auto circles = canvas.CallsOf(Op::ellipse);
    ASSERT_FALSE(circles.empty());
    EXPECT_EQ(circles[0].points, (Points{{peak.x - 3, peak.y - 3}, {peak.x + 3, peak.y + 3}}));

    // Two supports: struts from the band's bottom edge, hinges at both ends, then the left restraint.
    EXPECT_EQ(circles.size(), 1U + 2 * 2 + 1);
    EXPECT_EQ(circles[1].points, (Points{{57, 113}, {63, 119}}));
    EXPECT_EQ(circles[2].points, (Points{{57, 133}, {63, 139}}));
    EXPECT_EQ(circles.back().points, (Points{{34, 113}, {40, 119}}));
    EXPECT_EQ(curve[2].points, (Points{{60, 116}, {60, 136}}));
    EXPECT_EQ(curve.back().points, (Points{{57, 116}, {37, 116}}));
    EXPECT_EQ(HatchStrokes(canvas), 3U * 5);
}

TEST(DrawDiagram, ShearJumpsWhereReactionsActAndBothValuesLabelled)
{
    // Shear force in kN drawn as the main window draws it (inverted), with the prop's and the right end's
    // reactions; ky = 164 / (2 * 60) px/kN.
    TRecordingCanvas canvas(kWidth, kHeight);
    DrawDiagram(canvas, {0, 1000, 2000}, {40, -20, -60}, {0, 50, 60}, {0, 1000, 2000}, true, 2, true);

    const auto jumps = LinesOfWidth(canvas, 1);
    // The axis, the two jumps, the two closing verticals, then the supports' ground lines and the wall.
    ASSERT_GE(jumps.size(), 5U);
    const int x_prop = jumps[1].points[0].x;
    const int x_end = jumps[2].points[0].x;
    EXPECT_NEAR(x_prop, 524, 1);
    EXPECT_NEAR(x_end, 988, 1);
    EXPECT_EQ(jumps[1].points, (Points{{x_prop, 79}, {x_prop, 148}}));  // -20 kN to +30 kN
    EXPECT_EQ(jumps[2].points, (Points{{x_end, 24}, {x_end, 107}}));    // -60 kN to 0
    // The next piece starts from the value after the jump.
    const auto curve = LinesOfWidth(canvas, 2);
    ASSERT_GE(curve.size(), 2U);
    EXPECT_EQ(curve[1].points, (Points{{x_prop, 148}, {x_end, 24}}));

    // Largest drawn value: -60 kN at the right end, with 0 after its reaction; smallest: +40 kN at the start,
    // where no jump is drawn: one label.
    const char s = DecimalSeparator();
    const std::vector<std::string> expected = {"-60" + std::string(1, s) + "00", "0" + std::string(1, s) + "00",
                                               "40" + std::string(1, s) + "00"};
    EXPECT_EQ(Texts(canvas), expected);
    const auto texts = canvas.CallsOf(Op::text_out);
    EXPECT_EQ(texts[0].points[0], (TPoint{x_end + 2, 26}));
    EXPECT_EQ(texts[1].points[0], (TPoint{x_end + 2, 109}));
}

TEST(DrawDiagram, LabelsOnlyExtremesThatLeaveTheAxis)
{
    const char s = DecimalSeparator();
    const auto text = [s](const char* whole, const char* decimals) {
        return std::string(whole) + s + decimals;
    };
    struct Case {
        const char* what;
        std::vector<double> y;
        bool label_largest;
        bool invert;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"upward only", {0, 2.5, 1}, true, false, {text("2", "50")}},
        {"downward only, inverted", {0, 2.5, 1}, true, true, {text("2", "50")}},
        {"both sides", {1.004, -3.125, 0.5}, true, false, {text("1", "00"), text("-3", "13")}},
        {"largest not asked for", {1, -3, 0.5}, false, false, {text("-3", "00")}},
        {"all zero", {0, 0, 0}, true, false, {}},
        // Equal extremes: the first keeps the label, a later equal value does not replace it.
        {"equal extremes", {0, 2, 2}, true, false, {text("2", "00")}},
    };
    for (const auto& c : cases) {
        TRecordingCanvas canvas(kWidth, kHeight);
        DrawDiagram(canvas, {0, 1, 2}, c.y, kNone, kNone, c.label_largest, 2, c.invert);
        EXPECT_EQ(Texts(canvas), c.texts) << c.what;
        if (c.what == std::string("equal extremes")) {
            const auto texts = canvas.CallsOf(Op::text_out);
            ASSERT_EQ(texts.size(), 1U);
            EXPECT_NEAR(texts[0].points[0].x, 60 + 464 + 2, 1);
        }
    }
}

TEST(DrawDiagram, DrawsNothingAtAllWithoutAUsableDiagram)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::vector<double> x, y, y2, supports;
    };
    const Case cases[] = {
        {"no points", {}, {}, {}, {}},
        {"one point", {0}, {5}, {}, {0}},
        {"equal first and last abscissae", {100, 200, 100}, {1, 2, 3}, {}, {100}},
        {"last abscissa before the first", {100, 0}, {1, 2}, {}, {}},
        {"fewer abscissae than values", {0, 1}, {1, 2, 3}, {}, {}},
        {"jumps of another size", {0, 1, 2}, {1, 2, 3}, {1, 0}, {}},
        {"value not a number", {0, 1, 2}, {1, nan, 3}, {}, {}},
        {"infinite value", {0, 1, 2}, {1, inf, 3}, {}, {}},
        {"abscissa not a number", {0, nan, 2}, {1, 2, 3}, {}, {}},
        {"jump not a number", {0, 1, 2}, {1, 2, 3}, {0, nan, 0}, {}},
        {"support not finite", {0, 1, 2}, {1, 2, 3}, {}, {0, -inf}},
        {"value beyond single precision", {0, 1, 2}, {1, 1e300, 3}, {}, {}},
        {"span too short for the scale", {0, 1e-300}, {1, 2}, {}, {}},
        {"support far outside the picture", {0, 1, 2}, {1, 2, 3}, {}, {0, 1e12}},
        {"abscissae far from zero", {1e12, 1e12 + 1000}, {1, 2}, {}, {}},
    };
    for (const auto& c : cases) {
        TRecordingCanvas canvas(kWidth, kHeight);
        DrawDiagram(canvas, c.x, c.y, c.y2, c.supports, true, 2, true);
        EXPECT_TRUE(canvas.Calls().empty()) << c.what;
    }
}

TEST(DrawHatch, StrokesAlongTheSegment)
{
    TRecordingCanvas canvas(100, 100);
    DrawHatch(canvas, {50, 139}, {70, 139}, 4, 1, 1);
    DrawHatch(canvas, {34, 106}, {34, 126}, 4, -1, 1);
    const auto strokes = canvas.CallsOf(Op::polygon);
    ASSERT_EQ(strokes.size(), 10U);
    EXPECT_EQ(strokes[0].points, (Points{{50, 139}, {54, 143}}));
    EXPECT_EQ(strokes[4].points, (Points{{66, 139}, {70, 143}}));
    EXPECT_EQ(strokes[5].points, (Points{{34, 106}, {30, 110}}));
    EXPECT_EQ(strokes[9].points, (Points{{34, 122}, {30, 126}}));
}

TEST(DrawHatch, StepsAreCutToWholePixels)
{
    TRecordingCanvas canvas(100, 100);
    DrawHatch(canvas, {0, 0}, {7, 0}, 2.5, 1, 1);  // t = 0, 2, 4, 6
    const auto strokes = canvas.CallsOf(Op::polygon);
    ASSERT_EQ(strokes.size(), 4U);
    EXPECT_EQ(strokes[1].points, (Points{{2, 0}, {4, 2}}));
    EXPECT_EQ(strokes[3].points, (Points{{6, 0}, {8, 2}}));
}

TEST(DrawHatch, NothingForAStepBelowOneOrNoLength)
{
    for (const double step : {0.99, 0.0, -4.0, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()}) {
        TRecordingCanvas canvas(100, 100);
        DrawHatch(canvas, {0, 0}, {20, 0}, step, 1, 1);
        EXPECT_TRUE(canvas.Calls().empty()) << step;
    }
    TRecordingCanvas canvas(100, 100);
    DrawHatch(canvas, {5, 5}, {5, 5}, 4, 1, 1);
    EXPECT_TRUE(canvas.Calls().empty());
}


// The diagrams of real results: the default beam, and the same beam cast on two props.
class StaticScheme : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        default_sp266_ = std::make_unique<const TResultsSP266>(CalculateSP266(TModelRecords()));
        TModelRecords propped;
        propped.main.number_propping_supports = 2;
        propped_sp266_ = std::make_unique<const TResultsSP266>(CalculateSP266(propped));
        TModelRecords sp35;
        sp35.main.code = 1;
        sp35.main.slab_type = 0;
        sp35.concrete.grade_index = 0;
        default_sp35_ = std::make_unique<const TResultsSP35>(CalculateSP35(sp35));
    }
    static void TearDownTestSuite()
    {
        default_sp266_.reset();
        propped_sp266_.reset();
        default_sp35_.reset();
    }

    static inline std::unique_ptr<const TResultsSP266> default_sp266_;
    static inline std::unique_ptr<const TResultsSP266> propped_sp266_;
    static inline std::unique_ptr<const TResultsSP35> default_sp35_;
};

TEST_F(StaticScheme, TotalMomentOfTheDefaultBeamSagsWithOneLabel)
{
    TRecordingCanvas canvas(kWidth, kHeight);
    DrawStaticSchemeSP266(canvas, *default_sp266_, 4, 0);

    const std::vector<double> M = default_sp266_->sections.GetMomentsTotal();
    const double M_max = *std::max_element(M.begin(), M.end());
    const auto texts = canvas.CallsOf(Op::text_out);
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].text, FixedToStr(M_max * 0.001 * 0.001, 2));
    EXPECT_GT(texts[0].points[0].y, 107 + 60);  // below the axis, near the lowest drawn point
    for (const Call& line : LinesOfWidth(canvas, 2)) {
        if (line.points[0].x >= 60) {  // the curve, not the left restraint
            EXPECT_GE(line.points[0].y, 107);
            EXPECT_GE(line.points[1].y, 107);
        }
    }
    EXPECT_EQ(HatchStrokes(canvas), 3U * 5);  // the two end supports and the wall
}

TEST_F(StaticScheme, PropsAreSupportsOfTheErectionImpactsOnly)
{
    struct Case {
        int impact;
        std::size_t supports;
    };
    for (const Case c : {Case{0, 4}, Case{1, 4}, Case{2, 2}, Case{3, 2}, Case{4, 2}}) {
        for (int quantity = 0; quantity < kDiagramQuantityCount; ++quantity) {
            TRecordingCanvas canvas(kWidth, kHeight);
            DrawStaticSchemeSP266(canvas, *propped_sp266_, c.impact, quantity);
            EXPECT_EQ(HatchStrokes(canvas), (c.supports + 1) * 5) << c.impact << ' ' << quantity;
        }
    }
}

TEST_F(StaticScheme, ShearOfThePropsJumpsAtEveryInnerReaction)
{
    const TDiagramData data = DiagramData(*propped_sp266_, 0, 1);
    std::size_t reactions = 0;
    for (std::size_t i = 1; i < data.jumps.size(); ++i) {
        reactions += data.jumps[i] != 0 ? 1 : 0;
    }
    EXPECT_EQ(reactions, 3U);  // two props and the right end
    TRecordingCanvas canvas(kWidth, kHeight);
    DrawStaticScheme(canvas, data);
    // Thin lines: the axis, one per jump, the two closing verticals, then the supports.
    const auto thin = LinesOfWidth(canvas, 1);
    ASSERT_GT(thin.size(), 1 + reactions);
    for (std::size_t j = 1; j <= reactions; ++j) {
        EXPECT_EQ(thin[j].points[0].x, thin[j].points[1].x) << j;
    }
    EXPECT_EQ(canvas.CallsOf(Op::text_out).size(), 4U);  // each extreme before and after its reaction
}

// Every labelled circle stands on what is drawn: on a piece of the curve or on a jump line. At the left support
// the shear already is the reaction: a label "after the jump" there printed twice the reaction (one prop, impact
// 2c: 167,60 under the true 83,80), and without props it fell outside the picture.
TEST_F(StaticScheme, EveryLabelledCircleLiesOnTheDrawnDiagram)
{
    const auto on_segment = [](TPoint p, const TPoint& a, const TPoint& b) {
        const long long cross =
            static_cast<long long>(b.x - a.x) * (p.y - a.y) - static_cast<long long>(b.y - a.y) * (p.x - a.x);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const bool within = std::min(a.x, b.x) - 1 <= p.x && p.x <= std::max(a.x, b.x) + 1 &&
                            std::min(a.y, b.y) - 1 <= p.y && p.y <= std::max(a.y, b.y) + 1;
        return within && (length == 0 ? p.x == a.x && p.y == a.y : std::fabs(cross) / length <= 1.0);
    };
    for (int props = 0; props <= 3; ++props) {
        TModelRecords records;
        records.main.number_propping_supports = props;
        const TResultsSP266 results = CalculateSP266(records);
        for (int impact = 0; impact < 5; ++impact) {
            for (int quantity = 0; quantity < kDiagramQuantityCount; ++quantity) {
                TRecordingCanvas canvas(kWidth, kHeight);
                DrawStaticSchemeSP266(canvas, results, impact, quantity);
                // The curve (2 px) and the jumps (1 px, vertical, inside the diagram's width).
                std::vector<Call> drawn = LinesOfWidth(canvas, 2);
                for (const Call& line : LinesOfWidth(canvas, 1)) {
                    if (line.points[0].x == line.points[1].x && line.points[0].x >= 60) {
                        drawn.push_back(line);
                    }
                }
                const auto texts = canvas.CallsOf(Op::text_out);
                for (const Call& text : texts) {
                    // The circle around P is drawn after its text, whose corner is P + (2, 2).
                    const TPoint P{text.points[0].x - 2, text.points[0].y - 2};
                    const bool on_diagram = std::any_of(drawn.begin(), drawn.end(), [&](const Call& line) {
                        return line.points[0].x >= 60 && on_segment(P, line.points[0], line.points[1]);
                    });
                    EXPECT_TRUE(on_diagram) << props << " props, impact " << impact << ", quantity " << quantity
                                            << ": \"" << text.text << "\" at " << P.x << ", " << P.y;
                    EXPECT_TRUE(P.x >= 0 && P.x < kWidth && P.y >= 0 && P.y < kHeight) << text.text;
                }
            }
        }
    }
    // The case of the fault: one prop, impact 2c, shear force: the left end is labelled once, with the reaction.
    TModelRecords one_prop;
    one_prop.main.number_propping_supports = 1;
    const TResultsSP266 results = CalculateSP266(one_prop);
    const TDiagramData data = DiagramData(results, 2, 1);
    TRecordingCanvas canvas(kWidth, kHeight);
    DrawStaticScheme(canvas, data);
    const std::string left = FixedToStr(data.values.front(), 2);
    const std::string doubled = FixedToStr(data.values.front() + data.jumps.front(), 2);
    std::vector<std::string> at_left;
    for (const Call& text : canvas.CallsOf(Op::text_out)) {
        if (text.points[0].x == 60 + 2) {
            at_left.push_back(text.text);
        }
    }
    EXPECT_EQ(at_left, std::vector<std::string>{left});
    const std::vector<std::string> texts = Texts(canvas);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), doubled), 0) << doubled;
}

TEST_F(StaticScheme, ListsOfEachQuantityInDisplayUnits)
{
    const auto& sections = default_sp266_->sections;
    const TDiagramData moment = DiagramData(*default_sp266_, 4, 0);
    EXPECT_EQ(moment.x, sections.GetSectionAbscissae());
    ASSERT_EQ(moment.values.size(), sections.results.size());
    EXPECT_DOUBLE_EQ(moment.values[3], sections.results[3].M_total * 1e-6);
    EXPECT_TRUE(moment.jumps.empty());
    EXPECT_EQ(moment.supports, sections.GetFlaggedAbscissae());
    EXPECT_TRUE(moment.invert);

    const TDiagramData shear = DiagramData(*default_sp266_, 1, 1);
    EXPECT_DOUBLE_EQ(shear.values[0], sections.results[0].Q_1b * 1e-3);
    EXPECT_DOUBLE_EQ(shear.jumps.back(), sections.results.back().R_1b * 1e-3);
    EXPECT_TRUE(shear.invert);

    const TDiagramData deflection = DiagramData(*default_sp266_, 2, 2);
    EXPECT_EQ(deflection.values, sections.GetDeflectionsPropsRemoval());
    EXPECT_FALSE(deflection.invert);

    const TDiagramData flow = DiagramData(*default_sp35_, 3, 3);
    EXPECT_EQ(flow.x, default_sp35_->studs.shear_flow_abscissae);
    EXPECT_EQ(flow.values, default_sp35_->studs.shear_flow_values);
    EXPECT_EQ(flow.supports, default_sp35_->sections.GetFlaggedAbscissae());
    EXPECT_FALSE(flow.invert);
    const TDiagramData sp35_moment = DiagramData(*default_sp35_, 0, 0);
    EXPECT_EQ(sp35_moment.values.size(), default_sp35_->sections.results.size());
}

TEST_F(StaticScheme, NoImpactNoQuantityOrNoResultsDrawNothing)
{
    struct Case {
        int impact;
        int quantity;
    };
    for (const Case c : {Case{-1, 0}, Case{5, 1}, Case{5, 2}, Case{0, -1}, Case{0, 4}}) {
        TRecordingCanvas canvas(kWidth, kHeight);
        DrawStaticSchemeSP266(canvas, *default_sp266_, c.impact, c.quantity);
        EXPECT_TRUE(canvas.Calls().empty()) << c.impact << ' ' << c.quantity;
    }
    for (int quantity = 0; quantity < kDiagramQuantityCount; ++quantity) {
        TRecordingCanvas canvas(kWidth, kHeight);
        DrawStaticSchemeSP266(canvas, TResultsSP266(), 4, quantity);
        DrawStaticSchemeSP35(canvas, TResultsSP35(), 4, quantity);
        EXPECT_TRUE(canvas.Calls().empty()) << quantity;
    }
}

}  // namespace
}  // namespace dorvant
