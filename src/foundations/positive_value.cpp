#include "foundations/positive_value.h"

#include <cmath>

#include "platform/calculation_errors.h"

namespace dorvant {

double PositiveOrThrow(double value, const std::string& message)
{
    if (!(value > 0) || !std::isfinite(value)) {
        throw CalculationError(message);
    }
    return value;
}

}  // namespace dorvant
