#pragma once
// Message boxes of the program: the toolkit's modal message box over the active window.
#include "platform/message_service.h"

namespace dorvant {

class TQtMessageService final : public TMessageService {
public:
    MessageAnswer Show(const std::string& caption, const std::string& text, MessageIcon icon,
                       MessageButtons buttons = MessageButtons::ok) override;
};

}  // namespace dorvant
