#pragma once
// Concrete by SP 35.13330.2011: the built-in strength classes with their design values, and the concrete record
// that the composite sections, the stud model and the checks of that code read. The checks take R_b unchanged.
#include <map>
#include <string>
#include <vector>

namespace dorvant {

class TReportDocument;

// One strength class of the SP 35 table.
struct TConcreteGradeSP35 {
    std::string name;  // "B25" (Latin B)
    double E_b;        // MPa, initial modulus of elasticity
    double R_b;        // MPa, design compressive resistance
    double R_bt;       // MPa, design tensile resistance
    double c_n;        // 1/MPa, normative creep strain per MPa of stress
};

// The class names in table order, "B20" to "B60": the concrete dialog's list under SP 35.
std::vector<std::string> GetConcreteGradesSP35();
// The class at a list position; throws CalculationError for a position outside the table.
const TConcreteGradeSP35& GetConcreteRowSP35(unsigned index);
// The values of a class by name, "E_b", "R_b", "R_bt", "c_n", for the concrete dialog; checked like the row.
std::map<std::string, double> GetConcreteDataSP35(unsigned index);

struct TConcreteSP35 {
    // The class at gradeIndex of the table (checked) with the user's values; density in kg/m3 as typed. The creep
    // of the concrete is the table's c_n: the creep coefficient phi_b_cr, taken for the same shape of input as
    // under SP 266, does not enter.
    TConcreteSP35(unsigned gradeIndex, double epsilon_b_lim, double phi_b_cr, double density, double gamma_b,
                  double gamma_bt);

    // "%conc_grade%", "%R_b%", "%R_bt%", "%density%", "%c_n%", "%E_b%", "%gamma_b%", "%gamma_bt%",
    // "%epsilon_b_lim%".
    void FillReport(TReportDocument& report) const;

    std::string grade;
    double E_b;            // MPa
    double R_b;            // MPa
    double R_bt;           // MPa
    double epsilon_b_lim;  // ultimate relative strain
    double epsilon_shr;    // shrinkage strain
    double c_n;            // 1/MPa, normative creep strain
    double density;        // kg/mm3
    double gamma_b;        // reliability factor in compression
    double gamma_bt;       // reliability factor in tension
};

}  // namespace dorvant
