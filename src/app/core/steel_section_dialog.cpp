/*
 * Turns a stored steel-section record and its profile parameters into what the dialog shows: grid
 * texts, a section name and a picture. The shown series and index replace an out-of-range stored
 * position by the first before any catalogue lookup, so SteelSectionName indexes the name list
 * only with a position that ShownProfileIndex has checked.
 */
#include "app/core/steel_section_dialog.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/float_to_str.h"
#include "app/core/material_dialog_texts.h"
#include "foundations/units.h"
#include "sections/welded_section.h"

namespace dorvant {

std::array<std::string, 7> RolledGeometryTexts(const TParamSect& ps)
{
    // The height is the sum of both flanges and the web. Dividing A by 100 and I_x by 10000 turns
    // mm2 into cm2 and mm4 into cm4.
    return {
        FloatToStr(ps.t_top + ps.h_w + ps.t_bot),
        FloatToStr(ps.b_top),
        FloatToStr(ps.t_w),
        FloatToStr(ps.t_top),
        FixedToStr(ps.A / 100, 0),
        FixedToStr(ps.I_x / 10000, 0),
        FixedToStr(ps.i_x, 1),
    };
}

int ShownProfileSeries(const TSteelSectionCntrlsState& record)
{
    return ListIndexOrFirst(record.profile_type, kRolledSeriesCount);
}

int ShownProfileIndex(const TSteelSectionCntrlsState& record)
{
    return ListIndexOrFirst(record.profile_index, GetProfilNames(ShownProfileSeries(record)).size());
}

std::string SteelSectionName(const TSteelSectionCntrlsState& record)
{
    if (record.page == 1) {
        // std::max takes the wider flange whether it is the lower or the upper one: flanges 200
        // and 250 with plates 12 + 400 + 14 give "Св. 250x426".
        return "Св. " + FixedToStr(std::max(record.b_f2, record.b_f1), 0) + "x" +
               FixedToStr(record.t_f1 + record.h_w + record.t_f2, 0);
    }
    return GetProfilNames(ShownProfileSeries(record))[static_cast<std::size_t>(ShownProfileIndex(record))];
}

void DrawWeldedSectionPicture(TCanvas& canvas, double b_f1, double t_f1, double b_f2, double t_f2, double h_w,
                              double t_w)
{
    const std::vector<double> plates = {b_f1, t_f1, b_f2, t_f2, h_w, t_w};
    if (std::all_of(plates.begin(), plates.end(), [](double v) { return std::isfinite(v) && v > 0; })) {
        WeldedSection(b_f1, t_f1, b_f2, t_f2, h_w, t_w).Draw(canvas);
        return;
    }
    const TRect clip = canvas.ClipRect();
    canvas.SetBrushColor(0xFFFFFF);
    canvas.SetPenColor(0);
    canvas.Rectangle(clip.left, clip.top, clip.right, clip.bottom);
}

}  // namespace dorvant
