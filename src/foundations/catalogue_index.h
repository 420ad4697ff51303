#pragma once
// The checked index of the built-in catalogues. A catalogue choice travels as a list position (through the dialogs
// and the model file); reading past the end of a table must stop the calculation with a clear message instead.
#include <cstddef>
#include <string_view>

namespace dorvant {

// Throws CalculationError naming the catalogue and the index when index is not a position in a list of count entries.
void CheckCatalogueIndex(int index, std::size_t count, std::string_view catalogue);

}  // namespace dorvant
