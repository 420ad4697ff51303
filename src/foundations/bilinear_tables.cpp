/*
 * The omega and eta coefficient tables are nested ordered maps, each built once on first use. They
 * are read by piecewise-linear interpolation: first along each row's column keys, then between the
 * two rows around the row key. MakeTable turns key lists and a value grid into such a map and
 * refuses a grid of the wrong shape. Interpolate performs the one-dimensional step for a single
 * row and for the table of rows alike, clamping keys outside the stored range to the end entries.
 * BilinearInterpByKind picks an eta table by the flange arrangement.
 */
#include "foundations/bilinear_tables.h"

#include <cmath>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

// The value at x in an ordered map, each entry's value taken through value_of: the entry at x, the linear
// interpolation between the two entries around x, or the first or last entry for a key outside the stored range
// (and the first for NaN).
template <class Map, class ValueOf>
double Interpolate(const Map& map, double x, ValueOf value_of)
{
    // An empty map has no end entries to clamp to, so it is refused here before begin() is
    // dereferenced.
    if (map.empty()) {
        throw CalculationError("Таблица коэффициентов пуста: интерполяция невозможна");
    }
    const auto first = map.begin();
    const auto last = std::prev(map.end());
    // NaN compares false with every key, so it is caught explicitly. Without this check
    // upper_bound would return end and the code below would read past the map.
    if (std::isnan(x) || x <= first->first) {
        return value_of(first->second);
    }
    // Past this point x lies strictly between the first and last keys, so upper_bound finds a real
    // entry and the entry before it exists.
    if (x >= last->first) {
        return value_of(last->second);
    }
    const auto upper = map.upper_bound(x);  // the smallest key greater than x
    const auto lower = std::prev(upper);    // the greatest key not greater than x
    if (lower->first == x) {
        return value_of(lower->second);
    }
    const double k0 = lower->first;
    const double k1 = upper->first;
    const double y0 = value_of(lower->second);
    const double y1 = value_of(upper->second);
    // Example: omega row 0 has 1.243 at column 0.01 and 1.248 at column 0.1. For c = 0.055 this
    // gives 1.243 + 0.005 / 0.09 * 0.045 = 1.2455.
    return y0 + (y1 - y0) / (k1 - k0) * (x - k0);
}

double Lookup(const TBilinearTable& table, double r, double c)
{
    // Each row around r is first interpolated at column c, and then those two row values are
    // interpolated at r. Example: r = 0.05 and c = 0.01 give 1.243 and 1.187 from rows 0 and 0.1,
    // and so 1.243 - 0.056 / 0.1 * 0.05 = 1.215.
    return Interpolate(table, r, [c](const TBilinearRow& row) { return LinearInterp(row, c); });
}

TBilinearTable MakeTable(const std::vector<double>& row_keys, const std::vector<double>& column_keys,
                         const std::vector<std::vector<double>>& values)
{
    // A shape mismatch throws std::logic_error rather than CalculationError. The checks guarantee
    // that every row receives every column key.
    if (values.size() != row_keys.size()) {
        throw std::logic_error("coefficient table: row count differs from its row keys");
    }
    TBilinearTable table;
    for (std::size_t i = 0; i < row_keys.size(); ++i) {
        if (values[i].size() != column_keys.size()) {
            throw std::logic_error("coefficient table: a row's length differs from its column keys");
        }
        // operator[] creates the row. A duplicate row key would reuse the same row, so its later
        // values would overwrite the earlier ones.
        TBilinearRow& row = table[row_keys[i]];
        for (std::size_t j = 0; j < column_keys.size(); ++j) {
            row[column_keys[j]] = values[i][j];
        }
    }
    return table;
}

const std::vector<double>& EtaRowKeys()
{
    // Both eta tables share these row and column keys, so the two tables are read on the same
    // grid.
    static const std::vector<double> keys = {0, 0.2, 0.4, 0.6, 0.8, 1};  // A_f,min / A_f,max
    return keys;
}

const std::vector<double>& EtaColumnKeys()
{
    static const std::vector<double> keys = {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35,
                                             0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7};  // N / R
    return keys;
}

}  // namespace

