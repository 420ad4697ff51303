/*
 * Builds the SP 266 calculation objects (concrete, loads, composite section, internal-force
 * calculator and studs) from the records held by TBeamInput. Each factory builds its parts afresh
 * from the records. For example, CreateStuds builds its own concrete and global geometry rather
 * than sharing them with the other factories.
 */
#include "model/objs_creator_sp266.h"

#include "foundations/corrugated_sheet.h"
#include "foundations/studs_gost_r_55738.h"

namespace dorvant {

TConcreteSP266 TObjsCreatorSP266::CreateConcrete() const
{
    const TConcreteCntrlsState& c = Concrete();
    // Note the argument order: epsilon_b_lim comes before phi_b_cr and density, not in the
    // record's order.
    return TConcreteSP266(c.grade_index, c.epsilon_b_lim, c.phi_b_cr, c.density, c.gamma_b, c.gamma_bt);
}

TLoads TObjsCreatorSP266::CreateLoads() const
{
    // The loads take the density as held by the SP 266 concrete object.
    return CreateLoadsWithDensity(CreateConcrete().density);
}

TCompSectGeomSP266 TObjsCreatorSP266::CreateCompSectGeom(bool long_term) const
{
    // One steel section: its thickest plate selects the steel's strengths, its upper flange the slab's width.
    auto steel_section = CreateSteelSection();
    const TSteel steel = CreateSteel(*steel_section);
    const TConcreteSP266 concrete = CreateConcrete();
    auto slab = CreateConcreteSection(*steel_section);
    // The section is moved only after CreateSteel and CreateConcreteSection have used it, so this
    // step must stay last.
    return TCompSectGeomSP266(steel, std::move(steel_section), concrete, std::move(slab), long_term);
}

TIntForcesCalculator TObjsCreatorSP266::CreateIntForcesCalculator() const
{
    const TGlobGeom geometry = CreateGlobGeom();
    return TIntForcesCalculator(geometry.GetTempSupportsCount(), geometry.GetSpan(), CreateLoads());
}

TStudsSP266 TObjsCreatorSP266::CreateStuds() const
{
    const double L = CreateGlobGeom().GetSpan();
    const TConcreteSP266 concrete = CreateConcrete();
    const TStudCntrlsState& s = Studs();
    const TMainCntrlsState& main = Main();
    const TStudSP266 stud(GetStud(s.stud_index).name, GetStudDiameter(s.stud_index), GetStudHeight(s.stud_index),
                         s.yield_strength, concrete.GetR_b(), s.safety_factor);
    // The per-row indices are list positions, and +1 turns them into stud counts: index 0 gives
    // one stud per row, index 1 gives two. Any slab_type other than 0 counts as a slab on decking.
    return TStudsSP266(stud, L, s.edge_studs_dist, s.middle_studs_dist, s.edge_studs_per_row_index + 1,
                       s.middle_studs_per_row_index + 1, s.edge_more_than_one_per_rib, s.middle_more_than_one_per_rib,
                       main.slab_type != 0, GetCorrugatedSheet(main.corrugated_sheet), main.wider_flange_up,
                       main.sheet_orient_along);
}

}  // namespace dorvant
