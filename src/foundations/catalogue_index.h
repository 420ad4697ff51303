#pragma once
// The built-in catalogues by list position: their name lists, and checked access. Catalogue choices travel as
// positions (dialog records, model files), so a position from outside must be refused with a message, never read
// past a table's end.
#include <cstddef>
#include <string>
#include <vector>

namespace dorvant {

// The index as a position of a catalogue of `size` entries; throws CalculationError naming the catalogue and the
// index when there is no such entry.
std::size_t CheckedCatalogueIndex(long long index, std::size_t size, const std::string& catalogue);

template <class T>
const T& CatalogueEntry(const std::vector<T>& entries, long long index, const std::string& catalogue)
{
    return entries[CheckedCatalogueIndex(index, entries.size(), catalogue)];
}

// The names of the entries in catalogue order (the field `name`, or another text field): the list that a dialog
// offers.
template <class T>
std::vector<std::string> CatalogueNames(const std::vector<T>& entries, std::string T::*name = &T::name)
{
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& entry : entries) {
        names.push_back(entry.*name);
    }
    return names;
}

}  // namespace dorvant
