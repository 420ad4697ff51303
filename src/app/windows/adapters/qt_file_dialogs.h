#pragma once
// The desktop's file dialogs for model files (*.zlvQ).
#include "platform/file_dialogs.h"

#include <QByteArray>
#include <QSize>
#include <QString>

class QFileDialog;

namespace dorvant {

class TQtFileDialogs final : public TFileDialogs {
public:
    std::optional<std::filesystem::path> AskOpenPath() override;
    std::optional<std::filesystem::path> AskSavePath() override;

private:
    // Shows the dialog and waits for the user's answer: at first large enough for its file list's columns (within
    // the screen), afterwards at the size and with the column widths the user last gave a file dialog. The list's
    // columns grow to their texts as a folder is read. True when the user chose a file.
    bool Run(QFileDialog& dialog);

    QSize size_;          // the last file dialog's size; invalid before the first one
    QByteArray columns_;  // the last file dialog's column widths, as its list's header keeps them
};

// A path chosen in a dialog as the library takes it: the file system's own encoding of the name.
std::filesystem::path ToFileSystemPath(const QString& path);

}  // namespace dorvant
