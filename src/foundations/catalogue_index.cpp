/*
 * Refuses a catalogue position outside 0 to count - 1 by throwing a CalculationError. Its text
 * names the catalogue and the index and states the valid range.
 */
#include "foundations/catalogue_index.h"

#include <string>

#include "platform/calculation_errors.h"

namespace dorvant {

void CheckCatalogueIndex(int index, std::size_t count, std::string_view catalogue)
{
    if (index >= 0 && static_cast<std::size_t>(index) < count) {
        return;
    }
    std::string text(catalogue);
    text += ": нет записи с индексом " + std::to_string(index);
    // With an empty catalogue count - 1 would wrap around, so a separate note is shown instead.
    // Example: count 12 gives "from 0 to 11".
    text += count == 0 ? std::string(" (каталог пуст)")
                       : " (допустимы индексы от 0 до " + std::to_string(count - 1) + ")";
    throw CalculationError(text);
}

}  // namespace dorvant
