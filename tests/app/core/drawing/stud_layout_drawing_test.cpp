#include "app/core/drawing/stud_layout_drawing.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/units.h"
#include "support/recording_canvas.h"

// The stud dialog's picture, 737 x 335, on a recording canvas whose text is 13 pixels high and 7 pixels wide a
// character: the axis of the schematic at (3 * 13 + 20 + 335) div 2 = 197, the chain 100 pixels below it, the
// span 100 pixels above.

namespace dorvant {
namespace {

using Op = TRecordingCanvas::Op;
using Points = std::vector<TPoint>;
using Call = TRecordingCanvas::Call;

constexpr int kWidth = 737;
constexpr int kHeight = 335;

// The texts of the picture with the comma as the decimal separator, as under a Russian locale.
class StudLayoutPicture : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

std::vector<std::string> Texts(const TRecordingCanvas& canvas)
{
    std::vector<std::string> texts;
    for (const Call& call : canvas.CallsOf(Op::text_out)) {
        texts.push_back(call.text);
    }
    return texts;
}

bool WhiteOnly(const TRecordingCanvas& canvas)
{
    const auto& calls = canvas.Calls();
    return calls.size() == 1 && calls[0].op == Op::fill_rect && calls[0].points == Points{{0, 0}, {kWidth, kHeight}} &&
           calls[0].state.brush_color == 0xFFFFFFU;
}

TEST_F(StudLayoutPicture, DefaultStuds)
{
    TRecordingCanvas canvas(kWidth, kHeight);
    DrawStudLayout(canvas, 17885, 200, 250, 2, 1);
    ASSERT_FALSE(canvas.Calls().empty());
    EXPECT_EQ(canvas.Calls()[0].op, Op::fill_rect);
    EXPECT_EQ(canvas.Calls()[0].points, (Points{{0, 0}, {kWidth, kHeight}}));

    const std::vector<std::string> expected_texts = {
        "Количество рядов упоров:", "     в крайних третях - 62 шт.", "     в средней трети   - 23 шт.",
        "17885", "50", "30 x 197,06", "248,4", "22 x 248,4", "248,4", "30 x 197,06", "50",
    };
    EXPECT_EQ(Texts(canvas), expected_texts);
    const auto texts = canvas.CallsOf(Op::text_out);
    ASSERT_EQ(texts.size(), expected_texts.size());
    EXPECT_EQ(texts[0].points[0], (TPoint{10, 10}));
    EXPECT_EQ(texts[1].points[0], (TPoint{10, 28}));
    EXPECT_EQ(texts[2].points[0], (TPoint{10, 46}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].state.font_height, 20) << i;
    }
    EXPECT_EQ(texts[3].state.font_height, 13);
    EXPECT_EQ(texts[3].points[0], (TPoint{351, 79}));
    EXPECT_EQ(texts[4].points[0], (TPoint{43, 279}));    // "50" over stations 37 and 63
    EXPECT_EQ(texts[5].points[0], (TPoint{78, 279}));    // "30 x 197,06" over 63 and 169
    EXPECT_EQ(texts[10].points[0], (TPoint{679, 279}));  // "50" over 673 and 700

    // Two studs at stations 1, 2, 5 and 6, one at 3 and 4: x = 63, 169, 302, 435, 568, 673.
    const Points expected_circles = {
        {53, 162},  {73, 182},  {53, 212},  {73, 232},  {159, 162}, {179, 182}, {159, 212}, {179, 232},
        {292, 187}, {312, 207}, {425, 187}, {445, 207}, {558, 162}, {578, 182}, {558, 212}, {578, 232},
        {663, 162}, {683, 182}, {663, 212}, {683, 232},
    };
    Points circles;
    for (const Call& call : canvas.CallsOf(Op::ellipse)) {
        circles.insert(circles.end(), call.points.begin(), call.points.end());
        EXPECT_EQ(call.state.pen_width, 2);
    }
    EXPECT_EQ(circles, expected_circles);

    // The chain's dimension lines between the stations 37, 63, ..., 700.
    const std::vector<int> stations = {37, 63, 169, 302, 435, 568, 673, 700};
    std::vector<int> chain;
    for (const Call& call : canvas.CallsOf(Op::polyline)) {
        if (call.points.size() == 2 && call.points[0].y == 297 && call.points[1].y == 297) {
            if (chain.empty()) {
                chain.push_back(call.points[0].x);
            }
            chain.push_back(call.points[1].x);
            EXPECT_EQ(call.state.pen_width, 1);
        }
    }
    EXPECT_EQ(chain, stations);

