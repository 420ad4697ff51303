#pragma once
// The formulas of the composite-section check that SP 266.1325800.2016 and SP 35.13330.2011 write alike: the
// slab's stress case and forces, the factor m of the compressed upper flange, the flange and concrete-strain
// ratios, the erection ratio and the total deflection. Units: N, mm, MPa.

namespace dorvant {

// Stress case of the slab at a section. A stress equal to its limit counts as reached; a stress that is not a
// number leaves the section in rebar_at_limit, the case that checks the steel section alone.
enum TSlabStressCase : int {
    slab_below_limits = 0,   // concrete and rebar below their limits
    concrete_at_limit = 1,   // concrete at its limit, rebar below
    slab_at_limits = 2,      // concrete and rebar at their limits
    rebar_at_limit = 3,      // rebar at its limit with the concrete below it
};

TSlabStressCase SlabStressCase(double sigma_b, double sigma_r, double R_b_limit, double R_s_limit);

// N, the slab's compressive force (concrete over A_b, bars over A_r): N0 at the computed stresses, N1 with the
// concrete at R_b, N2 with the concrete at R_b and the bars at R_s.
struct TSlabForces {
    double N0, N1, N2;
};
TSlabForces SlabForces(double A_b, double A_r, double sigma_b, double sigma_r, double R_b, double R_s);

// Factor m of the compressed upper flange: 1 + A_b (R_b gamma_bi - sigma_b) / (R_y gamma_c A_f_up), at most 1.2.
double UpperFlangeFactorM(double A_b, double R_b, double gamma_bi, double sigma_b, double R_y, double gamma_c,
                          double A_f_up);

// The steel flanges under the total moment M less the couple of the slab force N acting z above the steel
// centroid, with N compressing the steel section of area A; the flange's modulus W weakened by the
// plastic-deformation coefficient omega (SP 35; 1 under SP 266); R = gamma_c R_y.
double UpperFlangeRatio(double M, double N, double z, double W_up, double A, double R, double omega = 1);
double LowerFlangeRatio(double M, double N, double z, double W_low, double A, double R, double omega = 1);

// The strain of the slab's concrete with the concrete and the bars at their strengths: the steel stress at the
// slab under M_2 (the moment the composite section carries) less the couple of N, against E epsilon_b_lim.
double ConcreteStrainRatio(double M_2, double N, double z, double W_bs, double A, double E, double epsilon_b_lim);

// The steel section alone under the erection moment M_1a, at its weaker fibre.
double ErectionRatio(double M_1a, double R_y, double W_up, double W_low, double gamma_c);

// The total deflection of the finished beam under the quasi-permanent loads: the permanent stage-1 deflection, the
// props' removal, the permanent part of stage 2 on the long-term stiffness (g_long), and the long-term share psi of
// the variable part of stage 2, f_2d - g_2d: f_2d less its permanent part on f_2d's own stiffness (g_2d).
double TotalDeflection(double f_1b, double f_2c, double f_2d, double g_long, double g_2d, double psi);

}  // namespace dorvant
