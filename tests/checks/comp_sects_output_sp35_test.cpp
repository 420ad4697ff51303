/*
 * Tests for the SP 35 results holder, built either by running the calculator over beam records or
 * directly from section records. Each test fills the results grid, the geometry grids or a
 * recording report, and then checks which cells or placeholders were written and with what text.
 * The holder's governing sections are checked through the printed values: bending and erection go
 * by magnitude, and a ratio that is not a number is refused when the holder is built. The column
 * getters must return each record's field in record order, with nothing converted.
 */
#include "checks/comp_sects_output_sp35.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "checks/comp_sects_calculator_sp35.h"
#include "checks/sp35_beam.h"
#include "platform/calculation_errors.h"
#include "platform/text_table.h"
#include "support/recording_report.h"

namespace dorvant {
namespace {

// Each test builds its own holder from fresh inputs, so one test cannot leave state behind for the
// next.
TCompSectsOutputSP35 Calculated(const TModelRecords& records)
{
    return TCompSectsCalculatorSP35(TObjsCreatorSP35(records)).Calculate();
}

// A results grid of the SP 35 layout with every cell marked, so that a cell written shows.
TTextTable MarkedGrid(std::size_t rows)
{
    // Both columns are set to "-" so that a write to any cell, even an empty string, differs from
    // a fresh MarkedGrid of the same size.
    TTextTable grid(2, rows);
    for (std::size_t col = 0; col < 2; ++col) {
        for (std::size_t row = 0; row < rows; ++row) {
            grid.SetCell(col, row, "-");
        }
    }
    return grid;
}

TEST(CompSectsOutputSP35, EmptyHolderFillsNothing)
{
    const TCompSectsOutputSP35 empty;
    EXPECT_TRUE(empty.IsEmpty());
    // Comparing with a fresh MarkedGrid(15) catches a write in either column, captions included.
    TTextTable grid = MarkedGrid(15);
    empty.FillResultsGrid(grid);
    empty.FillGrid(grid);
    empty.FillConcreteSectionGrid(grid);
    EXPECT_EQ(grid, MarkedGrid(15));
    TRecordingReport report;
    empty.FillReport(report);
    EXPECT_TRUE(report.Values().empty());
    EXPECT_TRUE(empty.GetSectionAbscissae().empty());
    EXPECT_TRUE(empty.GetSupportAbscissae().empty());
    EXPECT_TRUE(empty.GetDeflectionsTotal().empty());
}

TEST(CompSectsOutputSP35, ResultsGridOfTheDefaultBeam)
{
    const TCompSectsOutputSP35 results = Calculated(DefaultBeamSP35());
    EXPECT_FALSE(results.IsEmpty());
    TTextTable grid = MarkedGrid(15);
    // Only column 1 may change: rows 2-3 take the erection x and ratio, rows 5-8 the bending x,
    // upper flange, lower flange and slab ratios, and rows 10-11 the shear x and ratio; the report
    // test below prints the same numbers.
    results.FillResultsGrid(grid);
    // Erection and bending govern at mid-span, 8942.5 mm; shear at the left support.
    const char* const column_1[] = {"-", "-", "8943", "0.46", "-", "8943", "0.41", "0.97", "0.00", "-", "0", "0.26",
                                    "-", "-", "-"};
    for (std::size_t row = 0; row < 15; ++row) {
        EXPECT_EQ(grid.Cell(1, row), column_1[row]) << "row " << row;
        // The holder writes no captions, so column 0 keeps its marks.
        EXPECT_EQ(grid.Cell(0, row), "-") << "row " << row;
    }
}

TEST(CompSectsOutputSP35, ErectionOverAPropGovernsByMagnitudeAndPrintsIt)
{
    // One prop at mid-span: the hogging erection moment there, -q L^2 / 32, outweighs the sagging one in each
    // half, 9/128 q (L/2)^2 = q L^2 / 56.9.
    TModelRecords records = DefaultBeamSP35();
    records.main.number_propping_supports = 1;
    const TCompSectsOutputSP35 results = Calculated(records);
    // With one prop the middle record is taken as the prop's section; the assert stops the test if
    // the node layout puts something else there.
    const TCompSectOutputSP35& prop = results.results[results.results.size() / 2];
    ASSERT_TRUE(prop.node.temp_support);
    ASSERT_LT(prop.i_section_ratio, 0);
    // A hogging ratio is negative, and the grid and report print its magnitude, so the expected
    // text is the negated ratio with two decimals.
    const std::string magnitude = FixedToStr(-prop.i_section_ratio, 2);

    TTextTable grid = MarkedGrid(15);
    results.FillResultsGrid(grid);
    // The prop sits at L/2 = 8942.5 mm, which prints as 8943 with no decimals.
    EXPECT_EQ(grid.Cell(1, 2), "8943");
    EXPECT_EQ(grid.Cell(1, 3), magnitude);
    TRecordingReport report;
    results.FillReport(report);
    EXPECT_EQ(report.Value("%x_M_I%"), "8943");
    EXPECT_EQ(report.Value("%i_section_ratio%"), magnitude);
    // A prop is a support: abscissae of the supports and of the end supports only.
    EXPECT_EQ(results.GetSupportAbscissae(), (std::vector<double>{0, 8942.5, 17885}));
    EXPECT_EQ(results.GetFlaggedAbscissae(), (std::vector<double>{0, 17885}));
}

TEST(CompSectsOutputSP35, ColumnsFollowTheRecordsInOrder)
{
    TModelRecords records = DefaultBeamSP35();
    records.main.number_propping_supports = 2;  // every impact and reaction column non-zero somewhere
    const TCompSectsOutputSP35 results = Calculated(records);
    using Getter = std::vector<double> (TCompSectsOutputSP35::*)() const;
    struct Column {
        Getter getter;
        double TSectionRecord::*field;
    };
    // Each getter is paired with the member it must copy; the whole-vector EXPECT_EQ below
    // compares doubles exactly, so any unit conversion or reordering in a getter fails here.
    const Column columns[] = {
        {&TCompSectsOutputSP35::GetMomentsStage1, &TSectionRecord::M_1a},
        {&TCompSectsOutputSP35::GetMomentsStage1Permanent, &TSectionRecord::M_1b},
        {&TCompSectsOutputSP35::GetMomentsPropsRemoval, &TSectionRecord::M_2c},
        {&TCompSectsOutputSP35::GetMomentsStage2, &TSectionRecord::M_2d},
        {&TCompSectsOutputSP35::GetMomentsTotal, &TSectionRecord::M_total},
        {&TCompSectsOutputSP35::GetShearForcesStage1, &TSectionRecord::Q_1a},
        {&TCompSectsOutputSP35::GetShearForcesStage1Permanent, &TSectionRecord::Q_1b},
        {&TCompSectsOutputSP35::GetShearForcesPropsRemoval, &TSectionRecord::Q_2c},
        {&TCompSectsOutputSP35::GetShearForcesStage2, &TSectionRecord::Q_2d},
        {&TCompSectsOutputSP35::GetShearForcesTotal, &TSectionRecord::Q_total},
        {&TCompSectsOutputSP35::GetReactionsStage1, &TSectionRecord::R_1a},
        {&TCompSectsOutputSP35::GetReactionsStage1Permanent, &TSectionRecord::R_1b},
        {&TCompSectsOutputSP35::GetReactionsPropsRemoval, &TSectionRecord::R_2c},
        {&TCompSectsOutputSP35::GetReactionsStage2, &TSectionRecord::R_2d},
        {&TCompSectsOutputSP35::GetReactionsTotal, &TSectionRecord::R_total},
        {&TCompSectsOutputSP35::GetDeflectionsStage1, &TSectionRecord::f_1a},
        {&TCompSectsOutputSP35::GetDeflectionsStage1Permanent, &TSectionRecord::f_1b},
        {&TCompSectsOutputSP35::GetDeflectionsPropsRemoval, &TSectionRecord::f_2c},
        {&TCompSectsOutputSP35::GetDeflectionsStage2, &TSectionRecord::f_2d},
        {&TCompSectsOutputSP35::GetDeflectionsTotal, &TSectionRecord::f_total},
    };
    // The expected abscissae follow the order of the records, not sorted positions.
    std::vector<double> abscissae;
    for (const TCompSectOutputSP35& r : results.results) {
        abscissae.push_back(r.node.x);
    }
    EXPECT_EQ(results.GetSectionAbscissae(), abscissae);
    for (std::size_t c = 0; c < std::size(columns); ++c) {
        SCOPED_TRACE(c);
        std::vector<double> expected;
        for (const TCompSectOutputSP35& r : results.results) {
            expected.push_back(r.*columns[c].field);
        }
        EXPECT_EQ((results.*columns[c].getter)(), expected);
    }
    // Two props plus the two end supports make four.
    EXPECT_EQ(results.GetSupportAbscissae().size(), 4u);
}

TEST(CompSectsOutputSP35, ARatioThatIsNoNumberStopsTheCalculation)
{
    // The two section records are computed through CalcSection alone, skipping Calculate, so the
    // test can alter one of them before the holder sees it.
    const TObjsCreatorSP35 input = TObjsCreatorSP35(DefaultBeamSP35());
    const TCompSectsCalculatorSP35 checker(input);
    const TGlobGeom geometry = input.CreateGlobGeom();
    // Only the lower flange's ratio is not a number: the bending key must not pass over it.
    std::vector<TCompSectOutputSP35> records = {checker.CalcSection(geometry.nodes[0]),
                                                checker.CalcSection(geometry.nodes[1])};
    // Only the second record is altered: its lower flange is NaN while its other ratios stay
    // numbers.
    records[1].lf_ratio = std::numeric_limits<double>::quiet_NaN();
    // The throw comes from the holder's constructor, so the governing sections are chosen when the
    // holder is built, not when a getter is called later.
    EXPECT_THROW(TCompSectsOutputSP35(geometry, input.CreateLoads(), input.CreateWorkingConditionsFactors(),
                                      input.CreateCompSectGeom(0), input.CreateCompSectGeom(1),
                                      input.CreateCompSectGeom(2), records),
                 CalculationError);
}

TEST(CompSectsOutputSP35, GeometryGridsShowTheShortTermSection)
{
    const TCompSectsOutputSP35 results = Calculated(DefaultBeamSP35());
    TTextTable composite(2, 7);
    results.FillGrid(composite);
    EXPECT_EQ(composite.Cell(1, 1), "73685");  // A_red of the short-term section (47 313 with 0.5 E_b)
    EXPECT_EQ(composite.Cell(1, 2), "3631812335");
    TTextTable slab(2, 5);
    results.FillConcreteSectionGrid(slab);
    EXPECT_EQ(slab.Cell(1, 1), "4471");
    // Row 3 of the slab grid, 402413, belongs to the same short-term section as the composite grid
    // above.
    EXPECT_EQ(slab.Cell(1, 3), "402413");
}

TEST(CompSectsOutputSP35, ReportOfTheDefaultBeam)
{
    const TCompSectsOutputSP35 results = Calculated(DefaultBeamSP35());
    TRecordingReport report;
    results.FillReport(report);

    // The governing sections' own placeholders, in this order, after everything else; each written once.
    const std::vector<std::pair<std::string, std::string>> own = {
        {"%cs_x%", "8943"},         {"%M_1a%", "732.04"},      {"%M_1b%", "599.49"},
        {"%M_2c%", "0.00"},         {"%M_2d%", "1549.79"},     {"%M_total%", "2149.28"},
        {"%sigma_b_kr%", "0.00"},   {"%sigma_r_kr%", "0.00"},  {"%sigma_b_shr%", "0.68"},
        {"%sigma_r_shr%", "31.44"}, {"%sigma_b%", "4.81"},     {"%sigma_r%", "74.10"},
        {"%x_M%", "8943"},          {"%uf_ratio%", "0.41"},    {"%lf_ratio%", "0.97"},
        {"%conc_ratio%", "0.00"},   {"%x_M_I%", "8943"},       {"%i_section_ratio%", "0.46"},
        {"%x_Q%", "0"},             {"%ratio_shear%", "0.26"},
    };
    const std::vector<std::string>& order = report.Order();
    ASSERT_GE(order.size(), own.size());
    // The own placeholders must form the tail of the report, one per index, checked from position
    // order.size() - own.size() onward; a Count of 1 also refuses a placeholder written twice.
    for (std::size_t i = 0; i < own.size(); ++i) {
        const auto& [placeholder, value] = own[i];
        EXPECT_EQ(order[order.size() - own.size() + i], placeholder);
        EXPECT_EQ(report.Value(placeholder), value) << placeholder;
        EXPECT_EQ(report.Count(placeholder), 1) << placeholder;
    }
    // The coefficients of the bending-governing section (case 0) just before them.
    EXPECT_EQ(report.Value("%omega%"), "1.08");
    EXPECT_EQ(report.Value("%eta_uf%"), "Не применяется");
    EXPECT_EQ(report.Value("%eta_lf%"), "3.21");
    EXPECT_EQ(report.Value("%omega_3_uf%"), "Не применяется");
    EXPECT_EQ(report.Value("%omega_3_lf%"), "1.24");
    EXPECT_EQ(report.Value("%omega_4%"), "1.04");
    // Before those: the short-term section with its parts, the geometry, the SP 35 loads and the factors.
    EXPECT_EQ(order.front(), "%name%");
    // The report gives the area divided by 100 (73 685 -> 736.85), while the grid shows it whole.
    EXPECT_EQ(report.Value("%A_stb%"), "736.85");
    EXPECT_EQ(report.Value("%span%"), "17885");
    // The SP 35 loads carry no sheet self-weight placeholder, unlike the SP 266 report, which has
    // %SW_sheets%.
    EXPECT_FALSE(report.Has("%SW_sheets%"));
    EXPECT_EQ(report.Value("%gamma_c%"), "1.00");
}

}  // namespace
}  // namespace dorvant
