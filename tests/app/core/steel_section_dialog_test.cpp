// The toolkit-free part of the steel-section dialog: the section's name from the record, the rolled profile's grid
// texts and the welded section's picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "app/core/steel_section_dialog.h"
#include "foundations/units.h"
#include "support/recording_canvas.h"

namespace dorvant {
namespace {

using Op = TRecordingCanvas::Op;

// Gives the position of name in the series' list. A name that is not in the list yields the list's
// size.
int IndexOf(int series, const std::string& name)
{
    const auto names = GetProfilNames(series);
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// With page 1 the name is "Св. " with the wider flange and the total height, each rounded.
// Example: b_f2 299.5 rounds to 300, and 1199.4 + 12 + 24 = 1235.4 gives 1235. Otherwise
// profile_type picks the series and profile_index the entry. An index outside its series falls
// back to that series' first profile, and a series outside 0 to 5 falls back to the first profile
// of series 0.
TEST(SteelSectionName, WeldedByWidthAndHeightElseTheCatalogueName)
{
    const auto record = [](auto change) {
        TSteelSectionCntrlsState r;
        change(r);
        return r;
    };
    const struct {
        const char* what;
        TSteelSectionCntrlsState record;
        std::string name;
    } cases[] = {
        {"defaults", TSteelSectionCntrlsState{}, "70Б2"},
        {"welded defaults", record([](auto& r) { r.page = 1; }), "Св. 500x1236"},
        {"wider lower flange", record([](auto& r) { r.page = 1; r.b_f2 = 300; r.b_f1 = 500; }), "Св. 500x1236"},
        {"rounded, not cut", record([](auto& r) { r.page = 1; r.b_f2 = 299.5; r.b_f1 = 120; r.h_w = 1199.4; }),
         "Св. 300x1235"},
        {"pile series, Latin C", record([](auto& r) { r.profile_type = 3; r.profile_index = 0; }), "13C1"},
        {"last of the series", record([](auto& r) { r.profile_type = 5; r.profile_index = 36; }), "25ДК8"},
        {"a profile without sizes still has its name", record([](auto& r) { r.profile_type = 4; r.profile_index = 36; }),
         "45ДБ4"},
        // A hand-made record: the dialog shows the first item, and so does the name; nothing is read past a list.
        {"index past the list", record([](auto& r) { r.profile_type = 3; r.profile_index = 46; }), "13C1"},
        {"negative index", record([](auto& r) { r.profile_index = -1; }), "10Б1"},
        {"series past the six", record([](auto& r) { r.profile_type = 6; r.profile_index = 0; }), "10Б1"},
    };
    // Names are checked under both separators, so no name may depend on the decimal separator.
    for (const char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        for (const auto& c : cases) {
            EXPECT_EQ(SteelSectionName(c.record), c.name) << c.what;
        }
    }
    // The separator setting outlives this test, so it is put back to '.'.
    SetDecimalSeparator('.');
}

// The seven texts follow the captions' order. Fractional sizes print with the current separator,
// for example a radius of 52.35 shown as "52,4". The last case checks a heavy section, and "10Б1"
// shows that the radius of gyration is given, not the root radius.
TEST(RolledGeometryTexts, CaptionsAndValuesOfTheGrid)
{
    EXPECT_EQ(std::vector<std::string>(kRolledGeometryCaptions.begin(), kRolledGeometryCaptions.end()),
              (std::vector<std::string>{"h (мм)", "bf (мм)", "tw (мм)", "tf (мм)", "A (cм2)", "Ixx (cм4)",
                                        "ix (мм)"}));
    const struct {
        int series;
        const char* name;
        std::array<std::string, 7> texts;
    } cases[] = {
        {0, "70Б2", {"697", "260", "12,5", "18,5", "184", "145904", "281,9"}},
        {3, "13C1", {"128", "118", "9", "9", "32", "887", "52,4"}},  // 52.35 rounds up
        {0, "10Б1", {"100", "55", "4,1", "5,7", "10", "171", "40,7"}},  // i_x, not the root radius 7
        {0, "12Б1", {"117,6", "64", "3,8", "5,1", "11", "257", "48,3"}},  // h_w = 117.6 - 2 * 5.1 adds up again
        {2, "40K19", {"668", "435", "96", "155", "1696", "952173", "236,9"}},
    };
    SetDecimalSeparator(',');
    for (const auto& c : cases) {
        EXPECT_EQ(RolledGeometryTexts(GetParamSect(c.series, IndexOf(c.series, c.name))), c.texts) << c.name;
    }
    SetDecimalSeparator('.');
    // After the switch the same radius prints with a point.
    EXPECT_EQ(RolledGeometryTexts(GetParamSect(0, 0))[6], "40.7");
}

// The first call always draws a white rectangle over the whole 190 by 210 canvas, with pen colour
// 0 although the canvas pen was blue. Plates give a picture only when none is zero, negative, not
// a number or as large as 1e10. A picture then adds three polygons: the section and two arrow
// heads.
TEST(WeldedSectionPicture, PlatesThatMakeNoSectionLeaveTheWhiteFrame)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::vector<double> plates;  // b_f1, t_f1, b_f2, t_f2, h_w, t_w
        bool drawn;
    } cases[] = {
        {"defaults", {300, 12, 500, 24, 1200, 12}, true},
        {"web thickness 0", {300, 12, 500, 24, 1200, 0}, false},
        {"negative lower flange", {-300, 12, 500, 24, 1200, 12}, false},
        {"web height not a number", {300, 12, 500, 24, nan, 12}, false},
        {"upper flange 1e10", {300, 12, 1e10, 24, 1200, 12}, false},
    };
    for (const auto& c : cases) {
        TRecordingCanvas canvas(190, 210);
        canvas.SetPenColor(0x0000FF);
        const auto& p = c.plates;
        DrawWeldedSectionPicture(canvas, p[0], p[1], p[2], p[3], p[4], p[5]);
        ASSERT_FALSE(canvas.Calls().empty()) << c.what;
        const auto& frame = canvas.Calls()[0];
        EXPECT_EQ(frame.op, Op::rectangle) << c.what;
        EXPECT_EQ(frame.points, (std::vector<TPoint>{{0, 0}, {190, 210}})) << c.what;
        EXPECT_EQ(frame.state.brush_color, 0xFFFFFFu) << c.what;
        EXPECT_EQ(frame.state.pen_color, 0u) << c.what;
        EXPECT_EQ(canvas.Calls().size() > 1, c.drawn) << c.what;
        if (c.drawn) {
            EXPECT_EQ(canvas.CallsOf(Op::polygon).size(), 3u) << c.what;  // the section and two arrow heads
        }
    }
}

}  // namespace
}  // namespace dorvant
