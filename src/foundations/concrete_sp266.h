#pragma once
// Concrete by SP 266.1325800.2016: the built-in strength classes with their normative values, and the concrete
// record that the composite section, the stud model and the checks of that code read. The checks take the design
// compressive resistance as R_bn / gamma_b.
#include <map>
#include <string>
#include <vector>

namespace dorvant {

class TReportDocument;

// One strength class of the SP 266 table.
struct TConcreteGradeSP266 {
    std::string name;  // "B25" (Latin B)
    double E_b;        // MPa, initial modulus of elasticity
    double R_bn;       // MPa, normative compressive resistance
    double R_btn;      // MPa, normative tensile resistance
};

// The class names in table order, "B10" to "B60": the concrete dialog's list under SP 266.
std::vector<std::string> GetConcreteGradesSP266();
// The class at a list position; throws CalculationError for a position outside the table.
const TConcreteGradeSP266& GetConcreteRowSP266(unsigned index);
// The values of a class by name, "E_b", "R_bn", "R_btn", for the concrete dialog; checked like the row.
std::map<std::string, double> GetConcreteDataSP266(unsigned index);

struct TConcreteSP266 {
    // The class at gradeIndex of the table (checked) with the user's values; density in kg/m3 as typed.
    // Refuses gamma_b <= 0 (CalculationError): R_b divides by it.
    TConcreteSP266(unsigned gradeIndex, double epsilon_b_lim, double phi_b_cr, double density, double gamma_b,
                   double gamma_bt);

    // "%conc_grade%", "%R_bn%", "%R_btn%", "%density%", "%phi_b_cr%", "%E_b%", "%gamma_b%", "%gamma_bt%",
    // "%epsilon_b_lim%".
    void FillReport(TReportDocument& report) const;

    double GetR_b() const { return R_bn / gamma_b; }  // MPa, design compressive resistance

    std::string grade;
    double E_b;            // MPa
    double R_bn;           // MPa
    double R_btn;          // MPa
    double epsilon_b_lim;  // ultimate relative strain
    double phi_b_cr;       // creep coefficient
    double density;        // kg/mm3
    double gamma_b;        // reliability factor in compression
    double gamma_bt;       // reliability factor in tension
};

}  // namespace dorvant
