#include "sections/transformed_section.h"

#include "foundations/report_document.h"
#include "foundations/units.h"
#include "platform/text_table.h"
#include "sections/general_concrete_section.h"
#include "sections/general_steel_section.h"
#include "foundations/positive_value.h"

namespace dorvant {

void TTransformedSection::FillGrid(TTextTable& grid) const
{
    grid.SetCell(1, 1, FixedToStr(A_red, 0));
    grid.SetCell(1, 2, FixedToStr(I_red, 0));
    grid.SetCell(1, 3, FixedToStr(W_b, 0));
    grid.SetCell(1, 4, FixedToStr(z_b_com, 0));
    grid.SetCell(1, 5, FixedToStr(z_st_com, 0));
    grid.SetCell(1, 6, FixedToStr(z_b_st, 0));
}

void FillTransformedReport(const TTransformedSection& section, const TTransformedPlaceholders& placeholders,
                           TReportDocument& report)
{
    report.ReplaceText(AreaToStr(section.A_red, 10, 2), placeholders.A_red);
    report.ReplaceText(InertiaToStr(section.I_red, 10, 2), placeholders.I_red);
    report.ReplaceText(ModulusToStr(section.W_b, 10, 2), placeholders.W_b);
    report.ReplaceText(LengthToStr(section.z_b_com, 10, 2), placeholders.z_b_com);
    report.ReplaceText(LengthToStr(section.z_st_com, 10, 2), placeholders.z_st_com);
    report.ReplaceText(LengthToStr(section.z_b_st, 10, 2), placeholders.z_b_st);
}

TTransformedSection CalcTransformedSection(const GeneralSteelSection& steel_section,
                                           const GeneralConcreteSection& slab_section, double E, double E_s,
                                           double E_b_eff)
{
    // Steel: A, I and the distance z from its centroid up to its top face.
    const double A = steel_section.GetArea();
    const double I = steel_section.GetInertia();
    const double z = steel_section.GetCentroidToUpperFibre();
    // Slab: solid part t_sl from h_r to h_r + t_sl above the flange, centroid at g; bars at covers a_u and a_l.
    const double t_sl = slab_section.GetSlabThickness();
    const double b_eff = slab_section.GetEffectiveWidth();
    const double h_r = slab_section.GetRibHeight();
    const double g = slab_section.GetSolidPartCentroidHeight();
    const TSlabReinforcement bars = slab_section.GetReinforcement();
    const double a_u = bars.GetUpperCover();
    const double a_l = bars.GetLowerCover();
    // In steel units: the slab's area and inertia times E_b_eff / E, the bars' areas times E_s / E.
    const double n_b = E_b_eff / PositiveOrThrow(E, "Модуль упругости стали должен быть больше нуля");
    const double n_r = PositiveOrThrow(E_s, "Модуль упругости арматуры должен быть больше нуля") / E;
    const double A_b = slab_section.GetArea() * n_b;
    const double I_b = slab_section.GetInertia() * n_b;
    const double A_r_up = bars.GetUpperAreaPerWidth() * b_eff * n_r;
    const double A_r_low = bars.GetLowerAreaPerWidth() * b_eff * n_r;

    TTransformedSection s;
    s.A_red = A_b + A + A_r_up + A_r_low;
    s.total_height = h_r + steel_section.GetHeight() + t_sl;
    s.z_b_st = g + z;
    s.z_r_up_st = h_r + z + t_sl - a_u;
    s.z_r_low_st = h_r + z + a_l;
    s.S_red = s.z_b_st * A_b + s.z_r_up_st * A_r_up + s.z_r_low_st * A_r_low;
    s.z_st_com = s.S_red / s.A_red;
    s.z_b_com = s.z_b_st - s.z_st_com;
    const double e = h_r + s.z_b_com - g;  // composite centroid below the solid slab's underside
    s.z_r_up_com = e + t_sl - a_u;
    s.z_r_low_com = e + a_l;
    s.I_red = I + A * s.z_st_com * s.z_st_com + I_b + A_b * s.z_b_com * s.z_b_com +
              A_r_up * s.z_r_up_com * s.z_r_up_com + A_r_low * s.z_r_low_com * s.z_r_low_com;
    s.W_b = s.I_red / s.z_b_com;
    s.W_bs = I / s.z_b_st;
    // A centroid that falls on the slab's centroid makes a modulus infinite; huge inputs overflow.
    FiniteOrThrow(s.A_red, "площадь приведённого сечения");
    FiniteOrThrow(s.z_st_com, "расстояние от центра тяжести стали до центра тяжести приведённого сечения");
    FiniteOrThrow(s.I_red, "момент инерции приведённого сечения");
    FiniteOrThrow(s.W_b, "момент сопротивления приведённого сечения на уровне центра тяжести плиты");
    FiniteOrThrow(s.W_bs, "момент сопротивления стального сечения на уровне центра тяжести плиты");
    return s;
}

}  // namespace dorvant
