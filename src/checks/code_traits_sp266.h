#pragma once
// What the checks that both codes share take from SP 266.1325800.2016: its beam input, composite section, stud
// arrangement and checked stud row; the short-term composite section that the longitudinal shear is built from
// and the concrete resistance that limits it; the rows of its results grid.
#include <cstddef>

#include "model/objs_creator_sp266.h"
#include "model/studs_sp266.h"
#include "sections/comp_sect_geom_sp266.h"

namespace dorvant {

struct TCodeTraitsSP266 {
    using ObjsCreator = TObjsCreatorSP266;
    using CompSectGeom = TCompSectGeomSP266;
    using Studs = TStudsSP266;
    using StudRowCalculated = TStudRowSP266Calculated;

    // The composite section with the short-term concrete modulus.
    static CompSectGeom ShortTermSection(const ObjsCreator& input)
    {
        return input.CreateCompSectGeom(TCompSectGeomSP266::short_term_modulus);
    }
    // MPa, R_bn / gamma_b.
    static double LongShearR_b(const CompSectGeom& comp_sect) { return comp_sect.concrete.GetR_b(); }

    // Column 1 of the results grid: the row of each check's governing x, its ratios in the rows below.
    static constexpr std::size_t kErectionRow = 2;      // |ratio| in 3
    static constexpr std::size_t kBendingRow = 5;       // upper flange, lower flange, concrete in 6 to 8
    static constexpr std::size_t kRigidPlasticRow = 10;  // ratio in 11
    static constexpr std::size_t kShearRow = 13;        // ratio in 14
    static constexpr std::size_t kStudRow = 16;         // |ratio| of the governing stud row in 17
};

}  // namespace dorvant
