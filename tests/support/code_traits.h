#pragma once
// What the tests of the longitudinal shear and the stud checks run by code: one set of names per code, so that a
// test written once serves both.
#include "checks/long_shear_forces_calculator_sp266.h"
#include "checks/long_shear_forces_calculator_sp35.h"
#include "checks/studs_sp266_calculator.h"
#include "checks/studs_sp35_calculator.h"
#include "foundations/concrete_sp266.h"
#include "foundations/concrete_sp35.h"
#include "model/model_file.h"
#include "model/objs_creator_sp266.h"
#include "model/objs_creator_sp35.h"

namespace dorvant {

// Each code's beam input, its short-term composite section from which the shear flow is built, its concrete's
// design compressive resistance (MPa) as the shear flow and the studs take it, and its two stud-check classes.
struct TCodeSP266 {
    using Input = TObjsCreatorSP266;
    using Section = TCompSectGeomSP266;
    using LongShear = TLongShearForcesCalculatorSP266;
    using StudsCalculator = TStudsSP266Calculator;
    static Section ShortTermSection(const Input& input) { return input.CreateCompSectGeom(false); }
    static double R_b(const TConcreteCntrlsState& c) { return GetConcreteRowSP266(c.grade_index).R_bn / c.gamma_b; }
};

struct TCodeSP35 {
    using Input = TObjsCreatorSP35;
    using Section = TCompSectGeomSP35;
    using LongShear = TLongShearForcesCalculatorSP35;
    using StudsCalculator = TStudsSP35Calculator;
    static Section ShortTermSection(const Input& input) { return input.CreateCompSectGeom(0); }
    static double R_b(const TConcreteCntrlsState& c) { return GetConcreteRowSP35(c.grade_index).R_b; }
};

}  // namespace dorvant
