/*
 * Tests the slab sections. It covers the effective-width rule for interior and end beams, and flat
 * and corrugated slab geometry with an optional gap over the flange. It checks areas, inertia, bar
 * area and self weight, plus the grid and report of the default slab. It also checks that zero
 * thickness or zero effective width is refused.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/text_table.h"
#include "sections/corrugated_concrete_section.h"
#include "sections/slab_concrete_section.h"
#include "support/beam_sections_fixture.h"
#include "support/calculation_error_text.h"
#include "support/recording_report.h"

namespace dorvant {
namespace {

constexpr double kSpan = 17885;  // mm, the default span

TEST(EffectiveWidth, TwiceTheSmallerSideByTheSpacingAndOverhangRules)
{
    struct Case {
        const char* what;
        double L, a_left, a_right, t_sl, b_f;
        bool end_beam;
        double b_eff;
    };
    // The cases agree with these rules. An interior side is min(max(L/8, 0.5 b_f + 6 t_sl), s/2).
    // The overhang side is c when L ≥ 12c, else min(max(L/12, 0.5 b_f + 6 t_sl), c). b_eff is
    // twice the smaller side. For L 6000 and c 1500: max(500, 790) = 790, giving 1580.
    const Case cases[] = {
        // 0.5 b_f + 6 t_sl = 790 lies below L/8, so both sides are L/8.
        {"default spacings", kSpan, 5100, 5100, 90, 500, false, kSpan / 4},
        {"L >= 4 s: half the spacing", kSpan, 4000, 4000, 90, 500, false, 4000},
        {"unequal sides: twice the smaller", kSpan, 2000, 6000, 90, 500, false, 2000},
        {"0.5 b_f + 6 t_sl between L/8 and s/2", 8000, 5100, 5100, 150, 500, false, 2300},
        {"0.5 b_f + 6 t_sl above s/2", 8000, 2100, 2100, 200, 500, false, 2100},
        {"end beam, L >= 12 c: the whole overhang", kSpan, 1000, 5100, 90, 500, true, 2000},
        {"end beam, L < 12 c: L/12", kSpan, 2000, 5100, 90, 500, true, kSpan / 6},
        {"end beam, L = 12 c", 12000, 1000, 5100, 90, 500, true, 2000},
        {"end beam, 0.5 b_f + 6 t_sl below L/12", 12000, 1200, 5100, 90, 500, true, 2 * 1000.0},
        {"end beam, 0.5 b_f + 6 t_sl between L/12 and c", 6000, 1500, 5100, 90, 500, true, 2 * 790.0},
    };
    for (const Case& c : cases) {
        // EXPECT_DOUBLE_EQ allows a few units in the last place, which is enough for L/4 and L/6.
        EXPECT_DOUBLE_EQ(CalcEffectiveWidth(c.L, c.a_left, c.a_right, c.t_sl, c.b_f, c.end_beam), c.b_eff)
            << c.what;
    }
}

TEST(SlabConcreteSection, GapLiftsTheSlabAboveTheFlange)
{
    TBeamRecords beam;
    for (const double h_n : {0.0, 20.0}) {
        // The gap h_n counts as rib height and lifts both the total height and the solid part's
        // centroid by h_n.
        beam.main.h_n = h_n;
        const auto slab = beam.SlabSection();
        EXPECT_EQ(slab->GetSlabTypeName(), "Плоская плита");
        EXPECT_EQ(slab->GetSlabThickness(), 90);
        EXPECT_EQ(slab->GetTotalHeight(), h_n + 90);
        EXPECT_EQ(slab->GetRibHeight(), h_n);
        EXPECT_EQ(slab->GetSolidPartCentroidHeight(), h_n + 45);
        TRecordingReport report;
        slab->FillReport(report);
        EXPECT_EQ(report.Value("%h_n%"), h_n == 0 ? "0" : "20");
    }
}

TEST(SlabConcreteSection, DefaultSlabAreasInertiaAndSelfWeight)
{
    const auto slab = TBeamRecords().SlabSection();  // 90 mm on the 70Б2 flange of 260 mm
    EXPECT_DOUBLE_EQ(slab->GetEffectiveWidth(), 4471.25);
    EXPECT_DOUBLE_EQ(slab->GetArea(), 90 * 4471.25);
    // This is b t³ / 12, the inertia about the slab's own centroid.
    EXPECT_DOUBLE_EQ(slab->GetInertia(), 4471.25 * 90 * 90 * 90 / 12);
    // Bars of 6 mm at 100 mm in two layers: pi d^2 / (4 s) per mm of width each.
    EXPECT_NEAR(slab->GetRebarArea(), 2 * 6 * 6 * 3.14159265 / 400 * 4471.25, 1e-9);
    const double density = 2500 / 1e9;  // kg/mm3
    // Weight per unit area is density times 9.81 times thickness.
    EXPECT_NEAR(slab->GetSelfWeight(density), 2500e-9 * 9.81 * 90, 1e-15);  // N/mm2
}

TEST(CorrugatedConcreteSection, OnlyTheSolidPartAboveTheRibsActs)
{
    TBeamRecords beam;
    beam.main.slab_type = 1;  // sheet 4, "Н75-750-0.8": ribs 75 mm, wider flanges down
    const auto slab = beam.SlabSection();
    EXPECT_EQ(slab->GetSlabTypeName(), "Н75-750-0.8");
    EXPECT_EQ(slab->GetSlabThickness(), 95);
    // 170 = 95 solid + 75 ribs, and the centroid 122.5 = 75 + 95/2.
    EXPECT_EQ(slab->GetTotalHeight(), 170);
    EXPECT_EQ(slab->GetRibHeight(), 75);
    EXPECT_EQ(slab->GetSolidPartCentroidHeight(), 122.5);
    // Only the solid 95 mm counts in the area; the self weight below also adds 45.9 mm of
    // equivalent rib concrete.
    EXPECT_DOUBLE_EQ(slab->GetArea(), 95 * slab->GetEffectiveWidth());
    const double density = 2500 / 1e9;
    EXPECT_NEAR(slab->GetSelfWeight(density), (95 + 45.9) * density * 9.81, 1e-15);
    // A reference dynamic_cast throws std::bad_cast if the slab is not corrugated.
    const auto& decking = dynamic_cast<const CorrugatedConcreteSection&>(*slab);
    EXPECT_EQ(decking.GetSheet().mark, "Н75-750-0.8");
    EXPECT_EQ(decking.GetSheet().weight, GetCorrugatedSheet(4).weight);

    beam.main.wider_flange_up = true;  // the ribs then sit on the narrow flanges: less concrete in them
    const double h_eq_up = GetEquivalentRibThickness(GetCorrugatedSheet(4), true);
    EXPECT_NEAR(beam.SlabSection()->GetSelfWeight(density), (95 + h_eq_up) * density * 9.81, 1e-15);
}

TEST(GeneralConcreteSection, GridAndReportOfTheDefaultSlab)
{
    const auto slab = TBeamRecords().SlabSection();
    TTextTable grid(2, 5);
    slab->FillGrid(grid);
    EXPECT_EQ(grid.Cell(1, 0), "");
    EXPECT_EQ(grid.Cell(1, 1), "4471");
    EXPECT_EQ(grid.Cell(1, 2), "45");
    // 4471.25 × 90 = 402 412.5 and 4471.25 × 90³ / 12 = 271 628 437.5; both halves round up to the
    // integers shown.
    EXPECT_EQ(grid.Cell(1, 3), "402413");
    EXPECT_EQ(grid.Cell(1, 4), "271628438");

    TRecordingReport report;
    slab->FillReport(report);
    // Centimetre values with two decimals: the area is 4024.125 cm² and the inertia is 27162.84375
    // cm⁴.
    const std::map<std::string, std::string> expected = {
        {"%slab_type%", "Плоская плита"},
        {"%h_n%", "0"},
        {"%t_sl%", "90"},
        {"%grade%", "А240"},
        {"%d%", "6"},
        {"%R_sn%", "240"},
        {"%effect_width%", "447.13"},  // 447.125 cm, half away from zero
        {"%GC_b%", "4.50"},
        {"%area_b%", "4024.13"},
        {"%inertia_b%", "27162.84"},
    };
    EXPECT_EQ(report.Values(), expected);
    // Having the same size as the map means each placeholder is written exactly once and nothing
    // else is written.
    EXPECT_EQ(report.Order().size(), expected.size());
}

TEST(GeneralConcreteSection, ZeroThicknessOrEffectiveWidthIsRefused)
{
    TBeamRecords thin;
    thin.main.h_f_flat = 0;
    EXPECT_EQ(CalculationErrorText([&] { thin.SlabSection(); }), "Толщина плиты должна быть больше нуля");
    TBeamRecords on_decking;
    on_decking.main.slab_type = 1;
    // On decking the thickness comes from h_f rather than h_f_flat, and a negative value is
    // refused just like zero.
    on_decking.main.h_f = -5;
    EXPECT_EQ(CalculationErrorText([&] { on_decking.SlabSection(); }), "Толщина плиты должна быть больше нуля");

    const std::string narrow = "Эффективная ширина плиты должна быть больше нуля: проверьте пролёт и расстояния до "
                               "соседних балок";
    TBeamRecords no_spacing;
    // Zero spacing on one side makes that side zero, and so twice the smaller side is zero too.
    no_spacing.main.trib_width_right = 0;
    EXPECT_EQ(CalculationErrorText([&] { no_spacing.SlabSection(); }), narrow);
    TBeamRecords no_overhang;
    no_overhang.main.end_beam = true;
    // For an end beam the left value is the overhang, so a zero overhang gives zero width.
    no_overhang.main.trib_width_left = 0;
    EXPECT_EQ(CalculationErrorText([&] { no_overhang.SlabSection(); }), narrow);
}

}  // namespace
}  // namespace dorvant
