#pragma once
// The steel-concrete section by SP 35.13330.2011 for one load type, which fixes the concrete modulus of the
// transformed section: 0 short-term E_b, 1 half of it, 2 reduced for creep. It also holds the section of steel
// and bars alone (stb), from which the creep-reduced modulus is found. It owns its steel and slab sections; a copy
// copies them.
// mm, mm2, mm3, mm4, MPa.
#include <memory>

#include "foundations/concrete_sp35.h"
#include "foundations/steel.h"
#include "sections/general_concrete_section.h"
#include "sections/general_steel_section.h"
#include "sections/section_ptr.h"
#include "sections/transformed_section.h"

namespace dorvant {

class TCompSectGeomSP35 : public TTransformedSection {
public:
    // The load types, as the number `load_type` holds them: the concrete modulus of the transformed section.
    enum LoadType : int {
        short_term = 0,  // E_b
        long_term = 1,   // 0.5 E_b
        creep = 2,       // reduced for creep
    };

    // Takes over both sections. Throws CalculationError for a load type other than 0, 1 or 2, when a modulus is
    // not positive, and when the creep-reduced modulus comes out zero or negative (1 + gamma <= 0.5 phi: a steel
    // section too heavy for its slab).
    TCompSectGeomSP35(const TSteel& steel_material, std::unique_ptr<GeneralSteelSection> steel_part,
                      const TConcreteSP35& concrete_material, std::unique_ptr<GeneralConcreteSection> slab_part,
                      int load_type);

    // The steel section's, the steel's, the slab section's and the concrete's placeholders, then A_red, I_red, W_b,
    // z_b_com, z_st_com, z_b_st of this transformed section (not the stb section) in cm units.
    void FillReport(TReportDocument& report) const;
    void FillConcreteSectionGrid(TTextTable& grid) const;

    TSteel steel;
    TSectionPtr<GeneralSteelSection> steel_section;
    TConcreteSP35 concrete;
    TSectionPtr<GeneralConcreteSection> slab_section;
    double alpha_r = 0;   // E / E_s
    double alpha_b = 0;   // E / E_eff, with the modulus of the load type
    double z_b_stb = 0;   // mm, stb centroid up to the slab's centroid
    double z_st_stb = 0;  // mm, steel centroid up to the stb centroid
    double A_stb = 0;     // mm2
    double S_stb = 0;     // mm3, about the steel centroid
    double I_stb = 0;     // mm4, about the stb centroid

private:
    void CalcSteelRebarSection();
    void CalcForLoadType(int load_type);
    void CalcGeomCharacteristics(double E_eff);
};

}  // namespace dorvant
