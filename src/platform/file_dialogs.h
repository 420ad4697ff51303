#pragma once
// The dialogs in which the user picks a model file to open or names one to save. The program shows the desktop's
// file dialogs; tests answer from a script.
#include <filesystem>
#include <optional>

namespace dorvant {

class TFileDialogs {
public:
    virtual ~TFileDialogs() = default;
    // The file chosen to open, or nothing when the user cancelled.
    virtual std::optional<std::filesystem::path> AskOpenPath() = 0;
    // The file named to save into (with the model files' extension added when the name has none), or nothing when
    // the user cancelled. The dialog itself asks before an existing file is replaced.
    virtual std::optional<std::filesystem::path> AskSavePath() = 0;
};

}  // namespace dorvant
