#include "app/windows/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>

#include "app/windows/guarded_command.h"
#include "foundations/units.h"

namespace dorvant {

TDorvantApplication::TDorvantApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TDorvantApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    const bool ran = messages_ == nullptr
                         ? (handled = QApplication::notify(receiver, event), true)
                         : RunGuarded(*messages_, [&] { handled = QApplication::notify(receiver, event); });
    return ran && handled;
}

void InstallRussianTranslation(QApplication& application)
{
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
    SetDecimalSeparator(point == QStringLiteral(",") ? ',' : '.');
}

}  // namespace dorvant
