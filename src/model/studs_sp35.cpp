/*
 * Builds the SP 35 stud rows. The constructor checks the studs per row, then BuildRows gives each
 * place from LayOutStudRows the stud count of its zone, with no decking factor.
 */
#include "model/studs_sp35.h"

#include "model/stud_rows.h"

namespace dorvant {

TStudsSP35::TStudsSP35(const TStudSP35& the_stud, double L, double s_e, double s_m, int n_e, int n_m)
    : stud(the_stud), edge_studs_dist(s_e), middle_studs_dist(s_m), edge_studs_number(n_e), middle_studs_number(n_m)
{
    CheckStudsPerRow(edge_studs_number, middle_studs_number);
    rows = BuildRows(L);
}

std::vector<TStudRowSP35> TStudsSP35::BuildRows(double L) const
{
    const std::vector<TStudRowPlace> places = LayOutStudRows(L, edge_studs_dist, middle_studs_dist);
    std::vector<TStudRowSP35> result;
    result.reserve(places.size());
    for (const TStudRowPlace& p : places) {
        // Third-point rows are not end-third rows, so they take the middle count.
        result.push_back({p.index, p.end_third ? edge_studs_number : middle_studs_number, p.x, p.x_left, p.x_right});
    }
    return result;
}

}  // namespace dorvant
