/*
 * Reads and writes single named text settings, opening the settings store anew on every call. The
 * store is the ini file given to the constructor or, when that name is empty, the user's own store
 * for the platform. A write is synced at once, so a later Read through any instance sees it.
 */
#include "app/windows/adapters/qt_settings.h"

#include <QSettings>
#include <memory>

#include "app/windows/adapters/qt_text.h"

namespace dorvant {

namespace {

// Under Windows the user's store is the native registry, elsewhere an ini file in the user's
// scope.
std::unique_ptr<QSettings> OpenSettings(const QString& ini_file)
{
    if (!ini_file.isEmpty()) {
        return std::make_unique<QSettings>(ini_file, QSettings::IniFormat);
    }
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Dorvant_v_2.1"),
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Dorvant_v_2.1"));
#endif
}

}  // namespace

TQtSettings::TQtSettings(QString ini_file) : ini_file_(std::move(ini_file)) {}

std::optional<std::string> TQtSettings::Read(const std::string& name) const
{
    const auto settings = OpenSettings(ini_file_);
    const QString key = ToQString(name);
    // A missing key gives nullopt, so a caller can tell it from a stored empty text.
    if (!settings->contains(key)) {
        return std::nullopt;
    }
    return ToUtf8(settings->value(key).toString());
}

void TQtSettings::Write(const std::string& name, const std::string& value)
{
    const auto settings = OpenSettings(ini_file_);
    settings->setValue(ToQString(name), ToQString(value));
    // Writes the value out now rather than when the store object is destroyed.
    settings->sync();
}

}  // namespace dorvant
