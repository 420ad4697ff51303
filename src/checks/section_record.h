#pragma once
// What the section check of either code records at one calculation section besides its own slab stresses: the
// node, the stress case, the moments, shear forces, support reactions and deflections of the impacts 1a, 1b, 2c
// and 2d with their totals, and the utilisation ratios that both codes compute.
#include "checks/composite_formulas.h"
#include "checks/node_forces.h"
#include "model/glob_geom.h"

namespace dorvant {

struct TSectionRecord : TImpactForces {
    TGlobGeomNode node;
    TSlabStressCase stress_case = slab_below_limits;
    double f_1a = 0, f_1b = 0, f_2c = 0, f_2d = 0;  // mm, downward negative
    double f_total = 0;                             // mm, of the finished beam under the quasi-permanent loads
    // Utilisations, signed: upper and lower steel flange and concrete strain of the composite section, the web
    // in shear, and the steel section alone under the erection moment.
    double uf_ratio = 0, lf_ratio = 0, conc_ratio = 0;
    double ratio_shear = 0;
    double i_section_ratio = 0;

    // The largest of |uf_ratio|, |lf_ratio|, |conc_ratio|, a later one only when strictly greater; not a number
    // when any of the three is not a number, so that such a section cannot silently lose the governing scan.
    double GetMaxRatio() const;

    // Takes the node and the moments, shear forces and reactions at it; the deflections are the code's own, since
    // each code divides the ordinates by its own stiffnesses.
    void SetForces(const TGlobGeomNode& at, const TNodeForces& forces);
};

}  // namespace dorvant
