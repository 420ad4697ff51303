#pragma once
// The places of the stud rows along the span, the same under SP 266 and SP 35. The span is cut into three equal
// thirds; the end thirds have one row spacing, the middle third another. Each third gets m = T/s rows (T the third,
// s the spacing), one more when the third in whole millimetres is not a multiple of the spacing in whole
// millimetres, so that the pitch T/m stays within the spacing. Rows stand at both supports, at both third points
// and at equal pitches in between; each row carries the shear of the stretch half a pitch to either side.
#include <vector>

namespace dorvant {

// The most stud rows one beam may have: a spacing too small for the span is refused rather than laid out.
inline constexpr int kMaxStudRows = 100000;

struct TStudRowPlace {
    int index = 0;           // 0 at the left support, counting up along the span
    bool end_third = false;  // the row takes the end thirds' studs (both supports included), else the middle's
    double x = 0;            // mm
    double x_left = 0;       // mm, the stretch of the span whose longitudinal shear the row carries
    double x_right = 0;      // mm
};

// The 2*m_e + m_m + 1 row places of a span L with the row spacings s_e (end thirds) and s_m (middle third), mm.
// Refuses (CalculationError, naming the spacing) a spacing that rounds to less than 1 mm, one that leaves a third
// without rows, and spacings that would make more than kMaxStudRows rows.
std::vector<TStudRowPlace> LayOutStudRows(double L, double s_e, double s_m);

// Refuses (CalculationError) a layout of more than kMaxStudRows rows, counted as a real number.
void CheckStudRowsCount(double rows);

// Refuses (CalculationError) a number of studs per row below 1 in the end thirds (n_e) or the middle third (n_m):
// a row without studs has no resistance to divide by.
void CheckStudsPerRow(int n_e, int n_m);

}  // namespace dorvant
