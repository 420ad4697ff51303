#include "model/input_check.h"

#include <cmath>
#include <string>

#include "model/model_fields.h"
#include "platform/calculation_errors.h"
#include "platform/number_conversion.h"

namespace dorvant {

namespace {

// Walks the list of fields over whole records; the first fault throws.
class TStructureCheck {
public:
    void Begin(const char* record) { record_ = record; }
    void Number(const char* field, double value, TFieldRange, const char*) const
    {
        if (!std::isfinite(value)) {
            Fail(field, "значение " + FormatRoundTrip(value) + " не является конечным числом");
        }
    }
    void Flag(const char*, bool) const {}
    template <class T, class Count>
    void Index(const char* field, T value, Count count) const
    {
        const long long position = value;
        const int length = count();
        if (position < 0 || position >= length) {
            Fail(field, "номер " + std::to_string(position) + " вне списка (допустимо от 0 до " +
                            std::to_string(length - 1) + ")");
        }
    }
    template <class Problem>
    void Require(const char* field, Problem problem) const
    {
        const std::string text = problem();
        if (!text.empty()) {
            Fail(field, text);
        }
    }

private:
    [[noreturn]] void Fail(const char* field, const std::string& problem) const
    {
        throw CalculationError("Ошибка в исходных данных (" + std::string(record_) + "::" + field + "): " + problem +
                               ".");
    }

    const char* record_ = "";
};

// The range of every typed number, with the message of the field's own box.
class TRangeCheck {
public:
    void Begin(const char*) {}
    void Number(const char*, double value, TFieldRange range, const char* caption) const
    {
        if (!InFieldRange(value, range)) {
            throw CalculationError("Недопустимое числовое значение в поле \"" + std::string(caption) +
                                   "\": заданное значение (" + FormatRoundTrip(value) +
                                   ") выходит за рамки допустимого диапазона " + FieldRangeText(range));
        }
    }
    void Flag(const char*, bool) const {}
    template <class T, class Count>
    void Index(const char*, T, Count) const
    {
    }
    template <class Problem>
    void Require(const char*, Problem) const
    {
    }
};

}  // namespace

void CheckRecordsStructure(const TModelRecords& records, int code)
{
    if (code != 0 && code != 1) {
        throw CalculationError("Ошибка в исходных данных: нормы с номером " + std::to_string(code) + " нет.");
    }
    // The records as the code reads them: its concrete grades, its slab types.
    TModelRecords as_calculated = records;
    as_calculated.main.code = code;
    TStructureCheck check;
    VisitModelFields(as_calculated, check);
}

void CheckRecordsRanges(const TModelRecords& records)
{
    // A field that the windows do not show for this code, slab type or kind of section takes no part in the
    // calculation and is not checked: its place is taken by its default, which is in range.
    TModelRecords shown = records;
    const TModelRecords defaults;
    if (!SheetingCoefficientShown(records.main.code)) {
        shown.main.sheeting_continuity_coefficient = defaults.main.sheeting_continuity_coefficient;
    }
    if (!DeckingSlabShown(records.main.slab_type)) {
        shown.main.h_f = defaults.main.h_f;
    }
    if (!FlatSlabShown(records.main.slab_type)) {
        shown.main.h_f_flat = defaults.main.h_f_flat;
        shown.main.h_n = defaults.main.h_n;
    }
    if (!CreepCoefficientShown(records.main.code)) {
        shown.concrete.phi_b_cr = defaults.concrete.phi_b_cr;
    }
    if (!WeldedPlatesShown(records.steel_section.page)) {
        shown.steel_section.SetPlates(defaults.steel_section.Plates());
    }
    TRangeCheck check;
    VisitModelFields(shown, check);
}

void CheckRecordsForCalculation(const TModelRecords& records, int code)
{
    CheckRecordsStructure(records, code);
    // The fields that the calculated code shows are those checked.
    TModelRecords as_calculated = records;
    as_calculated.main.code = code;
    CheckRecordsRanges(as_calculated);
}

}  // namespace dorvant
