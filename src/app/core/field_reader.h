#pragma once
// Reading a window's typed fields in one go: each field is read and checked in the given order, and the first one
// refused (its box already shown) stops the reading with InputRejected, so that nothing is stored from a window
// holding a bad field.
#include <optional>
#include <string>
#include <vector>

namespace dorvant {

class TMessageService;

enum class FieldCheck {
    any_number,    // any finite number
    positive,      // above 1e-6
    non_negative,  // 0 and above
};

struct TTypedField {
    std::string caption;  // the label beside the edit, as shown at this moment: it names the field in the box
    std::string text;     // the edit's text
    FieldCheck check = FieldCheck::positive;
};

// The values of the fields, in their order; throws InputRejected at the first field refused.
std::vector<double> ReadTypedFields(TMessageService& messages, const std::vector<TTypedField>& fields);

// One field alone; throws InputRejected when it is refused.
double ReadTypedField(TMessageService& messages, const TTypedField& field);

// The fields' values when every one passes its check, nothing otherwise; no box is shown. A window asks this first
// when it wants to bring a refused field into sight before its box names it.
std::optional<std::vector<double>> TryReadTypedFields(const std::vector<TTypedField>& fields);

}  // namespace dorvant
