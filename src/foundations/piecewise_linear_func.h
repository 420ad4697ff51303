#pragma once
// A function made of straight pieces, each on its own interval of x; the longitudinal shear flow along the span is
// one (x in mm, f in N/mm). Its integral is a midpoint sum with a fixed step of 1 (1 mm along the span).
#include <utility>
#include <vector>

#include "foundations/linear_func.h"

namespace dorvant {

// The interval [lo, hi) of x on which a piece answers: the lower end included, the upper end excluded.
struct TInterval {
    double lo;
    double hi;
};

class TPiecewiseLinearFunc {
public:
    using Piece = std::pair<TInterval, TLinearFunc>;

    // The pieces may come in any order. A point x is answered by the first piece in the order of (lo, then hi)
    // with lo <= x < hi. The pieces are meant to be contiguous and not to overlap, but nothing requires it; of two
    // pieces with the same interval the first given is kept.
    explicit TPiecewiseLinearFunc(const std::vector<Piece>& pieces);

    // The sum of f at a + 0.5, a + 1.5, ... strictly below b, each weighted by the step of 1: for a shear flow in
    // N/mm over mm, a force in N. No fraction of a last partial step is added, so an interval of half a step or
    // less gives 0. A point that no piece covers adds 0. A stretch longer than 100 km, or one whose ends are not
    // numbers, is refused with a CalculationError.
    double Integrate(double a, double b) const;

private:
    // The x axis cut at every end of every piece into elementary intervals [lo, hi), in ascending order, each with
    // the piece that answers all over it; intervals that no piece covers are left out. Integrate walks them
    // alongside its points, so a long interval costs one evaluation per step whatever the number of pieces.
    struct Segment {
        double lo;
        double hi;
        TLinearFunc f;
    };
    std::vector<Segment> segments_;
};

}  // namespace dorvant
