// Rebar classes, the rebar record and the slab reinforcement.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/rebar.h"
#include "foundations/slab_reinforcement.h"
#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

// Names and R_sn are fixed in order; each R_sn equals the number in its class name.
TEST(Rebar, ClassTable)
{
    const std::vector<std::string> names = GetRebarClassNames();
    EXPECT_EQ(names, (std::vector<std::string>{"А240", "А400", "А500", "А600", "А800", "А1000"}));
    for (const auto& name : names) {
        EXPECT_EQ(name.substr(0, 2), "\xD0\x90") << name;  // Cyrillic capital A, not the Latin one
    }
    const double R_sn[] = {240, 400, 500, 600, 800, 1000};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(GetRebarClassRow(i).R_sn, R_sn[i]) << names[static_cast<std::size_t>(i)];
    }
}

TEST(Rebar, RecordTakesTheClassRowAndTheUsersValues)
{
    // Arguments are the class index, E_s, the diameter and gamma_s.
    const TRebar rebar(2, 200000, 12, 1.15);  // diameter before gamma_s
    EXPECT_EQ(rebar.GetClassName(), "А500");
    EXPECT_EQ(rebar.GetR_sn(), 500);
    EXPECT_EQ(rebar.GetE_s(), 200000);
    EXPECT_EQ(rebar.GetDiameter(), 12);
    EXPECT_EQ(rebar.gamma_s, 1.15);
    EXPECT_NEAR(rebar.GetR_s(), 434.78, 0.005);
    // R_s is R_sn divided by gamma_s, 500 / 1.15, roughly 434.78, and must equal that division
    // exactly.
    EXPECT_EQ(rebar.GetR_s(), 500 / 1.15);
}

TEST(SlabReinforcement, AreaPerWidthOfEachLayer)
{
    // Arguments are the rebar, upper cover, lower cover, upper spacing and lower spacing; the area
    // per width is pi d^2 / 4 over the spacing, 3.14159265 * 36 / 4 / 100.
    const TSlabReinforcement equal(TRebar(2, 200000, 6, 1.15), 20, 30, 100, 100);
    EXPECT_DOUBLE_EQ(equal.GetUpperAreaPerWidth(), 3.14159265 * 36 / 400);  // pi as 3.14159265, ~0.28274 mm2/mm
    EXPECT_EQ(equal.GetLowerAreaPerWidth(), equal.GetUpperAreaPerWidth());
    EXPECT_EQ(equal.GetUpperCover(), 20);
    EXPECT_EQ(equal.GetLowerCover(), 30);
    EXPECT_EQ(equal.GetRebar().GetClassName(), "А500");

    const TSlabReinforcement unequal(TRebar(0, 200000, 10, 1.15), 20, 20, 100, 250);
    EXPECT_DOUBLE_EQ(unequal.GetUpperAreaPerWidth(), 3.14159265 * 100 / 400);
    // A 10 mm bar at 250 mm spacing: 3.14159265 * 100 / 4 / 250, written as / 1000.
    EXPECT_DOUBLE_EQ(unequal.GetLowerAreaPerWidth(), 3.14159265 * 100 / 1000);

    // A zero diameter is accepted and gives zero area.
    const TSlabReinforcement no_bars(TRebar(0, 200000, 0, 1.15), 20, 20, 100, 100);
    EXPECT_EQ(no_bars.GetUpperAreaPerWidth(), 0);
}

TEST(SlabReinforcement, SpacingNotAboveZeroIsRefused)
{
    const TRebar rebar(2, 200000, 6, 1.15);
    // -0.0 and NaN are included because neither is greater than zero, though -0.0 compares equal
    // to zero and NaN fails every comparison.
    for (const double s : {0.0, -0.0, -100.0, std::numeric_limits<double>::quiet_NaN()}) {
        try {
            TSlabReinforcement(rebar, 20, 20, s, 100);
            ADD_FAILURE() << "upper spacing " << s << " accepted";
        } catch (const CalculationError& error) {
            EXPECT_EQ(std::string(error.what()), "Шаг стержней верхней арматуры плиты должен быть больше нуля");
        }
        try {
            TSlabReinforcement(rebar, 20, 20, 100, s);
            ADD_FAILURE() << "lower spacing " << s << " accepted";
        } catch (const CalculationError& error) {
            EXPECT_EQ(std::string(error.what()), "Шаг стержней нижней арматуры плиты должен быть больше нуля");
        }
    }
    // Any positive spacing passes, however small.
    EXPECT_NO_THROW(TSlabReinforcement(rebar, 20, 20, 1e-3, 1e-3));
}

}  // namespace
}  // namespace dorvant
