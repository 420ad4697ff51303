/*
 * Turns one code's results into diagram lists and draws them. Extract picks an impact's moments,
 * shears with reactions, or deflections (or the studs' shear flow) and converts them to display
 * units. DrawDiagram checks sizes, finiteness and every pixel position first, so it either draws
 * the whole picture or leaves the canvas untouched. It then draws the band, the curve, the
 * labelled extremes and the supports, and DrawHatch adds the hatching under the supports and
 * beside the left restraint.
 */
#include "app/core/drawing/internal_force_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "foundations/units.h"

namespace dorvant {
namespace {

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlack = 0x000000;
constexpr TColor kSilver = 0xC0C0C0;

// Pixel positions stay well inside int, with room for the few pixels that supports and labels add.
constexpr double kPixelLimit = 1e9;

// An empty list counts as finite, so an absent jump list passes.
bool AllFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool FitsPixel(double value)
{
    return std::isfinite(value) && std::fabs(value) < kPixelLimit;
}

// Truncation toward zero: -2.7 becomes -2, not -3.
int Cut(double value)
{
    return static_cast<int>(std::trunc(value));
}

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.Polyline({{x1, y1}, {x2, y2}});
}

// Draws a circle in the square of side 2 * radius centred on the point.
void Circle(TCanvas& canvas, int x, int y, int radius)
{
    canvas.Ellipse(x - radius, y - radius, x + radius, y + radius);
}

// The mapping of one diagram from mm and display units to pixels.
struct TDiagramScale {
    float kx = 0;    // px/mm
    float ky = 0;    // px per display unit
    double yc = 0;   // px, the axis
    // With kx = (W - 120) / range, x = 0 lands at 60 px and x = range at W - 60.
    double X(double x) const { return 60 + static_cast<double>(kx) * x; }
    // Screen y grows downward, so positive values go above the axis.
    double Y(double v) const { return yc - static_cast<double>(ky) * v; }
};

template <class Results>
TDiagramData Extract(const Results& results, int impact, int quantity)
{
    TDiagramData data;
    // Returns empty data before any getter is called.
    if (results.IsEmpty() || quantity < 0 || quantity >= kDiagramQuantityCount) {
        return data;
    }
    const auto& sections = results.sections;
    std::vector<double> moments;      // N*mm
    std::vector<double> shear_forces; // N
    std::vector<double> reactions;    // N
    std::vector<double> deflections;  // mm
    // An impact outside 0..4 leaves every section list empty; quantity 3 does not depend on the
    // impact.
    switch (impact) {
    case 0:
        moments = sections.GetMomentsStage1();
        shear_forces = sections.GetShearForcesStage1();
        reactions = sections.GetReactionsStage1();
        deflections = sections.GetDeflectionsStage1();
        data.supports = sections.GetSupportAbscissae();
        break;
    case 1:
        moments = sections.GetMomentsStage1Permanent();
        shear_forces = sections.GetShearForcesStage1Permanent();
        reactions = sections.GetReactionsStage1Permanent();
        deflections = sections.GetDeflectionsStage1Permanent();
        data.supports = sections.GetSupportAbscissae();
        break;
    case 2:
        moments = sections.GetMomentsPropsRemoval();
        shear_forces = sections.GetShearForcesPropsRemoval();
        reactions = sections.GetReactionsPropsRemoval();
        deflections = sections.GetDeflectionsPropsRemoval();
        // From impact 2 on, the supports are the flagged abscissae rather than the support
        // abscissae.
        data.supports = sections.GetFlaggedAbscissae();
        break;
    case 3:
        moments = sections.GetMomentsStage2();
        shear_forces = sections.GetShearForcesStage2();
        reactions = sections.GetReactionsStage2();
        deflections = sections.GetDeflectionsStage2();
        data.supports = sections.GetFlaggedAbscissae();
        break;
    case 4:
        moments = sections.GetMomentsTotal();
        shear_forces = sections.GetShearForcesTotal();
        reactions = sections.GetReactionsTotal();
        deflections = sections.GetDeflectionsTotal();
        data.supports = sections.GetFlaggedAbscissae();
        break;
    default:
        break;
    }
    const bool impact_chosen = impact >= 0 && impact < kDiagramImpactCount;
    switch (quantity) {
    case 0:
        for (double& M : moments) {
            // Multiplying by 1e-6 turns N*mm into kN*m: 2.5e8 N*mm becomes 250 kN*m.
            M = M * 0.001 * 0.001;  // kN*m
        }
        data.values = std::move(moments);
        // Moments and shears are drawn with positive values below the axis; deflections keep
        // positive values above it.
        data.invert = true;
        break;
    case 1:
        for (double& Q : shear_forces) {
            Q = Q * 0.001;  // kN
        }
        for (double& R : reactions) {
            R = R * 0.001;  // kN
        }
        data.values = std::move(shear_forces);
        // The reactions become the jumps, one per section abscissa.
        data.jumps = std::move(reactions);
        data.invert = true;
        break;
    case 2:
        data.values = std::move(deflections);
        break;
    default:
        // The shear flow has its own abscissae and needs no unit change, so it returns before the
        // section abscissae are taken.
        data.x = results.studs.shear_flow_abscissae;
        data.values = results.studs.shear_flow_values;  // N/mm = kN/m
        return data;
    }
    // For an invalid impact, x and values both stay empty, and DrawDiagram draws nothing.
    if (impact_chosen) {
        data.x = sections.GetSectionAbscissae();
    }
    return data;
}

}  // namespace

