/*
 * Builds the slab reinforcement and refuses any spacing that is not above zero. For each layer it
 * derives the bar area per millimetre of width from the one shared bar diameter and that layer's
 * spacing.
 */
#include "foundations/slab_reinforcement.h"

#include "platform/calculation_errors.h"

namespace dorvant {

namespace {

double CheckedSpacing(double s, const char* layer)
{
    // The negated test also refuses NaN, which a plain s <= 0 would let through.
    if (!(s > 0)) {
        throw CalculationError(std::string("Шаг стержней ") + layer + " арматуры плиты должен быть больше нуля");
    }
    return s;
}

// Bar area of one layer per mm of width, pi*d^2/(4*s), with pi as the constant 3.14159265.
double AreaPerWidth(double d, double s)
{
    // Example: d = 12, s = 200 gives 12 * 37.699 / 800 ≈ 0.565 mm2 per mm of width.
    return d * (d * 3.14159265) / (s * 4);
}

}  // namespace

TSlabReinforcement::TSlabReinforcement(const TRebar& bars, double cover_upper, double cover_lower,
                                       double spacing_upper, double spacing_lower)
    : rebar(bars),
      a_u(cover_upper),
      a_l(cover_lower),
      s_up(CheckedSpacing(spacing_upper, "верхней")),
      s_low(CheckedSpacing(spacing_lower, "нижней"))
{
}

double TSlabReinforcement::GetUpperAreaPerWidth() const
{
    return AreaPerWidth(rebar.d, s_up);
}

double TSlabReinforcement::GetLowerAreaPerWidth() const
{
    return AreaPerWidth(rebar.d, s_low);
}

}  // namespace dorvant
