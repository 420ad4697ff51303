/*
 * Evaluates stage-1, prop-removal and stage-2 forces at an abscissa by closed formulas.
 * CalcReactions is the hub: the stage-1 moment and shear add the reactions to the left of x,
 * SumOverProps feeds each prop's reaction and PropAbscissa position to a point-load formula, and
 * the simple-span cases call it with n = 0. Stage-1 deflections superpose the simple span under
 * the uniform load with the props' reactions acting upward.
 */
#include "model/int_forces_calculator.h"

#include <string>

#include "model/glob_geom.h"
#include "platform/calculation_errors.h"

namespace dorvant {

double TReactions::operator[](int i) const
{
    // Checked against count, not the array size, so with one prop index 3 is refused; the empty
    // TReactions of an unknown n refuses every index.
    if (i < 0 || i >= count) {
        throw CalculationError("Опоры с номером " + std::to_string(i) + " у балки нет.");
    }
    return values[static_cast<std::size_t>(i)];
}

TIntForcesCalculator::TIntForcesCalculator(int props, double span_mm, const TLoads& beam_loads)
    : number_propping_supports(props), span(span_mm), loads(beam_loads)
{
    CheckPropsNumber(number_propping_supports);
}

template <class PointLoadEffect>
double TIntForcesCalculator::SumOverProps(double q, double sign, PointLoadEffect effect) const
{
    const int n = number_propping_supports;
    // The reactions are computed once for all props; with n = 0 the loop is skipped and the sum is
    // 0.
    const TReactions R = CalcReactions(q, n);
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        sum += effect(sign * R[i], PropAbscissa(span, n, i));
    }
    return sum;
}

TReactions TIntForcesCalculator::CalcReactions(double q, int n) const
{
    // For q = 10 N/mm, L = 6000 mm and one prop: l = 3000 and the reactions are 11250, 37500 and
    // 11250 N, summing to q * L = 60000.
    const double l = span / (n + 1);  // mm, span of the continuous beam
    switch (n) {
    case 0:
        return {{0.5 * q * span, 0.5 * q * span}, 2};
    case 1:
        return {{0.375 * q * l, 1.25 * q * l, 0.375 * q * l}, 3};
    case 2:
        return {{0.4 * q * l, 1.1 * q * l, 1.1 * q * l, 0.4 * q * l}, 4};
    case 3:
        return {{0.393 * q * l, 1.143 * q * l, 0.929 * q * l, 1.143 * q * l, 0.393 * q * l}, 5};
    default:
        return {};
    }
}

double TIntForcesCalculator::CalcMomentStage1(double x, double q, int n) const
{
    const TReactions R = CalcReactions(q, n);
    // Only supports strictly left of x count. In the same example at the prop, x = 3000: 11250 *
    // 3000 - 0.5 * 10 * 3000² = -11.25e6 N*mm, the hogging -q l² / 8.
    double M = R[0] * x;
    for (int i = 1; i <= n; ++i) {
        const double a = PropAbscissa(span, n, i);
        if (a < x) {
            M += R[i] * (x - a);
        }
    }
    return M - 0.5 * q * x * x;
}

double TIntForcesCalculator::CalcShearStage1(double x, double q, int n) const
{
    const TReactions R = CalcReactions(q, n);
    // At x = 3000 this gives 11250 - 30000 = -18750 N; just past the prop the 37500 N reaction
    // enters and the shear turns to +18750 N.
    double Q = R[0];
    for (int i = 1; i <= n; ++i) {
        if (PropAbscissa(span, n, i) < x) {
            Q += R[i];
        }
    }
    return Q - q * x;
}

double TIntForcesCalculator::GetMomentStage1(double x) const
{
    return CalcMomentStage1(x, loads.GetDesignLoadStage1(), number_propping_supports);
}

double TIntForcesCalculator::GetMomentStage1Permanent(double x) const
{
    return CalcMomentStage1(x, loads.GetDesignLoadStage1Permanent(), number_propping_supports);
}

double TIntForcesCalculator::GetShearStage1(double x) const
{
    return CalcShearStage1(x, loads.GetDesignLoadStage1(), number_propping_supports);
}

double TIntForcesCalculator::GetShearStage1Permanent(double x) const
{
    return CalcShearStage1(x, loads.GetDesignLoadStage1Permanent(), number_propping_supports);
}

double TIntForcesCalculator::GetDeflectionStage1(double x) const
{
    const double w = loads.GetNormLoadStage1();
    return DeflectionUniform(x, w) + PropsPushingUp(x, w);
}

