#pragma once
// Reinforcing steel: the built-in rebar classes and the rebar record of the slab reinforcement.
#include <string>
#include <vector>

namespace dorvant {

// One rebar class; the first letter of every name is the Cyrillic capital A.
struct TRebarClass {
    std::string name;  // "А500"
    double R_sn;       // MPa, normative tensile resistance
};

// The class names in table order, "А240" first: the rebar dialog's list.
std::vector<std::string> GetRebarClassNames();
// The class at a list position; throws CalculationError for a position outside the table.
const TRebarClass& GetRebarClassRow(int i);

struct TRebar {
    // The class at class_index (checked) with the user's values. The diameter comes before gamma_s.
    TRebar(int class_index, double E_s, double d, double gamma_s);

    std::string GetClassName() const { return class_name; }
    double GetE_s() const { return E_s; }
    double GetR_sn() const { return R_sn; }
    double GetDiameter() const { return d; }
    double GetR_s() const { return R_sn / gamma_s; }  // MPa, design tensile resistance

    std::string class_name;
    double E_s;      // MPa, modulus of elasticity
    double R_sn;     // MPa, normative tensile resistance
    double d;        // mm, nominal bar diameter
    double gamma_s;  // reliability factor
};

}  // namespace dorvant
