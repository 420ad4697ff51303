#pragma once
// Structural steel grades: two built-in tables of standards, each grade with its normative strengths as they fall
// with the plate thickness.
#include <compare>
#include <map>
#include <string>
#include <vector>

namespace dorvant {

// The plate thicknesses t with t_min < t <= t_max, mm. Ordered by t_min, then by t_max.
struct TThicknessRange {
    double t_min;
    double t_max;

    auto operator<=>(const TThicknessRange&) const = default;
};

struct TSteelStrength {
    double R_yn;  // MPa, normative yield strength
    double R_un;  // MPa, normative tensile strength
};

class TSteelGrade {
public:
    TSteelGrade(std::string name, std::map<TThicknessRange, TSteelStrength> strengths);

    const std::string& GetName() const { return name_; }
    const std::map<TThicknessRange, TSteelStrength>& GetStrengthMap() const { return strengths_; }
    // The strengths of the first range, in key order, that holds t (mm); throws CalculationError when none does
    // (t not a number included).
    TSteelStrength GetStrength(double t) const;

private:
    std::string name_;  // Cyrillic letters throughout, "С255Б"
    std::map<TThicknessRange, TSteelStrength> strengths_;
};

class TSteelTable {
public:
    TSteelTable(std::string title, std::vector<TSteelGrade> grades);

    const std::string& GetTitle() const { return title_; }
    // The grade at a list position; throws CalculationError for a position outside the table.
    const TSteelGrade& GetGrade(int i) const;
    std::vector<std::string> GetGradeNames() const;  // in list order; a name may occur twice

private:
    std::string title_;
    std::vector<TSteelGrade> grades_;
};

// The standards in the order of the steel dialog's list.
const std::vector<TSteelTable>& SteelTables();
// The standard at a list position; throws CalculationError for a position outside the list.
const TSteelTable& GetSteelTable(int i);

}  // namespace dorvant
