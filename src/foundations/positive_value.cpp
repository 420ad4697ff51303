/*
 * Two guards that return the value unchanged or throw CalculationError: one for inputs that must
 * be positive and finite, one for intermediate results that must only be finite.
 */
#include "foundations/positive_value.h"

#include <cmath>

#include "platform/calculation_errors.h"

namespace dorvant {

double PositiveOrThrow(double value, const std::string& message)
{
    // NaN fails value > 0, so it is refused along with zero, negatives and infinities.
    if (!(value > 0) || !std::isfinite(value)) {
        throw CalculationError(message);
    }
    return value;
}

double FiniteOrThrow(double value, const std::string& quantity)
{
    if (!std::isfinite(value)) {
        throw CalculationError("Расчёт невозможен: величина «" + quantity +
                               "» получается бесконечной или неопределённой (деление на нуль или переполнение). "
                               "Проверьте исходные данные.");
    }
    return value;
}

}  // namespace dorvant
