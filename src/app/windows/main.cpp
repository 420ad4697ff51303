// The program: the application object, the ten windows, the message loop.
#include <QStandardPaths>
#include <string>
#include <vector>

#include "app/core/command_line.h"
#include "app/windows/adapters/qt_document_opener.h"
#include "app/windows/adapters/qt_file_dialogs.h"
#include "app/windows/adapters/qt_message_service.h"
#include "app/windows/adapters/qt_settings.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/application.h"
#include "app/windows/guarded_command.h"
#include "app/windows/main_window.h"
#include "app/windows/services.h"
#include "app/windows/window_set.h"
#include "platform/program_path.h"

// The services and the windows are locals of the lambda, so they are destroyed when it returns,
// while the application object declared before them still exists.
int main(int argc, char** argv)
{
    using namespace dorvant;
    // The application object outlives everything below, so that an exception's box can still be shown.
    TDorvantApplication application(argc, argv);
    TQtMessageService messages;
    application.SetMessageService(&messages);
    return RunProgram(messages, [&] {
        InstallRussianTranslation(application);
        UseSystemDecimalSeparator();

        std::vector<std::string> arguments;
        const QStringList qt_arguments = QApplication::arguments();
        // Index 0 is the program itself; only the arguments after it are converted to UTF-8 and
        // passed to CommandLineText.
        for (qsizetype i = 1; i < qt_arguments.size(); ++i) {
            arguments.push_back(ToUtf8(qt_arguments[i]));
        }

        TQtSettings settings;
        TQtFileDialogs file_dialogs;
        TQtDocumentOpener opener;
        // The program folder is the executable's parent directory; the second folder is the user's
        // Documents location.
        TServices services{messages, settings, file_dialogs, opener,
                           TFolders{ProgramPath().parent_path(),
                                    ToFileSystemPath(QStandardPaths::writableLocation(
                                        QStandardPaths::DocumentsLocation))}};
        TWindowSet windows(services, CommandLineText(arguments));
        windows.MainForm().show();
        // exec runs the event loop, and its exit code is what the lambda returns.
        return QApplication::exec();
    });
}
