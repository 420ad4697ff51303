#pragma once
// The beam input of a SP 35 calculation: the shared factories, and those that build the objects of this code.
#include "foundations/concrete_sp35.h"
#include "model/beam_input.h"
#include "model/studs_sp35.h"
#include "sections/comp_sect_geom_sp35.h"

namespace dorvant {

class TObjsCreatorSP35 : public TBeamInput {
public:
    using TBeamInput::TBeamInput;

    TConcreteSP35 CreateConcrete() const;
    TLoads CreateLoads() const;
    // The composite section with the load type 0 (E_b), 1 (0.5 E_b) or 2 (creep-reduced modulus).
    TCompSectGeomSP35 CreateCompSectGeom(int load_type) const;  // a TCompSectGeomSP35::LoadType
    TIntForcesCalculator CreateIntForcesCalculator() const;
    TStudsSP35 CreateStuds() const;
};

}  // namespace dorvant
