#pragma once
// The results of one SP 35 section check of the whole beam: a record per calculation section with the beam
// geometry, the loads, the working-condition factors and the three composite sections they were computed from. It
// picks the governing section of each check, fills the results and geometry grids and the report, and gives the
// diagrams their columns. A default-constructed holder (no calculation yet) is empty: it fills nothing and its
// columns are empty.
#include <vector>

#include "checks/comp_sect_output_sp35.h"
#include "checks/section_results.h"
#include "foundations/working_conditions_factors.h"
#include "model/glob_geom.h"
#include "model/loads.h"
#include "sections/comp_sect_geom_sp35.h"

namespace dorvant {

class TCompSectsOutputSP35 : public TSectionResults<TCompSectOutputSP35> {
public:
    TCompSectsOutputSP35() = default;
    // The sections of the load types 0 (E_b), 1 (0.5 E_b) and 2 (creep-reduced modulus); the records in the order
    // of the calculation sections. A ratio that is not a number is refused here with a CalculationError.
    TCompSectsOutputSP35(TGlobGeom geometry, TLoads stage_loads, TWorkingConditionsFactors working_factors,
                         TCompSectGeomSP35 short_term, TCompSectGeomSP35 halved, TCompSectGeomSP35 creep,
                         std::vector<TCompSectOutputSP35> records);

    // Column 1 of the results grid: rows 2, 3 erection; 5 to 8 bending; 10, 11 shear, as TCodeTraitsSP35 numbers
    // them. No other cell.
    void FillResultsGrid(TTextTable& grid) const;
    // The slab-section grid and the composite-section grid, from the short-term section.
    void FillConcreteSectionGrid(TTextTable& grid) const;
    void FillGrid(TTextTable& grid) const;
    // The short-term section with its parts, the geometry, the loads, the factors, the plastic-deformation
    // coefficients of the bending-governing section, then the governing sections' own placeholders.
    void FillReport(TReportDocument& report) const;

    TGlobGeom glob_geom;
    TLoads loads;
    TWorkingConditionsFactors factors;
    std::vector<TCompSectGeomSP35> comp_sects;  // load types 0, 1, 2; none in an empty holder
};

}  // namespace dorvant
