#pragma once
// The list of recently opened model files: always five entries, entry 0 the oldest and entry 4 the newest; an
// entry may be empty. The list is kept between runs in the user's settings as the values "MRU1" (entry 0) to "MRU5".
#include <string>
#include <vector>

namespace dorvant {

class TSettingsStore;

inline constexpr int kMRUMax = 5;

// The name of the stored value of an entry: "MRU1" for entry 0 ... "MRU5" for entry 4.
std::string MRUValueName(int entry);

// Appends the path as the newest entry, dropping the oldest; nothing when it equals the newest entry already. A path
// equal to an older entry is appended again.
void AddToMRU(std::vector<std::string>& mru_paths, const std::string& path);

// The caption of a menu item for a path: every '&' doubled, since the menu reads a single one as a shortcut mark.
std::string MRUItemText(const std::string& path);

// The stored list; when none of its values is stored yet, five empty values are stored first. A missing value reads
// as an empty entry.
std::vector<std::string> LoadMRUList(TSettingsStore& settings);
// Stores the five entries (a shorter list is padded with empty ones).
void SaveMRUList(TSettingsStore& settings, const std::vector<std::string>& mru_paths);

}  // namespace dorvant
