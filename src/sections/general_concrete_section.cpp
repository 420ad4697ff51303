/*
 * The constructor works out b_eff once from span, spacings and flange width, and keeps it with
 * t_sl. Area, inertia and rebar area follow from these two. Subclasses supply the heights, type
 * name and self weight, which FillGrid and FillReport read through the virtual getters.
 */
#include "sections/general_concrete_section.h"

#include <algorithm>

#include "foundations/math_function.h"
#include "foundations/report_document.h"
#include "foundations/units.h"
#include "platform/text_table.h"
#include "foundations/positive_value.h"

namespace dorvant {

double CalcEffectiveWidth(double L, double a_left, double a_right, double t_sl, double b_f, bool end_beam)
{
    const double X = 0.5 * b_f + 6 * t_sl;
    // For example, with L = 12000 and s = 2500, L >= 4s holds, giving 1250. With s = 4000, b_f =
    // 200 and t_sl = 100, X = 700 is held up to L/8 = 1500.
    const auto towards_beam = [&](double s) { return L >= 4 * s ? 0.5 * s : Clamp(X, L / 8, 0.5 * s); };
    const auto overhang = [&](double c) { return L >= 12 * c ? c : Clamp(X, L / 12, c); };
    // Only the left side can be an overhang; the right side always faces a neighbouring beam.
    const double u_left = end_beam ? overhang(a_left) : towards_beam(a_left);
    const double u_right = towards_beam(a_right);
    // Twice the smaller side keeps the strip symmetric about the beam; for example, sides of 1250
    // and 1500 give 2500.
    return 2 * std::min(u_left, u_right);
}

GeneralConcreteSection::GeneralConcreteSection(double t_sl, double L, double a_left, double a_right,
                                               double b_f, bool end_beam, const TSlabReinforcement& reinforcement)
    : t_sl_(PositiveOrThrow(t_sl, "Толщина плиты должна быть больше нуля")),
      b_eff_(PositiveOrThrow(CalcEffectiveWidth(L, a_left, a_right, t_sl, b_f, end_beam),
                             "Эффективная ширина плиты должна быть больше нуля: проверьте пролёт и расстояния до "
                             "соседних балок")),
      reinforcement_(reinforcement)
{
}

double GeneralConcreteSection::GetArea() const
{
    return t_sl_ * b_eff_;
}

double GeneralConcreteSection::GetInertia() const
{
    return b_eff_ * t_sl_ * t_sl_ * t_sl_ / 12;
}

double GeneralConcreteSection::GetRebarArea() const
{
    // The per-width areas of the two layers are each scaled by the same effective width.
    return reinforcement_.GetUpperAreaPerWidth() * b_eff_ + reinforcement_.GetLowerAreaPerWidth() * b_eff_;
}

void GeneralConcreteSection::FillGrid(TTextTable& grid) const
{
    // Writing row 4 of column 1 grows a smaller grid to at least 2 columns and 5 rows; column 0
    // and row 0 are not touched here.
    grid.SetCell(1, 1, FixedToStr(b_eff_, 0));
    grid.SetCell(1, 2, FixedToStr(GetSolidPartCentroidHeight(), 0));
    grid.SetCell(1, 3, FixedToStr(GetArea(), 0));
    grid.SetCell(1, 4, FixedToStr(GetInertia(), 0));
}

void GeneralConcreteSection::FillReport(TReportDocument& report) const
{
    const TRebar& rebar = reinforcement_.rebar;
    report.ReplaceText(GetSlabTypeName(), "%slab_type%");
    report.ReplaceText(FixedToStr(GetRibHeight(), 0), "%h_n%");
    report.ReplaceText(FixedToStr(t_sl_, 0), "%t_sl%");
    report.ReplaceText(rebar.GetClassName(), "%grade%");
    report.ReplaceText(FixedToStr(rebar.GetDiameter(), 0), "%d%");
    report.ReplaceText(FixedToStr(rebar.GetR_sn(), 0), "%R_sn%");
    // Scaled by 0.1 per length power: mm to cm here, then 0.01 for mm2 and 0.0001 for mm4.
    report.ReplaceText(FixedToStr(b_eff_ * 0.1, 2), "%effect_width%");                  // cm
    report.ReplaceText(FixedToStr(GetSolidPartCentroidHeight() * 0.1, 2), "%GC_b%");   // cm
    report.ReplaceText(FixedToStr(GetArea() * 0.01, 2), "%area_b%");                    // cm2
    report.ReplaceText(FixedToStr(GetInertia() * 0.0001, 2), "%inertia_b%");            // cm4
}

}  // namespace dorvant
