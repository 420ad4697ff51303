#include "app/core/typed_number.h"

#include <cmath>
#include <optional>
#include <vector>

#include "model/model_fields.h"  // InFieldRange, FieldRangeText: the window fields' ranges and their boxes' texts
#include "platform/message_service.h"
#include "platform/number_conversion.h"

namespace dorvant {

namespace {

constexpr std::size_t kMaxNumberLength = 100;

std::string FieldCaption(const std::string& caption)
{
    return "Недопустимое числовое значение в поле \"" + caption + "\"";
}

// Commas become points, blanks (character 32 only) are dropped.
std::string CleanFieldText(const std::string& text)
{
    std::string cleaned;
    cleaned.reserve(text.size());
    for (const char c : text) {
        if (c == ',') {
            cleaned += '.';
        } else if (c != ' ') {
            cleaned += c;
        }
    }
    return cleaned;
}

bool IsNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E';
}

bool IsOperator(char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/';
}

// Reads the field and checks it against its range (none: any finite number); shows at most the boxes of one
// failure.
bool ParseField(TMessageService& messages, const std::string& caption, const std::string& text, double& value,
                std::optional<TFieldRange> range)
{
    const std::string cleaned = CleanFieldText(text);
    bool failed = false;
    value = EvalExpression(cleaned, failed, messages);
    if (failed) {
        value = 0.0;
        messages.Show(FieldCaption(caption), "Строка (" + cleaned + ") не может быть преобразована в число",
                      MessageIcon::error);
        return true;
    }
    // A positive or non-negative field takes at most the 1e16 that its range box names. Any field refuses a value
    // beyond every double (1e999, an overflowing product).
    const char* bounds = nullptr;
    if (range) {
        if (!InFieldRange(value, *range)) {
            bounds = FieldRangeText(*range);
        }
    } else if (!std::isfinite(value)) {
        bounds = "(-1e16 : +1e16)";
    }
    if (bounds != nullptr) {
        messages.Show(FieldCaption(caption),
                      "Заданное значение (" + cleaned + ") выходит за рамки допустимого диапазона " + bounds,
                      MessageIcon::error);
        return true;
    }
    return false;
}

}  // namespace

double EvalExpression(std::string_view expression, bool& failed, TMessageService& messages)
{
    failed = true;
    std::vector<double> values;
    std::vector<char> operators;  // operators[i] stands between values[i] and values[i + 1]

    std::string number;
    bool exponent_armed = false;
    double sign = 1.0;
    bool signed_operand = false;

    // Ends the current number: it must convert whole; an empty number is allowed only for an empty expression.
    const auto end_number = [&]() -> bool {
        const std::optional<double> parsed = ParseDecimal(number);
        if (!parsed) {
            return false;
        }
        values.push_back(sign * *parsed);
        number.clear();
        sign = 1.0;
        signed_operand = false;
        return true;
    };

    for (const char c : expression) {
        if (number.size() >= kMaxNumberLength) {
            messages.Show(" ", "Выражение (" + std::string(expression) + ") слишком длинное ", MessageIcon::error);
            return 0.0;
        }
        if (c == ' ') {
            continue;
        }
        if (IsNumberCharacter(c)) {
            number += c;
            if (c == 'e' || c == 'E') {
                exponent_armed = true;
            }
            continue;
        }
        if (!IsOperator(c)) {
            return 0.0;
        }
        if (exponent_armed) {
            number += c;  // the exponent's sign
            exponent_armed = false;
        } else if (number.empty()) {
            // No number yet: only one sign may stand before it.
            if ((c != '+' && c != '-') || signed_operand) {
                return 0.0;
            }
            sign = c == '-' ? -1.0 : 1.0;
            signed_operand = true;
        } else {
            if (!end_number()) {
                return 0.0;
            }
            operators.push_back(c);
        }
    }
    if (number.empty()) {
        if (!values.empty() || signed_operand) {
            return 0.0;  // an operator or a sign with no number after it
        }
        failed = false;
        return 0.0;  // an empty text reads 0
    }
    if (!end_number()) {
        return 0.0;
    }

    // Products and quotients first, folded left to right into terms; then the terms left to right.
    std::vector<double> terms{values.front()};
    std::vector<char> term_operators;
    for (std::size_t i = 0; i < operators.size(); ++i) {
        const double operand = values[i + 1];
        switch (operators[i]) {
        case '*':
            terms.back() *= operand;
            break;
        case '/':
            if (operand == 0.0) {
                return 0.0;
            }
            terms.back() /= operand;
            break;
        default:
            term_operators.push_back(operators[i]);
            terms.push_back(operand);
            break;
        }
    }
    double result = terms.front();
    for (std::size_t i = 0; i < term_operators.size(); ++i) {
        result = term_operators[i] == '+' ? result + terms[i + 1] : result - terms[i + 1];
    }
    failed = false;
    return result;
}

bool ParseNumberField(TMessageService& messages, const std::string& caption, const std::string& text, double& value)
{
    return ParseField(messages, caption, text, value, std::nullopt);
}

bool ParsePositiveField(TMessageService& messages, const std::string& caption, const std::string& text, double& value)
{
    return ParseField(messages, caption, text, value, TFieldRange::positive);
}

bool ParseNonNegativeField(TMessageService& messages, const std::string& caption, const std::string& text,
                           double& value)
{
    return ParseField(messages, caption, text, value, TFieldRange::non_negative);
}

}  // namespace dorvant
