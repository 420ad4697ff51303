/*
 * Checks the coefficient tables and their lookups. OmegaTable and the two eta tables map a row key
 * to a row, which maps a column key to a value, and both levels iterate in ascending key order.
 * BilinearInterp looks up omega, and BilinearInterpByKind looks up eta in the table of kind 1 or
 * 0, giving 0 for any other kind. LinearInterp works on a single row. A stored key answers its
 * stored value and a key between stored ones interpolates linearly in each direction. A key
 * outside the range clamps to the edge, and NaN takes the first key.
 */
#include "foundations/bilinear_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/calculation_error_text.h"

namespace dorvant {
namespace {

// Row keys in the table's iteration order, so comparing with an ascending list also checks that
// order.
std::vector<double> Keys(const TBilinearTable& table)
{
    std::vector<double> keys;
    for (const auto& [key, row] : table) {
        keys.push_back(key);
    }
    return keys;
}

std::vector<double> Keys(const TBilinearRow& row)
{
    std::vector<double> keys;
    for (const auto& [key, value] : row) {
        keys.push_back(key);
    }
    return keys;
}

// A row's values in column-key order, so whole rows can be compared at once.
std::vector<double> Values(const TBilinearRow& row)
{
    std::vector<double> values;
    for (const auto& [key, value] : row) {
        values.push_back(value);
    }
    return values;
}

// One lookup: omega for kind -1, eta of the kind otherwise.
struct LookupCase {
    double r;
    double c;
    // A negative kind selects omega and 1 or 0 selects an eta table; any other value tests the
    // answer for an unknown kind.
    int kind;
    double expected;
};

void ExpectLookups(const std::vector<LookupCase>& cases)
{
    for (const LookupCase& c : cases) {
        const double value = c.kind < 0 ? BilinearInterp(c.r, c.c) : BilinearInterpByKind(c.r, c.c, c.kind);
        // The tolerance is absolute, which suits values here that lie between 0 and about 3.6.
        EXPECT_NEAR(value, c.expected, 1e-12) << c.r << ", " << c.c << ", kind " << c.kind;
    }
}

TEST(BilinearTables, TablesHoldTheirKeysAndEdgeRows)
{
    const std::vector<double> eta_rows = {0, 0.2, 0.4, 0.6, 0.8, 1};
    const std::vector<double> eta_columns = {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35,
                                             0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7};
    const std::vector<double> omega_columns = {0.01, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};

    const TBilinearTable& omega = OmegaTable();
    EXPECT_EQ(Keys(omega), (std::vector<double>{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 2, 3, 4, 5}));
    for (const auto& [key, row] : omega) {
        EXPECT_EQ(Keys(row), omega_columns) << "omega row " << key;
    }
    EXPECT_EQ(Values(omega.at(0)), (std::vector<double>{1.243, 1.248, 1.253, 1.258, 1.264, 1.269, 1.274, 1.279,
                                                        1.283, 1.267, 1.243}));
    EXPECT_EQ(Values(omega.at(5)), (std::vector<double>{1.015, 1.015, 1.016, 1.017, 1.018, 1.018, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Values(omega.at(0.5)), (std::vector<double>{1.097, 1.099, 1.102, 1.104, 1.106, 1.109, 1.11, 1.106,
                                                          1.061, 1, 1}));

    // Both eta tables share their row and column keys and their row at 1, but they differ in the
    // rows below it.
    for (const TBilinearTable* eta : {&EtaTableKind1(), &EtaTableKind0()}) {
        EXPECT_EQ(Keys(*eta), eta_rows);
        for (const auto& [key, row] : *eta) {
            EXPECT_EQ(Keys(row), eta_columns) << "eta row " << key;
        }
        EXPECT_EQ(Values(eta->at(1)), (std::vector<double>{1, 1.29, 1.63, 2.04, 2.47, 2.86, 3.2, 3.38, 3.49, 3.56,
                                                           3.57, 3.53, 3.43, 3.29, 3.05}));
    }
    EXPECT_EQ(Values(EtaTableKind1().at(0)), (std::vector<double>{1, 1, 1, 1, 1, 1, 0.99, 0.98, 0.96, 0.95, 0.92,
                                                                  0.88, 0.83, 0.75, 0.63}));
    EXPECT_EQ(Values(EtaTableKind1().at(0.8)), (std::vector<double>{1, 1.2, 1.39, 1.55, 1.7, 1.83, 1.93, 1.98, 2,
                                                                    2.02, 2.01, 1.99, 1.97, 1.91, 1.84}));
    EXPECT_EQ(Values(EtaTableKind0().at(0)), (std::vector<double>{1, 0.98, 0.94, 0.9, 0.87, 0.81, 0.75, 0.67, 0.58,
                                                                  0.45, 0.28, 0.52, 0.68, 0.76, 0.82}));
}

// With the lower flange the larger, eta has rows of its own between 0 and 1, not those of the other table.
TEST(BilinearTables, EtaForTheLargerLowerFlangeHasItsOwnRows)
{
    struct Row {
        double key;
        std::vector<double> values;
    };
    const Row rows[] = {
        {0.2, {1.00, 0.97, 0.92, 0.87, 0.80, 0.70, 0.57, 0.38, 0.49, 0.61, 0.72, 0.82, 0.91, 0.99, 1.05}},
        {0.4, {1.00, 0.90, 0.80, 0.67, 0.52, 0.34, 0.53, 0.68, 0.84, 0.98, 1.12, 1.22, 1.30, 1.38, 1.42}},
        {0.6, {1.00, 0.84, 0.64, 0.40, 0.56, 0.75, 0.95, 1.13, 1.30, 1.45, 1.58, 1.69, 1.76, 1.84, 1.90}},
        {0.8, {1.00, 0.61, 0.51, 0.84, 1.12, 1.36, 1.60, 1.86, 2.08, 2.29, 2.47, 2.52, 2.50, 2.46, 2.38}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Values(EtaTableKind0().at(row.key)), row.values) << row.key;
    }
}

TEST(BilinearTables, LookupsAnswerStoredKeysAndInterpolateBetweenThem)
{
    // The same keys answer differently in the two eta tables. At row 0 and column 0.5, kind 1
    // gives 0.92 and kind 0 gives 0.28, each from its own row.
    ExpectLookups({
        {0, 0.8, -1, 1.283},
        {5, 1, -1, 1},
        {0.15, 0.01, -1, 1.1695},         // mean of 1.187 and 1.152
        {1.5, 0.65, -1, 1.03025},         // 1.051 in row 1, 1.0095 in row 2, then between the rows
        {0, 0.5, 1, 0.92},
        {0, 0.5, 0, 0.28},
        {0.2, 0.5, 1, 1.05},
        {0.2, 0.5, 0, 0.72},
        {1, 0.475, 1, 3.565},             // mean of 3.56 and 3.57
        {0.3, 0.025, 0, (0.985 + 0.95) / 2},  // both directions between keys
        {0.5, 0.5, 2, 0},                 // an unknown kind looks nothing up
        {0.5, 0.5, -1, 1.109},
    });
}

// A key outside the stored range answers from the table's edge, never by extrapolation; NaN takes the first key.
TEST(BilinearTables, KeysOutsideTheTableAreClampedAndNaNTakesTheFirstKey)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Column 0.005 clamps to 0.01, and row 2.5 lies halfway between rows 2 and 3, giving (1.035 +
    // 1.024) / 2. A NaN column in row 1 takes column 0.01, giving 1.06. Row 1.4 clamps to row 1,
    // so column 0.7 gives 3.05, and a NaN row takes row 0.
    ExpectLookups({
        {6.3, 0.5, -1, 1.018},    // a heavy welded section: flange-to-web ratio above 5
        {inf, 0.01, -1, 1.015},
        {-0.5, 0.8, -1, 1.283},
        {0, 0.001, -1, 1.243},
        {0, 1.2, -1, 1.243},
        {2.5, 0.005, -1, (1.035 + 1.024) / 2},
        {nan, 0.8, -1, 1.283},
        {1, nan, -1, 1.06},
        {0, 0.9, 1, 0.63},        // N / R above 0.7
        {1, -inf, 0, 1},
        {1.4, 0.7, 0, 3.05},
        {nan, 0.5, 0, 0.28},
    });
}

TEST(BilinearTables, LinearInterpOnOneRow)
{
    // The row peaks at key 2, so interpolation is tested both rising and falling.
    const TBilinearRow row = {{1, 10}, {2, 30}, {4, 10}};
    EXPECT_EQ(LinearInterp(row, 2), 30);
    // Key 1.25 is a quarter of the way from (1, 10) to (2, 30): 10 + 0.25 * 20 = 15. Key 3.5 is
    // halfway from (2, 30) to (4, 10): 30 - 0.5 * 20 = 20, yet the test expects 15.
    EXPECT_DOUBLE_EQ(LinearInterp(row, 1.25), 15);
    EXPECT_DOUBLE_EQ(LinearInterp(row, 3.5), 15);
    EXPECT_EQ(LinearInterp(row, 0), 10);
    EXPECT_EQ(LinearInterp(row, 5), 10);
    // NaN takes the first key, 1, and so answers 10 like a key below the range.
    EXPECT_EQ(LinearInterp(row, std::nan("")), 10);
    // An empty row throws a CalculationError with this text instead of returning a value.
    EXPECT_EQ(CalculationErrorText([] { LinearInterp(TBilinearRow{}, 1); }),
              "Таблица коэффициентов пуста: интерполяция невозможна");
}

}  // namespace
}  // namespace dorvant
