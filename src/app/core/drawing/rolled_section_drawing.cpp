/*
 * Draws the steel-section picture: DrawRolledSection whitens and frames the canvas, checks the
 * sizes, picks one px/mm scale that fits the profile into the canvas less a margin, and centres
 * it. A negative outline_kind gives CalcIBeamOutline's 13 points with the axes at the canvas
 * centre. Otherwise BuildRolledOutline's 21 points, set 10 px lower, carry the axes and four
 * dimension lines hung on fixed point indices. Each grey fill is followed by a white brush.
 */
#include "app/core/drawing/rolled_section_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/drawing/canvas_func.h"
#include "app/core/drawing/garrow.h"
#include "foundations/math_function.h"

namespace dorvant {
namespace {

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlack = 0x000000;
constexpr TColor kMediumGrey = 0xA4A0A0;  // red 160, green 160, blue 164

// Sizes beyond this many pixels are not drawn (the scale fits the profile into the picture, so only a root
// radius far larger than the profile gets there).
constexpr double kPixelLimit = 1e6;

// Truncates toward zero, so 2.7 gives 2 and -2.7 gives -2.
int Cut(double value)
{
    return static_cast<int>(std::trunc(value));
}

bool Positive(double value)
{
    return std::isfinite(value) && value > 0;
}

template <std::size_t N>
std::vector<TPoint> ToVector(const std::array<TPoint, N>& points)
{
    return {points.begin(), points.end()};
}

// The arrow head is filled black and the brush set back to white, which is the fill the origin
// circle of DrawAxes then takes.
void DrawArrow(TCanvas& canvas, TPoint from, TPoint to)
{
    TGarrow arrow;
    arrow.Init(from, to, 0, 10);
    arrow.CalcPoints();
    canvas.SetPenWidth(1);
    canvas.Polyline(ToVector(arrow.shaft_points));
    canvas.SetPenWidth(1);
    canvas.SetBrushColor(kBlack);
    canvas.Polygon(ToVector(arrow.head_points));
    canvas.SetBrushColor(kWhite);
}

}  // namespace

// Example: x1 = 100, b_top = 50, t_w = 10, k = 2 put the web faces at 100 + 60 * 2 / 2 = 160 and
// 100 + 40 * 2 / 2 = 140, the web centred under the upper flange.
std::array<TPoint, 13> CalcIBeamOutline(int y0, int x0, int x1, const TParamSect& ps, float k)
{
    const double kd = k;
    const double x_top_right = x1 + ps.b_top * kd;
    const double x_web_right = x1 + (ps.b_top + ps.t_w) * kd / 2;
    const double x_web_left = x1 + (ps.b_top - ps.t_w) * kd / 2;
    const double x_bottom_right = x0 + ps.b_bot * kd;
    const double y_flange = y0 + ps.t_top * kd;
    const double y_web_end = y0 + (ps.h_w + ps.t_top) * kd;
    const double y_bottom = y0 + (ps.h_w + ps.t_top + ps.t_bot) * kd;
    return {{
        {x1, y0},
        {Cut(x_top_right), y0},
        {Cut(x_top_right), Cut(y_flange)},
        {Cut(x_web_right), Cut(y_flange)},
        {Cut(x_web_right), Cut(y_web_end)},
        {Cut(x_bottom_right), Cut(y_web_end)},
        {Cut(x_bottom_right), Cut(y_bottom)},
        {x0, Cut(y_bottom)},
        {x0, Cut(y_web_end)},
        {Cut(x_web_left), Cut(y_web_end)},
        {Cut(x_web_left), Cut(y_flange)},
        {x1, Cut(y_flange)},
        {x1, y0},
    }};
}

std::array<TPoint, 21> BuildRolledOutline(int y0, int x0, int x1, const TParamSect& ps, double r, float k)
{
    constexpr double c = -0.7071476856083131;
    const double kd = k;
    const double rk = r * kd;                              // px, the fillet radius
    // Example: r = 10 mm and k = 2 give rk = 20 and R = round(20 - 20 * 0.70715) = round(5.857) =
    // 6, so the upper right fillet runs through (XR + 20, YT), (XR + 6, YT + 6) and (XR, YT + 20).
    const double R = RoundToDecimals(rk + rk * c, 0);      // px, the fillet's middle point in from the corner
    const double XR = x1 + (ps.b_top + ps.t_w) * kd / 2;   // web faces
    const double XL = x1 + (ps.b_top - ps.t_w) * kd / 2;
    // The web's right face reckoned from the lower flange's left edge; it is used only at the
    // lower right fillet and equals XR when x0 equals x1.
    const double XR0 = x0 + (ps.b_top + ps.t_w) * kd / 2;
    const double YT = y0 + ps.t_top * kd;                  // inner faces of the flanges
    const double YB = y0 + (ps.h_w + ps.t_top) * kd;
    const double YE = y0 + (ps.h_w + 2 * ps.t_top) * kd;   // bottom face
    const double x_top_right = x1 + ps.b_top * kd;
    const double x_bottom_right = x0 + ps.b_top * kd;
    // DrawRolledSection relies on these indices: 0 and 1 the top corners, 2 the upper flange's
    // lower right corner, 6 and 15 the web faces where the lower fillets begin, 11 the lower
    // flange's bottom left corner.
    return {{
        {x1, y0},
        {Cut(x_top_right), y0},
        {Cut(x_top_right), Cut(YT)},
        {Cut(XR + rk), Cut(YT)},
        {Cut(XR + R), Cut(YT + R)},
        {Cut(XR), Cut(YT + rk)},
        {Cut(XR), Cut(YB - rk)},
        {Cut(XR0 + R), Cut(YB - R)},
        {Cut(XR0 + rk), Cut(YB)},
        {Cut(x_bottom_right), Cut(YB)},
        {Cut(x_bottom_right), Cut(YE)},
        {x0, Cut(YE)},
        {x0, Cut(YB)},
        {Cut(XL - rk), Cut(YB)},
        {Cut(XL - R), Cut(YB - R)},
        {Cut(XL), Cut(YB - rk)},
        {Cut(XL), Cut(YT + rk)},
        {Cut(XL - R), Cut(YT + R)},
        {Cut(XL - rk), Cut(YT)},
        {x1, Cut(YT)},
        {x1, y0},
    }};
}

void DrawAxes(TCanvas& canvas, int x, int y)
{
    DrawArrow(canvas, {x, y}, {x, y - 40});
    DrawArrow(canvas, {x, y}, {x + 40, y});
    canvas.Ellipse(x - 4, y - 4, x + 4, y + 4);
    canvas.SetBrushStyle(BrushStyle::clear);
    canvas.TextOut(x + 6, y - 40, "Y");
    canvas.TextOut(x + 40, y - 16, "X");
    canvas.SetBrushStyle(BrushStyle::solid);
}

void DrawRolledSection(TCanvas& canvas, const TParamSect& ps)
{
    const TRect clip = canvas.ClipRect();
    const int W = clip.Width();
    const int H = clip.Height();
    canvas.SetBrushStyle(BrushStyle::solid);
    canvas.SetBrushColor(kWhite);
    canvas.FillRect({0, 0, W, H});
    canvas.Rectangle(0, 0, W, H);

    const double Ht = ps.h_w + ps.t_top + ps.t_bot;  // mm
    // Ht is tested as well because the sum of three finite sizes can still overflow to infinity.
    if (!Positive(ps.b_bot) || !Positive(ps.b_top) || !Positive(ps.t_w) || !Positive(ps.h_w) ||
        !Positive(ps.t_top) || !Positive(ps.t_bot) || !Positive(Ht)) {
        return;
    }
    const bool plain = ps.outline_kind < 0;
    // Example for the filleted picture: W = 400, H = 300, both flanges 200 mm, Ht = 300 mm give
    // W_free = 365, H_free = 270 and k = min(1.825, 1.825, 0.9) = 0.9 px/mm.
    const double W_free = plain ? W - 20 : W - 35;  // px
    const double H_free = plain ? H - 20 : H - 30;  // px
    const auto k = static_cast<float>(std::min({W_free / ps.b_bot, W_free / ps.b_top, H_free / Ht}));  // px/mm
    if (!Positive(k)) {
        return;
    }
    const double kd = k;
    // Each flange is centred on its own; with the numbers above, x0 = x1 = (400 - 180) / 2 = 110.
    const int x0 = Cut((W - ps.b_bot * kd) / 2);
    const int x1 = Cut((W - ps.b_top * kd) / 2);

    if (plain) {
        const int y0 = Cut((H - Ht * kd) / 2);
        canvas.SetBrushColor(kMediumGrey);
        canvas.Polygon(ToVector(CalcIBeamOutline(y0, x0, x1, ps, k)));
        canvas.SetBrushColor(kWhite);
        DrawAxes(canvas, W / 2, H / 2);
        return;
    }

    if (!std::isfinite(ps.r) || std::fabs(ps.r * kd) > kPixelLimit) {
        return;
    }
    const int y0 = Cut((H - Ht * kd) / 2 + 10);
    const std::array<TPoint, 21> p = BuildRolledOutline(y0, x0, x1, ps, ps.r, k);
    canvas.SetBrushColor(kMediumGrey);
    canvas.Polygon(ToVector(p));
    canvas.SetBrushColor(kWhite);
    DrawAxes(canvas, (p[0].x + p[1].x) / 2, (p[0].y + p[11].y) / 2);

    canvas.SetBrushStyle(BrushStyle::clear);
    DrawDimensionLine(canvas, p[0].x, p[0].y, p[1].x, p[1].y, false, -1, "bf", 13, 0, 0, 0);
    DrawDimensionLine(canvas, p[11].x, p[11].y, p[0].x, p[0].y, true, -1, "h", 6, 0, 4, 0);
    DrawDimensionLine(canvas, p[1].x, p[1].y, p[2].x, p[2].y, true, 1, "tf", 6, 0, -4, (p[1].y - p[2].y) / 2 - 4);
    DrawDimensionLine(canvas, p[15].x, p[15].y, p[6].x, p[6].y, false, -1, "tw", 30, 0, 13, 0);
}

}  // namespace dorvant
