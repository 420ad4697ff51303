#pragma once
// The concrete slab strip that acts with the steel beam: its solid part of thickness t_sl over the effective width
// b_eff, and the slab reinforcement. Heights run up from the top face of the steel beam's upper flange. Only the
// solid part enters the area, inertia and effective width; concrete in decking ribs counts in the self weight only.
// mm, mm2, mm4; self weight per area in N/mm2.
#include <memory>
#include <string>

#include "foundations/slab_reinforcement.h"

namespace dorvant {

class TReportDocument;
class TTextTable;

// The effective width of the slab strip, mm: twice the smaller of the two sides. A side towards a neighbouring
// beam at spacing s is s/2 when L >= 4 s, else 0.5 b_f + 6 t_sl held between L/8 and s/2; the overhang c of an
// end beam (a_left when end_beam is set) counts whole when L >= 12 c, else 0.5 b_f + 6 t_sl held between L/12
// and c.
double CalcEffectiveWidth(double L, double a_left, double a_right, double t_sl, double b_f, bool end_beam);

class GeneralConcreteSection {
public:
    virtual ~GeneralConcreteSection() = default;
    GeneralConcreteSection& operator=(const GeneralConcreteSection&) = delete;

    // A copy of the slab of its own kind.
    virtual std::unique_ptr<GeneralConcreteSection> Clone() const = 0;

    virtual std::string GetSlabTypeName() const = 0;
    virtual double GetTotalHeight() const = 0;               // m, top of the slab above the flange
    virtual double GetRibHeight() const = 0;                 // h_r, underside of the solid slab above the flange
    virtual double GetSolidPartCentroidHeight() const = 0;   // g, centroid of the solid slab above the flange
    // N/mm2; density in kg/mm3 (the concrete record's).
    virtual double GetSelfWeight(double density) const = 0;

    double GetSlabThickness() const { return t_sl_; }
    double GetEffectiveWidth() const { return b_eff_; }
    TSlabReinforcement GetReinforcement() const { return reinforcement_; }
    double GetArea() const;       // A_b = t_sl b_eff
    double GetInertia() const;    // I_b = b_eff t_sl^3 / 12, about the solid slab's own centroid
    double GetRebarArea() const;  // both bar layers over the effective width

    // Column 1, rows 1 to 4: b_eff, g, A_b, I_b, unscaled, no decimals.
    void FillGrid(TTextTable& grid) const;
    // "%slab_type%", "%h_n%" (h_r), "%t_sl%", the rebar ("%grade%", "%d%", "%R_sn%"), and b_eff, g, A_b, I_b in cm
    // units.
    void FillReport(TReportDocument& report) const;

protected:
    // Throws CalculationError when t_sl or the effective width is not a positive finite number: the slab's
    // stiffness and the plastic neutral axis divide by them.
    GeneralConcreteSection(double t_sl, double L, double a_left, double a_right, double b_f, bool end_beam,
                           const TSlabReinforcement& reinforcement);
    GeneralConcreteSection(const GeneralConcreteSection&) = default;  // for Clone

private:
    double t_sl_;   // mm, thickness of the solid slab
    double b_eff_;  // mm
    TSlabReinforcement reinforcement_;
};

}  // namespace dorvant
