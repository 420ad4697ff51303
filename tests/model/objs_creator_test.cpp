/*
 * Checks the two creators, TObjsCreatorSP266 and TObjsCreatorSP35, which turn TModelRecords into
 * calculation objects. Each creator holds its own copy of the records, and each Create method
 * builds one object from it: loads, sections, materials, working condition factors or studs. The
 * tests trace chosen fields into results. They check that a steel fault stops only the objects
 * that need the steel, and that both codes refuse material factors of zero or less.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "foundations/corrugated_sheet.h"
#include "model/model_file.h"
#include "model/objs_creator_sp266.h"
#include "model/objs_creator_sp35.h"
#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

// Rebuilds TModelRecords from the creator's accessors in the records' field order, so it equals
// the input only if every record was kept.
template <class Creator>
TModelRecords Held(const Creator& input)
{
    return TModelRecords{input.Main(), input.SteelSection(), input.Concrete(), input.Rebar(), input.Studs(),
                         input.Steel()};
}

// Default records except the section page; the other section fields keep their defaults, which the
// welded test reads back.
TModelRecords Welded()
{
    TModelRecords r;
    r.steel_section.page = 1;  // upper flange 500 x 24, lower 300 x 12, web 1200 x 12
    return r;
}

TEST(BeamInput, CopiesTheRecordsAndKeepsItsCopy)
{
    TModelRecords records = Welded();
    records.main.span = 12000;
    records.concrete.grade_index = 2;
    records.studs.stud_index = 3;
    const auto sp266 = TObjsCreatorSP266(records);
    const auto sp35 = TObjsCreatorSP35(records);
    const TModelRecords expected = records;
    // Changing records after construction must not reach the creators, so each creator holds a
    // copy, not a reference to the caller's records.
    records.main.span = 1;
    records.studs.stud_index = 0;
    EXPECT_EQ(Held(sp266), expected);
    EXPECT_EQ(Held(sp35), expected);
}

TEST(BeamInputFactories, LoadsTakeTheDeckingOnlyForASlabOnDecking)
{
    TModelRecords flat;
    flat.main.sheeting_continuity_coefficient = 1.25;
    // With the default flat slab the coefficient of 1.25 is dropped to 1 and the sheets weigh
    // nothing, so the stage-1 loads are not raised.
    const TLoads flat_loads = TObjsCreatorSP266(flat).CreateLoads();
    EXPECT_EQ(flat_loads.sheeting_continuity_coefficient, 1.0);
    EXPECT_EQ(flat_loads.SW_sheets, 0.0);

    TModelRecords decking = flat;
    decking.main.slab_type = 1;
    const TLoads decking_loads = TObjsCreatorSP266(decking).CreateLoads();
    EXPECT_EQ(decking_loads.sheeting_continuity_coefficient, 1.25);
    // On decking, the sheets' weight is the catalogue weight of the sheet chosen in the main
    // record.
    EXPECT_EQ(decking_loads.SW_sheets, GetCorrugatedSheet(decking.main.corrugated_sheet).weight);
    EXPECT_GT(decking_loads.SW_sheets, 0.0);

    for (const TLoads& loads : {flat_loads, decking_loads, TObjsCreatorSP35(flat).CreateLoads()}) {
        // Both creators pass zero for sigma_bi and sigma_si whatever the slab.
        EXPECT_EQ(loads.sigma_bi, 0.0);
        EXPECT_EQ(loads.sigma_si, 0.0);
    }
}

TEST(BeamInputFactories, WeldedSectionAndTheSlabOverItsUpperFlange)
{
    TModelRecords r = Welded();
    r.main.span = 3000;  // short enough that the effective width depends on the flange: 2 (0.5 b_f + 6 t_sl)
    const auto input = TObjsCreatorSP266(r);
    const auto steel = input.CreateSteelSection();
    EXPECT_EQ(steel->GetUpperFlangeWidth(), 500);
    EXPECT_EQ(steel->GetUpperFlangeThickness(), 24);
    EXPECT_EQ(steel->GetLowerFlangeWidth(), 300);
    EXPECT_EQ(steel->GetLowerFlangeThickness(), 12);
    EXPECT_EQ(steel->GetWebHeight(), 1200);
    // 1236 = 24 + 1200 + 12: both flanges plus the web.
    EXPECT_EQ(steel->GetHeight(), 1236);
    // With the 90 mm slab of the default records: 2 * (250 + 540) = 1580 mm.
    EXPECT_DOUBLE_EQ(input.CreateConcreteSection()->GetEffectiveWidth(), 2 * (0.5 * 500 + 6 * 90));
}

TEST(BeamInputFactories, WorkingConditionFactorsTakeTheirOwnFields)
{
    TModelRecords r;
    // Three distinct values catch a factor read from another field.
    r.main.gamma_c = 0.9;
    r.main.gamma_bi = 0.8;
    r.main.gamma_si = 0.7;
    const TWorkingConditionsFactors factors = TObjsCreatorSP35(r).CreateWorkingConditionsFactors();
    EXPECT_EQ(factors.gamma_c, 0.9);
    EXPECT_EQ(factors.gamma_bi, 0.8);
    EXPECT_EQ(factors.gamma_si, 0.7);
}

TEST(BeamInputFactories, APlateBeyondTheGradesThicknessesStopsOnlyWhatNeedsTheSteel)
{
    TModelRecords r = Welded();
    r.steel.grade_index = 2;  // С345Б: strengths given up to 60 mm
    r.steel_section.t_f2 = 80;
    const auto input = TObjsCreatorSP266(r);
    try {
        input.CreateSteel();
        ADD_FAILURE() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(std::string(error.what()), "Для заданной толщины стали свойства в стандарте не определены!");
    }
    // Composite section geometry needs the steel, so it fails under both codes, while the global
    // geometry, loads and internal forces are built without it.
    EXPECT_THROW(input.CreateCompSectGeom(true), CalculationError);
    EXPECT_THROW(TObjsCreatorSP35(r).CreateCompSectGeom(0), CalculationError);
    EXPECT_NO_THROW(input.CreateGlobGeom());
    EXPECT_NO_THROW(input.CreateLoads());
    EXPECT_NO_THROW(input.CreateIntForcesCalculator());
}

TEST(BeamInputFactories, MaterialFactorsOfZeroOrLessAreRefusedByBothCodes)
{
    // R_y = R_yn / gamma_m and R_b = R_bn / gamma_b: a zero factor would make every steel ratio 0, a passing check.
    for (const double gamma : {0.0, -1.025}) {
        TModelRecords r;
        r.steel.gamma_m = gamma;
        EXPECT_THROW(TObjsCreatorSP266(r).CreateSteel(), CalculationError);
        EXPECT_THROW(TObjsCreatorSP35(r).CreateCompSectGeom(0), CalculationError);
        r = TModelRecords{};
        r.concrete.gamma_b = gamma;
        EXPECT_THROW(TObjsCreatorSP266(r).CreateConcrete(), CalculationError);
    }
}

TEST(BeamInputFactories, StudsOfTheDefaultBeam)
{
    // Stud 54 (22 x 75), B25 of SP 266: R_b = 18.5 / 1.3, P1 = 22 * 18 / 10 * sqrt(10 R_b) * 1000 governs.
    const TModelRecords r;
    const TStudsSP266 studs = TObjsCreatorSP266(r).CreateStuds();
    // 85 rows = 2 * 30 + 24 + 1 for the default 17885 mm span, the same count the stud row tests
    // give for 200 and 250 mm spacings.
    EXPECT_NEAR(studs.stud.P_Rd, 47239.9, 0.05);
    EXPECT_EQ(studs.rows.size(), 85u);
    EXPECT_EQ(studs.rows.front().studs_number, 2);
    // SP 35, B30 at index 4: R_b = 15.5 (the code's design value).
    const TStudsSP35 sp35 = TObjsCreatorSP35(r).CreateStuds();
    EXPECT_NEAR(sp35.stud.P_Rd, 2.2 * 1.8 * std::sqrt(155.0) * 1000, 1e-6);
    EXPECT_EQ(sp35.rows.size(), 85u);
}

}  // namespace
}  // namespace dorvant