    // The outline last, around two studs a row: 55 pixels each side of the axis.
    const Call& outline = canvas.Calls().back();
    EXPECT_EQ(outline.op, Op::polyline);
    EXPECT_EQ(outline.points, (Points{{37, 142}, {700, 142}, {700, 252}, {37, 252}, {37, 142}}));
    EXPECT_EQ(outline.state.pen_width, 2);
    EXPECT_EQ(canvas.PenWidth(), 1);
    EXPECT_EQ(canvas.FontHeight(), 13);
}

TEST_F(StudLayoutPicture, OneStudPerRowSitsOnTheAxis)
{
    TRecordingCanvas canvas(kWidth, kHeight);
    DrawStudLayout(canvas, 17885, 200, 250, 1, 1);
    const auto circles = canvas.CallsOf(Op::ellipse);
    ASSERT_EQ(circles.size(), 6U);
    for (const Call& circle : circles) {
        EXPECT_EQ(circle.points[0].y, 187);
        EXPECT_EQ(circle.points[1].y, 207);
    }
    EXPECT_EQ(canvas.Calls().back().points, (Points{{37, 167}, {700, 167}, {700, 227}, {37, 227}, {37, 167}}));
}

TEST_F(StudLayoutPicture, MiddleThirdWithoutARowOfItsOwn)
{
    // A middle spacing longer than the third: no middle row. The chain goes from third point to third point in
    // one step, no stud is drawn in the middle, and the texts tell the same.
    TRecordingCanvas canvas(kWidth, kHeight);
    DrawStudLayout(canvas, 17885, 200, 6000, 2, 2);
    const std::vector<std::string> expected = {
        "Количество рядов упоров:", "     в крайних третях - 62 шт.", "     в средней трети   - 0 шт.",
        "17885", "50", "30 x 197,06", "5961,67", "30 x 197,06", "50",
    };
    EXPECT_EQ(Texts(canvas), expected);
    EXPECT_EQ(canvas.CallsOf(Op::ellipse).size(), 4U * 2);
}

// Texts of the chain that do not overlap one another, inside the picture, and counts that agree with the studs
// drawn: the stations of the middle third are those of its rows (two with the chain between them, one, or none).
TEST_F(StudLayoutPicture, ChainTextsNeverOverlapAndCountsAgreeWithTheStuds)
{
    struct Case {
        double span, s_e, s_m;
        int n_e, n_m;
        int middle_stations;  // drawn in the middle third
    };
    const Case cases[] = {
        {17885, 200, 250, 2, 1, 2},   // the defaults
        {17885, 200, 7000, 2, 1, 0},  // one step over the middle third: once "-1 x 5961,67" with two studs
        {17885, 200, 4000, 1, 2, 1},  // one middle row: once "0 x 2980,83"
        {3000, 1000, 1000, 2, 1, 0},  // short ends: once "-1 x 1000" and "50" under "1 x 950"
        {3000, 1000, 600, 2, 2, 1},
        {400, 300, 300, 1, 1, 0},
        {17885, 6000, 250, 2, 1, 2},  // one pitch in each end third
        {17885.25, 3.3, 7.7, 2, 2, 2},
        {1e15, 1e14, 1e14, 1, 1, 2},  // long numbers
        {123456.789, 5, 40000, 2, 2, 1},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.span) + " / " + std::to_string(c.s_e) + " / " + std::to_string(c.s_m);
        TRecordingCanvas canvas(kWidth, kHeight);
        DrawStudLayout(canvas, c.span, c.s_e, c.s_m, c.n_e, c.n_m);
        const auto texts = canvas.CallsOf(Op::text_out);
        ASSERT_GT(texts.size(), 4U) << what;
        // The chain's texts and the span: every one inside the picture, no two overlapping.
        struct Box {
            int left, top, right, bottom;
            std::string text;
        };
        std::vector<Box> boxes;
        for (std::size_t i = 3; i < texts.size(); ++i) {
            const int width = canvas.TextWidth(texts[i].text);
            boxes.push_back({texts[i].points[0].x, texts[i].points[0].y, texts[i].points[0].x + width,
                             texts[i].points[0].y + 13, texts[i].text});
            EXPECT_GE(boxes.back().left, 0) << what << ": " << texts[i].text;
            EXPECT_LE(boxes.back().right, kWidth) << what << ": " << texts[i].text;
            EXPECT_EQ(texts[i].text.find("-1 x"), std::string::npos) << what;
            EXPECT_NE(texts[i].text.rfind("0 x", 0), 0U) << what << ": " << texts[i].text;
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const bool apart = boxes[i].right <= boxes[j].left || boxes[j].right <= boxes[i].left ||
                                   boxes[i].bottom <= boxes[j].top || boxes[j].bottom <= boxes[i].top;
                EXPECT_TRUE(apart) << what << ": \"" << boxes[i].text << "\" and \"" << boxes[j].text << "\"";
            }
        }
        // Four end-third stations of n_e studs and the middle ones of n_m; the middle count as printed.
        EXPECT_EQ(canvas.CallsOf(Op::ellipse).size(),
                  static_cast<std::size_t>(4 * c.n_e + c.middle_stations * c.n_m))
            << what;
        const std::string middle_line = texts[2].text;
        const int rows_mid = std::stoi(middle_line.substr(middle_line.find("- ") + 2));
        EXPECT_EQ(std::min(rows_mid, 2), c.middle_stations) << what << ": " << middle_line;
    }
}

