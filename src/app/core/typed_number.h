#pragma once
// Reading the numbers the user types: a decimal comma or point, blanks ignored, and a short expression with the four
// operators (multiplication and division first, no brackets). A bad value is reported in an error box whose caption
// names the field; the caller then stops the command by throwing InputRejected.
#include <string>
#include <string_view>

namespace dorvant {

class TMessageService;

// Evaluates an expression whose commas are already points and whose blanks are already dropped. Sets `failed` when
// the text is no number (an unknown character, a number that does not convert whole, an operator with no number
// after it, a division by zero, a number longer than 100 characters); only the last case shows a box (the
// too-long box). A sign at the start or right after an operator is the sign of the next number; "e" or "E" followed
// by a sign is an exponent. The first operator after an "e" or "E" is always taken as the exponent's sign, also when
// the exponent already has its digits: in «1e5+2» the "+" joins the number, «1e5+2» converts not whole, and the text
// is refused (write «100000+2» or «1e+5+2»). An empty text is 0. The result may be non-finite (1e999); the field
// readers refuse it.
double EvalExpression(std::string_view expression, bool& failed, TMessageService& messages);

// The field readers return true when the value was refused (after showing its box) and false when it is good.
// `value` receives the result, or 0 when the text could not be evaluated. A positive or non-negative field takes at
// most 1e16, the bound that its range box names; a larger value is refused with that box. A plain number field
// refuses only a value beyond every double.
bool ParseNumberField(TMessageService& messages, const std::string& caption, const std::string& text, double& value);
bool ParsePositiveField(TMessageService& messages, const std::string& caption, const std::string& text,
                        double& value);  // 1e-6 < value <= 1e16
bool ParseNonNegativeField(TMessageService& messages, const std::string& caption, const std::string& text,
                           double& value);  // 0 <= value <= 1e16

}  // namespace dorvant
