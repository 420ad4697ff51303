#pragma once
// The steel-concrete section by SP 266.1325800.2016: the transformed section for short- or long-term concrete
// and the rigid-plastic moment M_pl with its plastic neutral axis, all worked out once at construction. It owns
// its steel and slab sections; a copy copies them. mm, mm2, mm3, mm4, MPa, N*mm.
#include <memory>
#include <optional>

#include "foundations/concrete_sp266.h"
#include "foundations/steel.h"
#include "sections/general_concrete_section.h"
#include "sections/general_steel_section.h"
#include "sections/section_ptr.h"
#include "sections/transformed_section.h"

namespace dorvant {

// Where the plastic neutral axis lies, and its depth x below the slab's top (mm).
enum class PlasticAxisZone { slab, upper_flange, web };

struct TPlasticNeutralAxis {
    PlasticAxisZone zone;
    double x;  // mm
};

class TCompSectGeomSP266 : public TTransformedSection {
public:
    // The concrete modulus of the transformed section, as the long-term flag holds it.
    enum Modulus : bool {
        short_term_modulus = false,  // E_b
        long_term_modulus = true,    // E_b / (1 + phi_b_cr)
    };

    // Takes over both sections. Throws CalculationError when a modulus, the steel's gamma_m or the concrete's
    // gamma_b is not positive, or when long-term loading leaves no positive concrete modulus (1 + phi_b_cr <= 0).
    TCompSectGeomSP266(const TSteel& steel_material, std::unique_ptr<GeneralSteelSection> steel_part,
                       const TConcreteSP266& concrete_material, std::unique_ptr<GeneralConcreteSection> slab_part,
                       bool long_term_loading);

    double GetRebarArea() const;  // mm2, both bar layers over the effective width

    // The rigid-plastic stress block: the solid slab at R_b = R_bn / gamma_b in compression, the steel as three
    // plates (also a rolled profile) at R_y = R_yn / gamma_m, bars ignored. Tried in the slab, then the upper
    // flange, then the web; empty when the axis lies in none of them: lower down, where the lower flange alone
    // outweighs the slab and the rest of the steel.
    std::optional<TPlasticNeutralAxis> CalcPlasticNeutralAxis() const;

    // The steel section's, the steel's, the slab section's and the concrete's placeholders, then A_red, I_red, W_b,
    // z_b_com, z_st_com, z_b_st in cm units.
    void FillReport(TReportDocument& report) const;
    void FillSteelSectionGrid(TTextTable& grid) const;
    void FillConcreteSectionGrid(TTextTable& grid) const;

    TSteel steel;
    TSectionPtr<GeneralSteelSection> steel_section;
    TConcreteSP266 concrete;
    TSectionPtr<GeneralConcreteSection> slab_section;
    bool long_term;       // concrete modulus reduced for creep: E_b / (1 + phi_b_cr)
    double alpha_r = 0;   // E / E_s
    double alpha_b = 0;   // E / E_b,eff
    // N*mm, rigid-plastic moment; empty when no plastic neutral axis is found: the capacity is then not
    // determined, and a check on it cannot pass.
    std::optional<double> M_pl;

private:
    // The sizes and design strengths that the stress block uses; m is the depth of the steel's top face.
    struct TStressBlock {
        double R_y, R_b;                  // MPa
        double b_t, t_t, A_t;             // upper flange
        double h_w, t_w, A_w;             // web
        double t_b, A_bf;                 // lower flange
        double t_sl, b_eff, A_b, m;       // solid slab
    };

    void CalcGeomCharacteristics();
    void CalcPlasticMoment();
    TStressBlock StressBlock() const;
};

}  // namespace dorvant
