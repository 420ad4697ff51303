#pragma once
// The beam input of a SP 266 calculation: the shared factories, and those that build the objects of this code.
#include "foundations/concrete_sp266.h"
#include "model/beam_input.h"
#include "model/studs_sp266.h"
#include "sections/comp_sect_geom_sp266.h"

namespace dorvant {

class TObjsCreatorSP266 : public TBeamInput {
public:
    using TBeamInput::TBeamInput;

    TConcreteSP266 CreateConcrete() const;
    TLoads CreateLoads() const;
    // The composite section with the long-term (creep) or short-term concrete modulus: long_term is one of
    // TCompSectGeomSP266::long_term_modulus, short_term_modulus.
    TCompSectGeomSP266 CreateCompSectGeom(bool long_term) const;
    TIntForcesCalculator CreateIntForcesCalculator() const;
    TStudsSP266 CreateStuds() const;
};

}  // namespace dorvant
