#pragma once
// The plastic-deformation coefficients of the steel section (SP 35) that one calculation section used: omega, eta
// and omega_3 of each flange, and omega_4. Which of them apply depends on the section's stress case; the report
// prints each that applies with its value and each that does not as "Не применяется".
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>

namespace dorvant {

class TReportDocument;

// The coefficients by id, in the order of their report placeholders.
enum class PlastCoeffId {
    omega = 0,       // omega
    eta_uf = 1,      // eta of the upper flange
    eta_lf = 2,      // eta of the lower flange
    omega_3_uf = 3,  // omega_3 of the upper flange
    omega_3_lf = 4,  // omega_3 of the lower flange
    omega_4 = 5,     // omega_4 = omega_3 of the lower-flange force / m
};

inline constexpr std::size_t kPlastCoeffCount = 6;

// The report placeholder of every coefficient, by id: "%omega%", "%eta_uf%", "%eta_lf%", "%omega_3_uf%",
// "%omega_3_lf%", "%omega_4%".
const std::array<const char*, kPlastCoeffCount>& PlastCoeffPlaceholders();

class TPlastCoeff {
public:
    TPlastCoeff() = default;  // no coefficient applies
    // The coefficients that apply, each with its value; an id given twice keeps its last value.
    TPlastCoeff(std::initializer_list<std::pair<PlastCoeffId, double>> coefficients);

    // The value of a coefficient, or nothing when it does not apply to the section.
    std::optional<double> Get(PlastCoeffId id) const { return values_[static_cast<std::size_t>(id)]; }

    // Replaces each of the six placeholders once: first "Не применяется" for every coefficient that does not
    // apply, then the value of every one that does, two decimals, both in the order of the ids.
    void FillReport(TReportDocument& report) const;

    bool operator==(const TPlastCoeff&) const = default;

private:
    std::array<std::optional<double>, kPlastCoeffCount> values_{};
};

}  // namespace dorvant
