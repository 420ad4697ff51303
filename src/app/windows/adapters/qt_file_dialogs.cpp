#include "app/windows/adapters/qt_file_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

#include "app/windows/window_frame.h"

namespace dorvant {

namespace {

// The first size of a file dialog: room for the file list's name, size, type and date columns whole.
constexpr int kFirstWidth = 900;   // px
constexpr int kFirstHeight = 520;  // px
// A column's room beside its widest text: the cell's insets and the header's sort mark.
constexpr int kColumnPadding = 16;  // px

// The size, type and date columns at least as wide as their texts and their captions; the name column keeps its
// width, and the last column takes what room is left.
void WidenColumnsToTexts(QTreeView& list)
{
    QHeaderView* header = list.header();
    const QAbstractItemView& view = list;  // the widest text of a column, over the rows read
    for (int column = 1; column < header->count(); ++column) {
        const int need = std::max(view.sizeHintForColumn(column), header->sectionSizeHint(column)) + kColumnPadding;
        if (header->sectionSize(column) < need) {
            header->resizeSection(column, need);
        }
    }
}

}  // namespace

std::filesystem::path ToFileSystemPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool TQtFileDialogs::Run(QFileDialog& dialog)
{
    // The toolkit's own dialog has a file list; the desktop's native one keeps its own size and columns.
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (size_.isValid()) {
        dialog.resize(size_);
    } else if (const QScreen* screen = dialog.screen()) {
        FitClientSize(dialog, QSize(kFirstWidth, kFirstHeight), dialog.minimumSizeHint(), screen->availableGeometry());
    }
    if (list != nullptr) {
        if (!columns_.isEmpty()) {
            list->header()->restoreState(columns_);
        }
        if (auto* files = dialog.findChild<QFileSystemModel*>()) {
            QObject::connect(files, &QFileSystemModel::directoryLoaded, list,
                             [list] { WidenColumnsToTexts(*list); });
        }
    }
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    size_ = dialog.size();
    if (list != nullptr) {
        columns_ = list->header()->saveState();
    }
    return chosen;
}

std::optional<std::filesystem::path> TQtFileDialogs::AskOpenPath()
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Файлы проектов (*.zlvQ);;Все файлы (*)"));
    if (!Run(dialog)) {
        return std::nullopt;
    }
    return ToFileSystemPath(dialog.selectedFiles().constFirst());
}

std::optional<std::filesystem::path> TQtFileDialogs::AskSavePath()
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Файл проекта (*.zlvQ)"));
    dialog.setDefaultSuffix(QStringLiteral("zlvQ"));
    if (!Run(dialog)) {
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
