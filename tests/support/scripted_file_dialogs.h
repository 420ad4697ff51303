#pragma once
// File dialogs for tests: each question is answered by the next scripted answer (a path, or a cancel); a question
// with nothing scripted is cancelled. The questions asked are counted.
#include <deque>

#include "platform/file_dialogs.h"

namespace dorvant {

class TScriptedFileDialogs final : public TFileDialogs {
public:
    using Answer = std::optional<std::filesystem::path>;

    void ScriptOpen(Answer answer) { open_answers_.push_back(std::move(answer)); }
    void ScriptSave(Answer answer) { save_answers_.push_back(std::move(answer)); }
    int OpenQuestions() const { return open_questions_; }
    int SaveQuestions() const { return save_questions_; }

    Answer AskOpenPath() override { return Next(open_answers_, open_questions_); }
    Answer AskSavePath() override { return Next(save_answers_, save_questions_); }

private:
    static Answer Next(std::deque<Answer>& answers, int& questions)
    {
        ++questions;
        if (answers.empty()) {
            return std::nullopt;
        }
        Answer answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }

    std::deque<Answer> open_answers_;
    std::deque<Answer> save_answers_;
    int open_questions_ = 0;
    int save_questions_ = 0;
};

}  // namespace dorvant
