#include "checks/comp_sects_output_sp266.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "checks/comp_sects_calculator_sp266.h"
#include "platform/text_table.h"
#include "support/beam_sections_fixture.h"
#include "support/recording_report.h"

namespace dorvant {
namespace {

TCompSectsOutputSP266 Calculate(const TBeamRecords& beam)
{
    const TObjsCreatorSP266 input(beam.main, beam.concrete, beam.section, beam.steel, beam.rebar, TStudCntrlsState());
    return TCompSectsCalculatorSP266(input).Calculate();
}

TBeamRecords WithProps(int props)
{
    TBeamRecords beam;
    beam.main.number_propping_supports = props;
    return beam;
}

// The results grid of the main window under SP 266: 18 rows, captions in column 0.
TTextTable ResultsGrid()
{
    TTextTable grid(2, 18);
    for (std::size_t row = 0; row < 18; ++row) {
        grid.SetCell(0, row, "caption " + std::to_string(row));
    }
    return grid;
}

// Column 1 of the rows that the holder fills.
std::map<std::size_t, std::string> FilledRows(const TTextTable& grid)
{
    std::map<std::size_t, std::string> rows;
    for (std::size_t row = 0; row < grid.RowCount(); ++row) {
        if (!grid.Cell(1, row).empty()) {
            rows[row] = grid.Cell(1, row);
        }
    }
    return rows;
}

TEST(CompSectsOutputSP266, EmptyHolderFillsNothing)
{
    const TCompSectsOutputSP266 empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.GetSectionAbscissae().empty());
    EXPECT_TRUE(empty.GetSupportAbscissae().empty());
    EXPECT_TRUE(empty.GetMomentsTotal().empty());
    EXPECT_TRUE(empty.GetDeflectionsTotal().empty());
    EXPECT_EQ(empty.GetErectionGoverning(), nullptr);
    EXPECT_EQ(empty.GetBendingGoverning(), nullptr);
    EXPECT_EQ(empty.GetRigidPlasticGoverning(), nullptr);
    EXPECT_EQ(empty.GetShearGoverning(), nullptr);

    const TTextTable before = ResultsGrid();
    TTextTable grid = before;
    empty.FillResultsGrid(grid);
    empty.FillSteelSectionGrid(grid);
    empty.FillConcreteSectionGrid(grid);
    EXPECT_EQ(grid, before);
    TRecordingReport report;
    empty.FillReport(report);
    EXPECT_TRUE(report.Values().empty());

