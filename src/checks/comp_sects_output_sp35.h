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

class TCompSectsOutputSP35 {
public:
    TCompSectsOutputSP35() = default;
    // The sections of the load types 0 (E_b), 1 (0.5 E_b) and 2 (creep-reduced modulus); the records in the order
    // of the calculation sections. A ratio that is not a number is refused here with a CalculationError.
    TCompSectsOutputSP35(TGlobGeom geometry, TLoads stage_loads, TWorkingConditionsFactors working_factors,
                         TCompSectGeomSP35 short_term, TCompSectGeomSP35 halved, TCompSectGeomSP35 creep,
                         std::vector<TCompSectOutputSP35> records);

    bool IsEmpty() const { return results.empty(); }

    std::vector<double> GetSectionAbscissae() const { return SectionAbscissae(results); }
    std::vector<double> GetFlaggedAbscissae() const { return FlaggedAbscissae(results); }  // end supports
    std::vector<double> GetSupportAbscissae() const { return SupportAbscissae(results); }  // and props
    std::vector<double> GetMomentsStage1() const { return RecordColumn(results, &TCompSectOutputSP35::M_1a); }
    std::vector<double> GetMomentsStage1Permanent() const { return RecordColumn(results, &TCompSectOutputSP35::M_1b); }
    std::vector<double> GetMomentsPropsRemoval() const { return RecordColumn(results, &TCompSectOutputSP35::M_2c); }
    std::vector<double> GetMomentsStage2() const { return RecordColumn(results, &TCompSectOutputSP35::M_2d); }
    std::vector<double> GetMomentsTotal() const { return RecordColumn(results, &TCompSectOutputSP35::M_total); }
    std::vector<double> GetShearForcesStage1() const { return RecordColumn(results, &TCompSectOutputSP35::Q_1a); }
    std::vector<double> GetShearForcesStage1Permanent() const
    {
        return RecordColumn(results, &TCompSectOutputSP35::Q_1b);
    }
    std::vector<double> GetShearForcesPropsRemoval() const { return RecordColumn(results, &TCompSectOutputSP35::Q_2c); }
    std::vector<double> GetShearForcesStage2() const { return RecordColumn(results, &TCompSectOutputSP35::Q_2d); }
    std::vector<double> GetShearForcesTotal() const { return RecordColumn(results, &TCompSectOutputSP35::Q_total); }
    std::vector<double> GetReactionsStage1() const { return RecordColumn(results, &TCompSectOutputSP35::R_1a); }
    std::vector<double> GetReactionsStage1Permanent() const
    {
        return RecordColumn(results, &TCompSectOutputSP35::R_1b);
    }
    std::vector<double> GetReactionsPropsRemoval() const { return RecordColumn(results, &TCompSectOutputSP35::R_2c); }
    std::vector<double> GetReactionsStage2() const { return RecordColumn(results, &TCompSectOutputSP35::R_2d); }
    std::vector<double> GetReactionsTotal() const { return RecordColumn(results, &TCompSectOutputSP35::R_total); }
    std::vector<double> GetDeflectionsStage1() const { return RecordColumn(results, &TCompSectOutputSP35::f_1a); }
    std::vector<double> GetDeflectionsStage1Permanent() const
    {
        return RecordColumn(results, &TCompSectOutputSP35::f_1b);
    }
    std::vector<double> GetDeflectionsPropsRemoval() const { return RecordColumn(results, &TCompSectOutputSP35::f_2c); }
    std::vector<double> GetDeflectionsStage2() const { return RecordColumn(results, &TCompSectOutputSP35::f_2d); }
    std::vector<double> GetDeflectionsTotal() const { return RecordColumn(results, &TCompSectOutputSP35::f_total); }

    // Column 1 of the results grid: rows 2, 3 erection; 5 to 8 bending; 10, 11 shear. No other cell.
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
    std::vector<TCompSectOutputSP35> results;
};

}  // namespace dorvant
