/*
 * Adds to the base slab only the decking sheet and its orientation; the rib height and the
 * equivalent layer of rib concrete come from the sheet.
 */
#include "sections/corrugated_concrete_section.h"

namespace dorvant {

CorrugatedConcreteSection::CorrugatedConcreteSection(const TCorrugatedSheet& sheet, bool wider_flange_up, double t_sl,
                                                     double L, double a_left, double a_right, double b_f,
                                                     bool end_beam, const TSlabReinforcement& reinforcement)
    : GeneralConcreteSection(t_sl, L, a_left, a_right, b_f, end_beam, reinforcement),
      sheet_(sheet),
      wider_flange_up_(wider_flange_up)
{
}

double CorrugatedConcreteSection::GetSelfWeight(double density) const
{
    const double h_eq = GetEquivalentRibThickness(sheet_, wider_flange_up_);
    // Thickness times density times 9.81 gives weight per area. For example, (80 + 30) mm * 2.5e-6
    // kg/mm3 * 9.81 ≈ 2.70e-3 N/mm2.
    return (GetSlabThickness() + h_eq) * density * 9.81;
}

}  // namespace dorvant
