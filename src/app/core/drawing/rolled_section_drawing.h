#pragma once
// The picture of a rolled I-profile in the steel-section dialog: the profile scaled into the picture and filled
// grey, either as a plain outline or with its root fillets and four dimension lines, and a pair of axes at its
// centre. The scale is a single-precision float, as the pixel positions depend on its rounding.
#include <array>

#include "foundations/standart_profil.h"
#include "platform/canvas.h"

namespace dorvant {

// The plain outline, 13 points clockwise from the upper flange's left corner back to it: the upper flange's left
// edge at x1, the lower flange's at x0, the top at y0; each coordinate cut toward zero after the sum is formed.
std::array<TPoint, 13> CalcIBeamOutline(int y0, int x0, int x1, const TParamSect& ps, float k);

// The outline with root fillets of radius r (mm), 21 points clockwise from the upper flange's left corner back to
// it; each fillet is two segments through a point R pixels in from the re-entrant corner both ways, R the
// nearer whole number to r * k * (1 - 0.7071...). Both flanges take the upper flange's sizes.
std::array<TPoint, 21> BuildRolledOutline(int y0, int x0, int x1, const TParamSect& ps, double r, float k);

// The whole picture on the canvas: white with a frame in the current pen; the plain outline for a negative
// outline_kind, else the filleted one with the dimensions "bf", "h", "tf" and "tw". Sizes that are not positive
// and finite, or that give no usable scale, leave the white frame only.
void DrawRolledSection(TCanvas& canvas, const TParamSect& ps);

// Two axes 40 pixels long from (x, y), up ("Y") and right ("X"), with filled arrow heads and a white circle at
// the origin.
void DrawAxes(TCanvas& canvas, int x, int y);

}  // namespace dorvant
