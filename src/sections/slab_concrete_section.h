#pragma once
// A flat slab, which may sit on a gap h_n above the steel flange.
#include <string>

#include "sections/general_concrete_section.h"

namespace dorvant {

class SlabConcreteSection final : public GeneralConcreteSection {
public:
    // t_sl: slab thickness; h_n: gap between slab and flange; L: span; a_left, a_right: spacings to the
    // neighbouring beams (a_left the overhang of an end beam); b_f: width of the steel flange next to the slab.
    SlabConcreteSection(double t_sl, double h_n, double L, double a_left, double a_right, double b_f, bool end_beam,
                        const TSlabReinforcement& reinforcement);

    std::unique_ptr<GeneralConcreteSection> Clone() const override
    {
        return std::make_unique<SlabConcreteSection>(*this);
    }

    std::string GetSlabTypeName() const override { return "Плоская плита"; }
    double GetTotalHeight() const override { return h_n_ + GetSlabThickness(); }
    double GetRibHeight() const override { return h_n_; }
    double GetSolidPartCentroidHeight() const override { return h_n_ + 0.5 * GetSlabThickness(); }
    double GetSelfWeight(double density) const override { return density * 9.81 * GetSlabThickness(); }

private:
    double h_n_;  // mm
};

}  // namespace dorvant
