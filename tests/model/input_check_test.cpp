#include "model/input_check.h"

#include <climits>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "model/model_file.h"
#include "platform/calculation_errors.h"
#include "support/calculation_error_text.h"

namespace dorvant {
namespace {

// The model-file reader and the check before a calculation refuse the same records, naming the same field: a
// record that one lets through the other cannot refuse.
TEST(InputCheck, StructureIsRefusedAsTheModelFileRefusesIt)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* field;
        std::function<void(TModelRecords&)> change;
    };
    const Case cases[] = {
        {"number_propping_supports", [](TModelRecords& r) { r.main.number_propping_supports = 4; }},
        {"span", [&inf](TModelRecords& r) { r.main.span = inf; }},
        {"slab_type",
         [](TModelRecords& r) {
             r.main.code = 1;
             r.main.slab_type = 1;
             r.concrete.grade_index = 0;
         }},
        {"corrugated_sheet", [](TModelRecords& r) { r.main.corrugated_sheet = -1; }},
        {"profile_index", [](TModelRecords& r) { r.steel_section.profile_index = 49; }},
        {"grade_index",
         [](TModelRecords& r) {
             r.main.code = 1;
             r.concrete.grade_index = 11;  // SP 35 lists 11 grades
         }},
        {"stud_index", [](TModelRecords& r) { r.studs.stud_index = 79; }},
        {"edge_studs_per_row_index", [](TModelRecords& r) { r.studs.edge_studs_per_row_index = INT_MAX; }},
        {"grade_index", [](TModelRecords& r) { r.steel.grade_index = 8; }},
    };
    for (const auto& c : cases) {
        TModelRecords r;
        c.change(r);
        const std::string message = CalculationErrorText([&] { CheckRecordsStructure(r, r.main.code); });
        EXPECT_NE(message.find(std::string("::") + c.field + ")"), std::string::npos) << c.field << ": " << message;
        std::istringstream file(ModelFileText(r));
        try {
            ReadModelFile(file);
            ADD_FAILURE() << c.field << ": the model file read it";
        } catch (const TModelFileError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("(") + c.field + ")"), std::string::npos)
                << c.field << ": " << error.what();
        }
    }
    // Every record that the model file reads passes.
    for (const int code : {0, 1}) {
        TModelRecords r;
        r.main.code = code;
        r.concrete.grade_index = 10;
        EXPECT_NO_THROW(CheckRecordsStructure(r, code));
    }
}

// The code that calculates decides, not the main record's field: a slab on decking saved under SP 266 is refused
// when SP 35 calculates it, and a concrete grade only SP 266 lists likewise.
TEST(InputCheck, TheCalculatingCodeDecidesTheSlabAndTheGrades)
{
    TModelRecords r;
    r.main.slab_type = 1;
    EXPECT_NO_THROW(CheckRecordsStructure(r, 0));
    EXPECT_THROW(CheckRecordsStructure(r, 1), CalculationError);
    r.main.slab_type = 0;
    r.concrete.grade_index = 11;
    EXPECT_NO_THROW(CheckRecordsStructure(r, 0));
    EXPECT_THROW(CheckRecordsStructure(r, 1), CalculationError);
}

// The bounds of the window fields: a positive field takes more than 1e-6, a non-negative one 0, both at most 1e16.
TEST(InputCheck, RangesAreThoseOfTheWindowFields)
{
    struct Case {
        std::function<void(TModelRecords&)> change;
        bool refused;
    };
    const Case cases[] = {
        {[](TModelRecords& r) { r.main.span = 1e-6; }, true},
        {[](TModelRecords& r) { r.main.span = 1.1e-6; }, false},
        {[](TModelRecords& r) { r.main.span = 1e16; }, false},
        {[](TModelRecords& r) { r.main.h_n = 0; }, false},
        {[](TModelRecords& r) { r.main.h_n = -1e-300; }, true},
        {[](TModelRecords& r) { r.main.live_load = 1e16; }, false},
        {[](TModelRecords& r) { r.main.live_load = 2e16; }, true},
        {[](TModelRecords& r) { r.concrete.phi_b_cr = 0; }, false},
        {[](TModelRecords& r) { r.steel.gamma_m = 0; }, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        TModelRecords r;
        cases[i].change(r);
        if (cases[i].refused) {
            EXPECT_THROW(CheckRecordsRanges(r), CalculationError) << i;
        } else {
            EXPECT_NO_THROW(CheckRecordsRanges(r)) << i;
        }
    }
}

}  // namespace
}  // namespace dorvant
