/*
 * Builds the texts the material dialogs show from the concrete and steel tables, formatting every
 * number through FloatToStr with the caller's decimal separator. Concrete values are chosen by
 * design code, and steel rows come from a grade's strength map. Stored list positions are clamped
 * with ListIndexOrFirst before any table lookup.
 */
#include "app/core/material_dialog_texts.h"

#include "app/core/float_to_str.h"
#include "foundations/concrete_sp266.h"
#include "foundations/concrete_sp35.h"

namespace dorvant {

std::vector<std::string> ConcreteGradeNames(int code)
{
    // Any code other than kCodeSP35 falls through to the SP 266 table.
    return code == kCodeSP35 ? GetConcreteGradesSP35() : GetConcreteGradesSP266();
}

TConcreteGradeTexts ConcreteGradeTexts(int code, unsigned index, char decimal_separator)
{
    const auto text = [decimal_separator](double value) { return FloatToStr(value, decimal_separator); };
    // As in ConcreteGradeNames, every code but kCodeSP35 is read from the SP 266 table.
    if (code == kCodeSP35) {
        const auto data = GetConcreteDataSP35(index);
        return {text(data.at("R_b")), text(data.at("R_bt")), text(data.at("E_b")), text(data.at("c_n"))};
    }
    const auto data = GetConcreteDataSP266(index);
    // The SP 266 table supplies no c_n, so the fourth text stays empty.
    return {text(data.at("R_bn")), text(data.at("R_btn")), text(data.at("E_b")), std::string()};
}

std::string SteelThicknessRangeText(const TThicknessRange& range, char decimal_separator)
{
    // A t_max of exactly 100 still counts as a bounded range.
    if (range.t_max <= 100) {
        return "От " + FloatToStr(range.t_min, decimal_separator) + " до " + FloatToStr(range.t_max, decimal_separator);
    }
    return "Cв. " + FloatToStr(range.t_min, decimal_separator);
}

std::vector<TSteelStrengthRowTexts> SteelStrengthRows(const TSteelGrade& grade, char decimal_separator)
{
    std::vector<TSteelStrengthRowTexts> rows;
    for (const auto& [range, strength] : grade.GetStrengthMap()) {
        rows.push_back({SteelThicknessRangeText(range, decimal_separator), FloatToStr(strength.R_yn, decimal_separator),
                        FloatToStr(strength.R_un, decimal_separator)});
    }
    return rows;
}

int ListIndexOrFirst(int index, std::size_t count)
{
    if (count == 0) {
        return -1;
    }
    // For example, index 5 or -1 in a list of 3 items gives 0, and index 2 stays 2.
    return index >= 0 && static_cast<std::size_t>(index) < count ? index : 0;
}

std::string StoredSteelGradeName(int standard_index, int grade_index)
{
    const auto& tables = SteelTables();
    // An empty list of tables gives -1, and so an empty name instead of an out-of-range index.
    const int standard = ListIndexOrFirst(standard_index, tables.size());
    if (standard < 0) {
        return std::string();
    }
    const auto& table = tables[static_cast<std::size_t>(standard)];
    const int grade = ListIndexOrFirst(grade_index, table.GetGradeNames().size());
    // The grade position is clamped against this standard's own grade list, not the first one's.
    return grade < 0 ? std::string() : table.GetGrade(grade).GetName();
}

}  // namespace dorvant
