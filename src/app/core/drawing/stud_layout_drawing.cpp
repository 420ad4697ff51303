#include "app/core/drawing/stud_layout_drawing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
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

namespace {

// The stations at the ends of pieces of the given lengths (mm) laid one after another over `width` pixels, in px from
// the first: each piece as long as its share of the scale, but never shorter than its least width (px, the room of
// its text and of two studs); such pieces take that width and the others share the rest. When even the least widths
// do not fit, they all shrink alike. Empty when no scale can be found.
std::vector<double> StationPositions(const std::vector<double>& lengths, const std::vector<double>& least,
                                     double width)
{
    const std::size_t count = lengths.size();
    std::vector<bool> fixed(count, false);
    double k = 0;  // px/mm of the pieces drawn to scale
    for (std::size_t round = 0; round <= count; ++round) {
        double free_mm = 0;
        double fixed_px = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (fixed[i]) {
                fixed_px += least[i];
            } else {
                free_mm += lengths[i];
            }
        }
        k = free_mm > 0 ? (width - fixed_px) / free_mm : 0;
        bool more = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (!fixed[i] && !(k * lengths[i] >= least[i])) {
                fixed[i] = true;
                more = true;
            }
        }
        if (!more) {
            break;
        }
    }
    // The scaled lengths are summed in mm (whole numbers, so the sums are exact) and the least widths in px.
    std::vector<double> S_mm = {0};
    std::vector<double> S_fixed = {0};
    for (std::size_t i = 0; i < count; ++i) {
        S_mm.push_back(S_mm.back() + (fixed[i] ? 0 : lengths[i]));
        S_fixed.push_back(S_fixed.back() + (fixed[i] ? least[i] : 0));
    }
    const double shrink = S_fixed.back() > width ? width / S_fixed.back() : 1.0;
    if (!std::isfinite(k) || !std::isfinite(S_mm.back()) || !(k * S_mm.back() + S_fixed.back() * shrink > 0)) {
        return {};
    }
    std::vector<double> stations;
    for (std::size_t i = 0; i <= count; ++i) {
        stations.push_back(k * S_mm[i] + shrink * S_fixed[i]);
    }
    return stations;
}

// The dimension line's ends and the top of a text centred above it.
struct TDimensionLine {
    TPoint A;
    TPoint B;
    int text_top;
};

// The lines of a dimension from P1 to P2 (extension lines, the dimension line and its two 45-degree strokes),
// without its text.
TDimensionLine DrawDimensionLines(TCanvas& canvas, int offset, TPoint P1, TPoint P2, int text_height, bool below)
{
    int tick = 15;  // px, how far the extension lines reach past the dimension line
    if (!below) {
        tick = -15;
        offset = -offset;
    }
    const TPoint A{P1.x, P1.y + offset};
    const TPoint B{P2.x, P2.y + offset};
    Line(canvas, P1.x, P1.y, A.x, A.y + tick);
    Line(canvas, P2.x, P2.y, B.x, B.y + tick);
    Line(canvas, A.x, A.y, B.x, B.y);
    const int c = Cut(10 * std::cos(0.785398163));  // px
    const int s = Cut(10 * std::sin(0.785398163));  // px
    for (const TPoint end : {A, B}) {
        Line(canvas, end.x + c, end.y + s, end.x - c, end.y - s);
    }
    return {A, B, (A.y + B.y) / 2 - 5 - text_height};
}

}  // namespace

