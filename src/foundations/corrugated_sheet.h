#pragma once
// The profiled steel decking sheets on which a slab may be cast (SP 266 only), and the two rib quantities that the
// slab and the studs take from a sheet. Sheets are read by their position in the main window's list.
#include <string>
#include <vector>

namespace dorvant {

struct TCorrugatedSheet {
    std::string mark;             // designation, e.g. "Н75-750-0.8"
    double h = 0;                 // mm, height of the corrugation (rib height of the slab)
    double t = 0;                 // mm, nominal sheet thickness
    double b_top_narrow_rib = 0;  // mm, top width of a concrete rib on a narrow flange of the sheet
    double b_top_wide_rib = 0;    // mm, top width of a concrete rib on a wide flange
    double b_wide_flange = 0;     // mm
    double b_narrow_flange = 0;   // mm
    double pitch = 0;             // mm, distance between corrugations
    double weight = 0;            // N/mm2, weight per unit area
};

// The 59 marks in catalogue order.
std::vector<std::string> GetCorrugatedSheetMarks();

// A copy of sheet i; an index outside 0..58 throws CalculationError.
TCorrugatedSheet GetCorrugatedSheet(int i);

// The thickness of a solid layer holding the concrete of the ribs, mm. With the wider flanges up the ribs sit on
// the narrow flanges, otherwise on the wide ones.
double GetEquivalentRibThickness(const TCorrugatedSheet& sheet, bool wider_flange_up);

// The mean width b_0 of one concrete rib, mm.
double GetMeanRibWidth(const TCorrugatedSheet& sheet, bool wider_flange_up);

}  // namespace dorvant
