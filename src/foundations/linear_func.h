#pragma once
// A straight line f(x) = k*x + b; as a piece of the longitudinal shear flow, x in mm along the span and f in N/mm.

namespace dorvant {

struct TLinearFunc {
    TLinearFunc(double k, double b);
    double GetValue(double x) const { return k * x + b; }

    double k;  // slope
    double b;  // intercept
};

inline TLinearFunc::TLinearFunc(double slope, double intercept) : k(slope), b(intercept) {}

}  // namespace dorvant