    // A calculation's results move into the long-lived holder whole.
    TCompSectsOutputSP266 holder;
    holder = Calculate(TBeamRecords());
    EXPECT_FALSE(holder.IsEmpty());
    ASSERT_TRUE(holder.comp_sect.has_value());
    holder.FillResultsGrid(grid);
    EXPECT_EQ(grid.Cell(1, 2), "8943");
}

// Default beam: every check governs at mid-span (x = 8 942.5 mm prints 8943) but shear, which governs at the left
// support, the first of the two equal end sections. The lower flange is over-used (1.14) in the elastic check,
// while the rigid-plastic moment still suffices (0.82).
TEST(CompSectsOutputSP266, DefaultBeamResultsGrid)
{
    const TCompSectsOutputSP266 output = Calculate(TBeamRecords());
    TTextTable grid = ResultsGrid();
    output.FillResultsGrid(grid);
    const std::map<std::size_t, std::string> expected = {
        {2, "8943"}, {3, "0.46"}, {5, "8943"}, {6, "0.48"}, {7, "1.14"}, {8, "0.00"},
        {10, "8943"}, {11, "0.82"}, {13, "0"}, {14, "0.26"}};
    const std::map<std::size_t, std::string> rows = FilledRows(grid);
    EXPECT_EQ(rows, expected);
    for (std::size_t row = 0; row < 18; ++row) {
        EXPECT_EQ(grid.Cell(0, row), "caption " + std::to_string(row));
    }
}

// Two props: over a prop the steel beam hogs with -0.1 q l^2 (ratio -0.041) against 0.025 q l^2 at mid-span and
// +0.033 in the end spans (x = 2 484); the erection check governs over a prop and prints the magnitude. The two
// props' moments are equal but for the last digit of their rounding, which decides between them. The finished
// beam's checks are those of the default beam, with a larger slab force from M_2c.
TEST(CompSectsOutputSP266, TwoPropsErectionGovernsOverAProp)
{
    const TCompSectsOutputSP266 output = Calculate(WithProps(2));
    const TCompSectOutputSP266* erection = output.GetErectionGoverning();
    ASSERT_NE(erection, nullptr);
    EXPECT_TRUE(erection->node.temp_support);
    EXPECT_LT(erection->i_section_ratio, 0);
    for (const TCompSectOutputSP266& r : output.results) {
        EXPECT_LE(std::fabs(r.i_section_ratio), std::fabs(erection->i_section_ratio));
    }

    TTextTable grid = ResultsGrid();
    output.FillResultsGrid(grid);
    const std::map<std::size_t, std::string> rows = FilledRows(grid);
    const std::string prop_x = FixedToStr(erection->node.x, 0);
    EXPECT_TRUE(prop_x == "5962" || prop_x == "11923") << prop_x;
    const std::map<std::size_t, std::string> expected = {
        {2, prop_x}, {3, "0.04"}, {5, "8943"}, {6, "0.24"}, {7, "1.07"}, {8, "0.00"},
        {10, "8943"}, {11, "0.82"}, {13, "0"}, {14, "0.26"}};
    EXPECT_EQ(rows, expected);
}

// The column getters run parallel to the abscissae; supports with and without the props.
TEST(CompSectsOutputSP266, DiagramColumns)
{
    const TCompSectsOutputSP266 output = Calculate(WithProps(2));
    const double L = output.glob_geom.span;
    const std::vector<double> x = output.GetSectionAbscissae();
    ASSERT_EQ(x.size(), output.results.size());
    EXPECT_EQ(output.GetFlaggedAbscissae(), (std::vector<double>{0, L}));
    const std::vector<double> supports = output.GetSupportAbscissae();
    ASSERT_EQ(supports.size(), 4u);
    EXPECT_DOUBLE_EQ(supports[1], L / 3);
    EXPECT_DOUBLE_EQ(supports[2], 2 * L / 3);

    using Getter = std::vector<double> (TCompSectsOutputSP266::*)() const;
    struct Column {
        Getter getter;
        double TSectionRecord::*field;
    };
    const Column columns[] = {
        {&TCompSectsOutputSP266::GetMomentsStage1, &TSectionRecord::M_1a},
        {&TCompSectsOutputSP266::GetMomentsStage1Permanent, &TSectionRecord::M_1b},
        {&TCompSectsOutputSP266::GetMomentsPropsRemoval, &TSectionRecord::M_2c},
        {&TCompSectsOutputSP266::GetMomentsStage2, &TSectionRecord::M_2d},
        {&TCompSectsOutputSP266::GetMomentsTotal, &TSectionRecord::M_total},
        {&TCompSectsOutputSP266::GetShearForcesStage1, &TSectionRecord::Q_1a},
        {&TCompSectsOutputSP266::GetShearForcesStage1Permanent, &TSectionRecord::Q_1b},
        {&TCompSectsOutputSP266::GetShearForcesPropsRemoval, &TSectionRecord::Q_2c},
        {&TCompSectsOutputSP266::GetShearForcesStage2, &TSectionRecord::Q_2d},
        {&TCompSectsOutputSP266::GetShearForcesTotal, &TSectionRecord::Q_total},
        {&TCompSectsOutputSP266::GetReactionsStage1, &TSectionRecord::R_1a},
        {&TCompSectsOutputSP266::GetReactionsStage1Permanent, &TSectionRecord::R_1b},
        {&TCompSectsOutputSP266::GetReactionsPropsRemoval, &TSectionRecord::R_2c},
        {&TCompSectsOutputSP266::GetReactionsStage2, &TSectionRecord::R_2d},
        {&TCompSectsOutputSP266::GetReactionsTotal, &TSectionRecord::R_total},
        {&TCompSectsOutputSP266::GetDeflectionsStage1, &TSectionRecord::f_1a},
        {&TCompSectsOutputSP266::GetDeflectionsStage1Permanent, &TSectionRecord::f_1b},
        {&TCompSectsOutputSP266::GetDeflectionsPropsRemoval, &TSectionRecord::f_2c},
        {&TCompSectsOutputSP266::GetDeflectionsStage2, &TSectionRecord::f_2d},
        {&TCompSectsOutputSP266::GetDeflectionsTotal, &TSectionRecord::f_total},
    };
    for (std::size_t c = 0; c < std::size(columns); ++c) {
        SCOPED_TRACE(c);
        const std::vector<double> values = (output.*columns[c].getter)();
        ASSERT_EQ(values.size(), output.results.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(values[i], output.results[i].*columns[c].field);
        }
    }
    // Each column is its own quantity: the props' reactions show in 1b and are released in 2c.
    const std::vector<double> R_1b = output.GetReactionsStage1Permanent();
    const std::vector<double> R_2c = output.GetReactionsPropsRemoval();
    EXPECT_GT(R_1b[12], 0);
    EXPECT_EQ(R_2c[12], -R_1b[12]);
}

TCompSectOutputSP266 Record(double x, double i_section, double uf, double lf, double conc,
                            std::optional<double> rigid_plastic, double shear)
{
    TCompSectOutputSP266 r;
    r.node.x = x;
    r.i_section_ratio = i_section;
    r.uf_ratio = uf;
    r.lf_ratio = lf;
    r.conc_ratio = conc;
    r.rigid_plastic_ratio = rigid_plastic;
    r.ratio_shear = shear;
    return r;
}

// The scan keeps the first of equal keys; bending compares magnitudes but prints signs; erection compares
// magnitudes; rigid-plastic and shear compare signed values.
TEST(CompSectsOutputSP266, GoverningSectionsOfHandMadeRecords)
{
    TCompSectsOutputSP266 output;
    output.results = {
        Record(0, 0.1, 0.2, 0.3, 0, -0.5, 0.7),
        Record(1000, -0.6, 0.5, -0.9, 0.1, -0.2, -0.7),
        Record(2000, 0.6, -0.9, 0.4, 0.2, -0.3, 0.7),
        Record(3000, 0.2, 0.1, 0.1, -0.95, -0.2, 0.1),
    };
    TTextTable grid = ResultsGrid();
    output.FillResultsGrid(grid);
    const std::map<std::size_t, std::string> rows = FilledRows(grid);
    const std::map<std::size_t, std::string> expected = {
        {2, "1000"}, {3, "0.60"},                                // |-0.6| first, ahead of the equal 0.6
        {5, "3000"}, {6, "0.10"}, {7, "0.10"}, {8, "-0.95"},   // |-0.95| beats |-0.9|, printed signed
        {10, "1000"}, {11, "-0.20"},                            // the least negative, the first of two
        {13, "0"}, {14, "0.70"}};                               // the first of two equal, signed: not -0.7
    EXPECT_EQ(rows, expected);
}

TEST(CompSectsOutputSP266, RatioThatIsNotANumberIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TCompSectsOutputSP266 output;
    // The lower flange's ratio is not a number while the upper one is: it must not quietly lose to 0.3.
    output.results = {Record(0, 0.1, 0.3, nan, 0, 0.1, 0.1), Record(1000, 0.1, 0.2, 0.2, 0, 0.1, 0.1)};
    EXPECT_THROW(output.GetBendingGoverning(), CalculationError);
    TTextTable grid = ResultsGrid();
    EXPECT_THROW(output.FillResultsGrid(grid), CalculationError);
    output.results[0].lf_ratio = 0.1;
    output.results[1].rigid_plastic_ratio = nan;
    EXPECT_THROW(output.GetRigidPlasticGoverning(), CalculationError);
}

// Without a plastic neutral axis the rigid-plastic check is not determined: it is shown as such, at the section
// with the largest moment, in the grid and in the report, never as a number.
TEST(CompSectsOutputSP266, UndeterminedPlasticMomentIsShownAsSuch)
{
    TBeamRecords beam;
    beam.Welded(800, 60, 200, 12, 400, 10);
    const TCompSectsOutputSP266 output = Calculate(beam);
    const TCompSectOutputSP266* governing = output.GetRigidPlasticGoverning();
    ASSERT_NE(governing, nullptr);
    EXPECT_DOUBLE_EQ(governing->node.x, output.glob_geom.span / 2);

    TTextTable grid = ResultsGrid();
    output.FillResultsGrid(grid);
    EXPECT_EQ(grid.Cell(1, 10), "8943");
    EXPECT_EQ(grid.Cell(1, 11), "не определено");
    TRecordingReport report;
    output.FillReport(report);
    EXPECT_EQ(report.Value("%x_rigid_plastic%"), "8943");
    EXPECT_EQ(report.Value("%rigid_plastic_ratio%"), "не определено");
}

// The report of the default beam: the parts first, then the governing sections' values in the order of the
// report's table, moments in kN*m. The slab stresses are those of the bending-governing section.
TEST(CompSectsOutputSP266, ReportOfTheDefaultBeam)
{
    const TCompSectsOutputSP266 output = Calculate(TBeamRecords());
    TRecordingReport report;
    output.FillReport(report);

    const TCompSectOutputSP266& mid = output.results[18];
    ASSERT_DOUBLE_EQ(mid.node.x, 8942.5);
    const std::vector<std::pair<std::string, std::string>> own = {
        {"%cs_x%", "8943"},
        {"%M_1a%", FixedToStr(mid.M_1a * 1e-6, 2)},
        {"%M_1b%", FixedToStr(mid.M_1b * 1e-6, 2)},
        {"%M_2c%", "0.00"},
        {"%M_2d%", FixedToStr(mid.M_2d * 1e-6, 2)},
        {"%M_total%", "2149.28"},  // (14.993 + 38.76) N/mm * 17 885^2 / 8 = 2 149.28 kN*m
        {"%sigma_b%", "4.30"},
        {"%sigma_s%", "99.41"},
        {"%x_M%", "8943"},
        {"%uf_ratio%", "0.48"},
        {"%lf_ratio%", "1.14"},
        {"%conc_ratio%", "0.00"},
        {"%x_M_I%", "8943"},
        {"%i_section_ratio%", "0.46"},
        {"%x_rigid_plastic%", "8943"},
        {"%rigid_plastic_ratio%", "0.82"},
        {"%x_Q%", "0"},
        {"%ratio_shear%", "0.26"},
    };
    for (const auto& [placeholder, value] : own) {
        EXPECT_EQ(report.Count(placeholder), 1) << placeholder;
        EXPECT_EQ(report.Value(placeholder), value) << placeholder;
    }
    EXPECT_EQ(FixedToStr(mid.M_1a * 1e-6, 2), "732.04");

    // The parts' placeholders come first: composite section with its parts, geometry, loads, factors.
    const std::vector<std::string>& order = report.Order();
    ASSERT_GE(order.size(), own.size());
    std::vector<std::string> tail(order.end() - static_cast<std::ptrdiff_t>(own.size()), order.end());
    for (std::size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(tail[i], own[i].first);
    }
    for (const char* part : {"%name%", "%steel_grade%", "%slab_type%", "%conc_grade%", "%area_com_bm%", "%span%",
                             "%SW_sheets%", "%gamma_c%"}) {
        EXPECT_TRUE(report.Has(part)) << part;
    }
    EXPECT_FALSE(report.Has("%st_rat%"));  // the studs fill their own
}

TEST(CompSectsOutputSP266, SteelAndSlabGridsComeFromTheCompositeSection)
{
    const TCompSectsOutputSP266 output = Calculate(TBeamRecords());
    TTextTable steel(2, 7);
    TTextTable slab(2, 5);
    output.FillSteelSectionGrid(steel);
    output.FillConcreteSectionGrid(slab);
    TTextTable steel_expected(2, 7);
    TTextTable slab_expected(2, 5);
    output.comp_sect->steel_section->FillGrid(steel_expected);
    output.comp_sect->slab_section->FillGrid(slab_expected);
    EXPECT_EQ(steel, steel_expected);
    EXPECT_EQ(slab, slab_expected);
    EXPECT_EQ(slab.Cell(1, 1), "4471");  // b_eff = 4 471.25 mm
}

}  // namespace
}  // namespace dorvant