TEST_F(StudLayoutPicture, SpanInTheGeneralNumberText)
{
    struct Case {
        double span, spacing;
        std::string text;
    };
    const Case cases[] = {
        {17885.25, 200, "17885,25"},
        {1e15, 1e14, "1E15"},
        {123456789012345.6, 1e13, "123456789012346"},
        {2e15 / 3, 1e14, "666666666666667"},
    };
    for (const auto& c : cases) {
        TRecordingCanvas canvas(kWidth, kHeight);
        DrawStudLayout(canvas, c.span, c.spacing, c.spacing, 1, 1);
        const std::vector<std::string> texts = Texts(canvas);
        ASSERT_GT(texts.size(), 3U) << c.text;
        EXPECT_EQ(texts[3], c.text);
        EXPECT_EQ(texts[4], "50");
    }
    SetDecimalSeparator('.');
    TRecordingCanvas canvas(kWidth, kHeight);
    DrawStudLayout(canvas, 17885, 200, 250, 2, 1);
    EXPECT_EQ(Texts(canvas)[5], "30 x 197.06");
}

TEST_F(StudLayoutPicture, WhiteWithoutRowsOrWithALayoutRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double span, s_e, s_m;
        int n_e, n_m;
    };
    const Case cases[] = {
        {"span of 150 mm", 150, 200, 250, 2, 1},
        {"span of 100 mm", 100, 200, 250, 2, 1},
        {"no end spacing", 17885, 0, 250, 2, 1},
        {"no middle spacing", 17885, 200, 0, 2, 1},
        {"0.001 mm spacing: too many rows", 17885, 0.001, 250, 2, 1},
        {"0.001 mm middle spacing", 17885, 200, 0.001, 2, 1},
        {"span not a number", nan, 200, 250, 2, 1},
        {"infinite span", std::numeric_limits<double>::infinity(), 200, 250, 2, 1},
        {"no studs in a row", 17885, 200, 250, 0, 1},
        {"too many studs in a row", 17885, 200, 250, 2, 1000000000},
    };
    for (const auto& c : cases) {
        TRecordingCanvas canvas(kWidth, kHeight);
        EXPECT_NO_THROW(DrawStudLayout(canvas, c.span, c.s_e, c.s_m, c.n_e, c.n_m)) << c.what;
        EXPECT_TRUE(WhiteOnly(canvas)) << c.what;
    }
}

TEST(DrawArrowDimensionLine, BelowAndAbove)
{
    TRecordingCanvas canvas(200, 200);
    DrawArrowDimensionLine(canvas, 100, {37, 197}, {63, 197}, "50", true);
    DrawArrowDimensionLine(canvas, 100, {37, 197}, {700, 197}, "17885", false);
    const auto lines = canvas.CallsOf(Op::polyline);
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[0].points, (Points{{37, 197}, {37, 312}}));
    EXPECT_EQ(lines[1].points, (Points{{63, 197}, {63, 312}}));
    EXPECT_EQ(lines[2].points, (Points{{37, 297}, {63, 297}}));
    EXPECT_EQ(lines[3].points, (Points{{44, 304}, {30, 290}}));
    EXPECT_EQ(lines[4].points, (Points{{70, 304}, {56, 290}}));
    EXPECT_EQ(lines[5].points, (Points{{37, 197}, {37, 82}}));
    EXPECT_EQ(lines[7].points, (Points{{37, 97}, {700, 97}}));
    const auto texts = canvas.CallsOf(Op::text_out);
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].points[0], (TPoint{43, 279}));
    EXPECT_EQ(texts[1].points[0], (TPoint{351, 79}));
}

}  // namespace
}  // namespace dorvant
