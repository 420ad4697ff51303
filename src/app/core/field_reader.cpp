/*
 * ReadTypedField passes a field's text to the parser its check selects, which shows any box
 * through the given service, and throws InputRejected on refusal. ReadTypedFields repeats this in
 * order and stops at the first throw. TryReadTypedFields reads with a service that drops every box
 * and turns the throw into an empty result.
 */
#include "app/core/field_reader.h"

#include "app/core/typed_number.h"
#include "platform/calculation_errors.h"
#include "platform/message_service.h"

namespace dorvant {

namespace {

// The boxes of a reading that only asks whether the fields pass go nowhere.
class TDiscardedMessages final : public TMessageService {
public:
    // Every box is dropped unshown and answered ok.
    MessageAnswer Show(const std::string&, const std::string&, MessageIcon, MessageButtons) override
    {
        return MessageAnswer::ok;
    }
};

}  // namespace

double ReadTypedField(TMessageService& messages, const TTypedField& field)
{
    double value = 0.0;
    bool refused = false;
    switch (field.check) {
    case FieldCheck::any_number:
        refused = ParseNumberField(messages, field.caption, field.text, value);
        break;
    case FieldCheck::positive:
        refused = ParsePositiveField(messages, field.caption, field.text, value);
        break;
    case FieldCheck::non_negative:
        refused = ParseNonNegativeField(messages, field.caption, field.text, value);
        break;
    }
    // Each parser returns true when it refuses the text.
    if (refused) {
        throw InputRejected();
    }
    return value;
}

std::vector<double> ReadTypedFields(TMessageService& messages, const std::vector<TTypedField>& fields)
{
    std::vector<double> values;
    values.reserve(fields.size());
    for (const auto& field : fields) {
        values.push_back(ReadTypedField(messages, field));
    }
    return values;
}

std::optional<std::vector<double>> TryReadTypedFields(const std::vector<TTypedField>& fields)
{
    TDiscardedMessages discarded;
    try {
        // Only InputRejected is caught; any other exception still leaves this function.
        return ReadTypedFields(discarded, fields);
    } catch (const InputRejected&) {
        return std::nullopt;
    }
}

}  // namespace dorvant
