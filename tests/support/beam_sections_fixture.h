#pragma once
// The input records of one beam (the dialogs' defaults unless a test changes them) and the section objects that the
// beam input's factories build from them, for the tests of the sections and of what reads them.
#include <memory>

#include "model/cntrls_state.h"
#include "model/objs_creator_sp266.h"
#include "model/objs_creator_sp35.h"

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

    TObjsCreatorSP266 InputSP266() const { return TObjsCreatorSP266(main, concrete, section, steel, rebar, {}); }
    TObjsCreatorSP35 InputSP35() const { return TObjsCreatorSP35(main, concrete, section, steel, rebar, {}); }

    std::unique_ptr<GeneralSteelSection> SteelSection() const { return InputSP266().CreateSteelSection(); }
    std::unique_ptr<GeneralConcreteSection> SlabSection() const { return InputSP266().CreateConcreteSection(); }
    TSteel Steel() const { return InputSP266().CreateSteel(); }
    TConcreteSP266 ConcreteSP266() const { return InputSP266().CreateConcrete(); }
    TConcreteSP35 ConcreteSP35() const { return InputSP35().CreateConcrete(); }
    TCompSectGeomSP266 CompSectSP266(bool long_term) const { return InputSP266().CreateCompSectGeom(long_term); }
    TCompSectGeomSP35 CompSectSP35(int load_type) const { return InputSP35().CreateCompSectGeom(load_type); }
};

}  // namespace dorvant
