#include "app/core/drawing/stud_layout_drawing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "app/core/float_to_str.h"
#include "foundations/math_function.h"
#include "model/stud_layout.h"
#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

constexpr TColor kWhite = 0xFFFFFF;
constexpr double kEndDistance = 50.0;  // mm, from each support to the outermost row
constexpr int kMaxStudsPerRow = 100;

int Cut(double value)
{
    return static_cast<int>(std::trunc(value));
}

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.Polyline({{x1, y1}, {x2, y2}});
}

std::string IntegerText(int value)
{
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

}  // namespace

void DrawArrowDimensionLine(TCanvas& canvas, int offset, TPoint P1, TPoint P2, const std::string& text, bool below)
{
    int tick = 15;  // px, how far the extension lines reach past the dimension line
    if (!below) {
        tick = -15;
        offset = -offset;
    }
    const TPoint A{P1.x, P1.y + offset};
    const TPoint B{P2.x, P2.y + offset};
    const int tw = canvas.TextWidth(text);
    const int tht = canvas.TextHeight(text);
    const int ty = (A.y + B.y) / 2 - 5 - tht;

    Line(canvas, P1.x, P1.y, A.x, A.y + tick);
    Line(canvas, P2.x, P2.y, B.x, B.y + tick);
    Line(canvas, A.x, A.y, B.x, B.y);
    const int c = Cut(10 * std::cos(0.785398163));  // px
    const int s = Cut(10 * std::sin(0.785398163));  // px
    for (const TPoint end : {A, B}) {
        Line(canvas, end.x + c, end.y + s, end.x - c, end.y - s);
    }
    canvas.TextOut((A.x + B.x) / 2 - tw / 2, ty, text);
}

void DrawStudLayout(TCanvas& canvas, double span, double s_e, double s_m, int n_e, int n_m)
{
    const TRect clip = canvas.ClipRect();
    const int W = clip.Width();
    const int H = clip.Height();
    canvas.SetBrushStyle(BrushStyle::solid);
    canvas.SetBrushColor(kWhite);
    canvas.FillRect({0, 0, W, H});
    if (n_e < 1 || n_e > kMaxStudsPerRow || n_m < 1 || n_m > kMaxStudsPerRow) {
        return;
    }

    std::vector<double> positions;  // mm
    int rows_end = 0;
    int rows_mid = 0;
    int c_e = 0;
    int c_m = 0;
    try {
        const TStudLayout layout(span, kEndDistance, s_e, s_m, n_e, n_m);
        positions = layout.positions;
        rows_end = layout.rows_end;
        rows_mid = layout.rows_mid;
        c_e = layout.edge_studs_number;
        c_m = layout.middle_studs_number;
    } catch (const CalculationError&) {
        return;  // more rows than the layout makes: nothing to show
    }
    if (rows_end < 2 || positions.size() <= static_cast<std::size_t>(rows_end)) {
        return;  // no rows
    }
    const double p0 = positions[0];
    const double p1 = positions[1];
    const double q0 = positions[static_cast<std::size_t>(rows_end) - 1];
    const double q1 = positions[static_cast<std::size_t>(rows_end)];

    // Stations of the schematic, whole mm: two rows in each third whatever the real numbers.
    const double x0 = std::trunc(p0);
    const double a = std::fabs(std::trunc(p1) - std::trunc(p0));
    const double b = std::fabs(std::trunc(q1) - std::trunc(q0));
    const std::array<double, 8> S = {
        0, x0, x0 + a, x0 + a + b, x0 + a + 2 * b, x0 + a + 3 * b, x0 + 2 * a + 3 * b, 2 * x0 + 2 * a + 3 * b,
    };
    if (!std::isfinite(S[7]) || !(S[7] > 0)) {
        return;
    }
    const double k = 0.9 * W / S[7];  // px/mm
    std::array<int, 8> x{};
    const int X7 = Cut(k * S[7]);
    for (std::size_t i = 0; i < S.size(); ++i) {
        x[i] = Cut(0.5 * (W - X7) + Cut(k * S[i]));
    }

    // The numbers of rows, in a larger font.
    const int font_height = canvas.FontHeight();
    canvas.SetFontHeight(20);
    const int th = canvas.TextHeight("А");
    canvas.TextOut(10, 10, "Количество рядов упоров:");
    canvas.TextOut(10, th + 15, "     в крайних третях - " + IntegerText(2 * rows_end) + " шт.");
    canvas.TextOut(10, 2 * th + 20, "     в средней трети   - " + IntegerText(rows_mid) + " шт.");
    canvas.SetFontHeight(font_height);

    const int yc = (3 * th + 20 + H) / 2;

    // The studs: one on the axis, or two 25 pixels above and below it.
    const int pen_width = canvas.PenWidth();
    canvas.SetPenWidth(2);
    const std::array<int, 8> count = {0, c_e, c_e, c_m, c_m, c_e, c_e, 0};
    for (std::size_t i = 1; i <= 6; ++i) {
        for (int j = 0; j < count[i]; ++j) {
            const int y = yc - 10 - 25 * (count[i] - 1) + 50 * j;
            canvas.Ellipse(x[i] - 10, y, x[i] + 10, y + 20);
        }
    }
    canvas.SetPenWidth(pen_width);

    // The span above, the chain below.
    const double edge_step = RoundToDecimals(p1 - p0, 2);    // mm
    const double middle_step = RoundToDecimals(q1 - q0, 2);  // mm
    const std::string end_text = FloatToStr(p0);
    const std::string edge_chain = IntegerText(rows_end - 1) + " x " + FloatToStr(edge_step);
    const std::string middle_step_text = FloatToStr(middle_step);
    const std::string middle_chain = IntegerText(rows_mid - 1) + " x " + middle_step_text;
    DrawArrowDimensionLine(canvas, 100, {x[0], yc}, {x[7], yc}, FloatToStr(span), false);
    const std::array<const std::string*, 7> chain = {
        &end_text, &edge_chain, &middle_step_text, &middle_chain, &middle_step_text, &edge_chain, &end_text,
    };
    for (std::size_t i = 0; i < chain.size(); ++i) {
        DrawArrowDimensionLine(canvas, 100, {x[i], yc}, {x[i + 1], yc}, *chain[i], true);
    }

    // The outline around the studs.
    const int d = 25 * std::max(c_e, c_m) + 5;  // px
    canvas.SetPenWidth(2);
    canvas.Polyline({{x[0], yc - d}, {x[7], yc - d}, {x[7], yc + d}, {x[0], yc + d}, {x[0], yc - d}});
    canvas.SetPenWidth(pen_width);
}

}  // namespace dorvant
