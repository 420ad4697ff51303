#pragma once
// What the material dialogs show from the built-in tables: the tabulated values of a concrete grade under each
// design code, the steel strengths by plate thickness as grid rows, and the names of stored choices. The texts are
// the windows' general number text (FloatToStr) with the user's decimal separator.
#include <string>
#include <vector>

#include "foundations/steel_table.h"

namespace dorvant {

// The design codes of the concrete dialog, as the main record stores them.
inline constexpr int kCodeSP266 = 0;
inline constexpr int kCodeSP35 = 1;

// The concrete grade names of a code's table, in list order ("B10".."B60" under SP 266, "B20".."B60" under SP 35).
std::vector<std::string> ConcreteGradeNames(int code);

// The read-only fields of the concrete dialog for one grade: the compressive and tensile resistance (normative
// R_bn, R_btn under SP 266; design R_b, R_bt under SP 35), E_b, and c_n (SP 35 only; empty under SP 266).
struct TConcreteGradeTexts {
    std::string compressive;  // MPa
    std::string tensile;      // MPa
    std::string E_b;          // MPa
    std::string c_n;          // 1/MPa
};
// Throws CalculationError for an index outside the code's table.
TConcreteGradeTexts ConcreteGradeTexts(int code, unsigned index, char decimal_separator);

// The thickness range of a steel strength row: "От a до b" up to 100 mm, "Cв. a" (Latin C) above.
std::string SteelThicknessRangeText(const TThicknessRange& range, char decimal_separator);

struct TSteelStrengthRowTexts {
    std::string range;
    std::string R_yn;  // MPa
    std::string R_un;  // MPa
};
// One row per thickness range of the grade, in the ranges' order.
std::vector<TSteelStrengthRowTexts> SteelStrengthRows(const TSteelGrade& grade, char decimal_separator);

// A stored list position, or the first item when it lies outside a list of `count` items (a hand-made record);
// -1 for an empty list.
int ListIndexOrFirst(int index, std::size_t count);

// The grade that a steel record names: its standard and grade positions, each taken as the first item when it lies
// outside its list, so that a record never makes the name throw.
std::string StoredSteelGradeName(int standard_index, int grade_index);

}  // namespace dorvant
