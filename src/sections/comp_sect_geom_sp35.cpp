/*
 * The constructor first works out the stb section of steel and bars alone, then the full
 * transformed section for the load type. The order matters: the creep case reads A_stb, I_stb and
 * z_b_stb. The full section then replaces the inherited transformed-section part, so the stb
 * results are kept in their own fields.
 */
#include "sections/comp_sect_geom_sp35.h"

#include <utility>

#include "platform/calculation_errors.h"
#include "foundations/positive_value.h"

namespace dorvant {

TCompSectGeomSP35::TCompSectGeomSP35(const TSteel& steel_material, std::unique_ptr<GeneralSteelSection> steel_part,
                                     const TConcreteSP35& concrete_material,
                                     std::unique_ptr<GeneralConcreteSection> slab_part, int load_type)
    : steel(steel_material),
      steel_section(std::move(steel_part)),
      concrete(concrete_material),
      slab_section(std::move(slab_part))
{
    CalcSteelRebarSection();
    CalcForLoadType(load_type);
}

// The steel and the bars without the concrete.
void TCompSectGeomSP35::CalcSteelRebarSection()
{
    // Stored in the stb fields, because CalcGeomCharacteristics later overwrites the inherited
    // part of this object.
    const TTransformedSection stb = CalcTransformedSection(*steel_section, *slab_section, steel.E,
                                                             slab_section->GetReinforcement().rebar.E_s, 0);
    A_stb = stb.A_red;
    S_stb = stb.S_red;
    z_st_stb = stb.z_st_com;
    z_b_stb = stb.z_b_com;
    I_stb = stb.I_red;
}

void TCompSectGeomSP35::CalcForLoadType(int load_type)
{
    const double E_b = concrete.E_b;
    switch (load_type) {
    case short_term:
        CalcGeomCharacteristics(E_b);
        return;
    case long_term:
        CalcGeomCharacteristics(0.5 * E_b);
        return;
    case creep: {  // creep: phi is a pure number, c_n being the creep strain per MPa
        const double n = steel.E / E_b;
        const double phi = 1.1 * E_b * concrete.c_n;  // SP 35's xi factors are not applied to it
        // gamma compares the slab's area, reduced to steel by n, with the stb section's own axial
        // and bending terms about the slab's centroid.
        const double gamma = (slab_section->GetArea() / n) * (1 / A_stb + z_b_stb * z_b_stb / I_stb);
        // For example, E_b = 30000, phi = 1.65 and gamma = 1 give 30000 * 1.175 / 4.475 ≈ 7877
        // MPa. Once 0.5 phi exceeds 1 + gamma, the numerator turns negative.
        const double E_eff = E_b * (1 + gamma - 0.5 * phi) / (1 + gamma * (1 + phi) + 0.5 * phi);
        CalcGeomCharacteristics(PositiveOrThrow(
            E_eff, "Модуль деформации бетона с учётом ползучести получается нулевым или отрицательным "
                   "(1 + γ ≤ 0,5·φ): стальное сечение слишком мощное для этой плиты, расчёт невозможен"));
        return;
    }
    default:
        // Any other number, such as 3, stops construction here, before the transformed section is
        // set.
        throw CalculationError("Неизвестный вид загружения сталежелезобетонного сечения: " +
                               std::to_string(load_type));
    }
}

void TCompSectGeomSP35::CalcGeomCharacteristics(double E_eff)
{
    const double E = steel.E;
    const double E_s = slab_section->GetReinforcement().rebar.E_s;
    static_cast<TTransformedSection&>(*this) = CalcTransformedSection(*steel_section, *slab_section, E, E_s, E_eff);
    // E_eff is the modulus the load type chose: for example, E_b for short-term, 0.5 E_b for
    // long-term.
    alpha_b = E / E_eff;
    alpha_r = E / E_s;
}

void TCompSectGeomSP35::FillReport(TReportDocument& report) const
{
    steel_section->FillReport(report);
    steel.FillReport(report);
    slab_section->FillReport(report);
    concrete.FillReport(report);
    FillTransformedReport(*this, {"%A_stb%", "%I_stb%", "%W_b_stb%", "%Z_b_stb%", "%Z_s_stb%", "%Z_b_s%"}, report);
}

void TCompSectGeomSP35::FillConcreteSectionGrid(TTextTable& grid) const
{
    slab_section->FillGrid(grid);
}

}  // namespace dorvant
