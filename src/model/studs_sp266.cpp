/*
 * Builds the SP 266 stud rows. The constructor stores its inputs and checks the studs per row.
 * BuildRows then takes the row places from LayOutStudRows and gives each row its zone's stud count
 * and decking factor. CalcDeckingFactorK works that factor out from the rib and stud heights.
 * BuildRows runs only after every field is set, because it reads the spacings, counts and decking
 * data from those fields.
 */
#include "model/studs_sp266.h"

#include <algorithm>
#include <cmath>

#include "model/stud_rows.h"
#include "platform/calculation_errors.h"

namespace dorvant {

TStudsSP266::TStudsSP266(const TStudSP266& the_stud, double L, double s_e, double s_m, int n_e, int n_m,
                         bool edge_more, bool middle_more, bool slab_on_decking, const TCorrugatedSheet& the_sheet,
                         bool wider_flange_is_up, bool ribs_along)
    : stud(the_stud),
      edge_studs_dist(s_e),
      middle_studs_dist(s_m),
      edge_studs_number(n_e),
      middle_studs_number(n_m),
      edge_more_than_one_per_rib(edge_more),
      middle_more_than_one_per_rib(middle_more),
      on_decking(slab_on_decking),
      sheet(the_sheet),
      wider_flange_up(wider_flange_is_up),
      sheet_orient_along(ribs_along)
{
    CheckStudsPerRow(edge_studs_number, middle_studs_number);
    rows = BuildRows(L);
}

std::vector<TStudRowSP266> TStudsSP266::BuildRows(double L) const
{
    const std::vector<TStudRowPlace> places = LayOutStudRows(L, edge_studs_dist, middle_studs_dist);
    // Without decking both factors stay 1, so the stud resistance is not reduced.
    double k_e = 1;
    double k_m = 1;
    if (on_decking) {
        const double b0 = GetMeanRibWidth(sheet, wider_flange_up);
        // The two zone factors differ only in studs per rib, and that matters only when the ribs
        // run across the beam.
        k_e = CalcDeckingFactorK(b0, sheet.h, stud.h, sheet_orient_along, edge_more_than_one_per_rib);
        k_m = CalcDeckingFactorK(b0, sheet.h, stud.h, sheet_orient_along, middle_more_than_one_per_rib);
    }
    std::vector<TStudRowSP266> result;
    result.reserve(places.size());
    for (const TStudRowPlace& p : places) {
        result.push_back({p.index, p.end_third ? edge_studs_number : middle_studs_number, p.x, p.x_left, p.x_right,
                          p.end_third ? k_e : k_m});
    }
    return result;
}

double TStudsSP266::CalcDeckingFactorK(double b0, double h_p, double h_stud, bool ribs_along,
                                       bool more_than_one_per_rib)
{
    // SP 266, formulas (9.7а), (9.7б).
    const double h_sc = h_stud >= h_p + 75 ? h_p + 75 : h_stud;  // mm, counted height of the stud
    // With h_sc at or below h_p, the formulas below would give a k of zero or less.
    if (!(h_sc > h_p)) {
        throw CalculationError(
            "При равенстве высоты упора и настила, коэффициент k ф.(9.7а) или ф.(9.7б) равен нулю.\t\t\t"
            " Расчёт невозможен. Измените высоту упора и/или настила.");
    }
    double k = 1;
    if (ribs_along) {
        if (b0 / h_p < 1.8) {
            // Example: b0 = 100, h_p = 80, h_stud = 150 gives b0 / h_p = 1.25 < 1.8 and h_sc =
            // 150, so k = 0.6 * 100 * 70 / 6400 = 0.656.
            k = 0.6 * b0 * (h_sc - h_p) / (h_p * h_p);
        }
    } else {
        const double n_r = more_than_one_per_rib ? 2 : 1;  // studs in one rib
        // The reduction is skipped only when the ribs are at least 85 mm high and no narrower than
        // they are high.
        if (!(h_p >= 85 && b0 >= h_p)) {
            k = 0.7 * b0 * (h_sc - h_p) / (h_p * h_p * std::sqrt(n_r));
        }
    }
    // Example: ribs across, b0 = 100, h_p = 60, h_stud = 125, one stud per rib gives k = 0.7 * 100
    // * 65 / 3600 = 1.26, which is capped at 1.
    return std::min(k, 1.0);
}

}  // namespace dorvant
