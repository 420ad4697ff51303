// The stud checks of both codes: every row's shear and ratio against a hand calculation, the governing row in the
// results grid and the report, the empty holders and the refused results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "checks/stud_check.h"
#include "checks/studs_sp266_calculator.h"
#include "checks/studs_sp35_calculator.h"
#include "foundations/corrugated_sheet.h"
#include "foundations/units.h"
#include "platform/text_table.h"
#include "support/calculation_error_text.h"
#include "support/hand_shear_flow.h"
#include "support/recording_report.h"

namespace dorvant {
namespace {

// The default stud, 22 mm by 75 mm of R_y = 350 MPa with m = 1.3: h/d = 3.41, so Y = 0.24 h = 18 mm;
// P1 = 1000 * 2.2 * 1.8 * sqrt(10 R_b) against P2 = 1000 * 0.063 * 2.2^2 * 1.3 * 350 = 138 738.6 N, N.
double DefaultStudP_Rd(double R_b)
{
    const double P1 = 1000 * 2.2 * 1.8 * std::sqrt(10 * R_b);
    const double P2 = 1000 * 0.063 * 2.2 * 2.2 * 1.3 * 350;
    return std::min(P1, P2);
}

// Every row of the beam's stud check against the hand calculation: the default arrangement of 85 rows with 2 studs
// in the end thirds and at the supports and 1 from T to 2T; S the 1-mm midpoint sum of the hand flow over the
// row's stretch; ratio = S / (P_Rd k n), k being k_e in the end thirds and k_m in the middle third (1 under
// SP 35, which has no k).
template <class Code>
void ExpectRowsAgainstTheHandCalculation(const TModelRecords& r, double k_e = 1, double k_m = 1)
{
    const THandShearFlow hand = HandShearFlow<Code>(r);
    const double P_Rd = DefaultStudP_Rd(Code::R_b(r.concrete));
    const double T = r.main.span / 3;

    const typename Code::StudsCalculator calculator{typename Code::Input(r)};
    const auto result = calculator.Calculate();
    EXPECT_EQ(result.shear_flow_values, calculator.long_shear.flow_values);
    EXPECT_EQ(result.shear_flow_abscissae, calculator.long_shear.flow_abscissae);
    EXPECT_EQ(result.shear_flow_values.size(), 7u);
    ASSERT_NE(result.studs, nullptr);
    EXPECT_NEAR(result.studs->stud.P_Rd, P_Rd, 1e-6);
    const auto& places = result.studs->rows;
    ASSERT_EQ(result.rows.size(), 85u);
    ASSERT_EQ(places.size(), 85u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& row = result.rows[i];
        const bool middle = places[i].x >= T - 1e-6 && places[i].x <= 2 * T + 1e-6;
        const int n = middle ? 1 : 2;
        const double k = middle ? k_m : k_e;
        const double S = hand.MidpointSum(places[i].x_left, places[i].x_right);
        EXPECT_EQ(row.index, static_cast<int>(i));
        EXPECT_EQ(row.x, places[i].x);
        EXPECT_EQ(row.studs_number, n);
        if constexpr (requires { row.k; }) {
            EXPECT_NEAR(row.k, k, 1e-12);
        }
        EXPECT_NEAR(row.S, S, 1e-8 * std::fabs(hand.q1) * 250);
        EXPECT_NEAR(row.ratio, S / (P_Rd * k * n), 1e-8);
    }
    // The supports' rows carry no stretch of the span.
    for (const auto* row : {&result.rows.front(), &result.rows.back()}) {
        EXPECT_EQ(row->S, 0);
        EXPECT_EQ(row->ratio, 0);
    }
}

TModelRecords OneProp()
{
    TModelRecords r;
    r.main.number_propping_supports = 1;
    return r;
}

TEST(StudCheck, EveryRowOfTheDefaultAndAProppedBeamAgainstTheHandCalculation)
{
    EXPECT_NEAR(DefaultStudP_Rd(18.5 / 1.3), 47239.9, 0.05);  // SP 266, B25
    EXPECT_NEAR(DefaultStudP_Rd(15.5), 49301.6, 0.05);        // SP 35, B30: 1000 * 3.96 * sqrt(155)
    for (const TModelRecords& r : {TModelRecords{}, OneProp()}) {
        SCOPED_TRACE(r.main.number_propping_supports);
        ExpectRowsAgainstTheHandCalculation<TCodeSP266>(r);
        ExpectRowsAgainstTheHandCalculation<TCodeSP35>(r);
    }
}

TEST(StudCheck, EveryRowOfASlabOnDeckingAgainstTheHandCalculation)
{
    // Decking Н60-845-0.7 across the beam, narrow flanges up: h_p = 60 mm, b0 = 141.6 mm; the 75 mm stud stands
    // 15 mm above the ribs; two studs per rib in the end thirds, one in the middle third:
    // k = 0.7 b0 (75 - 60) / (60^2 sqrt(n_r)) = 0.292 and 0.413.
    TModelRecords decking;
    decking.main.slab_type = 1;
    decking.main.corrugated_sheet = 0;
    decking.studs.edge_more_than_one_per_rib = true;
    const double b0 = GetMeanRibWidth(GetCorrugatedSheet(0), false);
    ASSERT_DOUBLE_EQ(b0, 141.6);
    const double k_one = 0.7 * b0 * 15 / (60.0 * 60.0);
    ExpectRowsAgainstTheHandCalculation<TCodeSP266>(decking, k_one / std::sqrt(2.0), k_one);
}

TEST(StudCheck, StudsThatDoNotRiseAboveTheDeckingStopTheCalculation)
{
    TModelRecords r;
    r.main.slab_type = 1;  // the default decking Н75-750-0.8: ribs as high as the 75 mm stud
    const TStudsSP266Calculator calculator{TCodeSP266::Input(r)};
    EXPECT_EQ(CalculationErrorText([&] { calculator.Calculate(); }),
              "При равенстве высоты упора и настила, коэффициент k ф.(9.7а) или ф.(9.7б) равен нулю.\t\t\t"
              " Расчёт невозможен. Измените высоту упора и/или настила.");
}

// The default beam's governing row, at x = 994 mm, in the grid rows x_row and x_row + 1 and in the report.
template <class Code>
void ExpectDefaultGoverningRow(std::size_t x_row, double S_kN, double P_Rd_kN, double ratio)
{
    const auto result = typename Code::StudsCalculator(typename Code::Input(TModelRecords{})).Calculate();
    TTextTable grid(2, x_row + 2);
    result.FillResultsGrid(grid);
    for (std::size_t row = 0; row < grid.RowCount(); ++row) {
        const std::string expected = row == x_row ? "994" : row == x_row + 1 ? FixedToStr(ratio, 2) : "";
        EXPECT_EQ(grid.Cell(1, row), expected) << row;
    }
    TRecordingReport report;
    result.FillReport(report);
    EXPECT_EQ(report.Value("%coord_sr%"), "994");
    EXPECT_EQ(report.Value("%S_Ed_r%"), FixedToStr(S_kN, 2));
    EXPECT_EQ(report.Value("%P_Rd%"), FixedToStr(P_Rd_kN, 2));
    EXPECT_EQ(report.Value("%st_rat%"), FixedToStr(ratio, 2));
}

TEST(StudCheck, TheDefaultBeamsGoverningRowInTheGridAndTheReport)
{
    // The row at 5 T/30 = 993.6 mm, across the flow's peak at a/2 = 946.5 mm, with two studs: SP 266
    // S = 105 317.7 N, ratio = 105 317.7 / (2 * 47 239.9) = 1.115; SP 35 S = 105 960.5 N, ratio
    // = 105 960.5 / (2 * 49 301.6) = 1.075.
    ExpectDefaultGoverningRow<TCodeSP266>(16, 105.32, 47.24, 1.11);
    ExpectDefaultGoverningRow<TCodeSP35>(13, 105.96, 49.30, 1.07);
}

// Results made by hand: a stud of P_Rd = 85 000 N and four rows, of which the second and the third share the
// largest |ratio|, the second negative.
TStudSP266 HandStudSP266()
{
    TStudSP266 stud("SDx19x100", 19, 100, 350, 18.5 / 1.3, 1.3);
    stud.P_Rd = 85000;
    return stud;
}

TStudsSP266Calculated HandResultSP266(bool edge_more_than_one_per_rib, bool middle_more_than_one_per_rib)
{
    auto studs = std::make_unique<TStudsSP266>(HandStudSP266(), 18000, 200, 300, 3, 2, edge_more_than_one_per_rib,
                                               middle_more_than_one_per_rib, false, GetCorrugatedSheet(0), false,
                                               false);
    std::vector<TStudRowSP266Calculated> rows = {
        {0, 3, 0, 0, 1, 0},
        {1, 3, 200, -120500, 0.75, -0.63},
        {2, 3, 400, 120499, 0.75, 0.63},
        {3, 2, 600, 90000, 1, 0.5},
    };
    return TStudsSP266Calculated(std::move(studs), std::vector<double>(7, 0), std::vector<double>(7, 0),
                                 std::move(rows));
}

TStudsSP35Calculated HandResultSP35()
{
    TStudSP35 stud("SDx19x100", 19, 100, 350, 10.5, 1.3);
    stud.P_Rd = 85000;
    std::vector<TStudRowSP35Calculated> rows = {
        {0, 3, 0, 0, 0},
        {1, 3, 200, -120500, -0.63},
        {2, 3, 400, 120499, 0.63},
        {3, 2, 600, 90000, 0.5},
    };
    return TStudsSP35Calculated(std::make_unique<TStudsSP35>(stud, 18000, 200, 300, 3, 2), std::vector<double>(7, 0),
                                std::vector<double>(7, 0), std::move(rows));
}

class StudResultsText : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { SetDecimalSeparator(GetParam()); }
    void TearDown() override { SetDecimalSeparator('.'); }
    std::string Number(const char* integer, const char* fraction) const
    {
        return std::string(integer) + GetParam() + fraction;
    }
};

TEST_P(StudResultsText, TheEarlierOfTwoEqualRatiosGovernsAndPrintsPositive)
{
    const TStudsSP266Calculated sp266 = HandResultSP266(true, false);
    TTextTable grid266(2, 18);
    sp266.FillResultsGrid(grid266);
    EXPECT_EQ(grid266.Cell(1, 16), "200");
    EXPECT_EQ(grid266.Cell(1, 17), Number("0", "63"));

    TRecordingReport report;
    sp266.FillReport(report);
    const std::vector<std::pair<std::string, std::string>> expected266 = {
        {"%stud_name%", "SDx19x100"},
        {"%l_1%", "100"},
        {"%d_1%", "19"},
        {"%R_y%", "350"},
        {"%dis_e%", "200"},
        {"%dis_m%", "300"},
        {"%st_re_num%", "3"},
        {"%st_rm_num%", "2"},
        {"%is_not_one_stud_corr_e%", "Да"},
        {"%is_not_one_stud_corr_m%", "Нет"},
        {"%coord_sr%", "200"},
        {"%st_num%", "3"},
        {"%P_Rd%", Number("85", "00")},
        {"%k%", Number("0", "75")},
        {"%S_Ed_r%", Number("120", "50")},
        {"%st_rat%", Number("0", "63")},
    };
    std::vector<std::string> order;
    for (const auto& [placeholder, value] : expected266) {
        order.push_back(placeholder);
        EXPECT_EQ(report.Value(placeholder), value) << placeholder;
    }
    EXPECT_EQ(report.Order(), order);

    TRecordingReport flags;
    HandResultSP266(false, true).FillReport(flags);
    EXPECT_EQ(flags.Value("%is_not_one_stud_corr_e%"), "Нет");
    EXPECT_EQ(flags.Value("%is_not_one_stud_corr_m%"), "Да");

    // SP 35: the same without the per-rib flags and k.
    const TStudsSP35Calculated sp35 = HandResultSP35();
    TTextTable grid35(2, 15);
    sp35.FillResultsGrid(grid35);
    EXPECT_EQ(grid35.Cell(1, 13), "200");
    EXPECT_EQ(grid35.Cell(1, 14), Number("0", "63"));
    TRecordingReport report35;
    sp35.FillReport(report35);
    std::vector<std::string> order35;
    for (const auto& [placeholder, value] : expected266) {
        if (placeholder.find("corr") == std::string::npos && placeholder != "%k%") {
            order35.push_back(placeholder);
            EXPECT_EQ(report35.Value(placeholder), value) << placeholder;
        }
    }
    EXPECT_EQ(report35.Order(), order35);
}

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, StudResultsText, ::testing::Values('.', ','));

