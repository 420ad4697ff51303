#pragma once
// Internal forces, reactions and deflection ordinates of the beam by construction stage. Stage 1: the steel beam
// alone, continuous over its end supports and 0..3 equally spaced temporary props. Removal of the props: their
// permanent stage-1 reactions act downward on the simple span. Stage 2: the composite simple span.
// Units: x and L in mm, loads in N/mm, moments in N*mm, shears and reactions in N. A deflection ordinate is the
// deflection times the bending stiffness (N*mm3), upward positive; the caller divides by the stiffness of the
// section that carries the stage. Moments, shears and reactions take the design loads, deflections the normative.
#include <array>

#include "model/loads.h"

namespace dorvant {

// The reactions of a beam on its supports under a uniform load, from the left support to the right one.
struct TReactions {
    // Reaction i; a support that the beam does not have is refused with a CalculationError.
    double operator[](int i) const;

    std::array<double, 5> values{};  // N
    int count = 0;                   // n + 2 supports
};

class TIntForcesCalculator {
public:
    // Refuses a number of props outside 0..3 with a CalculationError.
    TIntForcesCalculator(int number_propping_supports, double span, const TLoads& loads);

    // Reactions of the continuous beam of n + 1 equal spans under q; none for n outside 0..3. The coefficients are
    // the rounded ones of the usual tables (those of three props sum to 4.001).
    TReactions CalcReactions(double q, int n) const;
    // Moment and shear of that continuous beam at x. At a prop's own abscissa the shear is the value just to the
    // left of the prop.
    double CalcMomentStage1(double x, double q, int n) const;
    double CalcShearStage1(double x, double q, int n) const;

    // Impact 1a: stage 1 with the erection load; 1b: stage 1 permanent.
    double GetMomentStage1(double x) const;
    double GetMomentStage1Permanent(double x) const;
    double GetShearStage1(double x) const;
    double GetShearStage1Permanent(double x) const;
    double GetDeflectionStage1(double x) const;
    double GetDeflectionStage1Permanent(double x) const;
    // Impact 2c: the props removed; all 0 without props.
    double GetMomentFromPropsRemoval(double x) const;
    double GetShearFromPropsRemoval(double x) const;
    double GetDeflectionFromPropsRemoval(double x) const;
    // Impact 2d: stage 2 on the simple span, and its permanent part.
    double GetMomentStage2(double x) const;
    double GetMomentStage2Permanent(double x) const;
    double GetShearStage2(double x) const;
    double GetDeflectionStage2(double x) const;
    double GetDeflectionStage2Permanent(double x) const;

    // Reaction i of the stage-1 beam (0 left support, 1..n props, n + 1 right support) under the design stage-1
    // load, with and without the erection load.
    double GetReactionStage1(int i) const;
    double GetReactionStage1Permanent(int i) const;
    // Reaction i (0 left, 1 right) of the simple span under the design permanent stage-1 load and the design
    // stage-2 load.
    double GetSimpleSpanReactionStage1Permanent(int i) const;
    double GetSimpleSpanReactionStage2(int i) const;

    int number_propping_supports = 0;  // n
    double span = 0;                   // mm, L
    TLoads loads;

private:
    double MomentSimpleSpan(double x, double q) const;
    // Uniform load w on the simple span, and a point load P (downward positive) at a.
    double DeflectionUniform(double x, double w) const;
    double DeflectionPoint(double x, double P, double a) const;
    // The sum over the props of effect(P, a): P the prop's reaction under the uniform load q times `sign` (+1 a
    // downward point load), a the prop's abscissa.
    template <class PointLoadEffect>
    double SumOverProps(double q, double sign, PointLoadEffect effect) const;
    // The ordinate of the props pushing the stage-1 beam up with their reactions under the normative load w.
    double PropsPushingUp(double x, double w) const;
};

}  // namespace dorvant
