// Calculation sections of the beam: layouts with 0 to 3 props, the load width, the report, and the refused inputs.
#include "model/glob_geom.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "support/calculation_error_text.h"
#include "support/recording_report.h"

namespace dorvant {
namespace {

constexpr double kDefaultSpan = 17885;  // mm

// Builds an inner beam (end-beam flag false) with 5100 mm spacing on both sides, so only the span,
// the section distance and the props vary.
TGlobGeom Geometry(double span, double max_elem_length, int props)
{
    return TGlobGeom(max_elem_length, false, span, 5100, 5100, props);
}

// Checks what holds for every layout: numbering, order, support flags and numbers, equal elements per segment.
void ExpectConsistentLayout(const TGlobGeom& geom, int elements_per_segment)
{
    const int n = geom.number_propping_supports;
    const auto& nodes = geom.nodes;
    // Each of the n+1 segments between supports has the same element count, plus one closing node:
    // n = 1 and c = 18 give 37 nodes.
    ASSERT_EQ(nodes.size(), static_cast<std::size_t>((n + 1) * elements_per_segment + 1));
    // Every element has this length, and it may not exceed the maximum distance between sections.
    const double d = geom.span / (n + 1) / elements_per_segment;
    EXPECT_LE(d, geom.max_elem_length);
    int supports = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(i);
        const TGlobGeomNode& node = nodes[i];
        EXPECT_EQ(node.id, static_cast<int>(i));
        EXPECT_NEAR(node.x, static_cast<double>(i) * d, 1e-9 * geom.span);
        const bool at_segment_end = i % static_cast<std::size_t>(elements_per_segment) == 0;
        const bool at_end = i == 0 || i + 1 == nodes.size();
        EXPECT_EQ(node.end_support, at_end);
        // Props sit only at interior segment ends; the two end nodes carry the end-support flag
        // instead.
        EXPECT_EQ(node.temp_support, at_segment_end && !at_end);
        // Supports are numbered 0, 1, 2 and so on from left to right at segment ends, and every
        // other node gets -1.
        EXPECT_EQ(node.support_number, at_segment_end ? supports++ : -1);
        if (i > 0) {
            EXPECT_LT(nodes[i - 1].x, node.x);
        }
    }
    EXPECT_EQ(supports, n + 2);
    EXPECT_EQ(nodes.front().x, 0.0);
    EXPECT_EQ(nodes.back().x, geom.span);
}

TEST(GlobGeom, LayoutsWithZeroToThreeProps)
{
    struct Case {
        double span, max_elem_length;
        int props;
        int elements_per_segment;  // c
    };
    // s is the segment length span/(props+1) and h the maximum distance; m is the whole part of
    // s/h plus one, raised to an even number.
    const Case cases[] = {
        {kDefaultSpan, 500, 0, 36},  // s/h = 35.77: m = 36, already even
        {kDefaultSpan, 500, 1, 18},  // s/h = 17.885: m = 18
        {kDefaultSpan, 500, 2, 12},  // s/h = 11.92: m = 12
        {kDefaultSpan, 500, 3, 10},  // s/h = 8.94: m = 9, raised to 10
        {6000, 10000, 0, 2},         // a distance longer than the segment: m = 1, raised to 2
        {6000, 500, 0, 14},          // h divides s exactly: still one element more, m = 13, raised to 14
    };
    for (const Case& c : cases) {
        // Both traces are needed because props alone repeat across rows with different spans.
        SCOPED_TRACE(c.props);
        SCOPED_TRACE(c.span);
        ExpectConsistentLayout(Geometry(c.span, c.max_elem_length, c.props), c.elements_per_segment);
    }
}

TEST(GlobGeom, WorkedLayouts)
{
    const TGlobGeom none = Geometry(kDefaultSpan, 500, 0);
    ASSERT_EQ(none.nodes.size(), 37u);
    // 17885 / 36 elements = 496.806 mm per element.
    EXPECT_NEAR(none.nodes[1].x, 496.806, 1e-3);
    EXPECT_EQ(none.nodes[36].support_number, 1);

    const TGlobGeom one = Geometry(kDefaultSpan, 500, 1);
    ASSERT_EQ(one.nodes.size(), 37u);
    // With one prop, node 18 of 36 lies exactly at mid-span and is support number 1, so the right
    // end becomes number 2.
    EXPECT_EQ(one.nodes[18].x, kDefaultSpan / 2);
    EXPECT_TRUE(one.nodes[18].temp_support);
    EXPECT_EQ(one.nodes[18].support_number, 1);
    EXPECT_EQ(one.nodes[36].support_number, 2);

    const TGlobGeom three = Geometry(kDefaultSpan, 500, 3);
    ASSERT_EQ(three.nodes.size(), 41u);
    // 17885 / 4 segments / 10 elements = 447.125 mm.
    EXPECT_NEAR(three.nodes[1].x, 447.125, 1e-9);
    for (int i = 1; i <= 3; ++i) {
        const TGlobGeomNode& prop = three.nodes[static_cast<std::size_t>(10 * i)];
        EXPECT_TRUE(prop.temp_support);
        EXPECT_EQ(prop.support_number, i);
        // The same abscissa, bit for bit, as the internal forces take for the prop.
        EXPECT_EQ(prop.x, PropAbscissa(kDefaultSpan, 3, i));
        // The check is exact: each prop lies at i times the quarter span, bit for bit.
        EXPECT_EQ(prop.x, i * (0.25 * kDefaultSpan));
    }

    const TGlobGeom short_span = Geometry(6000, 10000, 0);
    ASSERT_EQ(short_span.nodes.size(), 3u);
    // A maximum distance longer than the 6000 mm span still gives two elements, with the middle
    // node at 3000.
    EXPECT_EQ(short_span.nodes[1].x, 3000);
}

TEST(GlobGeom, EveryGeometryNumbersItsNodesFromZero)
{
    // Two identical geometries built in turn must number alike, so node ids and support numbers do
    // not carry over between instances.
    const TGlobGeom first = Geometry(kDefaultSpan, 500, 2);
    const TGlobGeom second = Geometry(kDefaultSpan, 500, 2);
    EXPECT_EQ(second.nodes.front().id, 0);
    EXPECT_EQ(second.nodes.front().support_number, 0);
    EXPECT_EQ(second.nodes.back().id, first.nodes.back().id);
    EXPECT_EQ(second.nodes.back().support_number, 3);
}

TEST(GlobGeom, LoadWidthOfEndAndInnerBeam)
{
    // An end beam takes the full left spacing plus half the right: 1000 + 2550 = 3550.
    EXPECT_EQ(TGlobGeom(500, true, 6000, 1000, 5100, 0).GetLoadWidth(1), 3550);
    // An inner beam takes half of each spacing: 500 + 2550 = 3050; argument 2 gives half of that,
    // 1525.
    EXPECT_EQ(TGlobGeom(500, false, 6000, 1000, 5100, 0).GetLoadWidth(1), 3050);
    EXPECT_EQ(TGlobGeom(500, false, 6000, 1000, 5100, 0).GetLoadWidth(2), 1525);
}

TEST(GlobGeom, Report)
{
    TRecordingReport report;
    // Lengths are reported rounded to whole millimetres: 17885.4 gives 17885 and 1000.5 gives
    // 1001.
    TGlobGeom(500, true, 17885.4, 1000.5, 5100, 2).FillReport(report);
    EXPECT_EQ(report.Order(),
              (std::vector<std::string>{"%end_beam%", "%span%", "%spacing_left%", "%spacing_right%", "%temp_supp%"}));
    EXPECT_EQ(report.Value("%end_beam%"), "Да");
    EXPECT_EQ(report.Value("%span%"), "17885");
    EXPECT_EQ(report.Value("%spacing_left%"), "1001");
    EXPECT_EQ(report.Value("%spacing_right%"), "5100");
    EXPECT_EQ(report.Value("%temp_supp%"), "2");
}

TEST(GlobGeom, RefusesPropsOutsideZeroToThree)
{
    for (const int props : {-1, 4}) {
        const std::string text = CalculationErrorText([&] { Geometry(kDefaultSpan, 500, props); });
        // The message quotes the refused prop count, so both -1 and 4 must appear in it.
        EXPECT_NE(text.find("монтажных опор: " + std::to_string(props)), std::string::npos) << text;
    }
}

TEST(GlobGeom, RefusesADistanceOfZeroOrLess)
{
    for (const double h : {0.0, -500.0}) {
        const std::string text = CalculationErrorText([&] { Geometry(kDefaultSpan, h, 0); });
        EXPECT_NE(text.find("Максимальное расстояние между расчётными сечениями"), std::string::npos) << text;
    }
}

TEST(GlobGeom, RefusesASpanOfZeroOrLess)
{
    // Infinity is refused with the same message as zero and negative spans.
    for (const double span : {0.0, -10000.0, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(CalculationErrorText([&] { Geometry(span, 500, 1); }), "Пролёт балки должен быть больше нуля.");
    }
}

TEST(GlobGeom, RefusesMoreThanOneHundredThousandSections)
{
    // h = 1 mm: s = 99997 gives m = c = 99998 and 99 999 sections; s = 99998.5 gives m = 99999, c = 100 000 and
    // 100 001 sections.
    EXPECT_EQ(Geometry(99997, 1, 0).nodes.size(), 99999u);
    const std::string text = CalculationErrorText([] { Geometry(99998.5, 1, 0); });
    EXPECT_NE(text.find("более 100 000 расчётных сечений"), std::string::npos) << text;
    // Far beyond any int: refused before anything is counted or allocated.
    CalculationErrorText([] { Geometry(kDefaultSpan, 1e-300, 3); });
}

}  // namespace
}  // namespace dorvant
