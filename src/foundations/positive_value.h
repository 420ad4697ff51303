#pragma once
// Inputs that a calculation divides by must be positive: a zero plate, slab, modulus or factor would turn the
// numbers into infinities that no check could be trusted on.
#include <string>

namespace dorvant {

// The value when it is a positive finite number; otherwise throws CalculationError with the message.
double PositiveOrThrow(double value, const std::string& message);

// The value when it is a finite number. An intermediate quantity that came out infinite or not a number (a division
// by a vanishing distance, an overflow from inputs far outside any real beam) stops the calculation with a
// CalculationError naming the quantity (in the nominative, lower case), so that no result is printed from it.
double FiniteOrThrow(double value, const std::string& quantity);

}  // namespace dorvant
