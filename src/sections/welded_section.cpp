/*
 * Models a welded I-section from six positive plate sizes, held as a closed outline polygon in mm
 * with y up from the bottom face. Plate sizes are read back from fixed vertex indices. Area,
 * centroid and inertia come from sums over the polygon's edges. For the picture a second outline
 * is built with y down and the upper flange first. Draw scales it into the canvas with margins and
 * adds two dimensions and axes.
 */
#include "sections/welded_section.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "foundations/units.h"
#include "sections/graphic_objects.h"
#include "foundations/positive_value.h"
#include "platform/calculation_errors.h"

namespace dorvant {

namespace {

constexpr int kMargin = 30;  // px, between the picture's edge and the section
// mm; the drawing outline holds whole millimetres in int, so larger plates (which the dialog's checks accept up to
// 1e16 mm) are not drawn.
constexpr double kMaxDrawnSize = 1e9;

}  // namespace

WeldedSection::WeldedSection(double b_f1, double t_f1, double b_f2, double t_f2, double h_w, double t_w)
{
    // Every plate is checked before the outline is built, so no section with a zero or negative
    // plate is made.
    for (const double size : {b_f1, t_f1, b_f2, t_f2, h_w, t_w}) {
        PositiveOrThrow(size, "Размеры пластин сварного сечения должны быть больше нуля");
    }
    const double y_web = t_f1;        // bottom of the web
    const double y_top_fl = t_f1 + h_w;  // bottom of the upper flange
    const double y_top = t_f1 + h_w + t_f2;
    // Vertices run counter-clockwise with y up, which keeps the signed area positive. The last
    // vertex repeats the first to close the polygon. Every getter below reads fixed indices of
    // this list, so the order of the vertices must not change.
    outline_ = {{
        {b_f1 * -0.5, 0},
        {b_f1 * 0.5, 0},
        {b_f1 * 0.5, y_web},
        {t_w * 0.5, y_web},
        {t_w * 0.5, y_top_fl},
        {b_f2 * 0.5, y_top_fl},
        {b_f2 * 0.5, y_top},
        {b_f2 * -0.5, y_top},
        {b_f2 * -0.5, y_top_fl},
        {t_w * -0.5, y_top_fl},
        {t_w * -0.5, y_web},
        {b_f1 * -0.5, y_web},
        {b_f1 * -0.5, 0},
    }};
}

double WeldedSection::GetUpperFlangeWidth() const
{
    // Vertices 6 and 7 are the upper flange's top right and top left corners: b_f2/2 - (-b_f2/2) =
    // b_f2.
    return outline_[6].x - outline_[7].x;
}

double WeldedSection::GetUpperFlangeThickness() const
{
    return outline_[6].y - outline_[5].y;
}

double WeldedSection::GetLowerFlangeWidth() const
{
    return outline_[1].x - outline_[0].x;
}

double WeldedSection::GetLowerFlangeThickness() const
{
    return outline_[2].y - outline_[1].y;
}

double WeldedSection::GetWebHeight() const
{
    return outline_[4].y - outline_[3].y;
}

double WeldedSection::GetWebThickness() const
{
    return outline_[3].x - outline_[10].x;
}

double WeldedSection::GetHeight() const
{
    return outline_[7].y - outline_[0].y;
}

std::string WeldedSection::GetName() const
{
    const double b_f2 = GetUpperFlangeWidth();
    const double b_f1 = GetLowerFlangeWidth();
    const double b_max = b_f2 >= b_f1 ? b_f2 : b_f1;
    // Both sizes are truncated to whole mm. Example: H = 820.5 and flanges of 300 and 250 give
    // "Св. 820x300".
    return "Св. " + std::to_string(static_cast<int>(GetHeight())) + "x" + std::to_string(static_cast<int>(b_max));
}

// Area, first and second moments of the outline about the bottom face, from the edges' cross products
// c_i = x_i y_(i+1) - x_(i+1) y_i, in one pass.
WeldedSection::TOutlineSums WeldedSection::OutlineSums() const
{
    TOutlineSums sums;
    // The closing vertex makes this loop cover all 12 edges.
    for (std::size_t i = 0; i + 1 < outline_.size(); ++i) {
        const TVertex& a = outline_[i];
        const TVertex& b = outline_[i + 1];
        const double c = a.x * b.y - b.x * a.y;
        sums.sum_c += c;
        sums.sum_y_c += (a.y + b.y) * c;
        sums.sum_yy_c += (a.y * a.y + a.y * b.y + b.y * b.y) * c;
    }
    return sums;
}

double WeldedSection::GetArea() const
{
    // Area is half the sum of the cross products. Example: a 2 by 3 rectangle gives 6.
    return 0.5 * OutlineSums().sum_c;
}

double WeldedSection::GetCentroidY() const
{
    const TOutlineSums sums = OutlineSums();
    // The first moment is sum_y_c / 6; dividing by the area gives the height of the centroid. For
    // the 2 by 3 rectangle this is 1.5.
    return sums.sum_y_c / (6 * (0.5 * sums.sum_c));
}

double WeldedSection::GetInertia() const
{
    const TOutlineSums sums = OutlineSums();
    const double A = 0.5 * sums.sum_c;
    const double y_c = sums.sum_y_c / (6 * A);
    // Example, 2 by 3 rectangle: sum_yy_c / 12 = 18, the inertia about the base. Shifting to the
    // centroid gives 18 - 1.5 * 1.5 * 6 = 4.5, which equals 2 * 3^3 / 12.
    return sums.sum_yy_c / 12 - y_c * y_c * A;  // about the bottom face, shifted to the centroid
}

double WeldedSection::GetCentroidToUpperFibre() const
{
    // Vertex 7 lies at the top face, so this is the height minus the centroid.
    return outline_[7].y - GetCentroidY();
}

double WeldedSection::GetCentroidToLowerFibre() const
{
    return GetCentroidY();
}

double WeldedSection::GetWebArea() const
{
    return GetWebHeight() * GetWebThickness();
}

double WeldedSection::GetUpperFlangeArea() const
{
    return GetUpperFlangeWidth() * GetUpperFlangeThickness();
}

double WeldedSection::GetLowerFlangeArea() const
{
    return GetLowerFlangeWidth() * GetLowerFlangeThickness();
}

bool WeldedSection::FitsDrawingOutline() const
{
    const double sizes[] = {GetUpperFlangeWidth(), GetUpperFlangeThickness(), GetLowerFlangeWidth(),
                            GetLowerFlangeThickness(), GetWebHeight(), GetWebThickness(), GetHeight()};
    // Every plate and the height must stay within kMaxDrawnSize for the outline's int coordinates.
    return std::all_of(std::begin(sizes), std::end(sizes), [](double size) { return size <= kMaxDrawnSize; });
}

std::vector<TPoint> WeldedSection::GetDrawingOutline() const
{
    if (!FitsDrawingOutline()) {
        throw CalculationError("Сварное сечение слишком велико для чертежа");
    }
    const double b_f2 = GetUpperFlangeWidth();
    const double t_f2 = GetUpperFlangeThickness();
    const double b_f1 = GetLowerFlangeWidth();
    const double t_f1 = GetLowerFlangeThickness();
    const double h_w = GetWebHeight();
    const double t_w = GetWebThickness();
    const auto mm = [](double x, double y) { return TPoint{static_cast<int>(x), static_cast<int>(y)}; };
    // Here y runs down from the top face, and the upper flange comes first. The 12 points are not
    // closed; the polygon call joins the last to the first. Casting truncates toward zero, so
    // 150.7 mm becomes 150.
    return {
        mm(b_f2 * 0.5, 0),
        mm(b_f2 * 0.5, t_f2),
        mm(t_w * 0.5, t_f2),
        mm(t_w * 0.5, t_f2 + h_w),
        mm(b_f1 * 0.5, t_f2 + h_w),
        mm(b_f1 * 0.5, t_f2 + h_w + t_f1),
        mm(b_f1 * -0.5, t_f2 + h_w + t_f1),
        mm(b_f1 * -0.5, t_f2 + h_w),
        mm(t_w * -0.5, t_f2 + h_w),
        mm(t_w * -0.5, t_f2),
        mm(b_f2 * -0.5, t_f2),
        mm(b_f2 * -0.5, 0),
    };
}

void WeldedSection::Draw(TCanvas& canvas) const
{
    const TRect clip = canvas.ClipRect();
    canvas.SetBrushColor(0xFFFFFF);
    canvas.SetPenColor(0);
    // The whole clip area is cleared to white with a black border, even when nothing else is
    // drawn.
    canvas.Rectangle(clip.left, clip.top, clip.right, clip.bottom);
    const int W = clip.Width();
    const int Hp = clip.Height();
    if (W <= 2 * kMargin || Hp <= 2 * kMargin) {
        return;  // no room for the section inside the margins
    }
    if (!FitsDrawingOutline()) {
        return;
    }

    // One scale for both directions: the section fills the picture less the margins in one of them.
    const double k_y = (Hp - 2 * kMargin) / (GetUpperFlangeThickness() + GetWebHeight() + GetLowerFlangeThickness());
    const double k_x = (W - 2 * kMargin) / std::max(GetUpperFlangeWidth(), GetLowerFlangeWidth());
    // Example: a 400 by 300 px picture and a section 540 mm high with a widest flange of 300 mm
    // give k_y = 240 / 540 = 0.444 and k_x = 340 / 300 = 1.133, so k = 0.444.
    const double k = std::min(k_x, k_y);
    // Centred horizontally, the top face 30 px below the top edge.
    std::vector<TPoint> p = GetDrawingOutline();
    for (TPoint& point : p) {
        // The offset is added in mm before scaling: k * (x + (W/2) / k) = k x + W/2 px. Example: x
        // = 150 mm, k = 0.444 and W = 400 give 600 * 0.444, which becomes 266.
        point.x = static_cast<int>(k * std::trunc(point.x + (W / 2) / k));
        point.y = static_cast<int>(k * std::trunc(point.y + kMargin / k));
    }
    canvas.SetBrushColor(0xA4A0A0);
    canvas.Polygon(p);

    // Points 11 and 0 are the top face's left and right corners, so this width dimension stands 10
    // px above the top face.
    TDimensionLine(p[11], p[0], FixedToStr(GetUpperFlangeWidth(), 2), 10, DimensionOrientation::horizontal)
        .Draw(canvas);
    // Points 11 and 6 are the top left and bottom left corners, so this height dimension stands 10
    // px left of the section's leftmost edge.
    TDimensionLine(p[11], p[6], FixedToStr(GetHeight(), 2), 10, DimensionOrientation::vertical).Draw(canvas);
    // The axes start at the picture's centre, not at the section's centroid.
    TAxes(canvas).Draw({W / 2, Hp / 2});
}

}  // namespace dorvant
