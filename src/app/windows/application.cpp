/*
 * Sets up the application and the program's run. Events are delivered under the message service
 * once it is set, and a last catch surrounds the program's body. The toolkit's Russian texts and
 * the locale's decimal separator are installed here too.
 */
#include "app/windows/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>
#include <string>

#include "app/windows/guarded_command.h"
#include "foundations/units.h"

namespace dorvant {

TDorvantApplication::TDorvantApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TDorvantApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    // Before a message service is set, events go straight to the toolkit. After that they run
    // through RunGuarded, and an event counts as handled only when RunGuarded reports true and the
    // toolkit handled it.
    const bool ran = messages_ == nullptr
                         ? (handled = QApplication::notify(receiver, event), true)
                         : RunGuarded(*messages_, [&] { handled = QApplication::notify(receiver, event); });
    return ran && handled;
}

int RunProgram(TMessageService& messages, const std::function<int()>& body)
{
    try {
        return body();
    } catch (const std::exception& error) {
        ShowException(messages, error.what());
    } catch (...) {
        // An exception of no standard type carries no text, so an empty one is shown.
        ShowException(messages, std::string());
    }
    return 0;
}

void InstallRussianTranslation(QApplication& application)
{
    // Parented to the application so it lives as long as the application; deleted at once when the
    // translations cannot be loaded.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

void UseSystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // Any separator other than a comma is taken as a point.
    SetDecimalSeparator(point == QStringLiteral(",") ? ',' : '.');
}

}  // namespace dorvant
