// The stud checks of both codes: every row's shear and ratio against a hand calculation, the governing row in the
// results grid and the report, the empty holders and the refused results.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "checks/stud_check.h"
#include "checks/studs_sp266_calculator.h"
#include "checks/studs_sp35_calculator.h"
#include "foundations/concrete_sp266.h"
#include "foundations/concrete_sp35.h"
#include "foundations/corrugated_sheet.h"
#include "foundations/units.h"
#include "model/model_file.h"
#include "platform/text_table.h"
#include "support/calculation_error_text.h"
#include "support/hand_shear_flow.h"
#include "support/recording_report.h"

namespace dorvant {
namespace {

template <class Creator>
Creator Input(const TModelRecords& r)
{
    return Creator(r.main, r.concrete, r.steel_section, r.steel, r.rebar, r.studs);
}

// The default stud, 22 mm by 75 mm of R_y = 350 MPa with m = 1.3: h/d = 3.41, so Y = 0.24 h = 18 mm;
// P1 = 1000 * 2.2 * 1.8 * sqrt(10 R_b) against P2 = 1000 * 0.063 * 2.2^2 * 1.3 * 350 = 138 738.6 N, N.
double DefaultStudP_Rd(double R_b)
{
    const double P1 = 1000 * 2.2 * 1.8 * std::sqrt(10 * R_b);
    const double P2 = 1000 * 0.063 * 2.2 * 2.2 * 1.3 * 350;
    return std::min(P1, P2);
}

// The studs per row of the default input: 2 in the end thirds and at the supports, 1 from T to 2T.
int DefaultStudsNumber(double x, double L)
{
    const double T = L / 3;
    return x >= T - 1e-6 && x <= 2 * T + 1e-6 ? 1 : 2;
}

template <class Result, class Calculator>
void ExpectDiagramCopied(const Result& result, const Calculator& calculator)
{
    EXPECT_EQ(result.shear_flow_values, calculator.long_shear.flow_values);
    EXPECT_EQ(result.shear_flow_abscissae, calculator.long_shear.flow_abscissae);
    EXPECT_EQ(result.shear_flow_values.size(), 7u);
}

struct TSP266Beam {
    const char* name;
    TModelRecords records;
    double k_e;  // decking factor of the end thirds
    double k_m;  // and of the middle third
};

TEST(StudCheck, EveryRowOfSP266BeamsAgainstTheHandCalculation)
{
    TModelRecords propped;
    propped.main.number_propping_supports = 1;
    // Decking Н60-845-0.7 across the beam, narrow flanges up: h_p = 60 mm, b0 = 141.6 mm; the 75 mm stud stands
    // 15 mm above the ribs; two studs per rib in the end thirds: k = 0.7 b0 (75 - 60) / (60^2 sqrt(n_r)).
    TModelRecords decking;
    decking.main.slab_type = 1;
    decking.main.corrugated_sheet = 0;
    decking.studs.edge_more_than_one_per_rib = true;
    const double b0 = GetMeanRibWidth(GetCorrugatedSheet(0), false);
    ASSERT_DOUBLE_EQ(b0, 141.6);
    const double k_one = 0.7 * b0 * 15 / (60.0 * 60.0);  // 0.413
    const TSP266Beam beams[] = {
        {"default", TModelRecords{}, 1, 1},
        {"one prop", propped, 1, 1},
        {"decking", decking, k_one / std::sqrt(2.0), k_one},
    };
    for (const TSP266Beam& beam : beams) {
        SCOPED_TRACE(beam.name);
        const TModelRecords& r = beam.records;
        const double L = r.main.span;
        const auto input = Input<TObjsCreatorSP266>(r);
        const double R_b = GetConcreteRowSP266(r.concrete.grade_index).R_bn / r.concrete.gamma_b;
        const THandShearFlow hand =
            HandShearFlow(input.CreateCompSectGeom(false), R_b, r.main, r.rebar, input.CreateLoads());
        const double P_Rd = DefaultStudP_Rd(R_b);

        const TStudsSP266Calculator calculator(input);
        const TStudsSP266Calculated result = calculator.Calculate();
        ExpectDiagramCopied(result, calculator);
        ASSERT_NE(result.studs, nullptr);
        EXPECT_NEAR(result.studs->stud.P_Rd, P_Rd, 1e-6);
        const std::vector<TStudRowSP266>& places = result.studs->rows;
        ASSERT_EQ(result.rows.size(), 85u);
        ASSERT_EQ(places.size(), 85u);
        for (std::size_t i = 0; i < places.size(); ++i) {
            SCOPED_TRACE(i);
            const TStudRowSP266Calculated& row = result.rows[i];
            const int n = DefaultStudsNumber(places[i].x, L);
            const double k = n == 2 ? beam.k_e : beam.k_m;
            const double S = hand.MidpointSum(places[i].x_left, places[i].x_right);
            EXPECT_EQ(row.index, static_cast<int>(i));
            EXPECT_EQ(row.x, places[i].x);
            EXPECT_EQ(row.studs_number, n);
            EXPECT_NEAR(row.k, k, 1e-12);
            EXPECT_NEAR(row.S, S, 1e-8 * std::fabs(hand.q1) * 250);
            EXPECT_NEAR(row.ratio, S / (P_Rd * k * n), 1e-8);
        }
        // The supports' rows carry no stretch of the span.
        for (const TStudRowSP266Calculated* row : {&result.rows.front(), &result.rows.back()}) {
            EXPECT_EQ(row->S, 0);
            EXPECT_EQ(row->ratio, 0);
        }
    }
    EXPECT_NEAR(DefaultStudP_Rd(18.5 / 1.3), 47239.9, 0.05);  // B25
}

TEST(StudCheck, EveryRowOfSP35BeamsAgainstTheHandCalculation)
{
    TModelRecords propped;
    propped.main.number_propping_supports = 1;
    for (const TModelRecords& r : {TModelRecords{}, propped}) {
        SCOPED_TRACE(r.main.number_propping_supports);
        const auto input = Input<TObjsCreatorSP35>(r);
        const double R_b = GetConcreteRowSP35(r.concrete.grade_index).R_b;  // B30: 15.5 MPa
        const THandShearFlow hand =
            HandShearFlow(input.CreateCompSectGeom(0), R_b, r.main, r.rebar, input.CreateLoads());
        const double P_Rd = DefaultStudP_Rd(R_b);  // 1000 * 3.96 * sqrt(155) = 49 301.6 N

        const TStudsSP35Calculator calculator(input);
        const TStudsSP35Calculated result = calculator.Calculate();
        ExpectDiagramCopied(result, calculator);
        ASSERT_NE(result.studs, nullptr);
        EXPECT_NEAR(result.studs->stud.P_Rd, P_Rd, 1e-6);
        const std::vector<TStudRowSP35>& places = result.studs->rows;
        ASSERT_EQ(result.rows.size(), 85u);
        for (std::size_t i = 0; i < places.size(); ++i) {
            SCOPED_TRACE(i);
            const TStudRowSP35Calculated& row = result.rows[i];
            const int n = DefaultStudsNumber(places[i].x, r.main.span);
            const double S = hand.MidpointSum(places[i].x_left, places[i].x_right);
            EXPECT_EQ(row.index, static_cast<int>(i));
            EXPECT_EQ(row.x, places[i].x);
            EXPECT_EQ(row.studs_number, n);
            EXPECT_NEAR(row.S, S, 1e-8 * std::fabs(hand.q1) * 250);
            EXPECT_NEAR(row.ratio, S / (P_Rd * n), 1e-8);
        }
    }
    EXPECT_NEAR(DefaultStudP_Rd(15.5), 49301.6, 0.05);
}

TEST(StudCheck, StudsThatDoNotRiseAboveTheDeckingStopTheCalculation)
{
    TModelRecords r;
    r.main.slab_type = 1;  // the default decking Н75-750-0.8: ribs as high as the 75 mm stud
    const TStudsSP266Calculator calculator(Input<TObjsCreatorSP266>(r));
    EXPECT_EQ(CalculationErrorText([&] { calculator.Calculate(); }),
              "При равенстве высоты упора и настила, коэффициент k ф.(9.7а) или ф.(9.7б) равен нулю.\t\t\t"
              " Расчёт невозможен. Измените высоту упора и/или настила.");
}

TEST(StudCheck, TheDefaultBeamsGoverningRowInTheGridAndTheReport)
{
    // The row at 5 T/30 = 993.6 mm, across the flow's peak at a/2 = 946.5 mm, with two studs: SP 266
    // S = 105 317.7 N, ratio = 105 317.7 / (2 * 47 239.9) = 1.115; SP 35 S = 105 960.5 N, ratio
    // = 105 960.5 / (2 * 49 301.6) = 1.075.
    const TModelRecords defaults;
    const TStudsSP266Calculated sp266 = TStudsSP266Calculator(Input<TObjsCreatorSP266>(defaults)).Calculate();
    TTextTable grid266(2, 18);
    sp266.FillResultsGrid(grid266);
    EXPECT_EQ(grid266.Cell(1, 16), "994");
    EXPECT_EQ(grid266.Cell(1, 17), "1" + std::string(1, DecimalSeparator()) + "11");
    TRecordingReport report266;
    sp266.FillReport(report266);
    EXPECT_EQ(report266.Value("%coord_sr%"), "994");
    EXPECT_EQ(report266.Value("%S_Ed_r%"), FixedToStr(105.32, 2));
    EXPECT_EQ(report266.Value("%P_Rd%"), FixedToStr(47.24, 2));
    EXPECT_EQ(report266.Value("%st_rat%"), FixedToStr(1.11, 2));

    const TStudsSP35Calculated sp35 = TStudsSP35Calculator(Input<TObjsCreatorSP35>(defaults)).Calculate();
    TTextTable grid35(2, 15);
    sp35.FillResultsGrid(grid35);
    EXPECT_EQ(grid35.Cell(1, 13), "994");
    EXPECT_EQ(grid35.Cell(1, 14), FixedToStr(1.07, 2));
    TRecordingReport report35;
    sp35.FillReport(report35);
    EXPECT_EQ(report35.Value("%S_Ed_r%"), FixedToStr(105.96, 2));
    EXPECT_EQ(report35.Value("%P_Rd%"), FixedToStr(49.30, 2));
    // Only the two rows of the stud check are written.
    for (std::size_t row = 0; row < 18; ++row) {
        if (row != 16 && row != 17) {
            EXPECT_EQ(grid266.Cell(1, row), "") << row;
        }
    }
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
    holder = TStudsSP266Calculator(Input<TObjsCreatorSP266>(r)).Calculate();
    ASSERT_FALSE(holder.IsEmpty());
    r.studs.edge_studs_dist = 150;
    r.studs.middle_studs_dist = 150;
    holder = TStudsSP266Calculator(Input<TObjsCreatorSP266>(r)).Calculate();
    ASSERT_NE(holder.studs, nullptr);
    EXPECT_EQ(holder.studs->edge_studs_dist, 150);
    EXPECT_EQ(holder.rows.size(), holder.studs->rows.size());
    EXPECT_EQ(holder.rows.size(), 121u);  // 5962 mod 150 = 112: 40 rows in each third, 3 * 40 + 1
}

}  // namespace
}  // namespace dorvant
