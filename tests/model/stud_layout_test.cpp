// The stud rows of the stud dialog's picture: equally spaced points, the default layout, and inputs with no room
// for rows.
#include "model/stud_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/calculation_error_text.h"

namespace dorvant {
namespace {

TEST(StudLayout, EquallySpacedPoints)
{
    EXPECT_EQ(MakeEquallySpacedPoints(0, 10, 4, true, false), (std::vector<double>{0, 2.5, 5, 7.5}));
    EXPECT_EQ(MakeEquallySpacedPoints(0, 10, 4, false, true), (std::vector<double>{2.5, 5, 7.5, 10}));
    EXPECT_EQ(MakeEquallySpacedPoints(0, 10, 4, true, true).size(), 5u);
    EXPECT_EQ(MakeEquallySpacedPoints(0, 10, 1, false, false), std::vector<double>{});
    EXPECT_EQ(MakeEquallySpacedPoints(0, 10, 0, true, true), std::vector<double>{});
}

TEST(StudLayout, DefaultLayout)
{
    const double L = 17885;
    const TStudLayout layout(L, 50, 200, 250, 2, 1);
    // c_e = ceil(29.558) = 30, c_m = ceil(23.847) = 24.
    EXPECT_EQ(layout.rows_end, 31);
    EXPECT_EQ(layout.rows_mid, 23);
    EXPECT_EQ(layout.edge_studs_number, 2);
    EXPECT_EQ(layout.middle_studs_number, 1);
    const auto& p = layout.positions;
    ASSERT_EQ(p.size(), 85u);
    EXPECT_EQ(*layout.GetFirstPosition(), 50);
    EXPECT_NEAR(layout.GetFirstPosition()[1] - layout.GetFirstPosition()[0], 197.056, 1e-3);
    const auto middle = layout.GetMiddlePositions();
    EXPECT_EQ(middle - p.begin(), 31);
    EXPECT_NEAR(middle[-1], L / 3, 1e-9);  // the first third point closes the left end third
    EXPECT_NEAR(middle[0] - middle[-1], 248.403, 1e-3);
    EXPECT_EQ(p.back(), L - 50);
    for (std::size_t i = 1; i < p.size(); ++i) {
        EXPECT_LT(p[i - 1], p[i]) << i;
    }
}

TEST(StudLayout, RowCounts)
{
    struct Case {
        double L, s_e, s_m;
        int rows_end, rows_mid;
    };
    const Case cases[] = {
        {18150, 200, 250, 31, 24},   // T - e = 6000 divides into exactly 30 pitches of 200; T = 6050 into 24.2 -> 25
        {17885, 200, 7000, 31, 0},   // a middle spacing longer than the third: no row of its own
        {151, 200, 250, 2, 0},       // just long enough: one pitch in each end third
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        const TStudLayout layout(c.L, 50, c.s_e, c.s_m, 1, 1);
        EXPECT_EQ(layout.rows_end, c.rows_end);
        EXPECT_EQ(layout.rows_mid, c.rows_mid);
        EXPECT_EQ(layout.positions.size(), static_cast<std::size_t>(2 * c.rows_end + c.rows_mid));
    }
    const TStudLayout exact(18150, 50, 200, 250, 1, 1);
    EXPECT_DOUBLE_EQ(exact.positions[1] - exact.positions[0], 200);
}

TEST(StudLayout, NoRowsWithoutRoom)
{
    struct Case {
        double L, s_e, s_m;
    };
    const Case cases[] = {
        {150, 200, 250},     // the end distances fill the end thirds
        {90, 200, 250},      // shorter still
        {17885, 200, 0},     // a middle spacing of 0
        {17885, 0, 250},     // an end spacing of 0
        {17885, -200, 250},  // and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        SCOPED_TRACE(c.s_m);
        const TStudLayout layout(c.L, 50, c.s_e, c.s_m, 2, 1);
        EXPECT_TRUE(layout.positions.empty());
        EXPECT_EQ(layout.rows_end, 0);
        EXPECT_EQ(layout.rows_mid, 0);
        EXPECT_EQ(layout.GetFirstPosition(), layout.positions.end());
        EXPECT_EQ(layout.GetMiddlePositions(), layout.positions.end());
        EXPECT_EQ(layout.edge_studs_number, 2);
    }
}

TEST(StudLayout, RefusesMoreThanOneHundredThousandRows)
{
    const std::string text = CalculationErrorText([] { TStudLayout(17885, 50, 200, 1e-6, 1, 1); });
    EXPECT_NE(text.find("более 100 000 рядов упоров"), std::string::npos) << text;
}

}  // namespace
}  // namespace dorvant
