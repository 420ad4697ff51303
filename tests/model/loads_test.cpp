// The loads record: unit conversion of the typed area loads, the eight stage loads, and the report of each code.
#include "model/loads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_report.h"

namespace dorvant {
namespace {

struct LoadInput {
    double SW_steel_beam = 0.5;  // N/mm
    double SW_sheets = 0;        // N/mm2
    double SW_concrete = 0.00225;  // N/mm2: 90 mm of concrete
    double SW_add_concrete = 0;  // kN/m2
    double DL_I = 0.5;           // kN/m2
    double DL_II = 2.0;          // kN/m2
    double LL = 4.0;             // kN/m2
    double k = 1;
    double B = 5100;  // mm
};

TLoads Make(const LoadInput& in)
{
    return TLoads(in.SW_steel_beam, in.SW_sheets, in.SW_concrete, in.SW_add_concrete, in.DL_I, in.DL_II, in.LL, 1.05,
                  1.2, 1.1, 1.3, 1.2, 1.3, in.k, 0.7, 1.5, 2.5, in.B);
}

TEST(Loads, StoresTheTypedAreaLoadsInNewtonsPerSquareMillimetre)
{
    LoadInput in;
    in.SW_add_concrete = 0.3;
    const TLoads loads = Make(in);
    EXPECT_TRUE(loads.valid);
    EXPECT_FALSE(TLoads().valid);
    EXPECT_DOUBLE_EQ(loads.DL_I, 0.0005);
    EXPECT_DOUBLE_EQ(loads.DL_II, 0.002);
    EXPECT_DOUBLE_EQ(loads.LL, 0.004);
    EXPECT_DOUBLE_EQ(loads.SW_add_concrete, 0.0003);
    // Self weights arrive in their final units and stay as they are.
    EXPECT_EQ(loads.SW_steel_beam, 0.5);
    EXPECT_EQ(loads.SW_concrete, 0.00225);
    // psi, sigma_bi and sigma_si come after k among the arguments.
    EXPECT_EQ(loads.sheeting_continuity_coefficient, 1);
    EXPECT_EQ(loads.fact_quasi_perm_load, 0.7);
    EXPECT_EQ(loads.sigma_bi, 1.5);
    EXPECT_EQ(loads.sigma_si, 2.5);
    EXPECT_EQ(loads.load_width, 5100);
}

TEST(Loads, StageTwoLoads)
{
    const TLoads loads = Make({});
    EXPECT_NEAR(loads.GetDesignLoadStage2(), 12.24 + 26.52, 1e-12);
    EXPECT_NEAR(loads.GetDesignLoadStage2Permanent(), 12.24, 1e-12);
    EXPECT_NEAR(loads.GetNormLoadStage2(), 10.2 + 20.4, 1e-12);
    EXPECT_NEAR(loads.GetNormLoadStage2Permanent(), 10.2, 1e-12);
}

TEST(Loads, StageOneLoadsOnAFlatSlabAndOnDecking)
{
    LoadInput flat;
    flat.SW_add_concrete = 0.3;
    const TLoads f = Make(flat);
    const double B = 5100;
    // Flat slab (k = 1, no sheets): gamma_st*SW_beam + B*(gamma_c*SW_c + gamma_add*SW_add + gamma_DL1*DL_I).
    EXPECT_NEAR(f.GetDesignLoadStage1(), 1.05 * 0.5 + B * (1.2 * 0.00225 + 1.1 * 0.0003 + 1.3 * 0.0005), 1e-12);
    EXPECT_NEAR(f.GetDesignLoadStage1Permanent(), 1.05 * 0.5 + B * (1.2 * 0.00225 + 1.1 * 0.0003), 1e-12);
    EXPECT_NEAR(f.GetNormLoadStage1(), 0.5 + B * (0.00225 + 0.0003 + 0.0005), 1e-12);
    EXPECT_NEAR(f.GetNormLoadStage1Permanent(), 0.5 + B * (0.00225 + 0.0003), 1e-12);

    // On decking with k = 1.25 every stage-1 area load, the sheets' included, rises by a quarter; the beam's own
    // weight and the stage-2 loads do not. The sheets take the steel's load factor.
    LoadInput decking = flat;
    decking.SW_sheets = 0.0001;
    decking.k = 1.25;
    const TLoads d = Make(decking);
    const double sheets_design = 1.05 * 0.0001 * B;
    EXPECT_NEAR(d.GetDesignLoadStage1() - 1.05 * 0.5,
                1.25 * (f.GetDesignLoadStage1() - 1.05 * 0.5 + sheets_design), 1e-12);
    EXPECT_NEAR(d.GetDesignLoadStage1Permanent() - 1.05 * 0.5,
                1.25 * (f.GetDesignLoadStage1Permanent() - 1.05 * 0.5 + sheets_design), 1e-12);
    EXPECT_NEAR(d.GetNormLoadStage1() - 0.5, 1.25 * (f.GetNormLoadStage1() - 0.5 + 0.0001 * B), 1e-12);
    EXPECT_NEAR(d.GetNormLoadStage1Permanent() - 0.5, 1.25 * (f.GetNormLoadStage1Permanent() - 0.5 + 0.0001 * B),
                1e-12);
    EXPECT_EQ(d.GetDesignLoadStage2(), f.GetDesignLoadStage2());
    EXPECT_EQ(d.GetNormLoadStage2(), f.GetNormLoadStage2());
}

TEST(Loads, ReportOfEachCode)
{
    LoadInput in;
    in.SW_sheets = 0.000105;
    in.k = 1.25;
    const TLoads loads = Make(in);

    TRecordingReport sp266;
    loads.FillReportSP266(sp266);
    EXPECT_EQ(sp266.Order(),
              (std::vector<std::string>{"%steel_beam%", "%SW_sheets%", "%SW_concrete%", "%SW_add_concrete%", "%DL_I%",
                                        "%DL_II%", "%LL%", "%gamma_f_st_SW%", "%gamma_f_concrete_SW%",
                                        "%SW gamma_f_add_concr%", "%gamma_f_DL_I%", "%gamma_f_DL_II%",
                                        "%gamma_f_LL%", "%sheeting_continuity_coeff%"}));
    EXPECT_EQ(sp266.Value("%steel_beam%"), "0.50");
    EXPECT_EQ(sp266.Value("%SW_sheets%"), "0.11");  // 0.105 kN/m2, half away from zero
    EXPECT_EQ(sp266.Value("%SW_concrete%"), "2.25");
    EXPECT_EQ(sp266.Value("%SW_add_concrete%"), "0.00");
    EXPECT_EQ(sp266.Value("%DL_I%"), "0.50");
    EXPECT_EQ(sp266.Value("%DL_II%"), "2.00");
    EXPECT_EQ(sp266.Value("%LL%"), "4.00");
    EXPECT_EQ(sp266.Value("%gamma_f_st_SW%"), "1.05");
    EXPECT_EQ(sp266.Value("%SW gamma_f_add_concr%"), "1.10");
    EXPECT_EQ(sp266.Value("%gamma_f_DL_I%"), "1.30");
    EXPECT_EQ(sp266.Value("%sheeting_continuity_coeff%"), "1.25");

    TRecordingReport sp35;
    loads.FillReportSP35(sp35);
    std::vector<std::string> without_decking = sp266.Order();
    std::erase(without_decking, "%SW_sheets%");
    std::erase(without_decking, "%sheeting_continuity_coeff%");
    EXPECT_EQ(sp35.Order(), without_decking);
    EXPECT_EQ(sp35.Value("%LL%"), "4.00");
}

}  // namespace
}  // namespace dorvant
