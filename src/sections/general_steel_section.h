#pragma once
// The steel I-beam of the composite member: one web and two flanges of possibly different sizes. Heights run up
// from the bottom face of the lower flange; the upper flange (f2) is the one next to the slab, the lower one f1.
// Lengths in mm, areas in mm2, moduli in mm3, inertia in mm4, weight per length in N/mm.
#include <memory>
#include <string>

namespace dorvant {

class TReportDocument;
class TTextTable;

class GeneralSteelSection {
public:
    virtual ~GeneralSteelSection() = default;
    GeneralSteelSection& operator=(const GeneralSteelSection&) = delete;

    // A copy of the section of its own kind.
    virtual std::unique_ptr<GeneralSteelSection> Clone() const = 0;

    virtual double GetUpperFlangeWidth() const = 0;      // b_f2
    virtual double GetUpperFlangeThickness() const = 0;  // t_f2
    virtual double GetLowerFlangeWidth() const = 0;      // b_f1
    virtual double GetLowerFlangeThickness() const = 0;  // t_f1
    virtual double GetWebHeight() const = 0;             // h_w, clear height between the flanges
    virtual double GetWebThickness() const = 0;          // t_w
    virtual double GetHeight() const = 0;                // H
    virtual std::string GetName() const = 0;
    virtual double GetCentroidToUpperFibre() const = 0;  // z_up
    virtual double GetCentroidToLowerFibre() const = 0;  // z_low
    virtual double GetCentroidY() const = 0;             // y_c, above the bottom face
    virtual double GetArea() const = 0;                  // A
    virtual double GetWebArea() const = 0;               // A_w
    virtual double GetUpperFlangeArea() const = 0;       // A_f2, always the flange next to the slab
    virtual double GetLowerFlangeArea() const = 0;       // A_f1
    virtual double GetInertia() const = 0;               // I about the horizontal centroidal axis
    virtual double GetRootRadius() const { return 0; }   // mm, fillet between web and flanges; none when welded

    double GetUpperModulus() const;           // W_up = I / z_up
    double GetLowerModulus() const;           // W_low = I / z_low
    double GetFlangeAreaRatio() const;        // min(A_f2, A_f1) / max(A_f2, A_f1)
    double GetFlangeToWebAreaRatio() const;   // min(A_f2, A_f1) / A_w
    double GetFlangeWebToAreaRatio() const;   // (min(A_f2, A_f1) + A_w) / A
    double GetSelfWeight() const;             // N/mm, with 7850 kg/m3 whatever the steel record says
    double GetMaxThickness() const;           // the thickest plate: it selects the grade's strength row

    // Column 1, rows 1 to 6: A, I, W_up, W_low, z_up, z_low, unscaled, no decimals.
    void FillGrid(TTextTable& grid) const;
    // "%name%", plate sizes, "%radius%" (the root radius), A, I, W_up, W_low in cm units, z_up and z_low in mm.
    void FillReport(TReportDocument& report) const;

protected:
    GeneralSteelSection() = default;
    GeneralSteelSection(const GeneralSteelSection&) = default;  // for Clone; a section is copied whole or not at all
};

}  // namespace dorvant
