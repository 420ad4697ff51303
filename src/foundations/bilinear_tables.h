#pragma once
// The coefficient tables of the plastic-deformation coefficients of a steel I-section (SP 35): omega, and eta for
// either flange the larger, with linear interpolation between the stored keys in each direction.
#include <map>

namespace dorvant {

using TBilinearRow = std::map<double, double>;          // column key -> value
using TBilinearTable = std::map<double, TBilinearRow>;  // row key -> row; every row has the same column keys

// omega: row key A_f,min / A_w (0..5), column key (A_f,min + A_w) / A (0.01..1).
const TBilinearTable& OmegaTable();
// eta: row key A_f,min / A_f,max (0..1), column key N / R (0..0.7). Kind 1: the lower flange is not the larger
// (every rolled section); kind 0: the lower flange is the larger.
const TBilinearTable& EtaTableKind1();
const TBilinearTable& EtaTableKind0();

// The value at x: a stored key gives its value, a key between two stored keys the linear interpolation between
// them. A key below the first or above the last stored key is clamped to that key (a heavy welded section can
// reach a flange-to-web ratio above the table's 5); a key that is not a number takes the first stored key.
// An empty row throws CalculationError.
double LinearInterp(const TBilinearRow& row, double x);

// omega at row key r and column key c: the column direction first, then between the rows; keys clamped as above.
double BilinearInterp(double r, double c);

// The eta tables by the flange arrangement, as the number `kind` holds it.
enum TEtaTableKind : int {
    eta_lower_flange_larger = 0,      // EtaTableKind0
    eta_lower_flange_not_larger = 1,  // EtaTableKind1
};

// eta at (r, c) from EtaTableKind1 (kind 1) or EtaTableKind0 (kind 0); any other kind gives 0.
double BilinearInterpByKind(double r, double c, int kind);

}  // namespace dorvant
