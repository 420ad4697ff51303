#pragma once
// Inputs that a calculation divides by must be positive: a zero plate, slab, modulus or factor would turn the
// numbers into infinities that no check could be trusted on.
#include <string>

namespace dorvant {

// The value when it is a positive finite number; otherwise throws CalculationError with the message.
double PositiveOrThrow(double value, const std::string& message);

}  // namespace dorvant
