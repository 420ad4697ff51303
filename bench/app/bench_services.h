#pragma once
// The services of the program (its boxes, file dialogs and document opener) for a benchmark of its windows: the
// settings and the written reports in a scratch folder of their own, the report templates and the user manual beside
// the benchmark program, as the build writes them.
#include <QString>
#include <QTemporaryDir>

#include "app/windows/adapters/qt_document_opener.h"
#include "app/windows/adapters/qt_file_dialogs.h"
#include "app/windows/adapters/qt_message_service.h"
#include "app/windows/adapters/qt_settings.h"
#include "app/windows/services.h"
#include "platform/program_path.h"

namespace dorvant {

struct TBenchServices {
    QTemporaryDir folder;
    TQtMessageService messages;
    TQtSettings settings{folder.filePath(QStringLiteral("settings.ini"))};
    TQtFileDialogs file_dialogs;
    TQtDocumentOpener opener;
    TServices services{messages, settings, file_dialogs, opener,
                       TFolders{ProgramPath().parent_path(), folder.path().toStdString()}};
};

}  // namespace dorvant
