/*
 * Records every box before answering. A plain OK box returns OK without taking a scripted answer.
 * A question takes answers from the front of the script, in the order they were scripted.
 */
#include "support/recording_message_service.h"

namespace dorvant {

MessageAnswer TRecordingMessageService::Show(const std::string& caption, const std::string& text, MessageIcon icon,
                                             MessageButtons buttons)
{
    messages_.push_back(Message{caption, text, icon, buttons});
    if (buttons == MessageButtons::ok) {
        return MessageAnswer::ok;
    }
    if (answers_.empty()) {
        return MessageAnswer::yes;
    }
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace dorvant
