#pragma once
// The SP 266.1325800.2016 check of the composite section at every calculation section: slab stresses, stress
// case and the utilisations of the upper and lower steel flange, the concrete strain, the rigid-plastic moment,
// the web in shear and the steel section alone during erection. It uses the long-term composite section.
#include <optional>

#include "checks/comp_sect_output_sp266.h"
#include "checks/comp_sects_output_sp266.h"
#include "checks/rebar_strength.h"
#include "foundations/working_conditions_factors.h"
#include "model/glob_geom.h"
#include "model/int_forces_calculator.h"
#include "model/objs_creator_sp266.h"
#include "sections/comp_sect_geom_sp266.h"

namespace dorvant {

class TCompSectsCalculatorSP266 {
public:
    // Builds the forces, the long-term composite section and the factors from a copy of the beam input, once; a
    // factory's CalculationError passes out.
    explicit TCompSectsCalculatorSP266(const TObjsCreatorSP266& beam_input);
    TCompSectsCalculatorSP266(const TCompSectsCalculatorSP266&) = delete;
    TCompSectsCalculatorSP266& operator=(const TCompSectsCalculatorSP266&) = delete;

    // Every calculation section in order; the output gets a copy of the loads, factors and composite section held
    // here. Throws CalculationError when a governing ratio is not a finite number.
    TCompSectsOutputSP266 Calculate() const;
    TCompSectOutputSP266 CalcSection(const TGlobGeomNode& node) const;

private:
    // Declared in the order they are built: each from the input.
    TObjsCreatorSP266 input_;
    TIntForcesCalculator forces_;

public:
    TCompSectGeomSP266 comp_sect;  // long-term

private:
    TWorkingConditionsFactors factors_;

    // What every calculation section reads of the sections, materials, factors and loads, taken once.
    struct TConstants {
        double E;                    // MPa, steel
        double R_y;                  // MPa, R_yn / gamma_m
        double R_b;                  // MPa, R_bn / gamma_b
        double R_s;                  // MPa, R_sn / gamma_s
        double epsilon_b_lim;        // ultimate strain of the concrete
        double A, A_w, A_f_up;       // mm2, steel section, its web and its upper flange
        double I_s;                  // mm4, steel section
        double W_up, W_low;          // mm3, steel section at its upper and lower fibres
        double A_b, A_r;             // mm2, solid slab and its bars
        double alpha_b, alpha_r;     // modular ratios of the long-term concrete and of the bars
        double I_red;                // mm4, composite section in steel units
        double W_b;                  // mm3, composite section at the slab's centroid
        double W_bs;                 // mm3, steel inertia over z
        double z;                    // mm, steel centroid up to the slab's centroid
        std::optional<double> M_pl;  // N*mm, rigid-plastic moment, when determined
        double gamma_bi, gamma_si, gamma_c;
        double psi;                  // long-term part of the live load
        double sigma_bi, sigma_si;   // MPa, self-equilibrated stresses
    };

    TConstants TakeConstants() const;

    TConstants k_;
};

}  // namespace dorvant
