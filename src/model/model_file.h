#pragma once
// The model file: the six input records as text, one value per line, in the order main, steel section, concrete,
// rebar, studs, steel (69 lines). Reading is all or nothing; writing never leaves a half-written file behind. The
// fields of each record and what their values must be are listed once, in model/model_fields.h; the writers and
// readers below walk that list.
#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "model/cntrls_state.h"

namespace dorvant {

// A model file that cannot be read or written. The text (Russian, for the user) names the file's line where a value
// is wrong; line() is that line, or 0 when the failure concerns the file as a whole.
class TModelFileError : public std::runtime_error {
public:
    TModelFileError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Writers: one value per line, each ended by a line feed; numbers in the locale-independent round-trip form.
std::ostream& WriteMainCntrlsState(const TMainCntrlsState& state, std::ostream& out);
std::ostream& WriteSteelSectionCntrlsState(const TSteelSectionCntrlsState& state, std::ostream& out);
std::ostream& WriteConcreteCntrlsState(const TConcreteCntrlsState& state, std::ostream& out);
std::ostream& WriteRebarCntrlsState(const TRebarCntrlsState& state, std::ostream& out);
std::ostream& WriteStudCntrlsState(const TStudCntrlsState& state, std::ostream& out);
std::ostream& WriteSteelCntrlsState(const TSteelCntrlsState& state, std::ostream& out);

// Reads the values of a model file one by one, separated by any white space, and knows the line of each. Every
// value is checked: a malformed, non-finite or out-of-list value throws TModelFileError naming the line and the field.
class TModelTextReader {
public:
    explicit TModelTextReader(std::istream& in) : in_(in) {}

    double ReadDouble(const char* field);                         // a finite decimal number
    int ReadIndex(const char* field, int count);                  // 0 .. count-1
    unsigned ReadUnsignedIndex(const char* field, int count);     // 0 .. count-1
    bool ReadFlag(const char* field);                             // "0" or "1"
    int LastLine() const { return last_line_; }                   // line of the value read last
    [[noreturn]] void Fail(int line, const char* field, const std::string& problem) const;

private:
    std::string NextValue(const char* field);
    long long ReadInteger(const char* field, const std::string& text);

    std::istream& in_;
    int line_ = 1;
    int last_line_ = 0;
};

// Readers: each reads its record's values in field order and changes the record only when all of them are good.
// The concrete grade is checked against the grade list of the design code `code` (0 SP 266, 1 SP 35). Values are
// checked as the list of fields says (finite numbers, flags, list positions, the code's slab types), not against
// the ranges of the window fields: a file with a value no window accepts opens, so that the user can correct it.
void ReadMainCntrlsState(TMainCntrlsState& state, TModelTextReader& in);
void ReadSteelSectionCntrlsState(TSteelSectionCntrlsState& state, TModelTextReader& in);
void ReadConcreteCntrlsState(TConcreteCntrlsState& state, TModelTextReader& in, int code);
void ReadRebarCntrlsState(TRebarCntrlsState& state, TModelTextReader& in);
void ReadStudCntrlsState(TStudCntrlsState& state, TModelTextReader& in);
void ReadSteelCntrlsState(TSteelCntrlsState& state, TModelTextReader& in);

std::string ModelFileText(const TModelRecords& records);

// Both readers throw TModelFileError and return nothing on any fault, so the caller's records stay as they were.
TModelRecords ReadModelFile(std::istream& in);
TModelRecords ReadModelFile(const std::filesystem::path& path);

// Writes through a temporary file beside the target, renamed over it only when complete. Throws TModelFileError
// when the records would not read back or the file cannot be written; the earlier file then stays as it was.
void WriteModelFile(const std::filesystem::path& path, const TModelRecords& records);

}  // namespace dorvant
