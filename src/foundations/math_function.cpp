/*
 * Three independent numeric helpers that share no state: clamping to bounds, rounding to n
 * decimals, and a direction angle in degrees.
 */
#include "foundations/math_function.h"

#include <cmath>

namespace dorvant {

double Clamp(double x, double lo, double hi)
{
    if (lo > x) {
        return lo;
    }
    if (x > hi) {
        return hi;
    }
    return x;
}

double RoundToDecimals(double x, int n)
{
    const double p = std::pow(10.0, static_cast<double>(n));
    const double e = x * p;
    const double f = std::floor(e);
    const double c = std::ceil(e);
    // A tie goes to ceil: e = 2.5 gives c - e = 0.5, which is not greater than e - f = 0.5, so 3;
    // e = -2.5 gives -2.
    return (c - e > e - f) ? f / p : c / p;
}

double ArcTanDeg(double dy, double dx)
{
    constexpr double degrees_per_radian = 57.29577951308232;
    if (std::fabs(dx) < 1e-10) {
        return dx < 0 ? -90.0 : 90.0;
    }
    return std::atan(dy / dx) * degrees_per_radian;
}

}  // namespace dorvant
