#pragma once
// The user's settings: named text values kept between runs of the program (the recent-files list). The program keeps
// them where the desktop keeps a user's settings; tests keep them in memory or in a scratch file.
#include <optional>
#include <string>

namespace dorvant {

class TSettingsStore {
public:
    virtual ~TSettingsStore() = default;
    // The stored text of the value, or nothing when no such value is stored.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    virtual void Write(const std::string& name, const std::string& value) = 0;
};

}  // namespace dorvant
