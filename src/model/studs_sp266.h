#pragma once
// The shear connection by SP 266.1325800.2016: one headed stud and the stud rows along the span, with the
// reduction factor k of a zone for studs standing in the ribs of profiled decking.
#include <vector>

#include "foundations/corrugated_sheet.h"
#include "model/headed_stud.h"

namespace dorvant {

struct TStudSP266 : THeadedStud {
    using THeadedStud::THeadedStud;
};

struct TStudRowSP266 {
    int index = 0;         // 0 at the left support, counting up along the span
    int studs_number = 0;  // studs in the row
    double x = 0;          // mm
    double x_left = 0;     // mm, the stretch of the span whose longitudinal shear the row carries
    double x_right = 0;    // mm
    double k = 1;          // decking reduction factor of the row's zone
};

// A row as the stud check has checked it.
struct TStudRowSP266Calculated {
    int index = 0;
    int studs_number = 0;
    double x = 0;      // mm
    double S = 0;      // N, longitudinal shear on the row's stretch, signed
    double k = 1;
    double ratio = 0;  // S / (P_Rd * k * n), signed
};

class TStudsSP266 {
public:
    // s_e, s_m: row spacings of the end thirds and of the middle third, mm; n_e, n_m: studs per row. The span L
    // serves only to lay out the rows. Refuses (CalculationError) fewer than 1 stud per row, the spacings that
    // LayOutStudRows refuses, and on decking a stud that does not rise above the ribs (CalcDeckingFactorK).
    TStudsSP266(const TStudSP266& stud, double L, double s_e, double s_m, int n_e, int n_m,
                bool edge_more_than_one_per_rib, bool middle_more_than_one_per_rib, bool on_decking,
                const TCorrugatedSheet& sheet, bool wider_flange_up, bool sheet_orient_along);

    // The reduction factor k of studs in decking ribs: b0 the mean rib width, h_p the rib height, h_stud the stud
    // height, mm. The stud counts at most 75 mm above the ribs. k never exceeds 1: a rib cannot make a stud
    // stronger than it is in a solid slab. A stud that does not rise above the ribs is refused (CalculationError).
    static double CalcDeckingFactorK(double b0, double h_p, double h_stud, bool sheet_orient_along,
                                     bool more_than_one_per_rib);

    TStudSP266 stud;
    double edge_studs_dist = 0;    // mm, s_e
    double middle_studs_dist = 0;  // mm, s_m
    int edge_studs_number = 0;     // n_e
    int middle_studs_number = 0;   // n_m
    bool edge_more_than_one_per_rib = false;
    bool middle_more_than_one_per_rib = false;
    bool on_decking = false;
    TCorrugatedSheet sheet;
    bool wider_flange_up = false;
    bool sheet_orient_along = false;  // the decking ribs run along the beam
    std::vector<TStudRowSP266> rows;  // by increasing x

private:
    std::vector<TStudRowSP266> BuildRows(double L) const;
};

}  // namespace dorvant
