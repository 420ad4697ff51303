#include "app/core/calculation.h"

#include "checks/comp_sects_calculator_sp266.h"
#include "checks/comp_sects_calculator_sp35.h"
#include "checks/studs_sp266_calculator.h"
#include "checks/studs_sp35_calculator.h"
#include "model/input_check.h"
#include "model/objs_creator_sp266.h"
#include "model/objs_creator_sp35.h"

namespace dorvant {

namespace {

// The records are checked first: no record that a model file refuses and no value that its window field refuses
// reaches the model. Both checkers keep their own copy of the one beam input; nothing reaches the results before
// both have ended.
template <class Results, class Input, class SectionsCalculator, class StudsCalculator>
Results Calculate(const TModelRecords& r, int code)
{
    CheckRecordsForCalculation(r, code);
    const Input input(r);
    Results results;
    results.sections = SectionsCalculator(input).Calculate();
    results.studs = StudsCalculator(input).Calculate();
    return results;
}

}  // namespace

TResultsSP266 CalculateSP266(const TModelRecords& records)
{
    return Calculate<TResultsSP266, TObjsCreatorSP266, TCompSectsCalculatorSP266, TStudsSP266Calculator>(records, 0);
}

TResultsSP35 CalculateSP35(const TModelRecords& records)
{
    return Calculate<TResultsSP35, TObjsCreatorSP35, TCompSectsCalculatorSP35, TStudsSP35Calculator>(records, 1);
}

bool SameCalculationInput(const TModelRecords& a, const TModelRecords& b)
{
    TModelRecords b_shown_as_a = b;
    b_shown_as_a.main.impact = a.main.impact;
    b_shown_as_a.main.internal_forces_type = a.main.internal_forces_type;
    return a == b_shown_as_a;
}

}  // namespace dorvant
