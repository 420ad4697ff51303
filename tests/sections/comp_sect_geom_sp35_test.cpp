/*
 * Checks TCompSectGeomSP35 on the default beam with grade B20 for its three load types. These
 * change only the concrete modulus: short-term E_b, half of it, or a creep-reduced value. The
 * steel-plus-bars section must not vary with load type, and a gap under the slab must lift slab
 * and bars together. Unknown load types, zero moduli and unusable creep results must be refused.
 */
#include "sections/comp_sect_geom_sp35.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/text_table.h"
#include "support/beam_sections_fixture.h"
#include "support/calculation_error_text.h"
#include "support/recording_report.h"

namespace dorvant {
namespace {

void ExpectClose(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::abs(expected));
}

// The default beam with the SP 35 grade B20 (E_b 27 000, c_n 115e-6).
TBeamRecords DefaultBeamB20()
{
    TBeamRecords beam;
    beam.concrete.grade_index = 0;
    return beam;
}

TEST(CompSectGeomSP35, SteelAndBarsSectionIsTheSameForEveryLoadType)
{
    // Load type 0 is short-term, 1 uses half the modulus and 2 uses creep, as the cases further
    // down show.
    for (int load_type = 0; load_type < 3; ++load_type) {
        SCOPED_TRACE(load_type);
        const TCompSectGeomSP35 s = DefaultBeamB20().CompSectSP35(load_type);
        ExpectClose(s.A_stb, 20941.5280774399);
        // S_stb is the first moment, A_stb times z_st_stb.
        ExpectClose(s.S_stb, 20941.5280774399 * 48.432821841938);
        ExpectClose(s.z_st_stb, 48.432821841938);
        // z_b_stb = 393.5 − 48.4328, which is the slab centroid measured from the steel-plus-bars
        // centroid.
        ExpectClose(s.z_b_stb, 345.067178158062);
        ExpectClose(s.I_stb, 1811346679.17985);
    }
}

TEST(CompSectGeomSP35, ShortTermHalvedAndCreepReducedModuli)
{
    struct Case {
        int load_type;
        double E_eff;  // MPa
        double A_red, z_st_com, I_red, W_b;
    };
    // Creep: phi = 1.1 * 27 000 * 115e-6 = 3.4155, gamma = 5.98576.
    const Case cases[] = {
        {0, 27000, 73684.9139997700, 295.430617710668, 3631812335.10910, 37033090.7601135},
        {1, 13500, 47313.2210386049, 240.768187593827, 3219007931.32737, 21076211.1744395},
        {2, 4890.75766927053, 30495.4213812522, 156.538722775527, 2598994094.08686, 10968011.8394401},
    };
    // The creep row agrees with E_b / (1 + φ(1+γ)/(1+γ−0.5φ)). Here 1+γ = 6.98576 and 1+γ−0.5φ =
    // 5.27801 give a divisor of 5.5206, and 27 000 / 5.5206 ≈ 4890.76.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load_type);
        const TCompSectGeomSP35 s = DefaultBeamB20().CompSectSP35(c.load_type);
        ExpectClose(s.alpha_b, 206000 / c.E_eff);  // 7.630, 15.26, 42.12
        ExpectClose(s.alpha_r, 206000.0 / 210000);
        ExpectClose(s.A_red, c.A_red);
        ExpectClose(s.z_st_com, c.z_st_com);
        // The slab centroid's distance from the composite centroid is z_b_st minus z_st_com.
        ExpectClose(s.z_b_com, 393.5 - c.z_st_com);
        ExpectClose(s.I_red, c.I_red);
        ExpectClose(s.W_b, c.W_b);
        EXPECT_DOUBLE_EQ(s.total_height, 787);
        EXPECT_DOUBLE_EQ(s.z_b_st, 393.5);
    }
    // Halving the modulus exactly doubles alpha_b.
    EXPECT_DOUBLE_EQ(DefaultBeamB20().CompSectSP35(1).alpha_b, 2 * DefaultBeamB20().CompSectSP35(0).alpha_b);
}

TEST(CompSectGeomSP35, WithoutCreepTheCreepSectionIsTheShortTermOne)
{
    const TBeamRecords beam = DefaultBeamB20();
    TConcreteSP35 concrete = beam.ConcreteSP35();
    // With c_n at zero, φ is zero and the creep modulus reduces to E_b.
    concrete.c_n = 0;
    // Built directly so that the changed concrete record is used; 2 selects creep.
    const TCompSectGeomSP35 creep(beam.Steel(), beam.SteelSection(), concrete, beam.SlabSection(), 2);
    const TCompSectGeomSP35 short_term = beam.CompSectSP35(0);
    ExpectClose(creep.alpha_b, short_term.alpha_b);
    ExpectClose(creep.A_red, short_term.A_red);
    ExpectClose(creep.I_red, short_term.I_red);
}

