/*
 * Places the stud rows that the calculation checks and refuses unusable input. RowsPerThird turns
 * a spacing into a row count for one third. LayOutStudRows puts rows at both supports, at both
 * third points and at equal pitches in between, and gives each row the stretch from half a pitch
 * before it to half a pitch after it. CheckStudRowsCount and CheckStudsPerRow stop the calculation
 * with a CalculationError whose text is meant for the user.
 */
#include "model/stud_rows.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/calculation_errors.h"

namespace dorvant {

namespace {

constexpr const char* kEndThirds = "в крайних третях";
constexpr const char* kMiddleThird = "в средней трети";

// Rows in a third of length T at the spacing s, as a real number (it may be too large for an int).
double RowsPerThird(double T, double s, const char* zone)
{
    const double s_mm = std::round(s);  // whole mm, halves away from zero
    // The test is written as a negation so that a NaN spacing is refused too.
    if (!(s_mm >= 1)) {
        throw CalculationError(std::string("Шаг упоров ") + zone +
                               " меньше 1 мм. Задайте шаг упоров не меньше 1 мм.");
    }
    // Example: T = 3000, s = 700 gives 3000 / 700 = 4.29, and 3000 mod 700 = 200 adds 1, so
    // trunc(5.29) = 5 rows at a 600 mm pitch, within 700. With s = 1000 there is no remainder and
    // the result is 3 rows.
    const double m = std::trunc(T / s + (std::fmod(std::round(T), s_mm) != 0 ? 1 : 0));
    if (!(m >= 1)) {
        throw CalculationError(std::string("Шаг упоров ") + zone +
                               " не меньше трети пролёта: в трети пролёта не получается ни одного ряда упоров. "
                               "Уменьшите шаг упоров.");
    }
    return m;
}

}  // namespace

std::vector<TStudRowPlace> LayOutStudRows(double L, double s_e, double s_m)
{
    const double T = L / 3;  // mm, one third
    const double m_e_real = RowsPerThird(T, s_e, kEndThirds);
    const double m_m_real = RowsPerThird(T, s_m, kMiddleThird);
    // The count is checked as a double before the int casts, so a huge count cannot overflow them.
    CheckStudRowsCount(2 * m_e_real + m_m_real + 1);
    const int m_e = static_cast<int>(m_e_real);
    const int m_m = static_cast<int>(m_m_real);
    // Example: T = 3000 and m_e = 5 give a 600 mm pitch and h_e = 300.
    const double h_e = 0.5 * (T / m_e);  // mm, half pitch in the end thirds
    const double h_m = 0.5 * (T / m_m);  // mm, half pitch in the middle third

    std::vector<TStudRowPlace> rows;
    rows.reserve(static_cast<std::size_t>(2 * m_e + m_m + 1));
    const auto add = [&rows](bool end_third, double x, double x_left, double x_right) {
        // The index is the vector's size at the moment of the push, so indices run 0, 1, 2 ... in
        // order along the span.
        rows.push_back({static_cast<int>(rows.size()), end_third, x, x_left, x_right});
    };
    // A support row has a zero-length stretch of its own (x_left = x_right = x).
    add(true, 0, 0, 0);
    for (int i = 1; i < m_e; ++i) {
        const double x = i * T / m_e;
        add(true, x, x - h_e, x + h_e);
    }
    // A third-point row reaches half an end pitch to one side and half a middle pitch to the
    // other. It counts as a middle row, so it takes the middle third's studs.
    add(false, T, T - h_e, T + h_m);
    for (int j = 1; j < m_m; ++j) {
        const double x = T + j * T / m_m;
        add(false, x, x - h_m, x + h_m);
    }
    add(false, 2 * T, 2 * T - h_m, 2 * T + h_e);
    for (int i = 1; i < m_e; ++i) {
        const double x = 2 * T + i * T / m_e;
        add(true, x, x - h_e, x + h_e);
    }
    add(true, L, L, L);
    return rows;
}

void CheckStudRowsCount(double rows)
{
    // The negation also refuses a NaN count.
    if (!(rows <= kMaxStudRows)) {
        throw CalculationError("Шаг упоров слишком мал для этого пролёта: получается более 100 000 рядов упоров. "
                               "Увеличьте шаг упоров в крайних третях или в средней трети.");
    }
}

void CheckStudsPerRow(int n_e, int n_m)
{
    // The end thirds are checked first, so when both counts are below 1 the message names the end
    // thirds.
    for (const auto& [studs_number, zone] : {std::pair{n_e, kEndThirds}, std::pair{n_m, kMiddleThird}}) {
        if (studs_number < 1) {
            throw CalculationError(std::string("Количество упоров в рядах ") + zone +
                                   " должно быть не меньше 1 (задано " + std::to_string(studs_number) + ").");
        }
    }
}

}  // namespace dorvant
