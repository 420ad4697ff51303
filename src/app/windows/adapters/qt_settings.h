#pragma once
// The user's settings on the toolkit's settings store: under Windows the registry key
// HKEY_CURRENT_USER\Software\Dorvant_v_2.1, elsewhere the ini file "Dorvant_v_2.1.ini" in the user's configuration
// folder. Tests name a file of their own.
#include <QString>

#include "platform/settings_store.h"

namespace dorvant {

class TQtSettings final : public TSettingsStore {
public:
    // An empty file name: the user's own settings.
    explicit TQtSettings(QString ini_file = {});

    std::optional<std::string> Read(const std::string& name) const override;
    void Write(const std::string& name, const std::string& value) override;

private:
    QString ini_file_;
};

}  // namespace dorvant
