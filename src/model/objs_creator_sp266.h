#pragma once
// The frozen input of one SP 266 calculation: a copy of the six input records taken when the calculation
// starts. Every model object of the calculation is built from this copy, never from a window.
#include "model/cntrls_state.h"

namespace dorvant {

class TObjsCreatorSP266 {
public:
    TObjsCreatorSP266(const TMainCntrlsState& main, const TConcreteCntrlsState& concrete,
                     const TSteelSectionCntrlsState& steel_section, const TSteelCntrlsState& steel,
                     const TRebarCntrlsState& rebar, const TStudCntrlsState& studs)
        : main_(main), concrete_(concrete), steel_section_(steel_section), steel_(steel), rebar_(rebar), studs_(studs)
    {
    }

    const TMainCntrlsState& Main() const { return main_; }
    const TConcreteCntrlsState& Concrete() const { return concrete_; }
    const TSteelSectionCntrlsState& SteelSection() const { return steel_section_; }
    const TSteelCntrlsState& Steel() const { return steel_; }
    const TRebarCntrlsState& Rebar() const { return rebar_; }
    const TStudCntrlsState& Studs() const { return studs_; }

private:
    TMainCntrlsState main_;
    TConcreteCntrlsState concrete_;
    TSteelSectionCntrlsState steel_section_;
    TSteelCntrlsState steel_;
    TRebarCntrlsState rebar_;
    TStudCntrlsState studs_;
};

}  // namespace dorvant
