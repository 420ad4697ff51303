#pragma once
// The composite section turned into steel units: the steel I-section, the solid slab strip divided by the
// concrete's modular ratio and the two bar layers (as points) divided by the rebar's. Both design codes compute
// it the same way and differ only in the concrete modulus they take. Distances are signed, positive upwards
// (towards the slab). mm, mm2, mm3, mm4.
#include <string>

namespace dorvant {

class GeneralConcreteSection;
class GeneralSteelSection;
class TReportDocument;
class TTextTable;

struct TTransformedSection {
    double total_height = 0;  // mm, from the steel's bottom face to the slab's top
    double A_red = 0;         // mm2
    double S_red = 0;         // mm3, first moment about the steel centroid
    double I_red = 0;         // mm4, about the composite centroid
    double W_b = 0;           // mm3, I_red / z_b_com: modulus at the slab's centroid
    double W_bs = 0;          // mm3, I / z_b_st: the steel section's inertia over the steel-to-slab distance
    double z_r_up_st = 0;     // mm, steel centroid up to the upper bars
    double z_r_low_st = 0;    // mm, steel centroid up to the lower bars
    double z_b_st = 0;        // mm, steel centroid up to the slab's centroid
    double z_st_com = 0;      // mm, steel centroid up to the composite centroid
    double z_b_com = 0;       // mm, composite centroid up to the slab's centroid
    double z_r_up_com = 0;    // mm, composite centroid up to the upper bars
    double z_r_low_com = 0;   // mm, composite centroid up to the lower bars

    // Column 1, rows 1 to 6: A_red, I_red, W_b, z_b_com, z_st_com, z_b_st, unscaled, no decimals.
    void FillGrid(TTextTable& grid) const;
};

// The report's names for A_red, I_red, W_b, z_b_com, z_st_com and z_b_st.
struct TTransformedPlaceholders {
    const char* A_red;
    const char* I_red;
    const char* W_b;
    const char* z_b_com;
    const char* z_st_com;
    const char* z_b_st;
};

// The six values in cm units with two decimals.
void FillTransformedReport(const TTransformedSection& section, const TTransformedPlaceholders& placeholders,
                           TReportDocument& report);

// The transformed section for a concrete modulus E_b_eff, with the steel's E and the rebar's E_s (MPa). With
// E_b_eff = 0 the concrete takes no part: the result is the section of steel and bars alone. Throws
// CalculationError when E or E_s is not positive.
TTransformedSection CalcTransformedSection(const GeneralSteelSection& steel_section,
                                           const GeneralConcreteSection& slab_section, double E, double E_s,
                                           double E_b_eff);

}  // namespace dorvant
