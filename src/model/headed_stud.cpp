#include "model/headed_stud.h"

#include <cmath>

#include "foundations/units.h"
#include "platform/calculation_errors.h"

namespace dorvant {

namespace {

// The concrete-crushing formula starts at h/d above 2.5: its lever Y = 0.24 h would otherwise fall below the
// short-stud value, and a shorter stud must never resist more than a taller one of the same diameter.
constexpr double kMinHeightToDiameter = 2.5;
constexpr double kFullHeightToDiameter = 4.2;  // above it the stud counts with Y = d

}  // namespace

THeadedStud::THeadedStud(const std::string& designation, double d_mm, double h_mm, double R_y_MPa, double R_b,
                         double m)
    : name(designation), d(d_mm), h(h_mm), R_y(R_y_MPa)
{
    if (!(R_y > 0)) {
        throw CalculationError("Предел текучести стали упора " + name +
                               " должен быть больше нуля: иначе упор не имеет несущей способности.");
    }
    const double h_to_d = h / d;
    if (!(h_to_d > kMinHeightToDiameter)) {
        throw CalculationError("Упор " + name + ": отношение высоты к диаметру h/d = " + FixedToStr(h_to_d, 2) +
                               " не больше " + FixedToStr(kMinHeightToDiameter, 1) +
                               ", для такого упора формула несущей способности неприменима. "
                               "Выберите упор большей высоты.");
    }
    const double Y = h_to_d <= kFullHeightToDiameter ? 0.24 * h : d;  // mm
    const double P1 = d * (Y / 10) / 10 * std::sqrt(10 * R_b) * 1000;  // N
    const double P2 = 1000 * (d * (d * 0.063 / 10) / 10) * m * R_y;    // N
    P_Rd = P1 > P2 ? P2 : P1;
}

}  // namespace dorvant
