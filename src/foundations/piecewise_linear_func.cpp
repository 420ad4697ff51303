#include "foundations/piecewise_linear_func.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "foundations/units.h"
#include "platform/calculation_errors.h"

namespace dorvant {

TPiecewiseLinearFunc::TPiecewiseLinearFunc(const std::vector<Piece>& pieces)
{
    std::map<std::pair<double, double>, TLinearFunc> ordered;  // by lo, then by hi
    std::vector<double> ends;
    for (const auto& [interval, f] : pieces) {
        if (std::isnan(interval.lo) || std::isnan(interval.hi)) {
            continue;  // lo <= x < hi holds for no x
        }
        ordered.emplace(std::pair{interval.lo, interval.hi}, f);
        ends.push_back(interval.lo);
        ends.push_back(interval.hi);
    }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());

    // Whether a piece covers x changes only at the ends of pieces, so over [ends[i], ends[i + 1]) the same piece
    // answers as at ends[i]; below the first end and from the last end on, none does.
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const double x = ends[i];
        const auto answering = std::find_if(ordered.begin(), ordered.end(), [x](const auto& entry) {
            return entry.first.first <= x && x < entry.first.second;
        });
        if (answering != ordered.end()) {
            segments_.push_back({x, ends[i + 1], answering->second});
        }
    }
}

double TPiecewiseLinearFunc::Integrate(double a, double b) const
{
    // One step per millimetre: a stretch beyond any real beam (or not a number) would take hours, and from 2^53 mm
    // on the step no longer moves x at all.
    constexpr double kMaxLength = 1e8;  // mm
    if (!(b - a <= kMaxLength)) {
        throw CalculationError("Участок интегрирования сдвигающей силы длиной " + FixedToStr(b - a, 0) +
                               " мм слишком велик (допустимо не более 100 000 000 мм): проверьте пролёт балки.");
    }
    double x = a + 0.5;
    if (b <= x) {
        return 0;
    }
    double sum = 0;
    auto segment = segments_.begin();
    do {
        while (segment != segments_.end() && !(x < segment->hi)) {
            ++segment;
        }
        if (segment != segments_.end() && segment->lo <= x) {
            sum += segment->f.GetValue(x);
        }
        x += 1;
    } while (b > x);
    return sum;
}

}  // namespace dorvant
