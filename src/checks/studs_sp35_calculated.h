#pragma once
// The result of a SP 35 stud check: the stud arrangement, the shear-flow diagram's points and the checked rows.
// It fills the last two rows of the results grid and the stud placeholders of the report.
#include <memory>
#include <vector>

#include "model/studs_sp35.h"

namespace dorvant {

class TReportDocument;
class TTextTable;

class TStudsSP35Calculated {
public:
    // Empty: the holder before the first stud check of the code. It fills nothing.
    TStudsSP35Calculated() = default;
    TStudsSP35Calculated(std::unique_ptr<TStudsSP35> arrangement, std::vector<double> flow_values,
                         std::vector<double> flow_abscissae, std::vector<TStudRowSP35Calculated> checked_rows);

    // No arrangement or no checked rows: nothing to show.
    bool IsEmpty() const { return !studs || rows.empty(); }

    // Column 1, row 13: x of the governing row (mm); row 14: its |ratio|. Nothing when empty.
    void FillResultsGrid(TTextTable& grid) const;
    // The stud, the arrangement and the governing row. Nothing when empty.
    void FillReport(TReportDocument& report) const;

    std::unique_ptr<TStudsSP35> studs;
    std::vector<double> shear_flow_values;     // N/mm, the seven ordinates of the shear-flow diagram
    std::vector<double> shear_flow_abscissae;  // mm
    std::vector<TStudRowSP35Calculated> rows;  // in the arrangement's order
};

}  // namespace dorvant
