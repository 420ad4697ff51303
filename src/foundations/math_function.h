#pragma once
// Small numeric routines shared by the effective-width rule, the drawings and the section dialog.

namespace dorvant {

// x limited to [lo, hi]. The lower bound is tested first: when lo > hi every x below lo gives lo, any other x gives
// hi or x. The effective-width rule relies on this order.
double Clamp(double x, double lo, double hi);

// x rounded to n decimals; a value exactly halfway goes up, towards plus infinity (-2.5 -> -2 at n = 0).
double RoundToDecimals(double x, int n);

// The direction of (dx, dy) in degrees, within [-90, 90]: arctan(dy / dx), no quadrant resolved. A horizontal
// component below 1e-10 in magnitude counts as vertical: 90 when dx >= 0, -90 when dx < 0.
double ArcTanDeg(double dy, double dx);

}  // namespace dorvant
