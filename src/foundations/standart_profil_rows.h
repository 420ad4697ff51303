#pragma once
// The rolled I-beam catalogue as stored: one row per profile, in series and list order. The table is generated at
// build time from data/rolled_i_beams_gost_r_57837.csv; TStandartProfil reads it and converts the units.
#include <span>
#include <string_view>

#include "foundations/standart_profil.h"

namespace dorvant {

struct TStoredProfil {
    int code;               // series code, 11..16
    std::string_view name;  // UTF-8
    bool has_data;          // false for a listed profile whose sizes the catalogue does not hold
    TProfilRecord stored;   // stored units: mm, cm2, kg/m, cm4, cm3; i_x and i_y in mm; all zero without data
};

std::span<const TStoredProfil> StandartProfilRows();

}  // namespace dorvant
