/*
 * Keeps settings as name-to-value strings in a map: Read gives nothing for a name never written,
 * Write adds or overwrites, and Values lets a test see everything stored.
 */
#pragma once
// Settings for tests: kept in memory, readable by the test.
#include <map>

#include "platform/settings_store.h"

namespace dorvant {

class TMemorySettings final : public TSettingsStore {
public:
    std::optional<std::string> Read(const std::string& name) const override
    {
        const auto found = values_.find(name);
        if (found == values_.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    void Write(const std::string& name, const std::string& value) override { values_[name] = value; }

    const std::map<std::string, std::string>& Values() const { return values_; }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace dorvant
