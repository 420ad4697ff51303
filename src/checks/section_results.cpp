/*
 * Helpers shared by both codes: the largest magnitude of three utilisations, and a check's
 * abscissa and ratio written into the results grid.
 */
#include "checks/section_results.h"

#include <algorithm>

namespace dorvant {

double MaxAbsRatio(double uf_ratio, double lf_ratio, double conc_ratio)
{
    if (std::isnan(uf_ratio) || std::isnan(lf_ratio) || std::isnan(conc_ratio)) {
        // With a NaN the comparisons inside std::max would all be false, so the result would
        // depend on argument order.
        return std::nan("");
    }
    return std::max({std::fabs(uf_ratio), std::fabs(lf_ratio), std::fabs(conc_ratio)});
}

void FillCheckCells(TTextTable& grid, std::size_t row, double x, double ratio)
{
    grid.SetCell(1, row, FixedToStr(x, 0));
    grid.SetCell(1, row + 1, FixedToStr(ratio, 2));
}

}  // namespace dorvant
