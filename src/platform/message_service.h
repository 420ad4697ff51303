#pragma once
// Modal message boxes, as a service. The windows show them with the toolkit's message box; the library and its
// tests only see this interface, so nothing below the windows writes to a terminal or waits for a user.
#include <string>

namespace dorvant {

enum class MessageIcon { none, error, warning, information, question };

enum class MessageButtons { ok, yes_no_cancel };

enum class MessageAnswer { ok, yes, no, cancel };

class TMessageService {
public:
    virtual ~TMessageService() = default;
    // Shows one box and returns when the user has closed it. Texts are UTF-8.
    virtual MessageAnswer Show(const std::string& caption, const std::string& text, MessageIcon icon,
                               MessageButtons buttons = MessageButtons::ok) = 0;
};

}  // namespace dorvant
