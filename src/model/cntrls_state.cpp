/*
 * Writes the six input records as text, one value per line in field order, and reads them back
 * through TModelTextReader. The reader splits whitespace-separated tokens, counts lines, and
 * throws TModelFileError with a message that names the line and the field. Each Read function
 * fills a local record and assigns it to the caller's record only after every field has passed, so
 * a failed read leaves the target unchanged. Doubles must parse and be finite, flags must be 0 or
 * 1, and indices must fall within the catalogue counts. Each Write and Read pair must keep the
 * same field order.
 */
#include "model/cntrls_state.h"

#include <cmath>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "model/catalogue_counts.h"
#include "model/model_file.h"
#include "platform/number_conversion.h"

namespace dorvant {

namespace {

// Longest value the reader takes; a longer one is no value of a model file.
constexpr std::size_t kMaxValueLength = 64;

void Put(std::ostream& out, double value)
{
    out << FormatRoundTrip(value) << '\n';
}

void Put(std::ostream& out, int value)
{
    out << std::to_string(value) << '\n';
}

void Put(std::ostream& out, unsigned value)
{
    out << std::to_string(value) << '\n';
}

void Put(std::ostream& out, bool value)
{
    // Booleans are written as 0 or 1, the only two texts ReadFlag accepts.
    out << (value ? "1\n" : "0\n");
}

// A value as the message quotes it: printable ASCII only, shortened.
std::string Quote(const std::string& text)
{
    std::string shown;
    for (const char c : text.substr(0, 32)) {
        shown += (c >= 32 && c < 127) ? c : '?';
    }
    // The ellipsis marks a value longer than the 32 bytes shown.
    if (text.size() > 32) {
        shown += "…";
    }
    return "«" + shown + "»";
}

}  // namespace

std::ostream& WriteMainCntrlsState(const TMainCntrlsState& s, std::ostream& out)
{
    Put(out, s.span);
    Put(out, s.trib_width_left);
    Put(out, s.trib_width_right);
    Put(out, s.end_beam);
    Put(out, s.number_propping_supports);
    Put(out, s.SW_add_concrete);
    Put(out, s.dead_load_first_stage);
    Put(out, s.dead_load_second_stage);
    Put(out, s.live_load);
    Put(out, s.gamma_f_st_SW);
    Put(out, s.gamma_f_concrete_SW);
    Put(out, s.gamma_f_add_concrete_SW);
    Put(out, s.gamma_f_DL_I);
    Put(out, s.gamma_f_DL_II);
    Put(out, s.gamma_f_LL);
    Put(out, s.gamma_c);
    Put(out, s.gamma_bi);
    Put(out, s.gamma_si);
    Put(out, s.sheeting_continuity_coefficient);
    Put(out, s.fact_quasi_perm_load);
    Put(out, s.impact);
    Put(out, s.internal_forces_type);
    Put(out, s.code);
    Put(out, s.max_elem_length);
    Put(out, s.slab_type);
    Put(out, s.corrugated_sheet);
    Put(out, s.h_f);
    Put(out, s.wider_flange_up);
    Put(out, s.sheet_orient_along);
    Put(out, s.h_f_flat);
    Put(out, s.h_n);
    return out;
}

std::ostream& WriteSteelSectionCntrlsState(const TSteelSectionCntrlsState& s, std::ostream& out)
{
    Put(out, s.b_f2);
    Put(out, s.t_f2);
    Put(out, s.b_f1);
    Put(out, s.t_f1);
    Put(out, s.h_w);
    Put(out, s.t_w);
    Put(out, s.page);
    Put(out, s.profile_index);
    Put(out, s.profile_type);
    return out;
}

std::ostream& WriteConcreteCntrlsState(const TConcreteCntrlsState& s, std::ostream& out)
{
    Put(out, s.grade_index);
    Put(out, s.density);
    Put(out, s.phi_b_cr);
    Put(out, s.gamma_b);
    Put(out, s.gamma_bt);
    Put(out, s.epsilon_b_lim);
    return out;
}

std::ostream& WriteRebarCntrlsState(const TRebarCntrlsState& s, std::ostream& out)
{
    Put(out, s.class_index);
    Put(out, s.E_s);
    Put(out, s.safety_factor);
    Put(out, s.diameter);
    Put(out, s.spacing);
    Put(out, s.a_u);
    Put(out, s.a_l);
    return out;
}

std::ostream& WriteStudCntrlsState(const TStudCntrlsState& s, std::ostream& out)
{
    Put(out, s.stud_index);
    Put(out, s.yield_strength);
    Put(out, s.safety_factor);
    Put(out, s.edge_studs_dist);
    Put(out, s.edge_studs_per_row_index);
    Put(out, s.edge_more_than_one_per_rib);
    Put(out, s.middle_studs_dist);
    Put(out, s.middle_studs_per_row_index);
    Put(out, s.middle_more_than_one_per_rib);
    return out;
}

std::ostream& WriteSteelCntrlsState(const TSteelCntrlsState& s, std::ostream& out)
{
    Put(out, s.standard_index);
    Put(out, s.grade_index);
    Put(out, s.E);
    Put(out, s.G);
    Put(out, s.nu);
    Put(out, s.density);
    Put(out, s.gamma_m);
    return out;
}

void TModelTextReader::Fail(int line, const char* field, const std::string& problem) const
{
    // The line goes into both the message and the exception, so callers can point at it without
    // parsing the text.
    throw TModelFileError(line, "Ошибка в файле модели, строка " + std::to_string(line) + " (" + field + "): " +
                                    problem + ".");
}

std::string TModelTextReader::NextValue(const char* field)
{
    std::string value;
    int c = in_.get();
    // Space and the bytes \t through \r count as separators. Only '\n' advances the line count, so
    // a lone '\r' starts no new line.
    while (c != std::char_traits<char>::eof() && (c == ' ' || (c >= '\t' && c <= '\r'))) {
        if (c == '\n') {
            ++line_;
        }
        c = in_.get();
    }
    // A stream that ends before the next value fails here, naming the field that was expected.
    if (c == std::char_traits<char>::eof()) {
        Fail(line_, field, "файл закончился, значение отсутствует");
    }
    // The value's own line is kept apart from line_, which may move past the value's newline
    // before the value is checked.
    last_line_ = line_;
    while (c != std::char_traits<char>::eof() && !(c == ' ' || (c >= '\t' && c <= '\r'))) {
        // The check comes before the append, so 64 bytes are accepted and a 65th fails.
        if (value.size() == kMaxValueLength) {
            Fail(line_, field, "слишком длинное значение " + Quote(value));
        }
        value += static_cast<char>(c);
        c = in_.get();
    }
    // get() has already consumed the separator, so a newline there must be counted here; without
    // this the next value's line would be one too low.
    if (c == '\n') {
        ++line_;
    }
    return value;
}

double TModelTextReader::ReadDouble(const char* field)
{
    const std::string text = NextValue(field);
    const std::optional<double> value = ParseDecimal(text);
    if (!value) {
        Fail(last_line_, field, Quote(text) + " не является числом");
    }
    // A text that parses to infinity or NaN is rejected, so no non-finite number enters a record.
    if (!std::isfinite(*value)) {
        Fail(last_line_, field, "число " + Quote(text) + " выходит за пределы представимых чисел");
    }
    return *value;
}

// The text is passed in rather than read here, so ReadIndex can quote the exact text in its range
// message.
long long TModelTextReader::ReadInteger(const char* field, const std::string& text)
{
    const std::optional<long long> value = ParseInteger(text);
    if (!value) {
        Fail(last_line_, field, Quote(text) + " не является целым числом");
    }
    return *value;
}

int TModelTextReader::ReadIndex(const char* field, int count)
{
    const std::string text = NextValue(field);
    const long long value = ReadInteger(field, text);
    // The accepted range is 0 to count-1; for impact with count 5 that is 0..4. A count of 0
    // rejects every value.
    if (value < 0 || value >= count) {
        Fail(last_line_, field, "номер " + text + " вне списка (допустимо от 0 до " + std::to_string(count - 1) + ")");
    }
    return static_cast<int>(value);
}

unsigned TModelTextReader::ReadUnsignedIndex(const char* field, int count)
{
    // ReadIndex has already ruled out negatives, so the cast keeps the value.
    return static_cast<unsigned>(ReadIndex(field, count));
}

bool TModelTextReader::ReadFlag(const char* field)
{
    const std::string text = NextValue(field);
    // Only the exact texts "0" and "1" pass; "00", "true" and "1.0" all fail.
    if (text != "0" && text != "1") {
        Fail(last_line_, field, "ожидается 0 или 1, прочитано " + Quote(text));
    }
    return text == "1";
}

void ReadMainCntrlsState(TMainCntrlsState& state, TModelTextReader& in)
{
    // The record is built in a local and assigned only at the end, so a throw leaves the caller's
    // state as it was.
    TMainCntrlsState s;
    s.span = in.ReadDouble("span");
    s.trib_width_left = in.ReadDouble("trib_width_left");
    s.trib_width_right = in.ReadDouble("trib_width_right");
    s.end_beam = in.ReadFlag("end_beam");
    s.number_propping_supports = in.ReadIndex("number_propping_supports", 4);
    s.SW_add_concrete = in.ReadDouble("SW_add_concrete");
    s.dead_load_first_stage = in.ReadDouble("dead_load_first_stage");
    s.dead_load_second_stage = in.ReadDouble("dead_load_second_stage");
    s.live_load = in.ReadDouble("live_load");
    s.gamma_f_st_SW = in.ReadDouble("gamma_f_st_SW");
    s.gamma_f_concrete_SW = in.ReadDouble("gamma_f_concrete_SW");
    s.gamma_f_add_concrete_SW = in.ReadDouble("gamma_f_add_concrete_SW");
    s.gamma_f_DL_I = in.ReadDouble("gamma_f_DL_I");
    s.gamma_f_DL_II = in.ReadDouble("gamma_f_DL_II");
    s.gamma_f_LL = in.ReadDouble("gamma_f_LL");
    s.gamma_c = in.ReadDouble("gamma_c");
    s.gamma_bi = in.ReadDouble("gamma_bi");
    s.gamma_si = in.ReadDouble("gamma_si");
    s.sheeting_continuity_coefficient = in.ReadDouble("sheeting_continuity_coefficient");
    s.fact_quasi_perm_load = in.ReadDouble("fact_quasi_perm_load");
    s.impact = in.ReadIndex("impact", 5);
    s.internal_forces_type = in.ReadIndex("internal_forces_type", 4);
    s.code = in.ReadIndex("code", 2);
    s.max_elem_length = in.ReadDouble("max_elem_length");
    s.slab_type = in.ReadIndex("slab_type", 2);
    // code is read before slab_type so this pair can be checked. The error points at slab_type's
    // line.
    if (s.code == 1 && s.slab_type == 1) {
        in.Fail(in.LastLine(), "slab_type", "плита по профнастилу не рассчитывается по СП 35.13330.2011");
    }
    // The decking index is checked even for a flat slab, so the file always holds a valid one.
    s.corrugated_sheet = in.ReadIndex("corrugated_sheet", CorrugatedSheetCount());
    s.h_f = in.ReadDouble("h_f");
    s.wider_flange_up = in.ReadFlag("wider_flange_up");
    s.sheet_orient_along = in.ReadFlag("sheet_orient_along");
    s.h_f_flat = in.ReadDouble("h_f_flat");
    s.h_n = in.ReadDouble("h_n");
    state = s;
}

void ReadSteelSectionCntrlsState(TSteelSectionCntrlsState& state, TModelTextReader& in)
{
    TSteelSectionCntrlsState s;
    s.b_f2 = in.ReadDouble("b_f2");
    s.t_f2 = in.ReadDouble("t_f2");
    s.b_f1 = in.ReadDouble("b_f1");
    s.t_f1 = in.ReadDouble("t_f1");
    s.h_w = in.ReadDouble("h_w");
    s.t_w = in.ReadDouble("t_w");
    s.page = in.ReadIndex("page", 2);
    // The profile's index is checked against its series, which follows it in the file.
    s.profile_index = in.ReadIndex("profile_index", std::numeric_limits<int>::max());
    const int profile_line = in.LastLine();
    s.profile_type = in.ReadIndex("profile_type", ProfileSeriesCount());
    // If the chosen series held 40 profiles, the default index 46 would fail here with the range 0
    // to 39.
    if (s.profile_index >= ProfileCount(s.profile_type)) {
        in.Fail(profile_line, "profile_index",
                "номер профиля " + std::to_string(s.profile_index) + " вне сортамента серии " +
                    std::to_string(s.profile_type) + " (допустимо от 0 до " +
                    std::to_string(ProfileCount(s.profile_type) - 1) + ")");
    }
    state = s;
}

void ReadConcreteCntrlsState(TConcreteCntrlsState& state, TModelTextReader& in, int code)
{
    TConcreteCntrlsState s;
    // The range depends on the code the caller passes, which must be the code of the main record
    // read for the same model.
    s.grade_index = in.ReadUnsignedIndex("grade_index", ConcreteGradeCount(code));
    s.density = in.ReadDouble("density");
    s.phi_b_cr = in.ReadDouble("phi_b_cr");
    s.gamma_b = in.ReadDouble("gamma_b");
    s.gamma_bt = in.ReadDouble("gamma_bt");
    s.epsilon_b_lim = in.ReadDouble("epsilon_b_lim");
    state = s;
}

void ReadRebarCntrlsState(TRebarCntrlsState& state, TModelTextReader& in)
{
    TRebarCntrlsState s;
    s.class_index = in.ReadIndex("class_index", RebarClassCount());
    s.E_s = in.ReadDouble("E_s");
    s.safety_factor = in.ReadDouble("safety_factor");
    s.diameter = in.ReadDouble("diameter");
    s.spacing = in.ReadDouble("spacing");
    s.a_u = in.ReadDouble("a_u");
    s.a_l = in.ReadDouble("a_l");
    state = s;
}

void ReadStudCntrlsState(TStudCntrlsState& state, TModelTextReader& in)
{
    TStudCntrlsState s;
    s.stud_index = in.ReadIndex("stud_index", StudCount());
    s.yield_strength = in.ReadDouble("yield_strength");
    s.safety_factor = in.ReadDouble("safety_factor");
    s.edge_studs_dist = in.ReadDouble("edge_studs_dist");
    // Studs per row are stored minus one, so the only accepted indices are 0 and 1.
    s.edge_studs_per_row_index = in.ReadIndex("edge_studs_per_row_index", 2);
    s.edge_more_than_one_per_rib = in.ReadFlag("edge_more_than_one_per_rib");
    s.middle_studs_dist = in.ReadDouble("middle_studs_dist");
    s.middle_studs_per_row_index = in.ReadIndex("middle_studs_per_row_index", 2);
    s.middle_more_than_one_per_rib = in.ReadFlag("middle_more_than_one_per_rib");
    state = s;
}

void ReadSteelCntrlsState(TSteelCntrlsState& state, TModelTextReader& in)
{
    TSteelCntrlsState s;
    s.standard_index = in.ReadIndex("standard_index", SteelStandardCount());
    // The grade's range depends on the standard read just before it, so these two reads must stay
    // in this order.
    s.grade_index = in.ReadIndex("grade_index", SteelGradeCount(s.standard_index));
    s.E = in.ReadDouble("E");
    s.G = in.ReadDouble("G");
    s.nu = in.ReadDouble("nu");
    s.density = in.ReadDouble("density");
    s.gamma_m = in.ReadDouble("gamma_m");
    state = s;
}

}  // namespace dorvant
