#pragma once
// The shear connection by SP 35.13330.2011: one headed stud and the stud rows along the span.
#include <vector>

#include "model/headed_stud.h"

namespace dorvant {

struct TStudSP35 : THeadedStud {
    using THeadedStud::THeadedStud;
};

struct TStudRowSP35 {
    int index = 0;         // 0 at the left support, counting up along the span
    int studs_number = 0;  // studs in the row
    double x = 0;          // mm
    double x_left = 0;     // mm, the stretch of the span whose longitudinal shear the row carries
    double x_right = 0;    // mm
};

// A row as the stud check has checked it.
struct TStudRowSP35Calculated {
    int index = 0;
    int studs_number = 0;
    double x = 0;      // mm
    double S = 0;      // N, longitudinal shear on the row's stretch, signed
    double ratio = 0;  // S / (P_Rd * n), signed
};

class TStudsSP35 {
public:
    // s_e, s_m: row spacings of the end thirds and of the middle third, mm; n_e, n_m: studs per row. The span L
    // serves only to lay out the rows. Refuses (CalculationError) fewer than 1 stud per row and the spacings that
    // LayOutStudRows refuses.
    TStudsSP35(const TStudSP35& stud, double L, double s_e, double s_m, int n_e, int n_m);

    TStudSP35 stud;
    double edge_studs_dist = 0;    // mm, s_e
    double middle_studs_dist = 0;  // mm, s_m
    int edge_studs_number = 0;     // n_e
    int middle_studs_number = 0;   // n_m
    std::vector<TStudRowSP35> rows;  // by increasing x

private:
    std::vector<TStudRowSP35> BuildRows(double L) const;
};

}  // namespace dorvant
