#pragma once
// The design tensile resistance of the slab's bars, R_s = R_sn / gamma_s (MPa), as the checks of both codes take
// it from their composite section: the section checks for the stress in the bars, the longitudinal shear for the
// bars' share of the slab force. And the bars' modulus, for the shrinkage of SP 35.

namespace dorvant {

// CompSect: the composite section of either code (TCompSectGeomSP266, TCompSectGeomSP35).
template <class CompSect>
double GetRebarStrength(const CompSect& comp_sect)
{
    return comp_sect.slab_section->GetReinforcement().GetRebar().GetR_s();
}

// The modulus E_s of the same bars, MPa.
template <class CompSect>
double GetRebarModulus(const CompSect& comp_sect)
{
    return comp_sect.slab_section->GetReinforcement().GetRebar().GetE_s();
}

}  // namespace dorvant
