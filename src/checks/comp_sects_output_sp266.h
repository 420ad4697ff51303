#pragma once
// The results of one SP 266.1325800.2016 section check of the whole beam: a record per calculation section with
// the geometry, loads, working-condition factors and long-term composite section they were computed from. It
// picks the governing section of each check for the results grid and the report, fills the steel and slab
// grids, and gives the diagrams their columns. A default-constructed holder is empty: it fills nothing.
#include <optional>
#include <vector>

#include "checks/comp_sect_output_sp266.h"
#include "checks/section_results.h"
#include "foundations/working_conditions_factors.h"
#include "model/glob_geom.h"
#include "model/loads.h"
#include "sections/comp_sect_geom_sp266.h"

namespace dorvant {

class TReportDocument;
class TTextTable;

class TCompSectsOutputSP266 : public TSectionResults<TCompSectOutputSP266> {
public:
    TCompSectsOutputSP266() = default;
    TCompSectsOutputSP266(TGlobGeom geometry, TLoads beam_loads, TWorkingConditionsFactors working_factors,
                          TCompSectGeomSP266 long_term_section, std::vector<TCompSectOutputSP266> records);

    // Rigid-plastic check: the largest rigid_plastic_ratio, signed. Where the plastic moment is not determined the
    // check fails, and the section with the largest total moment is the one shown. None for an empty holder;
    // a value that is not a number throws CalculationError.
    const TCompSectOutputSP266* GetRigidPlasticGoverning() const;

    // Column 1, rows 2-3 (erection), 5-8 (bending), 10-11 (rigid-plastic), 13-14 (shear), as TCodeTraitsSP266
    // numbers them; no other cell.
    void FillResultsGrid(TTextTable& grid) const;
    void FillSteelSectionGrid(TTextTable& grid) const;
    void FillConcreteSectionGrid(TTextTable& grid) const;
    // The composite section with its parts, the geometry, the loads, the factors, then the governing sections.
    void FillReport(TReportDocument& report) const;

    TGlobGeom glob_geom;
    TLoads loads;
    TWorkingConditionsFactors factors;
    std::optional<TCompSectGeomSP266> comp_sect;  // long-term; empty in an empty holder
};

}  // namespace dorvant
