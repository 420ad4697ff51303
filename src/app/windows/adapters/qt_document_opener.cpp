/*
 * Hands a file to the desktop as a local-file URL, which opens it in the application for its type;
 * true on success.
 */
#include "app/windows/adapters/qt_document_opener.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace dorvant {

bool TQtDocumentOpener::Open(const std::filesystem::path& file)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

}  // namespace dorvant
