#pragma once
// The result of a code's stud check (Code: TCodeTraitsSP266 or TCodeTraitsSP35): the stud arrangement, the
// shear-flow diagram's points and the checked rows. It fills the last two rows of the code's results grid and the
// stud placeholders of the report.
#include <memory>
#include <utility>
#include <vector>

#include "checks/stud_check.h"

namespace dorvant {

template <class Code>
class TStudsCalculated {
public:
    using Studs = typename Code::Studs;
    using RowCalculated = typename Code::StudRowCalculated;

    // Empty: the holder before the first stud check of the code. It fills nothing.
    TStudsCalculated() = default;
    TStudsCalculated(std::unique_ptr<Studs> arrangement, std::vector<double> flow_values,
                     std::vector<double> flow_abscissae, std::vector<RowCalculated> checked_rows)
        : studs(std::move(arrangement)),
          shear_flow_values(std::move(flow_values)),
          shear_flow_abscissae(std::move(flow_abscissae)),
          rows(std::move(checked_rows))
    {
    }

    // No arrangement or no checked rows: nothing to show.
    bool IsEmpty() const { return !studs || rows.empty(); }

    // Column 1, row Code::kStudRow: x of the governing row (mm); the row below: its |ratio|. Nothing when empty.
    void FillResultsGrid(TTextTable& grid) const
    {
        if (!IsEmpty()) {
            FillStudResultsGrid(rows, Code::kStudRow, grid);
        }
    }
    // The stud, the arrangement (under SP 266 with its per-rib flags) and the governing row (under SP 266 with its
    // k). Nothing when empty.
    void FillReport(TReportDocument& report) const
    {
        if (!IsEmpty()) {
            FillStudsReport(*studs, rows, report);
        }
    }

    std::unique_ptr<Studs> studs;
    std::vector<double> shear_flow_values;     // N/mm, the seven ordinates of the shear-flow diagram
    std::vector<double> shear_flow_abscissae;  // mm
    std::vector<RowCalculated> rows;           // in the arrangement's order
};

}  // namespace dorvant
