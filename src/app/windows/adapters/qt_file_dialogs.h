#pragma once
// The desktop's file dialogs for model files (*.zlvQ).
#include "platform/file_dialogs.h"

#include <QString>

namespace dorvant {

class TQtFileDialogs final : public TFileDialogs {
public:
    std::optional<std::filesystem::path> AskOpenPath() override;
    std::optional<std::filesystem::path> AskSavePath() override;
};

// A path chosen in a dialog as the library takes it: the file system's own encoding of the name.
std::filesystem::path ToFileSystemPath(const QString& path);

}  // namespace dorvant