TEST(CompSectGeomSP35, GapUnderTheSlabLiftsBothBarLayers)
{
    TBeamRecords lifted = DefaultBeamB20();
    lifted.main.h_n = 20;
    const TCompSectGeomSP35 s0 = DefaultBeamB20().CompSectSP35(0);
    const TCompSectGeomSP35 s20 = lifted.CompSectSP35(0);
    // Distances are measured from the steel centroid, so a 20 mm gap moves both bar layers and the
    // slab centroid up by 20 mm while A_stb stays the same.
    EXPECT_DOUBLE_EQ(s20.z_r_up_st, s0.z_r_up_st + 20);
    EXPECT_DOUBLE_EQ(s20.z_r_low_st, s0.z_r_low_st + 20);
    EXPECT_DOUBLE_EQ(s20.z_b_st, s0.z_b_st + 20);
    EXPECT_DOUBLE_EQ(s20.A_stb, s0.A_stb);
    // The first moment of the bars grows by their area in steel units times the lift.
    ExpectClose(s20.S_stb - s0.S_stb, 20 * (s0.A_stb - s0.steel_section->GetArea()));
}

TEST(CompSectGeomSP35, SteelTooHeavyForItsSlabLeavesNoCreepModulus)
{
    // Flanges 800 x 60, web 2000 x 30 under a 40 mm slab of B20: gamma = 0.36 < 0.5 phi - 1 = 0.708.
    TBeamRecords beam = DefaultBeamB20();
    beam.Welded(800, 60, 800, 60, 2000, 30);
    beam.main.h_f_flat = 40;
    EXPECT_EQ(CalculationErrorText([&] { beam.CompSectSP35(2); }),
              "Модуль деформации бетона с учётом ползучести получается нулевым или отрицательным "
              "(1 + γ ≤ 0,5·φ): стальное сечение слишком мощное для этой плиты, расчёт невозможен");
    // Load types 0 and 1 use no creep modulus, so the same heavy section passes.
    EXPECT_NO_THROW(beam.CompSectSP35(0));
    EXPECT_NO_THROW(beam.CompSectSP35(1));
}

TEST(CompSectGeomSP35, UnknownLoadTypeOrZeroModulusIsRefused)
{
    for (const int load_type : {-1, 3}) {
        // Both values just outside 0 to 2 are refused, and the refused value appears in the
        // message.
        EXPECT_EQ(CalculationErrorText([&] { DefaultBeamB20().CompSectSP35(load_type); }),
                  "Неизвестный вид загружения сталежелезобетонного сечения: " + std::to_string(load_type));
    }
    TBeamRecords no_steel_modulus = DefaultBeamB20();
    no_steel_modulus.steel.E = 0;
    EXPECT_EQ(CalculationErrorText([&] { no_steel_modulus.CompSectSP35(2); }),
              "Модуль упругости стали должен быть больше нуля");
    TBeamRecords no_rebar_modulus = DefaultBeamB20();
    no_rebar_modulus.rebar.E_s = 0;
    EXPECT_EQ(CalculationErrorText([&] { no_rebar_modulus.CompSectSP35(0); }),
              "Модуль упругости арматуры должен быть больше нуля");
}

TEST(CompSectGeomSP35, GridAndReportShowTheTransformedSectionNotTheSteelAndBarsOne)
{
    const TCompSectGeomSP35 s = DefaultBeamB20().CompSectSP35(0);
    TTextTable grid(2, 7);
    s.FillGrid(grid);
    // This grid has the same row layout as the SP 266 grid: z_b_com = 393.5 − 295.43 = 98.07 shows
    // as 98.
    const char* const composite[] = {"", "73685", "3631812335", "37033091", "98", "295", "394"};
    for (std::size_t row = 0; row < 7; ++row) {
        EXPECT_EQ(grid.Cell(1, row), composite[row]) << "row " << row;
    }
    TTextTable slab_grid(2, 5);
    s.FillConcreteSectionGrid(slab_grid);
    EXPECT_EQ(slab_grid.Cell(1, 1), "4471");

    TRecordingReport report;
    s.FillReport(report);
    EXPECT_EQ(report.Value("%A_stb%"), "736.85");  // A_red in cm2, not A_stb
    EXPECT_EQ(report.Value("%I_stb%"), "363181.23");
    EXPECT_EQ(report.Value("%W_b_stb%"), "37033.09");
    // 9.81 cm is z_b_com = 98.07 mm; the _stb keys carry transformed-section values.
    EXPECT_EQ(report.Value("%Z_b_stb%"), "9.81");
    EXPECT_EQ(report.Value("%Z_s_stb%"), "29.54");
    EXPECT_EQ(report.Value("%Z_b_s%"), "39.35");
    EXPECT_EQ(report.Order().front(), "%name%");
    EXPECT_EQ(report.Order().back(), "%Z_b_s%");
    EXPECT_EQ(report.Value("%conc_grade%"), "B20");
    EXPECT_EQ(report.Value("%steel_grade%"), "С390Б");
    EXPECT_EQ(report.Value("%slab_type%"), "Плоская плита");
}

}  // namespace
}  // namespace dorvant