TEST(StudResults, EmptyHoldersFillNothing)
{
    TTextTable grid(2, 18);
    grid.SetCell(1, 16, "shown before");
    const TTextTable before = grid;
    TRecordingReport report;

    const TStudsSP266Calculated sp266;
    EXPECT_TRUE(sp266.IsEmpty());
    sp266.FillResultsGrid(grid);
    sp266.FillReport(report);
    const TStudsSP35Calculated sp35;
    EXPECT_TRUE(sp35.IsEmpty());
    sp35.FillResultsGrid(grid);
    sp35.FillReport(report);

    // Rows without the arrangement they came from have no stud to print.
    TStudsSP35Calculated rows_only = HandResultSP35();
    rows_only.studs.reset();
    EXPECT_TRUE(rows_only.IsEmpty());
    rows_only.FillResultsGrid(grid);
    rows_only.FillReport(report);

    EXPECT_EQ(grid, before);
    EXPECT_TRUE(report.Order().empty());
    EXPECT_FALSE(HandResultSP35().IsEmpty());
}

TEST(StudResults, ARatioThatIsNoNumberIsACalculationError)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TStudSP35 stud("SDx19x100", 19, 100, 350, 10.5, 1.3);
    stud.P_Rd = nan;
    const TStudsSP35 studs(stud, 18000, 200, 300, 3, 2);
    const TPiecewiseLinearFunc flow({{{0, 18000}, {0, 10}}});
    EXPECT_EQ(CalculationErrorText([&] { CheckStudRows<TStudRowSP35Calculated>(studs, flow); }),
              "Проверка «Прочность упора»: в ряду упоров №1 коэффициент использования не определён (не число); "
              "проверьте исходные данные.");

    // A result holding such a row shows nothing of it either.
    TStudsSP266Calculated sp266 = HandResultSP266(false, false);
    sp266.rows[3].ratio = nan;
    TTextTable grid(2, 18);
    EXPECT_THROW(sp266.FillResultsGrid(grid), CalculationError);
    TRecordingReport report;
    EXPECT_THROW(sp266.FillReport(report), CalculationError);
    EXPECT_TRUE(report.Order().empty());
}

TEST(StudResults, ANewResultReplacesTheHeldOne)
{
    TModelRecords r;
    TStudsSP266Calculated holder;
    holder = TStudsSP266Calculator(TCodeSP266::Input(r)).Calculate();
    ASSERT_FALSE(holder.IsEmpty());
    r.studs.edge_studs_dist = 150;
    r.studs.middle_studs_dist = 150;
    holder = TStudsSP266Calculator(TCodeSP266::Input(r)).Calculate();
    ASSERT_NE(holder.studs, nullptr);
    EXPECT_EQ(holder.studs->edge_studs_dist, 150);
    EXPECT_EQ(holder.rows.size(), holder.studs->rows.size());
    EXPECT_EQ(holder.rows.size(), 121u);  // 5962 mod 150 = 112: 40 rows in each third, 3 * 40 + 1
}

}  // namespace
}  // namespace dorvant
