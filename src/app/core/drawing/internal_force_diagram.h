#pragma once
// The internal-force diagram of the main window: the beam as a grey band on its supports, the values of one
// impact as a thick line above or below the axis, and the extremes circled with their numbers. The drawing takes
// plain lists; DiagramData picks them from the results of a calculation.
#include <vector>

#include "app/core/calculation.h"
#include "platform/canvas.h"

namespace dorvant {

// What one diagram draws. x in mm, increasing; values in display units (kN*m, kN, mm, kN/m), one per abscissa;
// jumps empty or one per abscissa, added to the value where not 0 (the reactions of a shear diagram); supports
// the abscissae of the supports to draw, mm; invert draws positive values below the axis.
struct TDiagramData {
    std::vector<double> x;
    std::vector<double> values;
    std::vector<double> jumps;
    std::vector<double> supports;
    bool invert = false;
};

// The impacts of the list "Воздействие" and the quantities of the diagram's radio group, by their positions.
inline constexpr int kDiagramImpactCount = 5;    // 1a, 1b, 2c, 2d, 1b + 2c + 2d
inline constexpr int kDiagramQuantityCount = 4;  // moment, shear force, deflection, shear flow

// The lists of an impact (0..4) and a quantity (0..3) from the results of one code: moments in kN*m, shear
// forces and reactions in kN, deflections in mm, the shear flow in N/mm (kN/m). Supports: the end supports and
// the props for impacts 1a and 1b, the end supports only otherwise. An impact outside 0..4 gives no section
// lists and no supports; a quantity outside 0..3 or empty results give empty lists.
TDiagramData DiagramData(const TResultsSP266& results, int impact, int quantity);
TDiagramData DiagramData(const TResultsSP35& results, int impact, int quantity);

// The diagram of the data on the whole canvas, both extremes labelled with 2 decimals.
void DrawStaticScheme(TCanvas& canvas, const TDiagramData& data);
// The diagram of an impact and a quantity (as DiagramData) of one code's results: what the main window draws.
void DrawStaticSchemeSP266(TCanvas& canvas, const TResultsSP266& results, int impact, int quantity);
void DrawStaticSchemeSP35(TCanvas& canvas, const TResultsSP35& results, int impact, int quantity);

// The diagram of x and y (equal sizes; y2 empty or of the same size) on the whole canvas, W x H pixels: x maps to
// 60 + (W - 120) / (x.back() - x.front()) * x, the largest magnitude of y and y2 to (H - 50) / 2 pixels from the
// axis at H / 2. The largest value is labelled when label_largest is set, the smallest always, each with
// `decimals` decimals, unless it stays at its start (1e-9 or 1e9) or is 0; where a jump is drawn at that point, the
// value after the jump is labelled too. Nothing at all is drawn (the canvas
// keeps what it had) for fewer than two points, lists of unequal sizes, a last abscissa not greater than the
// first, a value that is not finite or a scale or pixel position that does not fit.
void DrawDiagram(TCanvas& canvas, const std::vector<double>& x, const std::vector<double>& y,
                 const std::vector<double>& y2, const std::vector<double>& supports, bool label_largest,
                 int decimals, bool invert);

// Hatching strokes along the segment from a to b: one every `step` pixels from a, each going step * dx pixels
// across and step * dy down. Nothing for a step below 1 (or not finite) or a segment of no length.
void DrawHatch(TCanvas& canvas, TPoint a, TPoint b, double step, int dx, int dy);

}  // namespace dorvant
