#include "app/windows/adapters/qt_file_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace dorvant {

std::filesystem::path ToFileSystemPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

std::optional<std::filesystem::path> TQtFileDialogs::AskOpenPath()
{
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                                      QStringLiteral("Файлы проектов (*.zlvQ);;Все файлы (*)"));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return ToFileSystemPath(path);
}

std::optional<std::filesystem::path> TQtFileDialogs::AskSavePath()
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Файл проекта (*.zlvQ)"));
    dialog.setDefaultSuffix(QStringLiteral("zlvQ"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    QString path = dialog.selectedFiles().constFirst();
    // A native dialog may ignore the default suffix.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".zlvQ");
    }
    return ToFileSystemPath(path);
}

}  // namespace dorvant
