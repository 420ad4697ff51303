#pragma once
// The loads of the beam and the uniformly distributed line loads of its two construction stages: stage 1, the
// steel beam while the concrete is cast (its own weight, the decking, the fresh concrete, the additional concrete
// and the erection load); stage 2, the composite beam in service (permanent and live load). Design loads carry the
// load factors, normative loads do not.
namespace dorvant {

class TReportDocument;

struct TLoads {
    TLoads() = default;  // never built: `valid` is false, as in a results holder not yet calculated
    // The self weights come in their final units (N/mm, N/mm2, N/mm2); the four typed area loads in kN/m2.
    // Note the argument order: psi, sigma_bi and sigma_si follow the continuity coefficient.
    TLoads(double SW_steel_beam, double SW_sheets, double SW_concrete, double SW_add_concrete_kN_m2,
           double DL_I_kN_m2, double DL_II_kN_m2, double LL_kN_m2, double gamma_f_st_SW, double gamma_f_concrete_SW,
           double gamma_f_add_concrete_SW, double gamma_f_DL_I, double gamma_f_DL_II, double gamma_f_LL,
           double sheeting_continuity_coefficient, double fact_quasi_perm_load, double sigma_bi, double sigma_si,
           double load_width);

    // Stage loads, N/mm. The continuity coefficient k raises every stage-1 area load, not the beam's own weight
    // and no stage-2 load; the decking takes the load factor of the steel self weight.
    double GetDesignLoadStage1() const;
    double GetDesignLoadStage1Permanent() const;  // without the erection load
    double GetDesignLoadStage2() const;
    double GetDesignLoadStage2Permanent() const;  // without the live load
    double GetNormLoadStage1() const;
    double GetNormLoadStage1Permanent() const;
    double GetNormLoadStage2() const;
    double GetNormLoadStage2Permanent() const;

    // The load placeholders of each code's report, two decimals, area loads in kN/m2. The SP 35 report has no
    // decking: it leaves out "%SW_sheets%" and "%sheeting_continuity_coeff%".
    void FillReportSP266(TReportDocument& report) const;
    void FillReportSP35(TReportDocument& report) const;

    double SW_steel_beam = 0;    // N/mm, steel beam self weight
    double SW_sheets = 0;        // N/mm2, decking sheets (0 for a flat slab)
    double SW_concrete = 0;      // N/mm2, fresh concrete slab
    double SW_add_concrete = 0;  // N/mm2, additional load from the weight of concrete
    double DL_I = 0;             // N/mm2, erection load of stage 1
    double DL_II = 0;            // N/mm2, permanent load of stage 2
    double LL = 0;               // N/mm2, live load of stage 2
    double sigma_bi = 0;         // MPa, maximum self-equilibrated stress of the concrete
    double sigma_si = 0;         // MPa, maximum self-equilibrated stress of the rebar
    double gamma_f_st_SW = 0;    // steel self weight and decking sheets
    double gamma_f_concrete_SW = 0;
    double gamma_f_add_concrete_SW = 0;
    double gamma_f_DL_I = 0;
    double gamma_f_DL_II = 0;
    double gamma_f_LL = 0;
    double sheeting_continuity_coefficient = 0;  // k
    double fact_quasi_perm_load = 0;             // psi, long-term part of the live load
    double load_width = 0;                       // mm, B
    bool valid = false;

private:
    void FillReport(TReportDocument& report, bool with_decking) const;
};

}  // namespace dorvant