double TIntForcesCalculator::GetDeflectionStage1Permanent(double x) const
{
    const double w = loads.GetNormLoadStage1Permanent();
    return DeflectionUniform(x, w) + PropsPushingUp(x, w);
}

// Each prop's permanent stage-1 reaction, released, acts downward on the simple span.
double TIntForcesCalculator::GetMomentFromPropsRemoval(double x) const
{
    return SumOverProps(loads.GetDesignLoadStage1Permanent(), +1, [this, x](double P, double a) {
        // Simple-span moment of a unit load at a: x (L - a) / L, less the lever x - a past the
        // load; at a = x = L / 2 it is L / 4, giving P L / 4.
        double m = x * (span - a) / span;
        if (x >= a) {
            m -= x - a;
        }
        return P * m;
    });
}

double TIntForcesCalculator::GetShearFromPropsRemoval(double x) const
{
    return SumOverProps(loads.GetDesignLoadStage1Permanent(), +1, [this, x](double P, double a) {
        const double Q = P * (span - a) / span;
        return x > a ? Q - P : Q;  // at the prop itself the value to its left
    });
}

double TIntForcesCalculator::GetDeflectionFromPropsRemoval(double x) const
{
    return SumOverProps(loads.GetNormLoadStage1Permanent(), +1,
                        [this, x](double P, double a) { return DeflectionPoint(x, P, a); });
}

double TIntForcesCalculator::GetMomentStage2(double x) const
{
    return MomentSimpleSpan(x, loads.GetDesignLoadStage2());
}

double TIntForcesCalculator::GetMomentStage2Permanent(double x) const
{
    return MomentSimpleSpan(x, loads.GetDesignLoadStage2Permanent());
}

double TIntForcesCalculator::GetShearStage2(double x) const
{
    const double q = loads.GetDesignLoadStage2();
    // Gives q L / 2 - q x: for q = 10 N/mm and L = 6000 mm, 30000 N at the left support and -30000
    // N at the right.
    return CalcReactions(q, 0)[0] - q * x;
}

double TIntForcesCalculator::GetDeflectionStage2(double x) const
{
    return DeflectionUniform(x, loads.GetNormLoadStage2());
}

double TIntForcesCalculator::GetDeflectionStage2Permanent(double x) const
{
    return DeflectionUniform(x, loads.GetNormLoadStage2Permanent());
}

double TIntForcesCalculator::GetReactionStage1(int i) const
{
    return CalcReactions(loads.GetDesignLoadStage1(), number_propping_supports)[i];
}

double TIntForcesCalculator::GetReactionStage1Permanent(int i) const
{
    return CalcReactions(loads.GetDesignLoadStage1Permanent(), number_propping_supports)[i];
}

double TIntForcesCalculator::GetSimpleSpanReactionStage1Permanent(int i) const
{
    return CalcReactions(loads.GetDesignLoadStage1Permanent(), 0)[i];
}

double TIntForcesCalculator::GetSimpleSpanReactionStage2(int i) const
{
    return CalcReactions(loads.GetDesignLoadStage2(), 0)[i];
}

double TIntForcesCalculator::MomentSimpleSpan(double x, double q) const
{
    return CalcReactions(q, 0)[0] * x - 0.5 * q * x * x;
}

double TIntForcesCalculator::DeflectionUniform(double x, double w) const
{
    const double L = span;
    // Zero at both supports; at midspan x = L / 2 the bracket is 5 L³ / 16, giving -5 w L⁴ / 384.
    return -w * x * (L * L * L - 2 * L * x * x + x * x * x) / 24;
}

double TIntForcesCalculator::DeflectionPoint(double x, double P, double a) const
{
    const double L = span;
    // A downward P gives a negative, downward ordinate. At x = a = L / 2 the first branch is -P L³
    // / 48, and the second branch is 0 at x = L.
    if (x <= a) {
        const double b = L - a;
        return P * b / (6 * L) * (x * x * x - x * a * (2 * L - a));
    }
    return P * a / (6 * L) * (3 * L * x * x - x * x * x - x * (2 * L * L + a * a) + L * a * a);
}

double TIntForcesCalculator::PropsPushingUp(double x, double w) const
{
    // Sign -1 turns each prop's reaction into an upward load, so this ordinate is positive and
    // offsets the uniform-load sag.
    return SumOverProps(w, -1, [this, x](double P, double a) { return DeflectionPoint(x, P, a); });
}

}  // namespace dorvant
