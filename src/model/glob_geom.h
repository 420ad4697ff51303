#pragma once
// The geometry of the one simply supported beam: span, distances to the neighbouring beams, temporary props, and
// the calculation sections (nodes) at which the internal forces and every check are evaluated.
#include <vector>

namespace dorvant {

class TReportDocument;

// The most calculation sections a beam may have: a smaller maximum distance between sections is refused rather
// than laid out, so that a slip of the pen cannot exhaust memory or time.
inline constexpr int kMaxCalculationSections = 100000;

// Refuses a number of temporary props outside 0..3 with a CalculationError.
void CheckPropsNumber(int number_propping_supports);

// Abscissa of temporary prop i (1..n) of n equally spaced props on a span L, mm. The calculation sections and the
// internal forces take a prop's position from here alone, so that a section at a prop lies exactly on it and the
// shear there is the value just to the left of the prop.
double PropAbscissa(double span, int number_propping_supports, int i);

struct TGlobGeomNode {
    int id = 0;               // 0 at the left support, counting up along the span
    double x = 0;             // mm, from the left support
    bool end_support = false;   // x = 0 or x = L
    bool temp_support = false;  // a temporary prop
    int support_number = -1;    // 0 left support, 1..n props, n + 1 right support; -1 for any other node
};

class TGlobGeom {
public:
    TGlobGeom() = default;  // no span and no nodes: the geometry of a results holder not yet calculated
    // Lays out the nodes. Refuses (CalculationError) a number of props outside 0..3, a maximum distance of 0 or
    // less, and one that would make more than kMaxCalculationSections nodes.
    TGlobGeom(double max_elem_length, bool end_beam, double span, double trib_width_left, double trib_width_right,
              int number_propping_supports);

    double GetSpan() const { return span; }
    int GetTempSupportsCount() const { return number_propping_supports; }
    // Width of slab that the beam carries, mm: an end beam its whole overhang, an inner beam half of the distance
    // to the left; half of the distance to the right in both cases; all divided by `divisor`.
    double GetLoadWidth(int divisor) const;

    // "%end_beam%", "%span%", "%spacing_left%", "%spacing_right%", "%temp_supp%".
    void FillReport(TReportDocument& report) const;

    double max_elem_length = 0;   // mm, largest distance between neighbouring nodes
    bool end_beam = false;        // trib_width_left is the slab overhang
    double span = 0;              // mm, L
    double trib_width_left = 0;   // mm
    double trib_width_right = 0;  // mm
    int number_propping_supports = 0;
    std::vector<TGlobGeomNode> nodes;  // by increasing x

private:
    void BuildNodes();
};

}  // namespace dorvant
