// The whole calculation of the beam by each code, as the Calculate command runs it, and each of its two checkers
// alone: for the default beam and for the same beam with calculation sections at most 10 mm apart.
#include <benchmark/benchmark.h>

#include "app/core/calculation.h"
#include "checks/comp_sects_calculator_sp266.h"
#include "checks/comp_sects_calculator_sp35.h"
#include "checks/studs_sp266_calculator.h"
#include "checks/studs_sp35_calculator.h"

namespace {

using dorvant::TModelRecords;

// The default beam under the code, with the section distance (mm) of the benchmark's argument.
TModelRecords Beam(const benchmark::State& state, int code)
{
    TModelRecords r;
    r.main.code = code;
    r.main.max_elem_length = static_cast<double>(state.range(0));
    if (code == 1) {
        r.concrete.grade_index = 0;  // B20, the first SP 35 class, as the code switch sets it
    }
    return r;
}

void BM_WholeCalculationSP266(benchmark::State& state)
{
    const TModelRecords records = Beam(state, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dorvant::CalculateSP266(records));
    }
    state.counters["sections"] = static_cast<double>(dorvant::CalculateSP266(records).sections.results.size());
}

void BM_WholeCalculationSP35(benchmark::State& state)
{
    const TModelRecords records = Beam(state, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dorvant::CalculateSP35(records));
    }
    state.counters["sections"] = static_cast<double>(dorvant::CalculateSP35(records).sections.results.size());
}

template <class Input, class Checker>
void BM_Checker(benchmark::State& state, int code)
{
    const Input input(Beam(state, code));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Checker(input).Calculate());
    }
}

void BM_SectionCheckerSP266(benchmark::State& state)
{
    BM_Checker<dorvant::TObjsCreatorSP266, dorvant::TCompSectsCalculatorSP266>(state, 0);
}
void BM_StudCheckerSP266(benchmark::State& state)
{
    BM_Checker<dorvant::TObjsCreatorSP266, dorvant::TStudsSP266Calculator>(state, 0);
}
void BM_SectionCheckerSP35(benchmark::State& state)
{
    BM_Checker<dorvant::TObjsCreatorSP35, dorvant::TCompSectsCalculatorSP35>(state, 1);
}
void BM_StudCheckerSP35(benchmark::State& state)
{
    BM_Checker<dorvant::TObjsCreatorSP35, dorvant::TStudsSP35Calculator>(state, 1);
}

// Section distance: 500 mm (the default beam), 10 mm.
#define DORVANT_CALCULATION_BENCHMARK(name) BENCHMARK(name)->Arg(500)->Arg(10)->Unit(benchmark::kMicrosecond)
DORVANT_CALCULATION_BENCHMARK(BM_WholeCalculationSP266);
DORVANT_CALCULATION_BENCHMARK(BM_SectionCheckerSP266);
DORVANT_CALCULATION_BENCHMARK(BM_StudCheckerSP266);
DORVANT_CALCULATION_BENCHMARK(BM_WholeCalculationSP35);
DORVANT_CALCULATION_BENCHMARK(BM_SectionCheckerSP35);
DORVANT_CALCULATION_BENCHMARK(BM_StudCheckerSP35);

}  // namespace