TDiagramData DiagramData(const TResultsSP266& results, int impact, int quantity)
{
    return Extract(results, impact, quantity);
}

TDiagramData DiagramData(const TResultsSP35& results, int impact, int quantity)
{
    return Extract(results, impact, quantity);
}

void DrawStaticScheme(TCanvas& canvas, const TDiagramData& data)
{
    DrawDiagram(canvas, data.x, data.values, data.jumps, data.supports, true, 2, data.invert);
}

void DrawStaticSchemeSP266(TCanvas& canvas, const TResultsSP266& results, int impact, int quantity)
{
    DrawStaticScheme(canvas, DiagramData(results, impact, quantity));
}

void DrawStaticSchemeSP35(TCanvas& canvas, const TResultsSP35& results, int impact, int quantity)
{
    DrawStaticScheme(canvas, DiagramData(results, impact, quantity));
}

void DrawHatch(TCanvas& canvas, TPoint a, TPoint b, double step, int dx, int dy)
{
    // Written as !(step >= 1), so a NaN step is refused as well.
    if (!(step >= 1) || !std::isfinite(step)) {
        return;  // a shorter step would never move along the segment
    }
    const double Dx = b.x - a.x;
    const double Dy = b.y - a.y;
    const float L = std::sqrt(static_cast<float>(Dx * Dx + Dy * Dy));  // px
    if (L == 0) {
        return;
    }
    const double length = L;
    // t is truncated after each step, so a step of 4 on a 20 px segment places strokes at 0, 4, 8,
    // 12 and 16, while a step of 2.5 advances by 2.
    for (double t = 0; t < length; t = std::trunc(t + step)) {
        const TPoint P{Cut(a.x + Dx * t / length), Cut(a.y + Dy * t / length)};
        // With step 4, dx 1 and dy 1, each two-point stroke ends 4 px right of P and 4 px below
        // it.
        const TPoint Q{Cut(P.x + dx * step), Cut(P.y + dy * step)};
        canvas.Polygon({P, Q});
    }
}

