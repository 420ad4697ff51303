/*
 * Keeps the recent-files list as a vector of paths from oldest to newest, holding at most kMRUMax
 * entries, and moves it to and from the settings store with one named value per entry.
 */
#include "app/core/recent_files.h"

#include <optional>

#include "platform/settings_store.h"

namespace dorvant {

std::string MRUValueName(int entry)
{
    // '1' + entry gives the digits '1' to '5' for entries 0 to 4, so this holds only for
    // single-digit entries.
    return "MRU" + std::string(1, static_cast<char>('1' + entry));
}

void AddToMRU(std::vector<std::string>& mru_paths, const std::string& path)
{
    if (!mru_paths.empty() && mru_paths.back() == path) {
        return;
    }
    mru_paths.push_back(path);
    // With five entries, one push makes six and one erase from the front drops the oldest; a
    // longer list passed in is cut down to its five newest.
    while (mru_paths.size() > static_cast<std::size_t>(kMRUMax)) {
        mru_paths.erase(mru_paths.begin());
    }
}

std::string MRUItemText(const std::string& path)
{
    std::string text;
    text.reserve(path.size());
    for (const char c : path) {
        text += c;
        if (c == '&') {
            text += '&';
        }
    }
    return text;
}

std::vector<std::string> LoadMRUList(TSettingsStore& settings)
{
    bool stored = false;
    std::vector<std::string> mru_paths;
    for (int entry = 0; entry < kMRUMax; ++entry) {
        const std::optional<std::string> path = settings.Read(MRUValueName(entry));
        // Any single stored value counts, so a partly stored list is read as it is and not reset.
        stored = stored || path.has_value();
        mru_paths.push_back(path.value_or(std::string()));
    }
    // After these writes, the next load finds values stored and does not write them again.
    if (!stored) {
        for (int entry = 0; entry < kMRUMax; ++entry) {
            settings.Write(MRUValueName(entry), std::string());
        }
    }
    return mru_paths;
}

void SaveMRUList(TSettingsStore& settings, const std::vector<std::string>& mru_paths)
{
    for (int entry = 0; entry < kMRUMax; ++entry) {
        const auto index = static_cast<std::size_t>(entry);
        // Positions past the list's end are written empty, which clears older stored values;
        // entries beyond five are never written.
        settings.Write(MRUValueName(entry), index < mru_paths.size() ? mru_paths[index] : std::string());
    }
}

}  // namespace dorvant
