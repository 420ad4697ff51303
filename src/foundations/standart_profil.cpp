/*
 * Loads the stored rolled I-beam rows of one series code into a TStandartProfil, converting them
 * to millimetre units, and answers list-position queries after an index check. The free functions
 * turn a series index 0..5 into a code by adding the offset and build a fresh catalogue on every
 * call.
 */
#include "foundations/standart_profil.h"

#include <string>

#include "foundations/catalogue_index.h"
#include "foundations/standart_profil_rows.h"
#include "platform/calculation_errors.h"

namespace dorvant {
namespace {

constexpr int kFirstSeriesCode = kRolledSeriesCodeOffset;
constexpr int kLastSeriesCode = kRolledSeriesCodeOffset + kRolledSeriesCount - 1;

[[noreturn]] void ThrowBadSeries(long long code)
{
    throw CalculationError("Ошибочный тип профиля двутавра " + std::to_string(code));
}

// The stored units to mm: A from cm2, I from cm4, W and S from cm3; the lengths and radii of gyration are
// stored in mm and the mass in kg/m.
TProfilRecord ToMillimetres(TProfilRecord p)
{
    // cm2 to mm2 is ×100, cm4 to mm4 ×10^4 and cm3 to mm3 ×10^3; for example 53.8 cm2 becomes 5380
    // mm2.
    p.A *= 100;
    p.I_x *= 10000;
    p.I_y *= 10000;
    p.W_x *= 1000;
    p.S_x *= 1000;
    p.W_y *= 1000;
    return p;
}

}  // namespace

void TStandartProfil::SetProfil(int code)
{
    // The code is recorded and the lists are emptied before the range check, so after a refused
    // code Series() still reports that code and no profiles remain loaded.
    series_ = code;
    names_.clear();
    records_.clear();
    if (code < kFirstSeriesCode || code > kLastSeriesCode) {
        ThrowBadSeries(code);
    }
    for (const TStoredProfil& row : StandartProfilRows()) {
        if (row.code != code) {
            continue;
        }
        names_.emplace_back(row.name);
        // A row without data keeps its name but stores nullopt, so names_ and records_ stay
        // aligned by position.
        records_.push_back(row.has_data ? std::optional(ToMillimetres(row.stored)) : std::nullopt);
    }
}

void TStandartProfil::CheckIndex(int n) const
{
    CheckedCatalogueIndex(n, names_.size(), "прокатные двутавры ГОСТ Р 57837, серия " + std::to_string(series_));
}

const std::string& TStandartProfil::GetName(int n) const
{
    CheckIndex(n);
    return names_[static_cast<std::size_t>(n)];
}

const TProfilRecord& TStandartProfil::GetProfil(int n) const
{
    CheckIndex(n);
    const std::optional<TProfilRecord>& record = records_[static_cast<std::size_t>(n)];
    if (!record) {
        throw CalculationError("Каталог прокатных двутавров ГОСТ Р 57837 не содержит размеров и характеристик "
                               "сечения профиля " + names_[static_cast<std::size_t>(n)] +
                               "; выберите другой профиль");
    }
    return *record;
}

TStandartProfil LoadProfilSeries(int series)
{
    // The index is checked before the offset is added; the message widens the sum to long long so
    // that even an extreme index cannot overflow.
    if (series < 0 || series >= kRolledSeriesCount) {
        ThrowBadSeries(static_cast<long long>(series) + kRolledSeriesCodeOffset);
    }
    TStandartProfil catalogue;
    catalogue.SetProfil(series + kRolledSeriesCodeOffset);
    return catalogue;
}

std::vector<std::string> GetProfilNames(int series)
{
    return LoadProfilSeries(series).GetNames();
}

TParamSect GetParamSect(int series, int index)
{
    const TStandartProfil catalogue = LoadProfilSeries(series);
    const TProfilRecord& p = catalogue.GetProfil(index);
    TParamSect ps;
    ps.t_w = p.t_w;
    // Both flanges get the same b and t_f, so the web height is the full height less two flanges:
    // h = 200, t_f = 8.5 gives 183.
    ps.h_w = p.h - 2 * p.t_f;
    ps.b_top = p.b;
    ps.t_top = p.t_f;
    ps.b_bot = p.b;
    ps.t_bot = p.t_f;
    // 0 selects the outline with root fillets.
    ps.outline_kind = 0;
    ps.r = p.r;
    ps.A = p.A;
    ps.I_x = p.I_x;
    ps.i_x = p.i_x;
    return ps;
}

}  // namespace dorvant
