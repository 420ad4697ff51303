/*
 * Checks TCompSectGeomSP266 built from the fixture's default beam and from variants of it. It
 * covers transformed-section properties for long- and short-term loading, and the zone and depth
 * of the plastic neutral axis with the plastic moment. It also covers ownership of the two part
 * sections, the grid and report output, and refusal of inputs that would divide by zero. Expected
 * values are hand calculations compared through ExpectClose.
 */
#include "sections/comp_sect_geom_sp266.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_table.h"
#include "support/beam_sections_fixture.h"
#include "support/calculation_error_text.h"
#include "support/recording_report.h"

namespace dorvant {
namespace {

// Hand calculations carry 12 or more significant digits; compare to 1e-9 of the value.
void ExpectClose(double actual, double expected)
{
    // The tolerance is relative, so an expected value of zero would demand exact equality.
    EXPECT_NEAR(actual, expected, 1e-9 * std::abs(expected));
}

// Default beam: 70Б2 of С390Б (R_yn 390, gamma_m 1.025), flat slab 90 mm of B25 (E_b 30 000, R_bn 18.5,
// gamma_b 1.3, phi_b_cr 2.3), bars 6 mm at 100 mm with covers 15 mm (E_s 210 000), span 17 885, spacings 5 100.
TEST(CompSectGeomSP266, DefaultBeamLongTerm)
{
    // true selects long-term loading, which uses the creep-reduced concrete modulus.
    const TCompSectGeomSP266 s = TBeamRecords().CompSectSP266(true);
    // 4471.25 is L/4 = 17 885 / 4, with both slab sides taking L/8.
    EXPECT_DOUBLE_EQ(s.slab_section->GetEffectiveWidth(), 4471.25);
    ExpectClose(s.alpha_b, 22.66);  // 206 000 / (30 000 / 3.3)
    ExpectClose(s.alpha_r, 0.980952380952381);
    EXPECT_DOUBLE_EQ(s.total_height, 787);
    // This is half the 697 mm steel depth (348.5) plus half the 90 mm slab (45): the distance from
    // the steel centroid to the slab centroid.
    EXPECT_DOUBLE_EQ(s.z_b_st, 393.5);
    ExpectClose(s.A_red, 38700.2438762042);
    ExpectClose(s.z_st_com, 206.776783910831);
    ExpectClose(s.z_b_com, 186.723216089169);
    ExpectClose(s.I_red, 2967564334.74097);
    ExpectClose(s.W_b, 15892851.4455526);
    ExpectClose(s.W_bs, 3707852.60482846);
    // Upper bars sit one cover below the slab top and lower bars one cover above the flange top,
    // both measured from the steel centroid.
    EXPECT_DOUBLE_EQ(s.z_r_up_st, 348.5 + 90 - 15);
    EXPECT_DOUBLE_EQ(s.z_r_low_st, 348.5 + 15);
    // The _com distances measure the same bars from the composite centroid instead.
    ExpectClose(s.z_r_up_com, s.z_r_up_st - s.z_st_com);
    ExpectClose(s.z_r_low_com, s.z_r_low_st - s.z_st_com);
    // Two layers, each pi times 6 squared over 4 per 100 mm of width, multiplied by the effective
    // width.
    ExpectClose(s.GetRebarArea(), 2 * 6 * 6 * 3.14159265 / 400 * 4471.25);

    // The plastic neutral axis lies in the upper flange: x0 = 106.86 mm would be below the 90 mm slab.
    const std::optional<TPlasticNeutralAxis> axis = s.CalcPlasticNeutralAxis();
    ASSERT_TRUE(axis.has_value());
    EXPECT_EQ(axis->zone, PlasticAxisZone::upper_flange);
    // x is measured down from the slab top, so 95.42 lies 5.42 mm into the flange.
    ExpectClose(axis->x, 95.4215709632453);
    ASSERT_TRUE(s.M_pl.has_value());
    // M_pl is in N·mm, about 2624 kN·m.
    ExpectClose(*s.M_pl, 2624352975.03813);
}

TEST(CompSectGeomSP266, DefaultBeamShortTermHasTheFullConcreteModulus)
{
    const TCompSectGeomSP266 s = TBeamRecords().CompSectSP266(false);
    ExpectClose(s.alpha_b, 6.86666666666667);
    ExpectClose(s.alpha_b * 3.3, TBeamRecords().CompSectSP266(true).alpha_b);  // 1 + phi_b_cr
    ExpectClose(s.A_red, 79545.2902133622);
    ExpectClose(s.z_st_com, 302.655727754374);
    ExpectClose(s.I_red, 3687978424.90484);
    EXPECT_DOUBLE_EQ(s.total_height, 787);
    EXPECT_DOUBLE_EQ(s.z_b_st, 393.5);
    // The plastic moment does not depend on the concrete modulus.
    ASSERT_TRUE(s.M_pl.has_value());
    ExpectClose(*s.M_pl, 2624352975.03813);
}

// One beam for every zone of the plastic neutral axis.
TEST(CompSectGeomSP266, PlasticNeutralAxisZonesAndMoments)
{
    struct Case {
        const char* what;
        std::function<void(TBeamRecords&)> change;
        std::optional<PlasticAxisZone> zone;
        double x;     // mm
        double M_pl;  // N*mm
    };
    // A nullopt zone means no axis and no M_pl. On decking the slab is 170 mm deep (95 solid plus
    // 75 ribs), so x = 173.8 again falls into the flange.
    const Case cases[] = {
        {"slab 110 mm holds the axis", [](TBeamRecords& b) { b.main.h_f_flat = 110; }, PlasticAxisZone::slab,
         106.858227203795, 2754205393.73102},
        {"default beam: upper flange", [](TBeamRecords&) {}, PlasticAxisZone::upper_flange, 95.4215709632453,
         2624352975.03813},
        {"on decking the flange starts below the ribs", [](TBeamRecords& b) { b.main.slab_type = 1; },
         PlasticAxisZone::upper_flange, 173.813581315904, 3108609559.37586},
        {"narrow upper flange, heavy lower flange, 80 mm slab: web",
         [](TBeamRecords& b) {
             b.Welded(600, 25, 250, 16, 1200, 14);
             b.main.h_f_flat = 80;
         },
         PlasticAxisZone::web, 611.054504790082, 9639566662.41160},
        {"lower flange outweighs everything above it: no axis",
         [](TBeamRecords& b) { b.Welded(800, 60, 200, 12, 400, 10); }, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBeamRecords beam;
        c.change(beam);
        const TCompSectGeomSP266 s = beam.CompSectSP266(true);
        const std::optional<TPlasticNeutralAxis> axis = s.CalcPlasticNeutralAxis();
        // M_pl exists exactly when an axis is found, so both presences are checked before anything
        // is dereferenced.
        ASSERT_EQ(axis.has_value(), c.zone.has_value());
        ASSERT_EQ(s.M_pl.has_value(), c.zone.has_value());
        if (c.zone) {
            EXPECT_EQ(axis->zone, *c.zone);
            ExpectClose(axis->x, c.x);
            ExpectClose(*s.M_pl, c.M_pl);
        }
    }
}

TEST(CompSectGeomSP266, AxisExactlyAtTheSlabsUndersideStaysInTheSlab)
{
    TBeamRecords beam;
    beam.main.h_f_flat = 110;
    // Making the slab exactly x0 thick puts the axis on the slab's underside. That boundary must
    // stay in the slab zone, and x must match bit for bit.
    const double x0 = beam.CompSectSP266(true).CalcPlasticNeutralAxis()->x;
    beam.main.h_f_flat = x0;  // the effective width stays L/4, so x0 is the same
    const std::optional<TPlasticNeutralAxis> axis = beam.CompSectSP266(true).CalcPlasticNeutralAxis();
    ASSERT_TRUE(axis.has_value());
    EXPECT_EQ(axis->zone, PlasticAxisZone::slab);
    EXPECT_EQ(axis->x, x0);
}

TEST(CompSectGeomSP266, TakesOverBothSections)
{
    TBeamRecords beam;
    auto steel_section = beam.SteelSection();
    auto slab_section = beam.SlabSection();
    const GeneralSteelSection* steel_address = steel_section.get();
    // The constructor takes both sections by unique_ptr, which leaves the caller's pointers null.
    TCompSectGeomSP266 s(beam.Steel(), std::move(steel_section), beam.ConcreteSP266(), std::move(slab_section), true);
    EXPECT_EQ(steel_section, nullptr);
    EXPECT_EQ(slab_section, nullptr);
    const TCompSectGeomSP266 moved = std::move(s);
    // Moving the composite carries over the same steel section object rather than a copy.
    EXPECT_EQ(moved.steel_section.get(), steel_address);
}

TEST(CompSectGeomSP266, GridsAndReport)
{
    const TCompSectGeomSP266 s = TBeamRecords().CompSectSP266(true);
    TTextTable grid(2, 7);
    s.FillGrid(grid);
    // Row 0 stays empty. Rows 1 to 6 hold A_red, I_red, W_b, z_b_com, z_st_com and z_b_st rounded
    // to whole mm units; 393.5 becoming 394 shows that a half rounds up.
    const char* const composite[] = {"", "38700", "2967564335", "15892851", "187", "207", "394"};
    for (std::size_t row = 0; row < 7; ++row) {
        EXPECT_EQ(grid.Cell(1, row), composite[row]) << "row " << row;
    }
    TTextTable steel_grid(2, 7);
    s.FillSteelSectionGrid(steel_grid);
    EXPECT_EQ(steel_grid.Cell(1, 1), "18364");
    TTextTable slab_grid(2, 5);
    s.FillConcreteSectionGrid(slab_grid);
    EXPECT_EQ(slab_grid.Cell(1, 1), "4471");

    TRecordingReport report;
    s.FillReport(report);
    // Report values are in centimetre units with two decimals: mm² / 100, mm⁴ / 10⁴, mm³ / 10³ and
    // mm / 10.
    EXPECT_EQ(report.Value("%area_com_bm%"), "387.00");          // cm2
    EXPECT_EQ(report.Value("%inertia_com_bm%"), "296756.43");    // cm4
    EXPECT_EQ(report.Value("%modulus_b_com_bm%"), "15892.85");   // cm3
    EXPECT_EQ(report.Value("%dist_b_com_bm%"), "18.67");         // cm
    EXPECT_EQ(report.Value("%dist_st_com_bm%"), "20.68");
    EXPECT_EQ(report.Value("%dist_b_st%"), "39.35");
    // The parts first: steel section, steel, slab section, concrete; then the composite section.
    const std::vector<std::string>& order = report.Order();
    const auto position = [&](const std::string& placeholder) {
        return std::find(order.begin(), order.end(), placeholder) - order.begin();
    };
    EXPECT_EQ(position("%name%"), 0);
    EXPECT_LT(position("%GC_lower_fl_dist%"), position("%steel_grade%"));
    EXPECT_LT(position("%gamma_m%"), position("%slab_type%"));
    EXPECT_LT(position("%inertia_b%"), position("%conc_grade%"));
    EXPECT_LT(position("%epsilon_b_lim%"), position("%area_com_bm%"));
    EXPECT_EQ(order.back(), "%dist_b_st%");
    EXPECT_EQ(report.Value("%conc_grade%"), "B25");
}

TEST(CompSectGeomSP266, InputsThatWouldDivideByZeroAreRefused)
{
    struct Case {
        std::function<void(TBeamRecords&)> change;
        bool long_term;
        const char* message;
    };
    const std::string creep = "Модуль деформации бетона при длительном действии нагрузки должен быть больше нуля: "
                              "проверьте коэффициент ползучести бетона";
    // Long-term loading divides E_b by 1 + phi_b_cr, so -1 makes the divisor zero and -1.5 makes
    // it negative; both get the creep message.
    const Case cases[] = {
        {[](TBeamRecords& b) { b.steel.E = 0; }, false, "Модуль упругости стали должен быть больше нуля"},
        {[](TBeamRecords& b) { b.rebar.E_s = 0; }, false, "Модуль упругости арматуры должен быть больше нуля"},
        {[](TBeamRecords& b) { b.steel.gamma_m = 0; }, false,
         "Коэффициент надёжности стали по материалу должен быть больше нуля"},
        {[](TBeamRecords& b) { b.concrete.gamma_b = 0; }, false,
         "Коэффициент надёжности бетона при сжатии должен быть больше нуля"},
        {[](TBeamRecords& b) { b.concrete.phi_b_cr = -1; }, true, creep.c_str()},
        {[](TBeamRecords& b) { b.concrete.phi_b_cr = -1.5; }, true, creep.c_str()},
    };
    for (const Case& c : cases) {
        TBeamRecords beam;
        c.change(beam);
        // Compares the text of the calculation error raised while the section is built.
        EXPECT_EQ(CalculationErrorText([&] { beam.CompSectSP266(c.long_term); }), c.message);
    }
    // Short-term loading does not use the creep coefficient.
    TBeamRecords beam;
    beam.concrete.phi_b_cr = -1;
    // The same phi_b_cr = -1 passes here, since the short-term modulus is E_b itself.
    EXPECT_NO_THROW(beam.CompSectSP266(false));
}

}  // namespace
}  // namespace dorvant
