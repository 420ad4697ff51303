/*
 * Combines the flange and concrete ratios into the section's governing ratio.
 */
#include "checks/comp_sect_output_sp35.h"

#include "checks/section_results.h"

namespace dorvant {

double TCompSectOutputSP35::GetMaxRatio() const
{
    return MaxAbsRatio(uf_ratio, lf_ratio, conc_ratio);
}

}  // namespace dorvant
