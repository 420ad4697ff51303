#pragma once
// The structural steel of the beam: the grade's normative strengths for the thickest plate of the section and the
// user's elastic constants and material factor.
#include <string>

namespace dorvant {

class TReportDocument;

struct TSteel {
    TSteel() = default;  // no grade, every number 0: the material of a results holder not yet calculated
    TSteel(std::string grade, double R_yn, double R_un, double E, double G, double nu, double density,
           double gamma_m);  // refuses gamma_m <= 0 (CalculationError): R_y divides by it

    // "%steel_grade%", "%R_yn%", "%R_un%", "%E_st%", "%G_st%", "%nu_st%", "%gamma_m%".
    void FillReport(TReportDocument& report) const;

    double GetR_y() const { return R_yn / gamma_m; }  // MPa, design yield strength

    std::string grade;
    double R_yn = 0;     // MPa, normative yield strength
    double R_un = 0;     // MPa, normative tensile strength
    double E = 0;        // MPa, modulus of elasticity
    double G = 0;        // MPa, shear modulus
    double nu = 0;       // Poisson's ratio
    double density = 0;  // kg/m3, as typed
    double gamma_m = 0;  // reliability factor of the material: R_y = R_yn / gamma_m
};

}  // namespace dorvant
