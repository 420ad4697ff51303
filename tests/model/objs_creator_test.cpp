#include <gtest/gtest.h>

#include "model/model_file.h"
#include "model/objs_creator_sp266.h"
#include "model/objs_creator_sp35.h"

namespace dorvant {
namespace {

template <class Creator>
TModelRecords Held(const Creator& input)
{
    return TModelRecords{input.Main(), input.SteelSection(), input.Concrete(), input.Rebar(), input.Studs(),
                         input.Steel()};
}

TEST(BeamInput, CopiesTheRecordsAndKeepsItsCopy)
{
    TModelRecords records;
    records.main.span = 12000;
    records.concrete.grade_index = 2;
    records.steel_section.profile_index = 10;
    records.steel.gamma_m = 1.05;
    records.rebar.spacing = 150;
    records.studs.stud_index = 3;
    const TObjsCreatorSP266 sp266(records.main, records.concrete, records.steel_section, records.steel, records.rebar,
                                  records.studs);
    const TObjsCreatorSP35 sp35(records.main, records.concrete, records.steel_section, records.steel, records.rebar,
                                records.studs);
    const TModelRecords expected = records;
    records.main.span = 1;
    records.studs.stud_index = 0;
    EXPECT_EQ(Held(sp266), expected);
    EXPECT_EQ(Held(sp35), expected);
}

}  // namespace
}  // namespace dorvant
