#pragma once
// The frozen input of one calculation: a copy of the six input records taken when the calculation starts, and the
// factories that build every model object of the calculation from that copy (never from a window). Each call builds
// fresh objects; nothing is cached. The two codes' beam inputs add the factories that differ between them.
#include <memory>

#include "foundations/steel.h"
#include "foundations/working_conditions_factors.h"
#include "model/cntrls_state.h"
#include "model/glob_geom.h"
#include "model/int_forces_calculator.h"
#include "model/loads.h"
#include "sections/general_concrete_section.h"
#include "sections/general_steel_section.h"

namespace dorvant {

class TBeamInput {
public:
    TBeamInput(const TMainCntrlsState& main, const TConcreteCntrlsState& concrete,
               const TSteelSectionCntrlsState& steel_section, const TSteelCntrlsState& steel,
               const TRebarCntrlsState& rebar, const TStudCntrlsState& studs)
        : main_(main), concrete_(concrete), steel_section_(steel_section), steel_(steel), rebar_(rebar), studs_(studs)
    {
    }
    explicit TBeamInput(const TModelRecords& r)
        : TBeamInput(r.main, r.concrete, r.steel_section, r.steel, r.rebar, r.studs)
    {
    }

    const TMainCntrlsState& Main() const { return main_; }
    const TConcreteCntrlsState& Concrete() const { return concrete_; }
    const TSteelSectionCntrlsState& SteelSection() const { return steel_section_; }
    const TSteelCntrlsState& Steel() const { return steel_; }
    const TRebarCntrlsState& Rebar() const { return rebar_; }
    const TStudCntrlsState& Studs() const { return studs_; }

    TGlobGeom CreateGlobGeom() const;
    // The welded section of the dialog's plates, or the rolled profile of the chosen series.
    std::unique_ptr<GeneralSteelSection> CreateSteelSection() const;
    // The flat slab, or the slab on the chosen decking; its effective width uses the steel's upper flange width.
    std::unique_ptr<GeneralConcreteSection> CreateConcreteSection() const;
    std::unique_ptr<GeneralConcreteSection> CreateConcreteSection(const GeneralSteelSection& steel_section) const;
    // The grade's strengths for the thickest plate of the section.
    TSteel CreateSteel() const;
    TSteel CreateSteel(const GeneralSteelSection& steel_section) const;
    TWorkingConditionsFactors CreateWorkingConditionsFactors() const;

protected:
    // The loads, with the fresh concrete's weight from the density in kg/mm3 of the code's concrete record.
    TLoads CreateLoadsWithDensity(double concrete_density) const;

private:
    TMainCntrlsState main_;
    TConcreteCntrlsState concrete_;
    TSteelSectionCntrlsState steel_section_;
    TSteelCntrlsState steel_;
    TRebarCntrlsState rebar_;
    TStudCntrlsState studs_;
};

}  // namespace dorvant
