#pragma once
// A slab cast on profiled steel decking: t_sl is the solid part above the ribs, which alone acts with the beam;
// the concrete in the ribs adds to the self weight.
#include <string>

#include "foundations/corrugated_sheet.h"
#include "sections/general_concrete_section.h"

namespace dorvant {

class CorrugatedConcreteSection final : public GeneralConcreteSection {
public:
    // t_sl: thickness above the ribs; the other arguments as for the flat slab.
    CorrugatedConcreteSection(const TCorrugatedSheet& sheet, bool wider_flange_up, double t_sl, double L,
                              double a_left, double a_right, double b_f, bool end_beam,
                              const TSlabReinforcement& reinforcement);

    std::unique_ptr<GeneralConcreteSection> Clone() const override
    {
        return std::make_unique<CorrugatedConcreteSection>(*this);
    }

    std::string GetSlabTypeName() const override { return sheet_.mark; }
    double GetTotalHeight() const override { return sheet_.h + GetSlabThickness(); }
    double GetRibHeight() const override { return sheet_.h; }
    double GetSolidPartCentroidHeight() const override { return sheet_.h + 0.5 * GetSlabThickness(); }
    // The solid part and the ribs' concrete as a layer of the equivalent rib thickness.
    double GetSelfWeight(double density) const override;

    TCorrugatedSheet GetSheet() const { return sheet_; }

private:
    TCorrugatedSheet sheet_;
    bool wider_flange_up_;
};

}  // namespace dorvant
