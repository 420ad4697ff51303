/*
 * Ends a command's exceptions in a message box. The three Show helpers give each kind of failure
 * its caption, text and icon. RunGuarded tries its handlers in the order listed, and the first
 * matching type picks the box.
 */
#include "app/windows/guarded_command.h"

#include <exception>

#include "platform/calculation_errors.h"
#include "platform/message_service.h"

namespace dorvant {

void ShowFlatSlabWarning(TMessageService& messages)
{
    messages.Show(kFlatSlabWarningCaption, kFlatSlabWarningText, MessageIcon::warning);
}

void ShowCalculationMessage(TMessageService& messages, const std::string& text)
{
    messages.Show("Dorvant", text, MessageIcon::none);
}

void ShowException(TMessageService& messages, const std::string& text)
{
    // An exception without text still gets a box, with the fixed fallback wording.
    messages.Show("Dorvant", text.empty() ? std::string("Неизвестная ошибка") : text, MessageIcon::error);
}

bool RunGuarded(TMessageService& messages, const std::function<void()>& command) noexcept
{
    // A box that fails to show (out of memory) must not throw out of here either.
    try {
        try {
            // Only a command that finishes returns true. A refused input has already shown its
            // box, so its handler shows nothing, and every handler path falls through to false.
            command();
            return true;
        } catch (const InputRejected&) {
        } catch (const FlatSlabConditionFailed&) {
            ShowFlatSlabWarning(messages);
        } catch (const CalculationError& error) {
            ShowCalculationMessage(messages, error.what());
        } catch (const std::exception& error) {
            ShowException(messages, error.what());
        } catch (...) {
            ShowException(messages, std::string());
        }
    } catch (...) {
    }
    return false;
}

}  // namespace dorvant
