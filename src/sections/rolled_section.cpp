/*
 * Builds a section from one catalogue profile, copying its flange into both flanges and deriving
 * the clear web height and a mid-height centroid.
 */
#include "sections/rolled_section.h"

#include "foundations/standart_profil.h"

namespace dorvant {

RolledSection::RolledSection(int series, int index)
{
    const TStandartProfil catalogue = LoadProfilSeries(series);
    const TProfilRecord& p = catalogue.GetProfil(index);
    name_ = catalogue.GetName(index);
    b_f1_ = p.b;
    t_f1_ = p.t_f;
    b_f2_ = p.b;
    t_f2_ = p.t_f;
    h_w_ = p.h - 2 * p.t_f;
    t_w_ = p.t_w;
    y_c_ = 0.5 * p.h;
    A_ = p.A;
    I_ = p.I_x;
    r_ = p.r;
}

}  // namespace dorvant
