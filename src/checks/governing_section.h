#pragma once
// The governing section of a check: of the records in calculation order, the first with the largest key. A later
// record replaces the current one only when its key is strictly greater, so of equal keys the earliest governs.
// A key that is not a finite number means the calculation went wrong (a division by a vanishing value, an input far
// outside any real beam); it is refused rather than silently ignored or allowed to take the governing place.
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/calculation_errors.h"

namespace dorvant {

// The position of the governing record, or nothing for an empty list. `check` names the check in the message,
// `record` the kind of record in the prepositional case, as the message counts them from 1.
template <class Record, class Key>
std::optional<std::size_t> GoverningIndex(const std::vector<Record>& records, Key key, const std::string& check,
                                          const std::string& record = "расчётном сечении")
{
    std::optional<std::size_t> governing;
    double governing_key = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const double k = key(records[i]);
        if (!std::isfinite(k)) {
            throw CalculationError("Проверка «" + check + "»: в " + record + " №" + std::to_string(i + 1) +
                                   " коэффициент использования " +
                                   (std::isnan(k) ? "не определён (не число)" : "бесконечен") +
                                   "; проверьте исходные данные.");
        }
        if (!governing || k > governing_key) {
            governing = i;
            governing_key = k;
        }
    }
    return governing;
}

}  // namespace dorvant
