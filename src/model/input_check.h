#pragma once
// The checks of the six input records that every calculation passes first, whoever filled the records: a window, a
// model file edited by hand, or another caller of the library. A model file opens with a value that no window field
// accepts (the user corrects it in its window); calculating it is refused here.
#include "model/cntrls_state.h"

namespace dorvant {

// The structure that a model file checks on reading: finite numbers, list positions inside their lists, a slab type
// that the code `code` calculates (0 SP 266, 1 SP 35; the main record's own `code` field is not read). Throws
// CalculationError naming the record and field. After it, no index arithmetic of the model can overflow.
void CheckRecordsStructure(const TModelRecords& records, int code);

// Every typed number within the range that its window field accepts (positive fields above 1e-6, non-negative ones
// from 0, both at most 1e16). Throws CalculationError naming the field by its window caption, as the field's own
// box does. A field that the windows hide for the code, the slab type or the kind of steel section (model_fields.h)
// is not checked: it takes no part in the calculation. Expects records that passed CheckRecordsStructure.
void CheckRecordsRanges(const TModelRecords& records);

// Both, in that order, for the code `code` (the record's own `code` field is not read): what CalculateSP266 and
// CalculateSP35 run before anything else.
void CheckRecordsForCalculation(const TModelRecords& records, int code);

}  // namespace dorvant
