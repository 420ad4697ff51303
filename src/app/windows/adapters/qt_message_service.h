#pragma once
// Message boxes of the program: the toolkit's modal message box over the dialog open at that moment, or else over
// the active window, at least as wide as its whole caption.
#include "platform/message_service.h"

class QWidget;

namespace dorvant {

// The window a box stands over: the topmost modal dialog on screen (a box shown while a dialog is open names one of
// its fields or answers its command), else the active window; none when the program has no window on screen.
QWidget* MessageBoxParent();

class TQtMessageService final : public TMessageService {
public:
    MessageAnswer Show(const std::string& caption, const std::string& text, MessageIcon icon,
                       MessageButtons buttons = MessageButtons::ok) override;
};

}  // namespace dorvant
