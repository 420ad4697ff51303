#pragma once
// The input records of one beam (the dialogs' defaults unless a test changes them) and the section objects built
// from them as the model factories build them, for the tests of the sections and of what reads them.
#include <memory>

#include "foundations/concrete_sp266.h"
#include "foundations/concrete_sp35.h"
#include "foundations/corrugated_sheet.h"
#include "foundations/rebar.h"
#include "foundations/slab_reinforcement.h"
#include "foundations/steel.h"
#include "foundations/steel_table.h"
#include "model/cntrls_state.h"
#include "sections/comp_sect_geom_sp266.h"
#include "sections/comp_sect_geom_sp35.h"
#include "sections/corrugated_concrete_section.h"
#include "sections/rolled_section.h"
#include "sections/slab_concrete_section.h"
#include "sections/welded_section.h"

namespace dorvant {

struct TBeamRecords {
    TMainCntrlsState main;
    TConcreteCntrlsState concrete;
    TSteelSectionCntrlsState section;
    TSteelCntrlsState steel;
    TRebarCntrlsState rebar;

    // A welded section instead of the rolled profile: lower flange, upper flange, web.
    TBeamRecords& Welded(double b_f1, double t_f1, double b_f2, double t_f2, double h_w, double t_w)
    {
        section.page = 1;
        section.b_f1 = b_f1;
        section.t_f1 = t_f1;
        section.b_f2 = b_f2;
        section.t_f2 = t_f2;
        section.h_w = h_w;
        section.t_w = t_w;
        return *this;
    }

    std::unique_ptr<GeneralSteelSection> SteelSection() const
    {
        if (section.page != 0) {
            return std::make_unique<WeldedSection>(section.b_f1, section.t_f1, section.b_f2, section.t_f2,
                                                   section.h_w, section.t_w);
        }
        return std::make_unique<RolledSection>(section.profile_type, section.profile_index);
    }

    TSlabReinforcement Reinforcement() const
    {
        const TRebar bars(rebar.class_index, rebar.E_s, rebar.diameter, rebar.safety_factor);
        return TSlabReinforcement(bars, rebar.a_u, rebar.a_l, rebar.spacing, rebar.spacing);
    }

    std::unique_ptr<GeneralConcreteSection> SlabSection() const
    {
        const double b_f = SteelSection()->GetUpperFlangeWidth();
        if (main.slab_type != 0) {
            return std::make_unique<CorrugatedConcreteSection>(
                GetCorrugatedSheet(main.corrugated_sheet), main.wider_flange_up, main.h_f, main.span,
                main.trib_width_left, main.trib_width_right, b_f, main.end_beam, Reinforcement());
        }
        return std::make_unique<SlabConcreteSection>(main.h_f_flat, main.h_n, main.span, main.trib_width_left,
                                                     main.trib_width_right, b_f, main.end_beam, Reinforcement());
    }

    TSteel Steel() const
    {
        const TSteelGrade& grade = GetSteelTable(steel.standard_index).GetGrade(steel.grade_index);
        const TSteelStrength strength = grade.GetStrength(SteelSection()->GetMaxThickness());
        return TSteel(grade.GetName(), strength.R_yn, strength.R_un, steel.E, steel.G, steel.nu, steel.density,
                      steel.gamma_m);
    }

    TConcreteSP266 ConcreteSP266() const
    {
        return TConcreteSP266(concrete.grade_index, concrete.epsilon_b_lim, concrete.phi_b_cr, concrete.density,
                              concrete.gamma_b, concrete.gamma_bt);
    }

    TConcreteSP35 ConcreteSP35() const
    {
        return TConcreteSP35(concrete.grade_index, concrete.epsilon_b_lim, concrete.phi_b_cr, concrete.density,
                             concrete.gamma_b, concrete.gamma_bt);
    }

    TCompSectGeomSP266 CompSectSP266(bool long_term) const
    {
        return TCompSectGeomSP266(Steel(), SteelSection(), ConcreteSP266(), SlabSection(), long_term);
    }

    TCompSectGeomSP35 CompSectSP35(int load_type) const
    {
        return TCompSectGeomSP35(Steel(), SteelSection(), ConcreteSP35(), SlabSection(), load_type);
    }
};

}  // namespace dorvant
