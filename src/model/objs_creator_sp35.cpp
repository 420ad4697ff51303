/*
 * Builds the SP 35 calculation objects from the input held by the TBeamInput base: the concrete,
 * the loads, the composite section, the internal-force calculator and the studs. The factories
 * call CreateConcrete and CreateGlobGeom themselves instead of taking them as arguments, so each
 * one builds its own copies from the input.
 */
#include "model/objs_creator_sp35.h"

#include "foundations/studs_gost_r_55738.h"

namespace dorvant {

TConcreteSP35 TObjsCreatorSP35::CreateConcrete() const
{
    const TConcreteCntrlsState& c = Concrete();
    return TConcreteSP35(c.grade_index, c.epsilon_b_lim, c.phi_b_cr, c.density, c.gamma_b, c.gamma_bt);
}

TLoads TObjsCreatorSP35::CreateLoads() const
{
    // The loads take their density from the built concrete, not straight from the control state.
    return CreateLoadsWithDensity(CreateConcrete().density);
}

TCompSectGeomSP35 TObjsCreatorSP35::CreateCompSectGeom(int load_type) const
{
    // One steel section: its thickest plate selects the steel's strengths, its upper flange the slab's width.
    auto steel_section = CreateSteelSection();
    const TSteel steel = CreateSteel(*steel_section);
    const TConcreteSP35 concrete = CreateConcrete();
    auto slab = CreateConcreteSection(*steel_section);
    return TCompSectGeomSP35(steel, std::move(steel_section), concrete, std::move(slab), load_type);
}

TIntForcesCalculator TObjsCreatorSP35::CreateIntForcesCalculator() const
{
    const TGlobGeom geometry = CreateGlobGeom();
    return TIntForcesCalculator(geometry.GetTempSupportsCount(), geometry.GetSpan(), CreateLoads());
}

TStudsSP35 TObjsCreatorSP35::CreateStuds() const
{
    const double L = CreateGlobGeom().GetSpan();
    const TConcreteSP35 concrete = CreateConcrete();
    const TStudCntrlsState& s = Studs();
    // The stud gets R_b from the SP 35 concrete, so a change of concrete grade also changes the
    // stud's resistance.
    const TStudSP35 stud(GetStud(s.stud_index).name, GetStudDiameter(s.stud_index), GetStudHeight(s.stud_index),
                         s.yield_strength, concrete.R_b, s.safety_factor);
    // The per-row counts are kept as control indices, so 1 is added: index 0 means one stud per
    // row.
    return TStudsSP35(stud, L, s.edge_studs_dist, s.middle_studs_dist, s.edge_studs_per_row_index + 1,
                      s.middle_studs_per_row_index + 1);
}

}  // namespace dorvant