void DrawArrowDimensionLine(TCanvas& canvas, int offset, TPoint P1, TPoint P2, const std::string& text, bool below)
{
    const int tw = canvas.TextWidth(text);
    const TDimensionLine line = DrawDimensionLines(canvas, offset, P1, P2, canvas.TextHeight(text), below);
    canvas.TextOut((line.A.x + line.B.x) / 2 - tw / 2, line.text_top, text);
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

    // The chain of the schematic, piece by piece from the left support: the end distance, the pitches of the
    // left end third (its first row to its last, at the third point), then the middle third as it is (two of its
    // rows with the chain between them, its one row, or none: one step from third point to third point), then the
    // right end third and its end distance. Each piece has its length in whole mm, its text, and the studs drawn
    // at its right end.
    const double x0 = std::trunc(p0);
    const double a = std::fabs(std::trunc(p1) - std::trunc(p0));
    const double b = std::fabs(std::trunc(q1) - std::trunc(q0));
    const double edge_step = RoundToDecimals(p1 - p0, 2);    // mm
    const double middle_step = RoundToDecimals(q1 - q0, 2);  // mm
    const std::string end_text = FloatToStr(p0);
    const std::string edge_chain = IntegerText(rows_end - 1) + " x " + FloatToStr(edge_step);
    const std::string middle_step_text = FloatToStr(middle_step);
    const std::string middle_chain = IntegerText(rows_mid - 1) + " x " + middle_step_text;
    struct TPiece {
        double length;  // mm
        const std::string* text;
        int studs;  // at the piece's right end
    };
    std::vector<TPiece> pieces = {{x0, &end_text, c_e}, {a, &edge_chain, c_e}};
    if (rows_mid >= 2) {
        pieces.insert(pieces.end(), {{b, &middle_step_text, c_m}, {b, &middle_chain, c_m}, {b, &middle_step_text, c_e}});
    } else if (rows_mid == 1) {
        pieces.insert(pieces.end(), {{b, &middle_step_text, c_m}, {b, &middle_step_text, c_e}});
    } else {
        pieces.push_back({b, &middle_step_text, c_e});
    }
    pieces.insert(pieces.end(), {{a, &edge_chain, c_e}, {x0, &end_text, 0}});

    // Horizontal mapping over 0.9 W, centred.
    std::vector<double> lengths;  // mm
    std::vector<double> least;    // px
    for (const TPiece& piece : pieces) {
        lengths.push_back(piece.length);
        least.push_back(std::max(canvas.TextWidth(*piece.text) + 6.0, 24.0));
    }
    const std::vector<double> stations = StationPositions(lengths, least, 0.9 * W);
    if (stations.empty()) {
        return;
    }
    const std::size_t n = stations.size();
    std::vector<int> X(n);
    for (std::size_t i = 0; i < n; ++i) {
        X[i] = Cut(stations[i]);
    }
    std::vector<int> x(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = Cut(0.5 * (W - X[n - 1]) + X[i]);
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
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        const int count = pieces[i].studs;
        for (int j = 0; j < count; ++j) {
            const int y = yc - 10 - 25 * (count - 1) + 50 * j;
            canvas.Ellipse(x[i + 1] - 10, y, x[i + 1] + 10, y + 20);
        }
    }
    canvas.SetPenWidth(pen_width);

    // The span above, the chain below. A text wider than its piece stands outside the chain at either end, or one
    // line higher, clear of the texts there.
    DrawArrowDimensionLine(canvas, 100, {x[0], yc}, {x[n - 1], yc}, FloatToStr(span), false);
    int raised_right = std::numeric_limits<int>::min();  // px, the right edge of the last raised text
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& text = *pieces[i].text;
        const int tw = canvas.TextWidth(text);
        const int tht = canvas.TextHeight(text);
        const TDimensionLine line = DrawDimensionLines(canvas, 100, {x[i], yc}, {x[i + 1], yc}, tht, true);
        int left = (line.A.x + line.B.x) / 2 - tw / 2;
        int top = line.text_top;
        if (tw + 4 > x[i + 1] - x[i]) {
            if (i == 0 && x[0] - 3 - tw >= 0) {
                left = x[0] - 3 - tw;
            } else if (i + 1 == pieces.size() && x[n - 1] + 3 + tw <= W) {
                left = x[n - 1] + 3;
            } else {
                top -= tht + 2;
                left = std::clamp(std::max(left, raised_right + 4), 0, std::max(0, W - tw));
                raised_right = left + tw;
            }
        }
        canvas.TextOut(left, top, text);
    }

    // The outline around the studs.
    const int d = 25 * std::max(c_e, c_m) + 5;  // px
    canvas.SetPenWidth(2);
    canvas.Polyline({{x[0], yc - d}, {x[n - 1], yc - d}, {x[n - 1], yc + d}, {x[0], yc + d}, {x[0], yc - d}});
    canvas.SetPenWidth(pen_width);
}

}  // namespace dorvant
