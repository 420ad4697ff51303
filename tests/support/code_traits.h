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

// Each code's beam input, its short-term composite section from which the shear flow is built (the library's own
// code traits), its concrete's design compressive resistance (MPa) as the shear flow and the studs take it, worked
// from the record and the grade table, and its two stud-check classes.
struct TCodeSP266 : TCodeTraitsSP266 {
    using Input = ObjsCreator;
    using Section = CompSectGeom;
    using LongShear = TLongShearForcesCalculatorSP266;
    using StudsCalculator = TStudsSP266Calculator;
    static double R_b(const TConcreteCntrlsState& c) { return GetConcreteRowSP266(c.grade_index).R_bn / c.gamma_b; }
};

struct TCodeSP35 : TCodeTraitsSP35 {
    using Input = ObjsCreator;
    using Section = CompSectGeom;
    using LongShear = TLongShearForcesCalculatorSP35;
    using StudsCalculator = TStudsSP35Calculator;
    static double R_b(const TConcreteCntrlsState& c) { return GetConcreteRowSP35(c.grade_index).R_b; }
};

}  // namespace dorvant
