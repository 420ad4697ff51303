// Any text typed into a field: the readers either give a value or refuse it with their boxes, nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/core/typed_number.h"
#include "model/model_fields.h"
#include "platform/message_service.h"

namespace {

class TSilentMessages final : public dorvant::TMessageService {
public:
    dorvant::MessageAnswer Show(const std::string&, const std::string&, dorvant::MessageIcon,
                                dorvant::MessageButtons) override
    {
        ++count;
        return dorvant::MessageAnswer::ok;
    }
    int count = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TSilentMessages messages;
    double value = 0;
    const bool refused = dorvant::ParsePositiveField(messages, "Поле", text, value);
    // A refused value shows a box; an accepted one lies within the bounds that the range box names.
    const bool in_range = dorvant::InFieldRange(value, dorvant::TFieldRange::positive);
    if (refused ? messages.count == 0 : (messages.count != 0 || !in_range)) {
        __builtin_trap();
    }
    return 0;
}
