// Integration of a piecewise-linear function: one evaluation per millimetre whatever the number of pieces.
#include <vector>

#include <benchmark/benchmark.h>

#include "foundations/piecewise_linear_func.h"

namespace {

// Makes `pieces` equal spans over [0, length], each span's two values alternating 1.0 and -1.0 and
// growing by 0.5 per index; for example, 6 pieces over 100000 mm give spans 16666.67 mm long.
dorvant::TPiecewiseLinearFunc Sawtooth(int pieces, double length)
{
    std::vector<dorvant::TPiecewiseLinearFunc::Piece> list;
    const double step = length / pieces;
    for (int i = 0; i < pieces; ++i) {
        list.push_back({{i * step, (i + 1) * step}, {(i % 2 == 0) ? 1.0 : -1.0, 0.5 * i}});
    }
    return dorvant::TPiecewiseLinearFunc(list);
}

void BM_IntegrateWholeLength(benchmark::State& state)
{
    const double length = 100000;  // mm
    const auto func = Sawtooth(static_cast<int>(state.range(0)), length);
    for (auto _ : state) {
        benchmark::DoNotOptimize(func.Integrate(0, length));
    }
}
// The argument is the piece count; the length is always 100000 mm, so the three timings differ
// only in pieces.
BENCHMARK(BM_IntegrateWholeLength)->Arg(6)->Arg(600)->Arg(6000);

}  // namespace
