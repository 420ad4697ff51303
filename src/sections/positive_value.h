#pragma once
// Section inputs that a property divides by must be positive: a zero plate, slab or modulus would turn the
// section's numbers into infinities that no check could be trusted on.
#include <string>

namespace dorvant {

// The value when it is a positive finite number; otherwise throws CalculationError with the message.
double PositiveOrThrow(double value, const std::string& message);

}  // namespace dorvant
