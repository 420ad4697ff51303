/*
 * The SP 266 stud-check result: the constructor takes ownership of the arrangement, the diagram
 * points and the checked rows. Both fill methods do nothing while the result is empty and
 * otherwise pass the rows to the shared stud-check helpers.
 */
#include "checks/studs_sp266_calculated.h"

#include <utility>

#include "checks/stud_check.h"

namespace dorvant {

namespace {

// FillStudResultsGrid writes the governing row's x at this grid row and its ratio one row lower,
// so the two land in rows 16 and 17.
constexpr std::size_t kGoverningStudXRow = 16;  // results grid row of the governing row's x; its ratio below

}  // namespace

TStudsSP266Calculated::TStudsSP266Calculated(std::unique_ptr<TStudsSP266> arrangement, std::vector<double> flow_values,
                                       std::vector<double> flow_abscissae,
                                       std::vector<TStudRowSP266Calculated> checked_rows)
    : studs(std::move(arrangement)),
      shear_flow_values(std::move(flow_values)),
      shear_flow_abscissae(std::move(flow_abscissae)),
      rows(std::move(checked_rows))
{
}

void TStudsSP266Calculated::FillResultsGrid(TTextTable& grid) const
{
    if (!IsEmpty()) {
        FillStudResultsGrid(rows, kGoverningStudXRow, grid);
    }
}

void TStudsSP266Calculated::FillReport(TReportDocument& report) const
{
    if (!IsEmpty()) {
        FillStudsReport(*studs, rows, report);
    }
}

}  // namespace dorvant
