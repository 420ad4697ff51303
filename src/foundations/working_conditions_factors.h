#pragma once
// The working-condition factors that the checks apply to the design strengths of the concrete, the slab
// reinforcement and the steel of the composite member.
namespace dorvant {

class TReportDocument;

struct TWorkingConditionsFactors {
    TWorkingConditionsFactors() = default;  // all 0: the factors of a results holder not yet calculated
    TWorkingConditionsFactors(double gamma_bi, double gamma_si, double gamma_c);

    // "%gamma_c%", "%gamma_bi%", "%gamma_si%", two decimals each.
    void FillReport(TReportDocument& report) const;

    double gamma_bi = 0;  // concrete: applied to R_b
    double gamma_si = 0;  // slab reinforcement: applied to R_s
    double gamma_c = 0;   // steel-concrete member: applied to R_y
};

}  // namespace dorvant
