/*
 * Builds the model objects of one calculation from the records that TBeamInput copied. The steel
 * section comes first, and the concrete section, the steel and the loads each read from it. The
 * slab's effective width uses the section's upper flange width, the steel's strengths use its
 * thickest plate, and the loads use its self weight. The overloads without a section argument
 * build a fresh section for their own use. A caller that needs several objects for one section can
 * build it once and pass it to each.
 */
#include "model/beam_input.h"

#include "foundations/corrugated_sheet.h"
#include "foundations/rebar.h"
#include "foundations/slab_reinforcement.h"
#include "foundations/steel_table.h"
#include "sections/corrugated_concrete_section.h"
#include "sections/rolled_section.h"
#include "sections/slab_concrete_section.h"
#include "sections/welded_section.h"

namespace dorvant {

TGlobGeom TBeamInput::CreateGlobGeom() const
{
    return TGlobGeom(main_.max_elem_length, main_.end_beam, main_.span, main_.trib_width_left, main_.trib_width_right,
                     main_.number_propping_supports);
}

std::unique_ptr<GeneralSteelSection> TBeamInput::CreateSteelSection() const
{
    const TSteelSectionCntrlsState& s = steel_section_;
    // A page of 0 gives the rolled profile and any other value the welded plates; the model file
    // reader accepts only 0 and 1.
    if (s.page != 0) {
        // Lower flange first, then the upper flange, then the web.
        return std::make_unique<WeldedSection>(s.b_f1, s.t_f1, s.b_f2, s.t_f2, s.h_w, s.t_w);
    }
    // The model file reader has already checked profile_index against the length of its own
    // series.
    return std::make_unique<RolledSection>(s.profile_type, s.profile_index);
}

std::unique_ptr<GeneralConcreteSection> TBeamInput::CreateConcreteSection() const
{
    // The temporary section lives until the end of this statement, which is long enough for the
    // overload to read its flange width.
    return CreateConcreteSection(*CreateSteelSection());
}

std::unique_ptr<GeneralConcreteSection> TBeamInput::CreateConcreteSection(
    const GeneralSteelSection& steel_section) const
{
    const TRebar rebar(rebar_.class_index, rebar_.E_s, rebar_.diameter, rebar_.safety_factor);
    // The record's one spacing fills both spacing arguments.
    const TSlabReinforcement reinforcement(rebar, rebar_.a_u, rebar_.a_l, rebar_.spacing, rebar_.spacing);
    const double b_f = steel_section.GetUpperFlangeWidth();  // the flange under the slab
    // Any nonzero slab_type means a slab on decking; the reader rejects that choice when the code
    // is 1.
    if (main_.slab_type != 0) {
        // The slab on decking takes its thickness from h_f and the decking from the catalogue; the
        // flat slab instead takes h_f_flat and the gap h_n.
        return std::make_unique<CorrugatedConcreteSection>(GetCorrugatedSheet(main_.corrugated_sheet),
                                                           main_.wider_flange_up, main_.h_f, main_.span,
                                                           main_.trib_width_left, main_.trib_width_right, b_f,
                                                           main_.end_beam, reinforcement);
    }
    return std::make_unique<SlabConcreteSection>(main_.h_f_flat, main_.h_n, main_.span, main_.trib_width_left,
                                                 main_.trib_width_right, b_f, main_.end_beam, reinforcement);
}

TSteel TBeamInput::CreateSteel() const
{
    return CreateSteel(*CreateSteelSection());
}

TSteel TBeamInput::CreateSteel(const GeneralSteelSection& steel_section) const
{
    const TSteelGrade& grade = GetSteelTable(steel_.standard_index).GetGrade(steel_.grade_index);
    // The design strengths depend on the thickest plate. For the default welded plates (24, 12 and
    // 12 mm thick) the lookup uses 24 mm.
    const TSteelStrength strength = grade.GetStrength(steel_section.GetMaxThickness());
    return TSteel(grade.GetName(), strength.R_yn, strength.R_un, steel_.E, steel_.G, steel_.nu, steel_.density,
                  steel_.gamma_m);
}

TWorkingConditionsFactors TBeamInput::CreateWorkingConditionsFactors() const
{
    return TWorkingConditionsFactors(main_.gamma_bi, main_.gamma_si, main_.gamma_c);
}

TLoads TBeamInput::CreateLoadsWithDensity(double concrete_density) const
{
    // One section serves both self weights, so the steel's weight and the slab's weight come from
    // the same geometry.
    const auto steel_section = CreateSteelSection();
    const auto slab = CreateConcreteSection(*steel_section);
    const bool on_decking = main_.slab_type != 0;
    // Without decking the sheet weight is 0, so the flat slab carries no decking load.
    const double SW_sheets = on_decking ? GetCorrugatedSheet(main_.corrugated_sheet).weight : 0.0;
    // The continuity of the decking over the beam raises the stage-1 slab loads only for a slab on decking.
    const double k = on_decking ? main_.sheeting_continuity_coefficient : 1.0;
    // The self-equilibrated stresses of concrete and rebar are 0 in every calculation.
    return TLoads(steel_section->GetSelfWeight(), SW_sheets, slab->GetSelfWeight(concrete_density),
                  main_.SW_add_concrete, main_.dead_load_first_stage, main_.dead_load_second_stage, main_.live_load,
                  main_.gamma_f_st_SW, main_.gamma_f_concrete_SW, main_.gamma_f_add_concrete_SW, main_.gamma_f_DL_I,
                  main_.gamma_f_DL_II, main_.gamma_f_LL, k, main_.fact_quasi_perm_load, 0.0, 0.0,
                  CreateGlobGeom().GetLoadWidth(1));
}

}  // namespace dorvant
