// The shear connection of both codes: one stud's resistance, the stud rows along the span, and the decking factor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundations/concrete_sp266.h"
#include "foundations/corrugated_sheet.h"
#include "foundations/studs_gost_r_55738.h"
#include "model/stud_rows.h"
#include "model/studs_sp266.h"
#include "model/studs_sp35.h"
#include "support/calculation_error_text.h"

namespace dorvant {
namespace {

constexpr double kDefaultSpan = 17885;        // mm
constexpr double kRbB25Sp266 = 18.5 / 1.3;    // MPa, R_bn / gamma_b of B25
constexpr double kRbB20Sp35 = 10.5;           // MPa, design R_b of B20

TStudSP266 DefaultStud()
{
    return TStudSP266("SDx22x75", 22, 75, 350, kRbB25Sp266, 1.3);
}

TStudsSP266 FlatSlabStuds(double L, double s_e, double s_m, int n_e = 2, int n_m = 1)
{
    return TStudsSP266(DefaultStud(), L, s_e, s_m, n_e, n_m, true, true, false, GetCorrugatedSheet(4), false, false);
}

TEST(HeadedStud, DesignResistanceOfTheDefaultStud)
{
    // h/d = 3.41: Y = 0.24 h = 18 mm; P1 = 47 239.9 N (concrete) governs P2 = 138 738.6 N (stud shear).
    EXPECT_NEAR(DefaultStud().P_Rd, 47239.9, 0.05);
    // The same stud under SP 35 with B20 (design R_b = 10.5 MPa): P1 = 3.96 * sqrt(105) * 1000 = 40 577.9 N.
    EXPECT_NEAR(TStudSP35("SDx22x75", 22, 75, 350, kRbB20Sp35, 1.3).P_Rd, 40577.9, 0.05);
    // A weak stud steel: P2 = 1000 * 0.063 * 2.2^2 * 1 * 100 = 30 492 N governs.
    EXPECT_NEAR(TStudSP266("SDx22x75", 22, 75, 100, kRbB25Sp266, 1).P_Rd, 30492, 1e-6);
    // h/d = 4.2 exactly still takes Y = 0.24 h; above it Y = d (R_b = 10 MPa, P2 made large).
    EXPECT_NEAR(TStudSP266("h42", 10, 42, 1e6, 10, 1).P_Rd, 10 * (0.24 * 42 / 10) / 10 * 10 * 1000, 1e-6);
    EXPECT_NEAR(TStudSP266("h50", 10, 50, 1e6, 10, 1).P_Rd, 10 * (10.0 / 10) / 10 * 10 * 1000, 1e-6);
}

TEST(HeadedStud, NoStudOfTheCatalogueResistsMoreThanATallerOneOfItsDiameter)
{
    const std::vector<std::string> refused = {"SDx22x50", "SDx25x50"};  // h/d = 2.27 and 2.0
    for (int i = 0; i < static_cast<int>(GetStudNames().size()); ++i) {
        const TStudGostR55738& s = GetStud(i);
        SCOPED_TRACE(s.name);
        if (s.h / s.d <= 2.5) {
            EXPECT_NE(std::find(refused.begin(), refused.end(), s.name), refused.end());
            const std::string text =
                CalculationErrorText([&] { TStudSP266(s.name, s.d, s.h, 350, kRbB25Sp266, 1.3); });
            EXPECT_NE(text.find("Упор " + s.name + ": отношение высоты к диаметру"), std::string::npos) << text;
            CalculationErrorText([&] { TStudSP35(s.name, s.d, s.h, 350, kRbB20Sp35, 1.3); });
            continue;
        }
        if (i + 1 < static_cast<int>(GetStudNames().size()) && GetStud(i + 1).d == s.d) {
            const TStudGostR55738& taller = GetStud(i + 1);
            EXPECT_LE(TStudSP266(s.name, s.d, s.h, 1e6, kRbB25Sp266, 1.3).P_Rd,
                      TStudSP266(taller.name, taller.d, taller.h, 1e6, kRbB25Sp266, 1.3).P_Rd);
        }
    }
    EXPECT_EQ(CalculationErrorText([] { TStudSP266("SDx22x50", 22, 50, 350, kRbB25Sp266, 1.3); }),
              "Упор SDx22x50: отношение высоты к диаметру h/d = 2.27 не больше 2.5, для такого упора формула "
              "несущей способности неприменима. Выберите упор большей высоты.");
}

TEST(HeadedStud, RefusesAZeroYieldStrength)
{
    const std::string text = CalculationErrorText([] { TStudSP35("SDx22x75", 22, 75, 0, kRbB20Sp35, 1.3); });
    EXPECT_NE(text.find("Предел текучести стали упора SDx22x75"), std::string::npos) << text;
    CalculationErrorText([] { TStudSP266("SDx22x75", 22, 75, 0, kRbB25Sp266, 1.3); });
}

TEST(StudRows, DefaultArrangement)
{
    const TStudsSP266 studs = FlatSlabStuds(kDefaultSpan, 200, 250);
    const auto& rows = studs.rows;
    ASSERT_EQ(rows.size(), 85u);  // m_e = 30 (5962 mod 200 = 162), m_m = 24 (5962 mod 250 = 212)
    const double T = kDefaultSpan / 3;
    const double h_e = 0.5 * (T / 30);  // 99.361 mm
    const double h_m = 0.5 * (T / 24);  // 124.201 mm
    EXPECT_NEAR(h_e, 99.361, 1e-3);
    EXPECT_NEAR(h_m, 124.201, 1e-3);

    EXPECT_EQ(rows.front().x, 0);
    EXPECT_EQ(rows.front().x_left, 0);
    EXPECT_EQ(rows.front().x_right, 0);
    EXPECT_EQ(rows.back().x, kDefaultSpan);
    EXPECT_EQ(rows.back().x_left, kDefaultSpan);
    EXPECT_EQ(rows.back().x_right, kDefaultSpan);
    const TStudRowSP266& first_third_point = rows[30];
    EXPECT_EQ(first_third_point.x, T);
    EXPECT_NEAR(first_third_point.x_left, T - 99.361, 1e-3);
    EXPECT_NEAR(first_third_point.x_right, T + 124.201, 1e-3);
    const TStudRowSP266& second_third_point = rows[54];
    EXPECT_EQ(second_third_point.x, 2 * T);
    EXPECT_NEAR(second_third_point.x_left, 2 * T - 124.201, 1e-3);
    EXPECT_NEAR(second_third_point.x_right, 2 * T + 99.361, 1e-3);

    // The stretches meet without gap or overlap from h_e to L - h_e; the end thirds' rows (supports included)
    // take two studs, the rows from T to 2T one.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].index, static_cast<int>(i));
        EXPECT_EQ(rows[i].studs_number, i >= 30 && i <= 54 ? 1 : 2);
        EXPECT_EQ(rows[i].k, 1);  // a flat slab, whatever the per-rib flags say
        if (i >= 2 && i + 1 < rows.size()) {
            EXPECT_NEAR(rows[i].x_left, rows[i - 1].x_right, 1e-9);
            EXPECT_GT(rows[i].x, rows[i - 1].x);
        }
    }
    EXPECT_NEAR(rows[1].x_left, h_e, 1e-9);
    EXPECT_NEAR(rows[83].x_right, kDefaultSpan - h_e, 1e-9);
}

TEST(StudRows, BothCodesLayTheSameRows)
{
    const TStudsSP266 sp266 = FlatSlabStuds(kDefaultSpan, 200, 250, 1, 2);
    const TStudsSP35 sp35(TStudSP35("SDx22x75", 22, 75, 350, kRbB20Sp35, 1.3), kDefaultSpan, 200, 250, 1, 2);
    ASSERT_EQ(sp35.rows.size(), sp266.rows.size());
    for (std::size_t i = 0; i < sp35.rows.size(); ++i) {
        EXPECT_EQ(sp35.rows[i].index, sp266.rows[i].index);
        EXPECT_EQ(sp35.rows[i].studs_number, sp266.rows[i].studs_number);
        EXPECT_EQ(sp35.rows[i].x, sp266.rows[i].x);
        EXPECT_EQ(sp35.rows[i].x_left, sp266.rows[i].x_left);
        EXPECT_EQ(sp35.rows[i].x_right, sp266.rows[i].x_right);
    }
    EXPECT_EQ(sp35.edge_studs_number, 1);
    EXPECT_EQ(sp35.middle_studs_number, 2);
    EXPECT_EQ(sp35.rows[30].studs_number, 2);
}

TEST(StudRows, RowCounts)
{
    struct Case {
        double L, s_e, s_m;
        std::size_t m_e, m_m;
    };
    const Case cases[] = {
        {18000, 200, 250, 30, 24},  // 6000 is a multiple of both: no extra row, the pitch equals the spacing
        {18000, 190, 250, 32, 24},  // 6000 / 190 = 31.6 and 6000 mod 190 = 110: 32
        {300, 99.6, 60, 1, 2},      // 100 / 99.6 = 1.004 and 100 mod 100 = 0: 1; 100 / 60 = 1.67, 100 mod 60 = 40: 2
        {300, 0.5, 100, 200, 1},    // 0.5 rounds to 1 mm: 100 / 0.5 = 200, 100 mod 1 = 0: 200
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s_e);
        std::size_t end_rows = 0;
        const std::vector<TStudRowPlace> rows = LayOutStudRows(c.L, c.s_e, c.s_m);
        for (const TStudRowPlace& row : rows) {
            end_rows += row.end_third ? 1 : 0;
        }
        EXPECT_EQ(rows.size(), 2 * c.m_e + c.m_m + 1);
        EXPECT_EQ(end_rows, 2 * c.m_e);
    }
    const std::vector<TStudRowPlace> exact = LayOutStudRows(18000, 200, 250);
    EXPECT_EQ(exact[1].x, 200);
    EXPECT_EQ(exact[1].x_right - exact[1].x_left, 200);
}

