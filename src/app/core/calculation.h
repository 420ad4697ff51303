#pragma once
// One calculation of the beam as the Calculate command runs it: for one design code, the composite-section check
// and then the stud check, both from the same six input records. The two results come back together or not at
// all, so that the main window never keeps the section results of one input beside the stud results of another.
#include "checks/comp_sects_output_sp266.h"
#include "checks/comp_sects_output_sp35.h"
#include "checks/studs_sp266_calculated.h"
#include "checks/studs_sp35_calculated.h"
#include "model/model_file.h"

namespace dorvant {

class TReportDocument;
class TTextTable;

// The section results and the stud results of one code, as the main window keeps them. A default-constructed pair
// (before the first successful calculation of the code) is empty and fills nothing.
template <class SectionResults, class StudResults>
struct TCalculationResults {
    SectionResults sections;
    StudResults studs;

    bool IsEmpty() const { return sections.IsEmpty() || studs.IsEmpty(); }

    // Column 1 of the code's results grid: the rows of the section checks, then the two rows of the governing
    // stud row. No other cell.
    void FillResultsGrid(TTextTable& grid) const
    {
        sections.FillResultsGrid(grid);
        studs.FillResultsGrid(grid);
    }

    // In the report command's order: the section results with the model objects they hold, then the studs.
    void FillReport(TReportDocument& report) const
    {
        sections.FillReport(report);
        studs.FillReport(report);
    }
};

using TResultsSP266 = TCalculationResults<TCompSectsOutputSP266, TStudsSP266Calculated>;
using TResultsSP35 = TCalculationResults<TCompSectsOutputSP35, TStudsSP35Calculated>;

// The section check and then the stud check of the beam described by the records. A calculation that cannot go
// on throws CalculationError with the text to show: records that a model file would refuse or a value outside the
// range of its window field (CheckRecordsForCalculation, model/input_check.h: the message names the field as its
// window captions it), a plate thicker than its steel grade covers, a stud as high as the decking ribs, a ratio
// that is not a finite number, ...; under SP 35 a slab too stiff for the flat-slab method throws
// FlatSlabConditionFailed. The `code` field of the main record is not read: the caller chooses the code (a slab on
// decking is refused under SP 35).
TResultsSP266 CalculateSP266(const TModelRecords& records);
TResultsSP35 CalculateSP35(const TModelRecords& records);

// Whether two inputs make the same calculation: every field of the six records but the diagram's impact and
// quantity, which only choose what the main window draws.
bool SameCalculationInput(const TModelRecords& a, const TModelRecords& b);

}  // namespace dorvant
