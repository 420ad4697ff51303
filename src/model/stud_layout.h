#pragma once
// The stud rows along the span as the stud dialog's picture shows them: a fixed distance from each support to the
// outermost row, and row counts rounded up so that no pitch exceeds its spacing. It is a picture of the spacing
// only; the rows that the calculation checks are laid out by LayOutStudRows, and the two may differ in number.
#include <vector>

namespace dorvant {

// The points that divide [a, b] into n equal parts: a when with_start is set, the n - 1 inner points, b when
// with_end is set. No points for n below 1.
std::vector<double> MakeEquallySpacedPoints(double a, double b, int n, bool with_start, bool with_end);

class TStudLayout {
public:
    // L the span, e the distance from each support to the outermost row, s_e and s_m the row spacings of the end
    // thirds and of the middle third (all mm), n_e and n_m the studs per row. A span of 3e or less, or a spacing
    // of 0 or less, leaves no room for rows: the layout then has no positions and both row counts are 0. Spacings
    // that would make more than kMaxStudRows rows are refused with a CalculationError.
    TStudLayout(double L, double e, double s_e, double s_m, int n_e, int n_m);

    // The first row; the picture reads the first two rows from here. positions.end() when there are no rows.
    std::vector<double>::const_iterator GetFirstPosition() const { return positions.begin(); }
    // The first row inside the middle third (index rows_end); the row before it is the last of the left end
    // third. positions.end() when there are no rows.
    std::vector<double>::const_iterator GetMiddlePositions() const;

    std::vector<double> positions;  // mm, every row from left to right
    int rows_mid = 0;               // rows strictly inside the middle third
    int rows_end = 0;               // rows in one end third, both of its ends included
    int middle_studs_number = 0;    // studs per row in the middle third
    int edge_studs_number = 0;      // studs per row in the end thirds
};

}  // namespace dorvant