const TBilinearTable& OmegaTable()
{
    // A function-local static, so the map is built on the first call only and shared by all later
    // lookups.
    static const TBilinearTable table = MakeTable(
        {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 2, 3, 4, 5},  // A_f,min / A_w
        {0.01, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},          // (A_f,min + A_w) / A
        {
            {1.243, 1.248, 1.253, 1.258, 1.264, 1.269, 1.274, 1.279, 1.283, 1.267, 1.243},
            {1.187, 1.191, 1.195, 1.199, 1.202, 1.206, 1.209, 1.212, 1.214, 1.16, 1},
            {1.152, 1.155, 1.158, 1.162, 1.165, 1.168, 1.17, 1.172, 1.15, 1, 1},
            {1.128, 1.131, 1.133, 1.136, 1.139, 1.142, 1.144, 1.145, 1.097, 1, 1},
            {1.11, 1.113, 1.115, 1.118, 1.12, 1.123, 1.125, 1.126, 1.069, 1, 1},
            {1.097, 1.099, 1.102, 1.104, 1.106, 1.109, 1.11, 1.106, 1.061, 1, 1},
            {1.087, 1.089, 1.091, 1.093, 1.095, 1.097, 1.099, 1.079, 1, 1, 1},
            {1.078, 1.08, 1.082, 1.084, 1.086, 1.088, 1.09, 1.055, 1, 1, 1},
            {1.071, 1.073, 1.075, 1.077, 1.079, 1.081, 1.082, 1.044, 1, 1, 1},
            {1.065, 1.067, 1.069, 1.071, 1.073, 1.074, 1.076, 1.036, 1, 1, 1},
            {1.06, 1.062, 1.064, 1.066, 1.067, 1.069, 1.071, 1.031, 1, 1, 1},
            {1.035, 1.036, 1.037, 1.038, 1.039, 1.04, 1.019, 1, 1, 1, 1},
            {1.024, 1.025, 1.026, 1.027, 1.028, 1.029, 1.017, 1, 1, 1, 1},
            {1.019, 1.019, 1.02, 1.021, 1.021, 1.022, 1.015, 1, 1, 1, 1},
            {1.015, 1.015, 1.016, 1.017, 1.018, 1.018, 1, 1, 1, 1, 1},
        });
    return table;
}

const TBilinearTable& EtaTableKind1()
{
    static const TBilinearTable table = MakeTable(
        EtaRowKeys(), EtaColumnKeys(),
        {
            {1, 1, 1, 1, 1, 1, 0.99, 0.98, 0.96, 0.95, 0.92, 0.88, 0.83, 0.75, 0.63},
            {1, 1, 1, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07, 1.06, 1.05, 1.02, 0.99, 0.9, 0.75},
            {1, 1.04, 1.08, 1.12, 1.14, 1.16, 1.19, 1.2, 1.21, 1.2, 1.18, 1.16, 1.13, 1.09, 1.04},
            {1, 1.1, 1.19, 1.28, 1.35, 1.4, 1.44, 1.46, 1.47, 1.46, 1.45, 1.42, 1.39, 1.35, 1.3},
            {1, 1.2, 1.39, 1.55, 1.7, 1.83, 1.93, 1.98, 2, 2.02, 2.01, 1.99, 1.97, 1.91, 1.84},
            {1, 1.29, 1.63, 2.04, 2.47, 2.86, 3.2, 3.38, 3.49, 3.56, 3.57, 3.53, 3.43, 3.29, 3.05},
        });
    return table;
}

const TBilinearTable& EtaTableKind0()
{
    static const TBilinearTable table = MakeTable(
        EtaRowKeys(), EtaColumnKeys(),
        {
            {1, 0.98, 0.94, 0.9, 0.87, 0.81, 0.75, 0.67, 0.58, 0.45, 0.28, 0.52, 0.68, 0.76, 0.82},
            {1.00, 0.97, 0.92, 0.87, 0.80, 0.70, 0.57, 0.38, 0.49, 0.61, 0.72, 0.82, 0.91, 0.99, 1.05},
            {1.00, 0.90, 0.80, 0.67, 0.52, 0.34, 0.53, 0.68, 0.84, 0.98, 1.12, 1.22, 1.30, 1.38, 1.42},
            {1.00, 0.84, 0.64, 0.40, 0.56, 0.75, 0.95, 1.13, 1.30, 1.45, 1.58, 1.69, 1.76, 1.84, 1.90},
            {1.00, 0.61, 0.51, 0.84, 1.12, 1.36, 1.60, 1.86, 2.08, 2.29, 2.47, 2.52, 2.50, 2.46, 2.38},
            {1, 1.29, 1.63, 2.04, 2.47, 2.86, 3.2, 3.38, 3.49, 3.56, 3.57, 3.53, 3.43, 3.29, 3.05},
        });
    return table;
}

double LinearInterp(const TBilinearRow& row, double x)
{
    return Interpolate(row, x, [](double value) { return value; });
}

double BilinearInterp(double r, double c)
{
    return Lookup(OmegaTable(), r, c);
}

double BilinearInterpByKind(double r, double c, int kind)
{
    // The cases follow TEtaTableKind. Any other kind returns 0 instead of throwing.
    switch (kind) {
    case eta_lower_flange_not_larger:
        return Lookup(EtaTableKind1(), r, c);
    case eta_lower_flange_larger:
        return Lookup(EtaTableKind0(), r, c);
    default:
        return 0.0;
    }
}

}  // namespace dorvant
