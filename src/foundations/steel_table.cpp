/*
 * Holds the built-in steel strength tables. Each TSteelTable names a standard and lists grades,
 * and each TSteelGrade maps thickness ranges (t_min, t_max] to normative R_yn and R_un. A caller
 * picks a table by position with GetSteelTable, then a grade by position with GetGrade, then the
 * strengths for a plate thickness with GetStrength. The tables are built on the first call to
 * SteelTables and live until the program ends.
 */
#include "foundations/steel_table.h"

#include <utility>

#include "foundations/catalogue_index.h"
#include "platform/calculation_errors.h"

namespace dorvant {

TSteelGrade::TSteelGrade(std::string name, std::map<TThicknessRange, TSteelStrength> strengths)
    : name_(std::move(name)), strengths_(std::move(strengths))
{
}

TSteelStrength TSteelGrade::GetStrength(double t) const
{
    // The first range, in the map's order, that holds t answers. The ranges of each shown grade do
    // not overlap, so at most one ever matches.
    for (const auto& [range, strength] : strengths_) {
        // The lower end is excluded and the upper one included, so a boundary thickness belongs to
        // the thinner range: in С255Б, t = 10 gives 255 / 380 and t = 10.1 gives 245 / 370.
        if (t > range.t_min && t <= range.t_max) {
            return strength;
        }
    }
    // A thickness of 0 or less, above the last t_max, or NaN matches no range and ends here. For
    // example, С345Б stops at 60, so t = 70 throws, and С245 starts above 4, so a 4 mm plate
    // throws.
    throw CalculationError("Для заданной толщины стали свойства в стандарте не определены!");
}

TSteelTable::TSteelTable(std::string title, std::vector<TSteelGrade> grades)
    : title_(std::move(title)), grades_(std::move(grades))
{
}

const TSteelGrade& TSteelTable::GetGrade(int i) const
{
    // The label passed with the position includes this table's title, so an error for a bad grade
    // position names the standard it was looked up in.
    return CatalogueEntry(grades_, i, "марки стали, " + title_);
}

// Names follow grades_ order and may repeat (two С355 in ГОСТ 27772-2015), so only the list
// position identifies a grade unambiguously.
std::vector<std::string> TSteelTable::GetGradeNames() const
{
    std::vector<std::string> names;
    for (const auto& grade : grades_) {
        names.push_back(grade.GetName());
    }
    return names;
}

// The lambda runs once, on the first call, to fill a function-local static. Every call returns
// that same vector, so the references handed out by GetSteelTable and GetGrade stay valid for the
// rest of the program.
const std::vector<TSteelTable>& SteelTables()
{
    // Each grade's rows: (t_min, t_max] in mm, then R_yn / R_un in MPa.
    static const std::vector<TSteelTable> tables = [] {
        // "С255Б-1" has the same strengths as "С255Б".
        const std::map<TThicknessRange, TSteelStrength> strengths_C255B = {
            {{0, 10}, {255, 380}},  {{10, 20}, {245, 370}}, {{20, 40}, {235, 370}},   {{40, 60}, {235, 370}},
            {{60, 80}, {225, 370}}, {{80, 100}, {215, 370}}, {{100, 1000}, {200, 360}},
        };
        // Table order is the position that GetSteelTable reads: 0 is table В.4 of СП 16.13330.2017
        // and 1 is table 5 of ГОСТ 27772-2015. Within each table, grade order is the position that
        // GetGrade reads.
        return std::vector<TSteelTable>{
            TSteelTable("Таблица В.4, СП 16.13330.2017",
                        {
                            TSteelGrade("С255Б", strengths_C255B),
                            TSteelGrade("С255Б-1", strengths_C255B),
                            TSteelGrade("С345Б", {{{0, 10}, {345, 480}},
                                                  {{10, 20}, {325, 470}},
                                                  {{20, 40}, {305, 460}},
                                                  {{40, 60}, {285, 450}}}),
                            TSteelGrade("С345Б-1", {{{0, 10}, {345, 490}},
                                                    {{10, 20}, {325, 470}},
                                                    {{20, 40}, {305, 460}},
                                                    {{40, 60}, {285, 450}}}),
                            TSteelGrade("С355Б", {{{0, 20}, {355, 470}},
                                                  {{20, 40}, {345, 470}},
                                                  {{40, 60}, {335, 470}},
                                                  {{60, 80}, {325, 460}},
                                                  {{80, 100}, {315, 460}},
                                                  {{100, 1000}, {295, 460}}}),
                            TSteelGrade("С355Б-1", {{{0, 20}, {355, 470}},
                                                    {{20, 40}, {345, 470}},
                                                    {{40, 60}, {335, 470}}}),
                            TSteelGrade("С390Б", {{{0, 30}, {390, 520}},
                                                  {{30, 60}, {370, 490}},
                                                  {{60, 80}, {360, 480}},
                                                  {{80, 100}, {350, 480}},
                                                  {{100, 1000}, {330, 470}}}),
                            TSteelGrade("С440Б", {{{0, 20}, {440, 600}},
                                                  {{20, 30}, {430, 560}},
                                                  {{30, 80}, {420, 520}},
                                                  {{80, 100}, {400, 520}},
                                                  {{100, 1000}, {380, 500}}}),
                        }),
            TSteelTable("Таблица 5, ГОСТ 27772-2015",
                        {
                            TSteelGrade("С245", {{{4, 20}, {245, 370}},
                                                 {{20, 40}, {235, 370}}}),
                            TSteelGrade("С255", {{{4, 10}, {255, 380}},
                                                 {{10, 20}, {245, 370}},
                                                 {{20, 40}, {235, 370}}}),
                            TSteelGrade("С345", {{{4, 10}, {345, 380}},
                                                 {{10, 20}, {325, 470}},
                                                 {{20, 40}, {305, 460}}}),
                            TSteelGrade("С345К", {{{4, 10}, {345, 470}}}),
                            // Two grades of the same name, told apart by their position; they differ only in R_un.
                            TSteelGrade("С355", {{{8, 16}, {355, 470}},
                                                 {{16, 40}, {345, 470}}}),
                            TSteelGrade("С355", {{{8, 16}, {355, 480}},
                                                 {{16, 40}, {345, 480}}}),
                            TSteelGrade("С375", {{{4, 10}, {375, 510}},
                                                 {{10, 20}, {355, 490}},
                                                 {{20, 40}, {335, 480}}}),
                            TSteelGrade("С390", {{{8, 10}, {390, 520}},
                                                 {{10, 20}, {380, 500}},
                                                 {{20, 40}, {370, 490}}}),
                        }),
        };
    }();
    return tables;
}

const TSteelTable& GetSteelTable(int i)
{
    // Only positions 0 and 1 exist. Any other position goes to CatalogueEntry together with the
    // label naming this list.
    return CatalogueEntry(SteelTables(), i, "стандарты стали");
}

}  // namespace dorvant