TEST(StudRows, RefusedSpacingsAndCounts)
{
    struct Case {
        const char* what;
        double L, s_e, s_m;
        int n_e, n_m;
        const char* message_part;
    };
    const Case cases[] = {
        {"end spacing rounds to 0", kDefaultSpan, 0.49, 250, 1, 1, "Шаг упоров в крайних третях меньше 1 мм"},
        {"middle spacing of 0", kDefaultSpan, 200, 0, 1, 1, "Шаг упоров в средней трети меньше 1 мм"},
        {"no row in a third", 300, 100.4, 100.4, 1, 1, "в трети пролёта не получается ни одного ряда"},
        {"span too short for a row", 1.2, 1, 1, 1, 1, "в трети пролёта не получается ни одного ряда"},
        {"too many rows", 1e9, 1, 1, 1, 1, "более 100 000 рядов упоров"},
        {"far too many rows", 1e16, 1, 1, 1, 1, "более 100 000 рядов упоров"},
        {"no stud in an end row", kDefaultSpan, 200, 250, 0, 1, "Количество упоров в рядах в крайних третях"},
        {"no stud in a middle row", kDefaultSpan, 200, 250, 1, 0, "Количество упоров в рядах в средней трети"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string sp266 = CalculationErrorText([&] { FlatSlabStuds(c.L, c.s_e, c.s_m, c.n_e, c.n_m); });
        EXPECT_NE(sp266.find(c.message_part), std::string::npos) << sp266;
        const std::string sp35 = CalculationErrorText([&] {
            TStudsSP35(TStudSP35("SDx22x75", 22, 75, 350, kRbB20Sp35, 1.3), c.L, c.s_e, c.s_m, c.n_e, c.n_m);
        });
        EXPECT_EQ(sp35, sp266);
    }
}

TEST(DeckingFactor, WorkedValues)
{
    // b0 = 100 mm, h_p = 60 mm, h_stud = 100 mm.
    EXPECT_NEAR(TStudsSP266::CalcDeckingFactorK(100, 60, 100, true, false), 0.667, 5e-4);
    EXPECT_NEAR(TStudsSP266::CalcDeckingFactorK(100, 60, 100, false, false), 0.778, 5e-4);
    EXPECT_NEAR(TStudsSP266::CalcDeckingFactorK(100, 60, 100, false, true), 0.550, 5e-4);
    // The stud counts at most 75 mm above the ribs: 200 mm counts as 135 mm.
    EXPECT_EQ(TStudsSP266::CalcDeckingFactorK(50, 60, 200, false, true),
              TStudsSP266::CalcDeckingFactorK(50, 60, 135, false, true));
    EXPECT_NEAR(TStudsSP266::CalcDeckingFactorK(50, 60, 200, false, true), 0.7 * 50 * 75 / (3600 * std::sqrt(2)),
                1e-12);
    // Wide or tall ribs leave the stud unreduced.
    EXPECT_EQ(TStudsSP266::CalcDeckingFactorK(108, 60, 100, true, false), 1);  // b0 / h_p = 1.8
    EXPECT_EQ(TStudsSP266::CalcDeckingFactorK(90, 85, 120, false, true), 1);   // h_p >= 85 and b0 >= h_p
}

TEST(DeckingFactor, NeverAboveOne)
{
    // The formulas give 1.25 (ribs along) and 1.458 (across) for a 200 mm stud; a rib cannot strengthen a stud.
    EXPECT_EQ(TStudsSP266::CalcDeckingFactorK(100, 60, 200, true, false), 1);
    EXPECT_EQ(TStudsSP266::CalcDeckingFactorK(100, 60, 200, false, false), 1);
}

TEST(DeckingFactor, RefusesAStudThatDoesNotRiseAboveTheRibs)
{
    const std::string message =
        "При равенстве высоты упора и настила, коэффициент k ф.(9.7а) или ф.(9.7б) равен нулю.\t\t\t Расчёт "
        "невозможен. Измените высоту упора и/или настила.";
    for (const double h_stud : {60.0, 50.0}) {
        SCOPED_TRACE(h_stud);
        EXPECT_EQ(CalculationErrorText([&] { TStudsSP266::CalcDeckingFactorK(100, 60, h_stud, false, false); }),
                  message);
        EXPECT_EQ(CalculationErrorText([&] { TStudsSP266::CalcDeckingFactorK(100, 60, h_stud, true, false); }),
                  message);
    }
}

TEST(DeckingFactor, RowsOnDeckingTakeTheFactorOfTheirZone)
{
    const TCorrugatedSheet sheet = GetCorrugatedSheet(4);  // ribs 75 mm high
    const TStudSP266 stud("SDx19x100", 19, 100, 350, kRbB25Sp266, 1.3);
    // More than one stud per rib in the end thirds only.
    const TStudsSP266 studs(stud, kDefaultSpan, 200, 250, 2, 1, true, false, true, sheet, false, false);
    const double b0 = GetMeanRibWidth(sheet, false);
    const double k_e = TStudsSP266::CalcDeckingFactorK(b0, 75, 100, false, true);
    const double k_m = TStudsSP266::CalcDeckingFactorK(b0, 75, 100, false, false);
    ASSERT_LT(k_e, k_m);
    ASSERT_LT(k_m, 1);
    for (const TStudRowSP266& row : studs.rows) {
        EXPECT_EQ(row.k, row.studs_number == 2 ? k_e : k_m) << row.index;
    }
    // A stud lower than the ribs stops the arrangement with the decking message.
    const TStudSP266 low("SDx13x50", 13, 50, 350, kRbB25Sp266, 1.3);
    const std::string text = CalculationErrorText(
        [&] { TStudsSP266(low, kDefaultSpan, 200, 250, 2, 1, false, false, true, sheet, false, false); });
    EXPECT_NE(text.find("Измените высоту упора и/или настила"), std::string::npos) << text;
}

}  // namespace
}  // namespace dorvant
