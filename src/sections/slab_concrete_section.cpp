/*
 * Hands the slab, span, spacing, flange and bar data to the general concrete section and keeps
 * only the gap h_n.
 */
#include "sections/slab_concrete_section.h"

namespace dorvant {

SlabConcreteSection::SlabConcreteSection(double t_sl, double h_n, double L, double a_left, double a_right, double b_f,
                                         bool end_beam, const TSlabReinforcement& reinforcement)
    : GeneralConcreteSection(t_sl, L, a_left, a_right, b_f, end_beam, reinforcement), h_n_(h_n)
{
}

}  // namespace dorvant
