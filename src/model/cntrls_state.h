#pragma once
// The six input records of one beam: the main window's and one for each input dialog, with their defaults. They are
// plain values; the fields' order is the order of the values in a model file (model/model_file.h writes and reads
// them, model/model_fields.h lists their fields with the ranges the windows accept). Lengths in mm, strengths and
// moduli in MPa, area loads in kN/m2 and densities in kg/m3 as typed (the factories convert them).

#include <array>

namespace dorvant {

struct TMainCntrlsState {
    double span = 17885;                        // mm
    double trib_width_left = 5100;              // mm, to the beam on the left, or the slab overhang of an end beam
    double trib_width_right = 5100;             // mm, to the beam on the right
    bool end_beam = false;
    int number_propping_supports = 0;           // temporary props while the concrete is cast, 0..3
    double SW_add_concrete = 0;                 // kN/m2, additional load from the weight of concrete
    double dead_load_first_stage = 0.5;         // kN/m2, erection load of stage 1
    double dead_load_second_stage = 2.0;        // kN/m2, permanent load of stage 2
    double live_load = 4.0;                     // kN/m2, live load of stage 2
    double gamma_f_st_SW = 1.05;                // load factor, steel beam self weight
    double gamma_f_concrete_SW = 1.2;           // load factor, fresh concrete
    double gamma_f_add_concrete_SW = 1.1;       // load factor, additional concrete
    double gamma_f_DL_I = 1.3;                  // load factor, erection load
    double gamma_f_DL_II = 1.2;                 // load factor, stage-2 permanent load
    double gamma_f_LL = 1.3;                    // load factor, live load
    double gamma_c = 1;                         // working-condition factor of the steel-concrete member
    double gamma_bi = 1;                        // working-condition factor of the concrete
    double gamma_si = 1;                        // working-condition factor of the rebar
    double sheeting_continuity_coefficient = 1.25;
    double fact_quasi_perm_load = 1.0;          // psi, long-term part of the stage-2 live load
    int impact = 0;                             // impact shown in the diagram, 0..4
    int internal_forces_type = 0;               // quantity shown in the diagram, 0..3
    int code = 0;                               // 0 SP 266.1325800.2016, 1 SP 35.13330.2011
    double max_elem_length = 500;               // mm, maximum distance between calculation sections
    int slab_type = 0;                          // 0 flat slab, 1 slab on profiled decking
    int corrugated_sheet = 4;                   // index in the decking list
    double h_f = 95;                            // mm, slab thickness above the decking
    bool wider_flange_up = false;
    bool sheet_orient_along = false;
    double h_f_flat = 90;                       // mm, flat slab thickness
    double h_n = 0;                             // mm, gap between flat slab and steel flange

    bool operator==(const TMainCntrlsState&) const = default;
};

struct TConcreteCntrlsState {
    unsigned grade_index = 4;                   // index in the grade list of the selected code
    double density = 2500;                      // kg/m3
    double phi_b_cr = 2.3;                      // creep coefficient
    double gamma_b = 1.3;
    double gamma_bt = 1.5;
    double epsilon_b_lim = 0.0016;

    bool operator==(const TConcreteCntrlsState&) const = default;
};

struct TSteelSectionCntrlsState {
    double b_f2 = 500;                          // mm, upper flange width (welded)
    double t_f2 = 24;                           // mm, upper flange thickness
    double b_f1 = 300;                          // mm, lower flange width
    double t_f1 = 12;                           // mm, lower flange thickness
    double h_w = 1200;                          // mm, web height
    double t_w = 12;                            // mm, web thickness
    int page = 0;                               // 0 rolled profile, 1 welded section
    int profile_index = 46;                     // index within the series
    int profile_type = 0;                       // rolled profile series 0..5

    // The six plates of the welded section, mm, in the record's order: b_f2, t_f2, b_f1, t_f1, h_w, t_w.
    std::array<double, 6> Plates() const { return {b_f2, t_f2, b_f1, t_f1, h_w, t_w}; }
    void SetPlates(const std::array<double, 6>& plates)
    {
        b_f2 = plates[0];
        t_f2 = plates[1];
        b_f1 = plates[2];
        t_f1 = plates[3];
        h_w = plates[4];
        t_w = plates[5];
    }

    bool operator==(const TSteelSectionCntrlsState&) const = default;
};

struct TSteelCntrlsState {
    int standard_index = 0;
    int grade_index = 6;
    double E = 206000;                          // MPa
    double G = 79200;                           // MPa
    double nu = 0.3;
    double density = 7850;                      // kg/m3
    double gamma_m = 1.025;

    bool operator==(const TSteelCntrlsState&) const = default;
};

struct TRebarCntrlsState {
    int class_index = 0;
    double E_s = 210000;                        // MPa
    double safety_factor = 1.15;                // gamma_s
    double diameter = 6;                        // mm
    double spacing = 100;                       // mm
    double a_u = 15;                            // mm, cover of the upper bars
    double a_l = 15;                            // mm, cover of the lower bars

    bool operator==(const TRebarCntrlsState&) const = default;
};

struct TStudCntrlsState {
    int stud_index = 54;
    double yield_strength = 350;                // MPa
    double safety_factor = 1.3;                 // working-condition factor of the stud
    double edge_studs_dist = 200;               // mm, row spacing in the end thirds
    int edge_studs_per_row_index = 1;           // studs per row minus one
    bool edge_more_than_one_per_rib = false;
    double middle_studs_dist = 250;             // mm, row spacing in the middle third
    int middle_studs_per_row_index = 0;
    bool middle_more_than_one_per_rib = false;

    bool operator==(const TStudCntrlsState&) const = default;
};

// The whole input of one beam: the six records, in the order of a model file.
struct TModelRecords {
    TMainCntrlsState main;
    TSteelSectionCntrlsState steel_section;
    TConcreteCntrlsState concrete;
    TRebarCntrlsState rebar;
    TStudCntrlsState studs;
    TSteelCntrlsState steel;

    bool operator==(const TModelRecords&) const = default;
};

}  // namespace dorvant
