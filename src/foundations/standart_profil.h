#pragma once
// The rolled I-beam catalogue after GOST R 57837 in six series, read by series and list position. A catalogue
// object holds one series at a time, converted to millimetre units; every query builds its own and caches nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dorvant {

// One profile. Units after TStandartProfil::SetProfil; the catalogue stores A in cm2, I in cm4, W and S in cm3.
struct TProfilRecord {
    double h = 0;     // height, mm
    double b = 0;     // flange width, mm
    double t_w = 0;   // web thickness, mm
    double t_f = 0;   // flange thickness, mm
    double A = 0;     // area, mm2
    double mass = 0;  // kg/m
    double I_x = 0;   // moment of inertia about the strong axis, mm4
    double W_x = 0;   // section modulus, mm3
    double S_x = 0;   // first moment of the half section, mm3
    double i_x = 0;   // radius of gyration, mm
    double I_y = 0;   // moment of inertia about the weak axis, mm4
    double W_y = 0;   // section modulus about the weak axis, mm3
    double i_y = 0;   // radius of gyration about the weak axis, mm
    double r = 0;     // root radius between web and flange, mm
};

// The dimensions of one profile that the steel-section dialog shows and draws; mm, mm2, mm4.
struct TParamSect {
    double t_w = 0;                 // web thickness
    double h_w = 0;                 // web height, h - 2 t_f
    double b_top = 0;               // upper flange width
    double t_top = 0;               // upper flange thickness
    double b_bot = 0;               // lower flange width
    double t_bot = 0;               // lower flange thickness
    std::int32_t outline_kind = 0;  // negative: plain outline; zero or positive: outline with root fillets
    double r = 0;                   // root radius
    double A = 0;                   // area, mm2
    double I_x = 0;                 // moment of inertia, mm4
    double i_x = 0;                 // radius of gyration about the strong axis, mm
};

// Series index of the steel-section dialog (0..5: Б, Ш, K, C, ДБ, ДК); the series code is the index + 11.
inline constexpr int kRolledSeriesCount = 6;
inline constexpr int kRolledSeriesCodeOffset = 11;

class TStandartProfil {
public:
    // Loads the series of a code 11..16 in list order, converting the stored units to mm, mm2, mm3 and mm4.
    // Any other code throws CalculationError ("Ошибочный тип профиля двутавра " and the code) and leaves no profile.
    void SetProfil(int code);

    int Series() const { return series_; }  // the code last requested; -1 after construction
    int Count() const { return static_cast<int>(names_.size()); }
    // The names of the loaded series in list order (UTF-8); their number is Count().
    const std::vector<std::string>& GetNames() const { return names_; }
    // The name at list position n; throws CalculationError when n is not a position of the loaded series.
    const std::string& GetName(int n) const;
    // The profile at list position n. Throws CalculationError when n is not a position of the loaded series, and
    // when the catalogue lists the profile but holds no sizes for it.
    const TProfilRecord& GetProfil(int n) const;

private:
    void CheckIndex(int n) const;

    int series_ = -1;
    std::vector<std::string> names_;
    std::vector<std::optional<TProfilRecord>> records_;  // empty for a listed profile without data
};

// The catalogue of series 0..5 loaded; a series outside them throws CalculationError (no code overflow).
TStandartProfil LoadProfilSeries(int series);

// The names of series index 0..5, in list order (UTF-8). Another series index throws CalculationError.
std::vector<std::string> GetProfilNames(int series);

// The plate dimensions, root radius, area, moment of inertia and radius of gyration of one profile. Every catalogue profile has root
// fillets, so outline_kind is 0. Throws CalculationError as GetProfilNames and TStandartProfil::GetProfil do.
TParamSect GetParamSect(int series, int index);

}  // namespace dorvant
