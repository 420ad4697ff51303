/*
 * Tests steel sections: a rolled profile taken from the catalogue by its two indices, and welded
 * sections built from three plates. It checks their properties and names, their refusal of bad
 * input, and the grid column and report fields they fill. Welded figures are worked by hand from
 * the plate sizes, while the rolled profile's area and inertia are catalogue values. Bad input is
 * checked through the CalculationError thrown, either by type or by its message text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "platform/calculation_errors.h"
#include "platform/text_table.h"
#include "sections/rolled_section.h"
#include "sections/welded_section.h"
#include "support/calculation_error_text.h"
#include "support/recording_report.h"

namespace dorvant {
namespace {

// The steel-section dialog's default welded plates: lower flange 300 x 12, upper 500 x 24, web 1200 x 12.
WeldedSection DefaultWelded()
{
    // The plates are given as lower flange width and thickness, upper flange width and thickness,
    // then web height and thickness.
    return WeldedSection(300, 12, 500, 24, 1200, 12);
}

TEST(RolledSection, DefaultProfile70B2TakesTheCatalogueAreaAndInertia)
{
    const RolledSection s(0, 46);  // 70Б2: h 697, b 260, t_w 12.5, t_f 18.5, A 18 364 mm2, I_x 1 459 040 000 mm4
    EXPECT_EQ(s.GetName(), "70Б2");
    EXPECT_EQ(s.GetUpperFlangeWidth(), 260);
    EXPECT_EQ(s.GetLowerFlangeWidth(), 260);
    EXPECT_EQ(s.GetUpperFlangeThickness(), 18.5);
    EXPECT_EQ(s.GetLowerFlangeThickness(), 18.5);
    // The web height is the height between the flanges: 697 - 2 x 18.5 = 660.
    EXPECT_EQ(s.GetWebHeight(), 660);
    EXPECT_EQ(s.GetWebThickness(), 12.5);
    EXPECT_EQ(s.GetHeight(), 697);
    EXPECT_EQ(s.GetCentroidY(), 348.5);
    EXPECT_EQ(s.GetCentroidToUpperFibre(), 348.5);
    EXPECT_EQ(s.GetCentroidToLowerFibre(), 348.5);
    EXPECT_DOUBLE_EQ(s.GetArea(), 18364);
    EXPECT_DOUBLE_EQ(s.GetInertia(), 1459040000);
    // W = I / 348.5 = 1 459 040 000 / 348.5.
    EXPECT_NEAR(s.GetUpperModulus(), 4186628.407, 1e-3);
    EXPECT_DOUBLE_EQ(s.GetLowerModulus(), s.GetUpperModulus());
    // Web 660 x 12.5 = 8250; each flange 260 x 18.5 = 4810.
    EXPECT_EQ(s.GetWebArea(), 8250);
    EXPECT_EQ(s.GetUpperFlangeArea(), 4810);
    EXPECT_EQ(s.GetLowerFlangeArea(), 4810);
    // The catalogue area holds the root fillets: more than the three plates.
    EXPECT_GT(s.GetArea(), s.GetWebArea() + s.GetUpperFlangeArea() + s.GetLowerFlangeArea());
    EXPECT_EQ(s.GetFlangeAreaRatio(), 1);
    EXPECT_NEAR(s.GetFlangeToWebAreaRatio(), 4810.0 / 8250, 1e-15);             // 0.583
    EXPECT_NEAR(s.GetFlangeWebToAreaRatio(), (4810.0 + 8250) / 18364, 1e-15);  // 0.711
    EXPECT_NEAR(s.GetSelfWeight(), 1.41418, 1e-5);  // N/mm, 7850 kg/m3 and g = 9.81
    EXPECT_EQ(s.GetMaxThickness(), 18.5);
}

TEST(RolledSection, PositionOutsideTheSeriesIsRefused)
{
    // Both a position past the end of the series and a first index of 6 are refused.
    EXPECT_THROW(RolledSection(0, 10000), CalculationError);
    EXPECT_THROW(RolledSection(6, 0), CalculationError);
}

TEST(WeldedSection, DefaultPlatesGiveAreaCentroidAndInertiaOfTheThreePlates)
{
    const WeldedSection s = DefaultWelded();
    EXPECT_DOUBLE_EQ(s.GetLowerFlangeWidth(), 300);
    EXPECT_DOUBLE_EQ(s.GetLowerFlangeThickness(), 12);
    EXPECT_DOUBLE_EQ(s.GetUpperFlangeWidth(), 500);
    EXPECT_DOUBLE_EQ(s.GetUpperFlangeThickness(), 24);
    EXPECT_DOUBLE_EQ(s.GetWebHeight(), 1200);
    EXPECT_DOUBLE_EQ(s.GetWebThickness(), 12);
    EXPECT_DOUBLE_EQ(s.GetHeight(), 1236);
    // The area is 300 x 12 + 500 x 24 + 1200 x 12 = 3600 + 12000 + 14400.
    EXPECT_NEAR(s.GetArea(), 30000, 1e-9);
    // From the lower fibre: (3600 x 6 + 14400 x 612 + 12000 x 1224) / 30000 = 23 522 400 / 30000 =
    // 784.08; the upper fibre is 1236 - 784.08 = 451.92 away.
    EXPECT_NEAR(s.GetCentroidY(), 784.08, 1e-9);
    EXPECT_NEAR(s.GetCentroidToLowerFibre(), 784.08, 1e-9);
    EXPECT_NEAR(s.GetCentroidToUpperFibre(), 451.92, 1e-9);
    // Plates about their own centroids plus Steiner terms, by hand.
    EXPECT_NEAR(s.GetInertia(), 6656851008.0, 1e-3);
    EXPECT_NEAR(s.GetUpperModulus(), 14730153.585, 1e-3);
    EXPECT_NEAR(s.GetLowerModulus(), 8490015.060, 1e-3);
    EXPECT_DOUBLE_EQ(s.GetWebArea(), 14400);
    EXPECT_DOUBLE_EQ(s.GetUpperFlangeArea(), 12000);
    EXPECT_DOUBLE_EQ(s.GetLowerFlangeArea(), 3600);
    // 3600 / 12000 = 0.3, then 3600 / 14400 = 0.25 and (3600 + 14400) / 30000 = 0.6.
    EXPECT_DOUBLE_EQ(s.GetFlangeAreaRatio(), 0.3);
    EXPECT_DOUBLE_EQ(s.GetFlangeToWebAreaRatio(), 0.25);
    EXPECT_NEAR(s.GetFlangeWebToAreaRatio(), 0.6, 1e-15);
    // The thickest plate is the 24-mm upper flange.
    EXPECT_EQ(s.GetMaxThickness(), 24);
    EXPECT_EQ(s.GetName(), "Св. 1236x500");
}

TEST(WeldedSection, EqualFlangesPutTheCentroidAtMidHeight)
{
    const WeldedSection s(400, 20, 400, 20, 800, 10);
    // The depth is 20 + 800 + 20 = 840, so the centroid lies at half of it, 420.
    EXPECT_NEAR(s.GetCentroidY(), 420, 1e-9);
    // 2 x (400 x 20^3 / 12 + 8000 x 410^2) for the flanges, plus 10 x 800^3 / 12 for the web.
    EXPECT_NEAR(s.GetInertia(), 3116800000.0, 1e-3);
    EXPECT_NEAR(s.GetUpperModulus(), s.GetLowerModulus(), 1e-6);
    EXPECT_EQ(s.GetFlangeAreaRatio(), 1);
}

TEST(WeldedSection, NameCutsHeightAndTheWiderFlangeToWholeMillimetres)
{
    struct Case {
        double b_f1, t_f1, b_f2, t_f2, h_w, t_w;
        const char* name;
    };
    const Case cases[] = {
        {300, 12, 500, 24, 1200, 12, "Св. 1236x500"},
        {600, 12, 300, 24, 1200, 12, "Св. 1236x600"},        // the lower flange is wider
        {400, 12, 400, 24, 1200, 12, "Св. 1236x400"},        // equal widths name the upper one
        {300, 12.6, 500.9, 24, 1200, 12, "Св. 1236x500"},  // 1236.6 and 500.9 cut, not rounded
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeldedSection(c.b_f1, c.t_f1, c.b_f2, c.t_f2, c.h_w, c.t_w).GetName(), c.name);
    }
}

TEST(WeldedSection, PlateOfZeroOrNegativeSizeIsRefused)
{
    // Zero, negative, NaN and infinite sizes are each tried on each of the six plates in turn,
    // while the other plates keep their defaults.
    const double bad[] = {0, -10, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (int plate = 0; plate < 6; ++plate) {
        for (const double size : bad) {
            double sizes[] = {300, 12, 500, 24, 1200, 12};
            sizes[plate] = size;
            EXPECT_EQ(CalculationErrorText([&] {
                          WeldedSection(sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5]);
                      }),
                      "Размеры пластин сварного сечения должны быть больше нуля")
                << "plate " << plate << ", size " << size;
        }
    }
}

TEST(GeneralSteelSection, GridColumnHoldsAreaInertiaModuliAndFibreDistances)
{
    TTextTable grid(2, 7);
    grid.SetCell(0, 1, "caption");
    DefaultWelded().FillGrid(grid);
    // Only cells (1, 1) to (1, 6) are written; the caption at (0, 1) and cell (1, 0) stay as they
    // were.
    EXPECT_EQ(grid.Cell(0, 1), "caption");
    EXPECT_EQ(grid.Cell(1, 0), "");
    EXPECT_EQ(grid.Cell(1, 1), "30000");
    EXPECT_EQ(grid.Cell(1, 2), "6656851008");
    // The moduli and fibre distances are written rounded to whole numbers: 14730153.585 to
    // 14730154, 451.92 to 452.
    EXPECT_EQ(grid.Cell(1, 3), "14730154");
    EXPECT_EQ(grid.Cell(1, 4), "8490015");
    EXPECT_EQ(grid.Cell(1, 5), "452");
    EXPECT_EQ(grid.Cell(1, 6), "784");
}

TEST(GeneralSteelSection, ReportGivesSizesInMillimetresAndPropertiesInCentimetreUnits)
{
    TRecordingReport report;
    DefaultWelded().FillReport(report);
    // Sizes stay in whole millimetres. The area is divided by 100, the inertia by 10 000 and the
    // moduli by 1000, each with two decimals; the fibre distances stay in millimetres with two
    // decimals.
    const std::map<std::string, std::string> expected = {
        {"%name%", "Св. 1236x500"},
        {"%sect_height%", "1236"},
        {"%upper_fl_width%", "500"},
        {"%upper_fl_thick%", "24"},
        {"%lower_fl_width%", "300"},
        {"%lower_fl_thick%", "12"},
        {"%web_height%", "1200"},
        {"%web_thick%", "12"},
        {"%radius%", "0"},
        {"%area%", "300.00"},
        {"%inertia%", "665685.10"},
        {"%modulus_upper_fl%", "14730.15"},
        {"%modulus_lower_fl%", "8490.02"},
        {"%GC_upper_fl_dist%", "451.92"},
        {"%GC_lower_fl_dist%", "784.08"},
    };
    EXPECT_EQ(report.Values(), expected);
    // Each placeholder is filled exactly once, the name first.
    EXPECT_EQ(report.Order().size(), expected.size());  // each once
    EXPECT_EQ(report.Order().front(), "%name%");

    TRecordingReport rolled;
    RolledSection(0, 46).FillReport(rolled);
    EXPECT_EQ(rolled.Value("%radius%"), "24");  // the profile's root radius; a welded section has none
    EXPECT_EQ(rolled.Value("%sect_height%"), "697");
    EXPECT_EQ(rolled.Value("%upper_fl_thick%"), "19");  // 18.5 with no decimals, half away from zero
}

}  // namespace
}  // namespace dorvant