void DrawDiagram(TCanvas& canvas, const std::vector<double>& x, const std::vector<double>& y,
                 const std::vector<double>& y2, const std::vector<double>& supports, bool label_largest,
                 int decimals, bool invert)
{
    const std::size_t n = y.size();
    const bool with_jumps = !y2.empty();
    // Jumps are optional, but when given they must match y in size, as x must.
    if (n < 2 || x.size() != n || (with_jumps && y2.size() != n)) {
        return;
    }
    if (!AllFinite(x) || !AllFinite(y) || !AllFinite(y2) || !AllFinite(supports)) {
        return;
    }
    const double sign = invert ? -1.0 : 1.0;
    const double range = x[n - 1] - x[0];  // mm
    // Stops when the last abscissa is at or before the first, or the range is NaN.
    if (!(range > 0)) {
        return;
    }

    const TRect clip = canvas.ClipRect();
    const int W = clip.Width();
    const int H = clip.Height();
    // Starts at 0, so all-zero values give ky = 0 and a flat curve on the axis.
    double y_max = 0;  // the largest magnitude among the values and the values with their jumps
    for (std::size_t i = 0; i < n; ++i) {
        y_max = std::max(y_max, std::fabs(y[i]));
        if (with_jumps) {
            y_max = std::max(y_max, std::fabs(y2[i]));
        }
    }
    TDiagramScale scale;
    // Leaves 60 px margins on each side: W = 620 and range = 6000 mm give about 0.0833 px/mm.
    scale.kx = static_cast<float>((W - 120) / range);
    // The band is one fiftieth of the span high at the x scale: a 120 mm band over 6000 mm is 10
    // px, so h = 5.
    const auto band = static_cast<float>(range / 50);  // mm
    const auto ymax = static_cast<float>(y_max);
    // The largest magnitude reaches (H - 50) / 2 px from the axis: H = 350 and y_max = 150 give ky
    // = 1.
    scale.ky = ymax == 0 ? 0.0F : static_cast<float>((H - 50) / (2.0 * static_cast<double>(ymax)));
    scale.yc = 0.5 * H;
    // Extreme ranges or values can overflow the float conversions to infinity, and that stops the
    // drawing here.
    if (!std::isfinite(scale.kx) || !std::isfinite(band) || !std::isfinite(ymax) || !std::isfinite(scale.ky)) {
        return;
    }
    // Every position the drawing takes must be a pixel; otherwise nothing is drawn.
    bool fits = FitsPixel(scale.X(x[0] + range));
    for (std::size_t i = 0; i < n && fits; ++i) {
        fits = FitsPixel(scale.X(x[i])) && FitsPixel(scale.Y(sign * y[i])) &&
               (!with_jumps || FitsPixel(scale.Y(sign * (y[i] + y2[i]))));
    }
    for (std::size_t i = 0; i < supports.size() && fits; ++i) {
        fits = FitsPixel(scale.X(supports[i]));
    }
    if (!fits) {
        return;
    }
    const auto X = [&](double value) { return Cut(scale.X(value)); };
    const auto Y = [&](double value) { return Cut(scale.Y(value)); };

    // Background, beam band and axis.
    canvas.SetBrushColor(kWhite);
    canvas.FillRect({0, 0, W, H});
    canvas.SetBrushColor(kSilver);
    canvas.SetPenColor(kBlack);
    const double h = static_cast<double>(scale.kx) * static_cast<double>(band) * 0.5;  // px, half the band
    const int top = Cut(scale.yc - h);
    const int bottom = Cut(scale.yc + h);
    const int band_end = Cut(60 + range * static_cast<double>(scale.kx));
    canvas.Polygon({{60, top}, {60, bottom}, {band_end, bottom}, {band_end, top}, {60, top}});
    canvas.SetBrushColor(kWhite);
    const int yc = Cut(scale.yc);
    Line(canvas, 60, yc, band_end, yc);
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(kWhite);
    canvas.SetBrushStyle(BrushStyle::solid);

    // Curve, with the jumps where a reaction acts; the extremes replaced only by strictly larger or smaller values.
    double largest = std::max(sign * y[0], 1e-9);
    double smallest = std::min(sign * y[0], 1e9);
    std::size_t largest_at = 0;
    std::size_t smallest_at = 0;
    const auto take_part = [&](double v, std::size_t i) {
        if (v > largest) {
            largest = v;
            largest_at = i;
        }
        if (v < smallest) {
            smallest = v;
            smallest_at = i;
        }
    };
    canvas.SetPenWidth(2);
    double previous = sign * y[0];
    for (std::size_t i = 1; i < n; ++i) {
        const double v = sign * y[i];
        // Each segment starts at the previous point's value after its jump, so it joins the
        // vertical of that jump.
        Line(canvas, X(x[i - 1]), Y(previous), X(x[i]), Y(v));
        previous = v;
        // At a reaction a thin vertical runs from the value before the jump to the value after it.
        // Both count as extremes at the same index, and the value after the jump is taken first.
        if (with_jumps && y2[i] != 0) {
            const double w = sign * (y[i] + y2[i]);
            take_part(w, i);
            canvas.SetPenWidth(1);
            Line(canvas, X(x[i]), Y(v), X(x[i]), Y(w));
            canvas.SetPenWidth(2);
            previous = w;
        }
        take_part(v, i);
    }

    // Closing verticals at both ends.
    canvas.SetPenWidth(1);
    // The verticals at both ends tie the curve to the axis.
    Line(canvas, X(x[0]), yc, X(x[0]), Y(sign * y[0]));
    Line(canvas, X(x[n - 1]), yc, X(x[n - 1]), Y(sign * y[n - 1]));

    // Each mark prints the unsigned value 2 px right of and below its point and circles the point,
    // so an inverted 250 shows as 250 below the axis.
    const auto label = [&](std::size_t k) {
        const auto mark = [&](double value) {
            const TPoint P{X(x[k]), Y(sign * value)};
            canvas.TextOut(P.x + 2, P.y + 2, FixedToStr(value, decimals));
            Circle(canvas, P.x, P.y, 3);
        };
        mark(y[k]);
        // The value after a jump only where a jump is drawn: at the first point the value already is the one after
        // its reaction (the left support's shear), so adding the reaction again would print twice it.
        if (with_jumps && k > 0 && y2[k] != 0) {
            mark(y[k] + y2[k]);
        }
    };
    if (label_largest && largest != 1e-9 && largest != 0) {
        label(largest_at);
    }
    // The smallest is labelled whatever label_largest says; an extreme of exactly 0 is never
    // labelled.
    if (smallest != 1e9 && smallest != 0) {
        label(smallest_at);
    }

    // Hinged supports on hatched ground.
    canvas.SetBrushStyle(BrushStyle::solid);
    // Each support is a 20 px post below the band, with hinges at both ends and 20 px of hatched
    // ground 3 px under the lower hinge.
    for (const double m : supports) {
        const int xm = X(m);
        canvas.SetPenWidth(2);
        Line(canvas, xm, bottom, xm, bottom + 20);
        canvas.SetPenWidth(1);
        Circle(canvas, xm, bottom, 3);
        Circle(canvas, xm, bottom + 20, 3);
        Line(canvas, xm - 10, bottom + 23, xm + 10, bottom + 23);
        DrawHatch(canvas, {xm - 10, bottom + 23}, {xm + 10, bottom + 23}, 4, 1, 1);
    }

    // The horizontal restraint at the left end, against a hatched wall.
    canvas.SetPenWidth(2);
    // The left restraint runs from 3 px left of the band out to x = 37, ending at a wall at x = 34
    // hatched to the left.
    Line(canvas, 57, bottom, 37, bottom);
    canvas.SetPenWidth(1);
    Circle(canvas, 37, bottom, 3);
    Line(canvas, 34, bottom - 10, 34, bottom + 10);
    DrawHatch(canvas, {34, bottom - 10}, {34, bottom + 10}, 4, -1, 1);
}

}  // namespace dorvant
