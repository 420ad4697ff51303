/*
 * Lays out the stud rows for the dialog's picture. MakeEquallySpacedPoints divides an interval
 * into equal parts, and the TStudLayout constructor calls it for the left end third, the middle
 * third and the right end third, then joins the three lists from left to right. The constructor
 * also stores the row counts that the picture steps through with the two iterators.
 */
#include "model/stud_layout.h"

#include <cmath>

#include "model/stud_rows.h"

namespace dorvant {

std::vector<double> MakeEquallySpacedPoints(double a, double b, int n, bool with_start, bool with_end)
{
    std::vector<double> points;
    if (n < 1) {
        return points;
    }
    points.reserve(static_cast<std::size_t>(n) + 1);
    if (with_start) {
        points.push_back(a);
    }
    for (int i = 1; i < n; ++i) {
        // Each point is worked out from a on its own, so rounding does not add up over many steps.
        points.push_back(a + i * (b - a) / n);
    }
    if (with_end) {
        points.push_back(b);
    }
    return points;
}

TStudLayout::TStudLayout(double L, double e, double s_e, double s_m, int n_e, int n_m)
    : middle_studs_number(n_m), edge_studs_number(n_e)
{
    const double T = L / 3;          // mm, one third
    const double two_T = 2 * L / 3;  // mm, the second third point
    if (!(T - e > 0 && s_e > 0 && s_m > 0)) {
        return;
    }
    // Example: L = 9000, e = 100, s_e = 1000 gives T = 3000 and ceil(2900 / 1000) = 3 parts. The
    // rows stand at 100, 1066.7, 2033.3 and 3000, so rows_end is 4.
    const double c_e_real = std::ceil((T - e) / s_e);
    const double c_m_real = std::ceil((two_T - T) / s_m);
    // The count is checked while it is still a double, before the int casts below, which could
    // otherwise overflow.
    CheckStudRowsCount(2 * c_e_real + c_m_real + 1);
    const int c_e = static_cast<int>(c_e_real);
    const int c_m = static_cast<int>(c_m_real);

    positions = MakeEquallySpacedPoints(e, T, c_e, true, true);
    // Neither end is included, because T and 2T are already the last row of the left list and the
    // first row of the right list.
    const std::vector<double> middle = MakeEquallySpacedPoints(T, two_T, c_m, false, false);
    const std::vector<double> last = MakeEquallySpacedPoints(two_T, L - e, c_e, true, true);
    positions.insert(positions.end(), middle.begin(), middle.end());
    positions.insert(positions.end(), last.begin(), last.end());
    rows_end = c_e + 1;
    // c_m parts have c_m - 1 inner points.
    rows_mid = c_m - 1;
}

std::vector<double>::const_iterator TStudLayout::GetMiddlePositions() const
{
    return positions.empty() ? positions.end() : positions.begin() + rows_end;
}

}  // namespace dorvant
