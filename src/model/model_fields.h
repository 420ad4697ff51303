#pragma once
// The fields of the six input records, each record's fields listed once, in the order of a model file, with what a
// value must be: the list that the model-file writer, the model-file reader and the checks before a calculation all
// walk, so that a field added, moved or bounded is changed in one place.
//
// A visitor offers four calls; `State` is a record or a const record, so the same list serves reading and writing:
//   Number(field, value, range, caption)  a typed number; `range` and `caption` as its window field reads it
//   Flag(field, value)                    a check box
//   Index(field, value, count)            a position in a built-in list; count() is the list's length, asked for
//                                         only after the fields before it were visited (it may depend on them)
//   Require(field, problem)               a condition across fields: problem() is empty, or what is wrong with the
//                                         named field, already visited, given the fields visited so far
// `field` is the record field's own name; a fault names it.
#include <limits>
#include <string>

#include "model/catalogue_counts.h"
#include "model/cntrls_state.h"

namespace dorvant {

// The range a window field accepts: positive fields above 1e-6, non-negative ones from 0; both at most 1e16.
enum class TFieldRange { positive, non_negative };

inline constexpr double kFieldPositiveMin = 1e-6;
inline constexpr double kFieldMax = 1e16;

inline bool InFieldRange(double value, TFieldRange range)
{
    const bool above_min = range == TFieldRange::positive ? value > kFieldPositiveMin : value >= 0.0;
    return above_min && value <= kFieldMax;
}

// The range as the field's box names it.
inline const char* FieldRangeText(TFieldRange range)
{
    return range == TFieldRange::positive ? "(+1e-6 : +1e16)" : "(0 : +1e16)";
}

// Slab types: a flat slab under both codes, a slab on profiled decking under SP 266 only.
inline std::string SlabTypeProblem(int code, int slab_type)
{
    return code == 1 && slab_type == 1 ? "плита по профнастилу не рассчитывается по СП 35.13330.2011" : "";
}

// The typed fields that the windows show only for some codes, slab types or kinds of steel section. A field that is
// not shown does not enter the calculation: it is neither read from its window nor range-checked, and keeps its
// stored value (in the record and the model file) until it is shown again.
// The decking's continuity coefficient is an input of SP 266 only (code 0; it acts on a slab on decking).
inline bool SheetingCoefficientShown(int code) { return code != 1; }
// The creep coefficient of the concrete is an input of SP 266 only (SP 35 takes its creep from the grade table).
inline bool CreepCoefficientShown(int code) { return code != 1; }
// The slab above the decking (slab type 1), and the flat slab with its gap (slab type 0).
inline bool DeckingSlabShown(int slab_type) { return slab_type == 1; }
inline bool FlatSlabShown(int slab_type) { return slab_type != 1; }
// The six plates of a welded section (page 1); a rolled profile (page 0) takes its sizes from the catalogue.
inline bool WeldedPlatesShown(int page) { return page == 1; }

template <class State, class Visitor>
void VisitMainFields(State& s, Visitor& v)
{
    constexpr auto P = TFieldRange::positive;
    constexpr auto N = TFieldRange::non_negative;
    v.Number("span", s.span, P, "Пролёт, мм");
    // The label of the left distance names the overhang of an end beam (the flag follows in the file: the caption
    // is read only from a whole record).
    v.Number("trib_width_left", s.trib_width_left, P,
             s.end_beam ? "Свес плиты, мм:" : "Расстояние до балки слева, мм");
    v.Number("trib_width_right", s.trib_width_right, P, "Расстояние до балки справа, мм");
    v.Flag("end_beam", s.end_beam);
    v.Index("number_propping_supports", s.number_propping_supports, [] { return 4; });
    v.Number("SW_add_concrete", s.SW_add_concrete, N, "Доп. нагр. от веса бетона,  кН/м2");
    v.Number("dead_load_first_stage", s.dead_load_first_stage, N, "Монтажная  нагрузка,  кН/м2");
    v.Number("dead_load_second_stage", s.dead_load_second_stage, N, "Постоянная  нагрузка, кН/м2");
    v.Number("live_load", s.live_load, N, "Временная  нагрузка, кН/м2");
    v.Number("gamma_f_st_SW", s.gamma_f_st_SW, N, "Собственный вес стали");
    v.Number("gamma_f_concrete_SW", s.gamma_f_concrete_SW, N, "Свежеуложенный бетон");
    v.Number("gamma_f_add_concrete_SW", s.gamma_f_add_concrete_SW, N, "Доп. нагр. от веса бетона");
    v.Number("gamma_f_DL_I", s.gamma_f_DL_I, N, "Монтажная нагрузка");
    v.Number("gamma_f_DL_II", s.gamma_f_DL_II, N, "Постоянная  нагрузка");
    v.Number("gamma_f_LL", s.gamma_f_LL, N, "Временная  нагрузка");
    // The working-condition factors and the section distance divide results: each must be positive.
    v.Number("gamma_c", s.gamma_c, P, "Композитная балка");
    v.Number("gamma_bi", s.gamma_bi, P, "Бетон");
    v.Number("gamma_si", s.gamma_si, P, "Арматура");
    v.Number("sheeting_continuity_coefficient", s.sheeting_continuity_coefficient, N, "Учёт неразрезности настила");
    v.Number("fact_quasi_perm_load", s.fact_quasi_perm_load, N, "Учёт длит. части врем. нагрузки 2 стадии");
    v.Index("impact", s.impact, [] { return 5; });
    v.Index("internal_forces_type", s.internal_forces_type, [] { return 4; });
    v.Index("code", s.code, [] { return 2; });
    v.Number("max_elem_length", s.max_elem_length, P, "Максимальное расстояние между расчётными сечениями:");
    v.Index("slab_type", s.slab_type, [] { return 2; });
    v.Require("slab_type", [&s] { return SlabTypeProblem(s.code, s.slab_type); });
    v.Index("corrugated_sheet", s.corrugated_sheet, [] { return CorrugatedSheetCount(); });
    v.Number("h_f", s.h_f, N, "Толщина плиты над настилом, мм:");
    v.Flag("wider_flange_up", s.wider_flange_up);
    v.Flag("sheet_orient_along", s.sheet_orient_along);
    v.Number("h_f_flat", s.h_f_flat, N, "Толщина плиты, мм:");
    v.Number("h_n", s.h_n, N, "Зазор между плитой и полкой, мм:");
}

template <class State, class Visitor>
void VisitSteelSectionFields(State& s, Visitor& v)
{
    constexpr auto P = TFieldRange::positive;
    v.Number("b_f2", s.b_f2, P, "Ширина верхней полки, мм:");
    v.Number("t_f2", s.t_f2, P, "Толщина верхней полки, мм:");
    v.Number("b_f1", s.b_f1, P, "Ширина нижней полки, мм: ");
    v.Number("t_f1", s.t_f1, P, "Толщина нижней полки, мм: ");
    v.Number("h_w", s.h_w, P, "Высота стенки, мм:");
    v.Number("t_w", s.t_w, P, "Толщина стенки, мм:");
    v.Index("page", s.page, [] { return 2; });
    // The profile's index is checked against its series, which follows it.
    v.Index("profile_index", s.profile_index, [] { return std::numeric_limits<int>::max(); });
    v.Index("profile_type", s.profile_type, [] { return ProfileSeriesCount(); });
    v.Require("profile_index", [&s] {
        const int count = ProfileCount(s.profile_type);
        return s.profile_index < count ? std::string()
                                       : "номер профиля " + std::to_string(s.profile_index) +
                                             " вне сортамента серии " + std::to_string(s.profile_type) +
                                             " (допустимо от 0 до " + std::to_string(count - 1) + ")";
    });
}

// The grade list is that of the design code `code` (0 SP 266, 1 SP 35).
template <class State, class Visitor>
void VisitConcreteFields(State& s, Visitor& v, int code)
{
    constexpr auto P = TFieldRange::positive;
    constexpr auto N = TFieldRange::non_negative;
    v.Index("grade_index", s.grade_index, [code] { return ConcreteGradeCount(code); });
    v.Number("density", s.density, N, "Удельный вес бетонной смеси, кг/м3:");
    v.Number("phi_b_cr", s.phi_b_cr, N, "Коэффициент ползучести бетона:");
    v.Number("gamma_b", s.gamma_b, P, "Коэффициент надёжности по бетону при сжатии γb");
    v.Number("gamma_bt", s.gamma_bt, P, "Коэффициент надёжности по бетону при растяжении γbt");
    v.Number("epsilon_b_lim", s.epsilon_b_lim, P, "Предельная относительная деформация бетона εlim");
}

// The rebar spacing must be positive (a spacing of 0 has no bars per metre).
template <class State, class Visitor>
void VisitRebarFields(State& s, Visitor& v)
{
    constexpr auto P = TFieldRange::positive;
    constexpr auto N = TFieldRange::non_negative;
    v.Index("class_index", s.class_index, [] { return RebarClassCount(); });
    v.Number("E_s", s.E_s, P, "Модуль упругости, МПа:");
    v.Number("safety_factor", s.safety_factor, P, "Коэффициент надёжности по арматуре:");
    v.Number("diameter", s.diameter, N, "Номинальный диаметр арматуры, мм:");
    v.Number("spacing", s.spacing, P, "Шаг арматуры, мм:");
    v.Number("a_u", s.a_u, N, "Защитный слой верхней арматуры, мм:");
    v.Number("a_l", s.a_l, N, "Защитный слой нижней арматуры, мм:");
}

// Both row spacings must be positive (rows at 0 mm never end), and so must the stud steel's yield strength (the
// stud resistance and its ratio divide by it).
template <class State, class Visitor>
void VisitStudFields(State& s, Visitor& v)
{
    constexpr auto P = TFieldRange::positive;
    v.Index("stud_index", s.stud_index, [] { return StudCount(); });
    v.Number("yield_strength", s.yield_strength, P, "Предел текучести, [МПа]");
    v.Number("safety_factor", s.safety_factor, P, "Коэффициент условий работы");
    v.Number("edge_studs_dist", s.edge_studs_dist, P, "Шаг упоров в крайних третях, мм");
    v.Index("edge_studs_per_row_index", s.edge_studs_per_row_index, [] { return 2; });
    v.Flag("edge_more_than_one_per_rib", s.edge_more_than_one_per_rib);
    v.Number("middle_studs_dist", s.middle_studs_dist, P, "Шаг упоров в средней трети, мм");
    v.Index("middle_studs_per_row_index", s.middle_studs_per_row_index, [] { return 2; });
    v.Flag("middle_more_than_one_per_rib", s.middle_more_than_one_per_rib);
}

// γm must be positive: the design strengths divide by it.
template <class State, class Visitor>
void VisitSteelFields(State& s, Visitor& v)
{
    constexpr auto P = TFieldRange::positive;
    constexpr auto N = TFieldRange::non_negative;
    v.Index("standard_index", s.standard_index, [] { return SteelStandardCount(); });
    v.Index("grade_index", s.grade_index, [&s] { return SteelGradeCount(s.standard_index); });
    v.Number("E", s.E, N, "Модуль Юнга, E (МПа)");
    v.Number("G", s.G, P, "Модуль сдвига, G (МПа)");
    v.Number("nu", s.nu, P, "Коэффициент Пуассона, nu");
    v.Number("density", s.density, N, "Плотность (кг/м3)");
    v.Number("gamma_m", s.gamma_m, P, "Коэффициент надежности по материалу γm");
}

// All six records in the file's order; the concrete grades are those of the main record's code. `Records` is
// TModelRecords or const TModelRecords. The visitor's Begin(record_name) is called before each record.
template <class Records, class Visitor>
void VisitModelFields(Records& r, Visitor& v)
{
    v.Begin("TMainCntrlsState");
    VisitMainFields(r.main, v);
    v.Begin("TSteelSectionCntrlsState");
    VisitSteelSectionFields(r.steel_section, v);
    v.Begin("TConcreteCntrlsState");
    VisitConcreteFields(r.concrete, v, r.main.code);
    v.Begin("TRebarCntrlsState");
    VisitRebarFields(r.rebar, v);
    v.Begin("TStudCntrlsState");
    VisitStudFields(r.studs, v);
    v.Begin("TSteelCntrlsState");
    VisitSteelFields(r.steel, v);
}

}  // namespace dorvant
