// Every catalogue lookup by list position refuses a position outside its table with a message that names the
// catalogue and the position.
#include "foundations/catalogue_index.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "foundations/concrete_sp266.h"
#include "foundations/concrete_sp35.h"
#include "foundations/rebar.h"
#include "foundations/steel_table.h"
#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

// Runs the lookup and returns the text of a CalculationError it throws; an exception of any other
// type is not caught here and fails the test.
std::string MessageOf(const std::function<void()>& lookup)
{
    try {
        lookup();
    } catch (const CalculationError& error) {
        return error.what();
    }
    // A fixed marker, not an empty string, makes a lookup that wrongly succeeds show as a readable
    // mismatch.
    return "no error";
}

TEST(CatalogueIndex, LookupsOutsideATableAreRefused)
{
    // Every expected message is its catalogue's prefix, then the position, then the permitted
    // range, so a wrong catalogue name fails all cases of that catalogue.
    const std::string sp266 = "В каталоге \"классы бетона, СП 266.1325800.2016\" нет записи с номером ";
    const std::string sp35 = "В каталоге \"классы бетона, СП 35.13330.2011\" нет записи с номером ";
    const std::string rebar = "В каталоге \"классы арматуры\" нет записи с номером ";
    const std::string standards = "В каталоге \"стандарты стали\" нет записи с номером ";
    const std::string grades = "В каталоге \"марки стали, Таблица 5, ГОСТ 27772-2015\" нет записи с номером ";
    // Besides the row getters, the data maps, the record constructors and the grade lookup on a
    // steel table must refuse the position too; 4000000000U must appear unsigned as given, and
    // negatives with their sign.
    const struct {
        std::function<void()> lookup;
        std::string message;
    } cases[] = {
        {[] { GetConcreteRowSP266(12); }, sp266 + "12 (допустимые номера: от 0 до 11)"},
        {[] { GetConcreteDataSP266(4000000000U); }, sp266 + "4000000000 (допустимые номера: от 0 до 11)"},
        {[] { TConcreteSP266(12, 0.0016, 2.3, 2500, 1.3, 1.5); }, sp266 + "12 (допустимые номера: от 0 до 11)"},
        {[] { GetConcreteRowSP35(11); }, sp35 + "11 (допустимые номера: от 0 до 10)"},
        {[] { GetConcreteDataSP35(11); }, sp35 + "11 (допустимые номера: от 0 до 10)"},
        {[] { TConcreteSP35(11, 0.0016, 2.3, 2500, 1.3, 1.5); }, sp35 + "11 (допустимые номера: от 0 до 10)"},
        {[] { GetRebarClassRow(6); }, rebar + "6 (допустимые номера: от 0 до 5)"},
        {[] { GetRebarClassRow(-1); }, rebar + "-1 (допустимые номера: от 0 до 5)"},
        {[] { TRebar(7, 200000, 6, 1.15); }, rebar + "7 (допустимые номера: от 0 до 5)"},
        {[] { GetSteelTable(2); }, standards + "2 (допустимые номера: от 0 до 1)"},
        {[] { GetSteelTable(-1); }, standards + "-1 (допустимые номера: от 0 до 1)"},
        {[] { GetSteelTable(1).GetGrade(8); }, grades + "8 (допустимые номера: от 0 до 7)"},
        {[] { GetSteelTable(1).GetGrade(-3); }, grades + "-3 (допустимые номера: от 0 до 7)"},
        {[] { TSteelTable("Пустая", {}).GetGrade(0); },
         "В каталоге \"марки стали, Пустая\" нет записи с номером 0 (каталог пуст)"},
    };
    // Every case is checked even after one fails, since EXPECT_EQ does not stop the loop.
    for (const auto& c : cases) {
        EXPECT_EQ(MessageOf(c.lookup), c.message);
    }
    // The last entries of every table are still there.
    EXPECT_EQ(GetConcreteRowSP266(11).name, "B60");
    EXPECT_EQ(GetConcreteRowSP35(10).name, "B60");
    EXPECT_EQ(GetRebarClassRow(5).name, "А1000");
    // Position 7 is the last valid grade of steel table 1, the top of its range 0..7.
    EXPECT_EQ(GetSteelTable(1).GetGrade(7).GetName(), "С390");
}

}  // namespace
}  // namespace dorvant
