#pragma once
// What the checks that both codes share take from SP 35.13330.2011: its beam input, composite section, stud
// arrangement and checked stud row; the short-term composite section that the longitudinal shear is built from
// and the concrete resistance that limits it; the rows of its results grid.
#include <cstddef>

#include "model/objs_creator_sp35.h"
#include "model/studs_sp35.h"
#include "sections/comp_sect_geom_sp35.h"

namespace dorvant {

struct TCodeTraitsSP35 {
    using ObjsCreator = TObjsCreatorSP35;
    using CompSectGeom = TCompSectGeomSP35;
    using Studs = TStudsSP35;
    using StudRowCalculated = TStudRowSP35Calculated;

    // The composite section of the short-term load type (concrete modulus E_b).
    static CompSectGeom ShortTermSection(const ObjsCreator& input)
    {
        return input.CreateCompSectGeom(TCompSectGeomSP35::short_term);
    }
    // MPa, the grade table's design value R_b.
    static double LongShearR_b(const CompSectGeom& comp_sect) { return comp_sect.concrete.R_b; }

    // Column 1 of the results grid: the row of each check's governing x, its ratios in the rows below.
    static constexpr std::size_t kErectionRow = 2;  // |ratio| in 3
    static constexpr std::size_t kBendingRow = 5;   // upper flange, lower flange, concrete in 6 to 8
    static constexpr std::size_t kShearRow = 10;    // ratio in 11
    static constexpr std::size_t kStudRow = 13;     // |ratio| of the governing stud row in 14
};

}  // namespace dorvant
