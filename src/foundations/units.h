#pragma once
// Numbers as the report and the main window print them: fixed-point with a given number of decimals, optionally
// scaled from millimetre-based units (factor 10: cm, cm2, cm3, cm4).
#include <string>

namespace dorvant {

// The decimal separator of every printed number. The program sets it once from the user's locale at start-up.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The value taken to 15 significant digits, then rounded half away from zero to `digits` decimals
// (1.025 -> "1.03", 2400.5 with 0 decimals -> "2401"). No thousands separators; no separator when digits is 0;
// a value that rounds to zero prints without a sign.
std::string FixedToStr(double value, int digits);
std::string LengthToStr(double value, int factor, int digits);   // value / factor
std::string AreaToStr(double value, int factor, int digits);     // value / factor^2
std::string ModulusToStr(double value, int factor, int digits);  // value / factor^3
std::string InertiaToStr(double value, int factor, int digits);  // value / factor^4
std::string YesNoToStr(bool flag);                               // "Да" / "Нет"

}  // namespace dorvant
