#include "app/core/calculation.h"

#include "checks/comp_sects_calculator_sp266.h"
#include "checks/comp_sects_calculator_sp35.h"
#include "checks/studs_sp266_calculator.h"
#include "checks/studs_sp35_calculator.h"
#include "model/objs_creator_sp266.h"
#include "model/objs_creator_sp35.h"

namespace dorvant {

namespace {

// Both checkers keep their own copy of the one beam input; nothing reaches the results before both have ended.
template <class Results, class Input, class SectionsCalculator, class StudsCalculator>
Results Calculate(const TModelRecords& r)
{
    const Input input(r);
    Results results;
    results.sections = SectionsCalculator(input).Calculate();
    results.studs = StudsCalculator(input).Calculate();
    return results;
}

}  // namespace

TResultsSP266 CalculateSP266(const TModelRecords& records)
{
    return Calculate<TResultsSP266, TObjsCreatorSP266, TCompSectsCalculatorSP266, TStudsSP266Calculator>(records);
}

TResultsSP35 CalculateSP35(const TModelRecords& records)
{
    return Calculate<TResultsSP35, TObjsCreatorSP35, TCompSectsCalculatorSP35, TStudsSP35Calculator>(records);
}

}  // namespace dorvant
