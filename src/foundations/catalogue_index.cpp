#include "foundations/catalogue_index.h"

#include "platform/calculation_errors.h"

namespace dorvant {

std::size_t CheckedCatalogueIndex(long long index, std::size_t size, const std::string& catalogue)
{
    if (index >= 0 && static_cast<unsigned long long>(index) < size) {
        return static_cast<std::size_t>(index);
    }
    std::string message = "В каталоге \"" + catalogue + "\" нет записи с номером " + std::to_string(index);
    if (size == 0) {
        message += " (каталог пуст)";
    } else {
        message += " (допустимые номера: от 0 до " + std::to_string(size - 1) + ")";
    }
    throw CalculationError(message);
}

}  // namespace dorvant
