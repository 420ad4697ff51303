#pragma once
// A message service for tests: keeps every box it is asked to show and answers questions from a script.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/message_service.h"

namespace dorvant {

// Answers OK to a plain box, and a question with the next scripted answer ("yes" when the script is empty).
class TRecordingMessageService final : public TMessageService {
public:
    struct Message {
        std::string caption;
        std::string text;
        MessageIcon icon = MessageIcon::none;
        MessageButtons buttons = MessageButtons::ok;
    };

    MessageAnswer Show(const std::string& caption, const std::string& text, MessageIcon icon,
                       MessageButtons buttons = MessageButtons::ok) override;

    void ScriptAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    // The scripted answers that no question has taken yet, and their removal.
    std::size_t ScriptedAnswers() const { return answers_.size(); }
    void DropScriptedAnswers() { answers_.clear(); }
    const std::vector<Message>& Messages() const { return messages_; }
    void Clear() { messages_.clear(); }
    // Drops the box at the position (from 0) from the record.
    void Forget(std::size_t index) { messages_.erase(messages_.begin() + static_cast<std::ptrdiff_t>(index)); }

private:
    std::vector<Message> messages_;
    std::deque<MessageAnswer> answers_;
};

}  // namespace dorvant
