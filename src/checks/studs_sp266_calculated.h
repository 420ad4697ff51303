#pragma once
// The result of a SP 266 stud check: the stud arrangement, the shear-flow diagram's points and the checked rows.
// It fills the last two rows of the results grid and the stud placeholders of the report.
#include <memory>
#include <vector>

#include "model/studs_sp266.h"

namespace dorvant {

class TReportDocument;
class TTextTable;

class TStudsSP266Calculated {
public:
    // Empty: the holder before the first stud check of the code. It fills nothing.
    TStudsSP266Calculated() = default;
    TStudsSP266Calculated(std::unique_ptr<TStudsSP266> arrangement, std::vector<double> flow_values,
                          std::vector<double> flow_abscissae, std::vector<TStudRowSP266Calculated> checked_rows);

    // No arrangement or no checked rows: nothing to show.
    bool IsEmpty() const { return !studs || rows.empty(); }

    // Column 1, row 16: x of the governing row (mm); row 17: its |ratio|. Nothing when empty.
    void FillResultsGrid(TTextTable& grid) const;
    // The stud, the arrangement with its per-rib flags, and the governing row with its k. Nothing when empty.
    void FillReport(TReportDocument& report) const;

    std::unique_ptr<TStudsSP266> studs;
    std::vector<double> shear_flow_values;     // N/mm, the seven ordinates of the shear-flow diagram
    std::vector<double> shear_flow_abscissae;  // mm
    std::vector<TStudRowSP266Calculated> rows;  // in the arrangement's order
};

}  // namespace dorvant
