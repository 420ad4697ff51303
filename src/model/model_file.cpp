/*
 * Turns the six input records into model-file text and back by walking the field list of
 * model_fields.h with one of two visitors. TFieldWriter prints each value on a line of its own.
 * TFieldReader pulls each value through TModelTextReader, which splits the text on white space,
 * counts lines and throws TModelFileError naming the line and the field. The cross-field Require
 * conditions run only while reading, after the named field has been read in the same record.
 * Saving renders the whole text and reads it back first, so only text that passes the reader
 * reaches the disk.
 */
#include "model/model_file.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "model/model_fields.h"
#include "platform/file_writing.h"
#include "platform/number_conversion.h"

namespace dorvant {

namespace {

// Longest value the reader takes; a longer one is no value of a model file.
constexpr std::size_t kMaxValueLength = 64;

// A value as the message quotes it: printable ASCII only, shortened.
std::string Quote(const std::string& text)
{
    // Only the first 32 characters are shown, with "…" appended for a longer value. Any byte
    // outside 32..126 becomes '?', including a negative char where char is signed.
    std::string shown;
    for (const char c : text.substr(0, 32)) {
        shown += (c >= 32 && c < 127) ? c : '?';
    }
    if (text.size() > 32) {
        shown += "…";
    }
    return "«" + shown + "»";
}

// Writes each value of the list of fields on a line of its own.
class TFieldWriter {
public:
    explicit TFieldWriter(std::ostream& out) : out_(out) {}

    // The file carries no record names, only values, so the writer ignores Begin.
    void Begin(const char*) {}
    void Number(const char*, double value, TFieldRange, const char*) { out_ << FormatRoundTrip(value) << '\n'; }
    void Flag(const char*, bool value) { out_ << (value ? "1\n" : "0\n"); }
    // The count callable is never invoked when writing, so a list length that depends on other
    // fields is not worked out here.
    template <class T, class Count>
    void Index(const char*, T value, Count)
    {
        out_ << std::to_string(value) << '\n';
    }
    // Cross-field conditions are not checked while writing; WriteModelFile catches them by reading
    // its own text back.
    template <class Problem>
    void Require(const char*, Problem)
    {
    }

private:
    std::ostream& out_;
};

// Reads each value of the list of fields and checks it as the list says; a fault names the line of its field.
class TFieldReader {
public:
    explicit TFieldReader(TModelTextReader& in) : in_(in) {}

    // Clearing per record matters because two records share field names ("grade_index",
    // "safety_factor"). LineOf returns the first match, so without clearing it would report the
    // earlier record's line.
    void Begin(const char*) { lines_.clear(); }
    void Number(const char* field, double& value, TFieldRange, const char*)
    {
        // Only finiteness is checked; the window range and caption are ignored, so an out-of-range
        // value still opens.
        value = in_.ReadDouble(field);
        Note(field);
    }
    void Flag(const char* field, bool& value)
    {
        value = in_.ReadFlag(field);
        Note(field);
    }
    template <class Count>
    void Index(const char* field, int& value, Count count)
    {
        // count() is called only after the fields before it were read into the same record. For
        // example, the steel grade count uses the standard_index just read.
        value = in_.ReadIndex(field, count());
        Note(field);
    }
    template <class Count>
    void Index(const char* field, unsigned& value, Count count)
    {
        value = in_.ReadUnsignedIndex(field, count());
        Note(field);
    }
    template <class Problem>
    void Require(const char* field, Problem problem)
    {
        // A non-empty problem fails at the line of the named field, not the current one. For
        // example, code 1 with slab_type 1 reports slab_type's line.
        const std::string text = problem();
        if (!text.empty()) {
            in_.Fail(LineOf(field), field, text);
        }
    }

private:
    void Note(const char* field) { lines_.emplace_back(field, in_.LastLine()); }
    // This falls back to the last value's line when the field was not noted in this record.
    int LineOf(const char* field) const
    {
        for (const auto& [name, line] : lines_) {
            if (std::strcmp(name, field) == 0) {
                return line;
            }
        }
        return in_.LastLine();
    }

    TModelTextReader& in_;
    // The names are compared with strcmp, not by pointer identity.
    std::vector<std::pair<const char*, int>> lines_;  // the fields of the record being read, with their lines
};

// One record through the list of fields: written, or read into a copy that replaces the record only when whole.
template <class State, class Visit>
std::ostream& WriteRecord(const State& state, std::ostream& out, Visit visit)
{
    TFieldWriter writer(out);
    visit(state, writer);
    return out;
}

template <class State, class Visit>
void ReadRecord(State& state, TModelTextReader& in, Visit visit)
{
    // The values go into a default-constructed copy. A fault throws out of visit before the
    // assignment, so `state` keeps its old values; any member the list does not visit is reset to
    // State's default.
    State read;
    TFieldReader reader(in);
    visit(read, reader);
    state = read;
}

std::string PathText(const std::filesystem::path& path)
{
    return "«" + path.string() + "»";
}

// Why a file could not be opened for reading, given the system's error number of the attempt: a missing file (or
// folder on its path) in words, any other reason as the system words it.
std::string OpenFailure(const std::filesystem::path& path, int error)
{
    // A failed stream open may leave errno at 0, so a status query also detects a missing file.
    // Passing status_error keeps that query from throwing, and errno 0 is worded as EIO.
    std::error_code status_error;
    if (error == ENOENT || error == ENOTDIR ||
        std::filesystem::status(path, status_error).type() == std::filesystem::file_type::not_found) {
        return "файл не найден";
    }
    return std::generic_category().message(error != 0 ? error : EIO);
}

[[noreturn]] void FailWrite(const std::filesystem::path& path, const std::string& reason)
{
    throw TModelFileError(0, "Не удалось записать файл модели " + PathText(path) + ": " + reason + ".");
}

}  // namespace

std::ostream& WriteMainCntrlsState(const TMainCntrlsState& state, std::ostream& out)
{
    return WriteRecord(state, out, [](auto& s, auto& v) { VisitMainFields(s, v); });
}

std::ostream& WriteSteelSectionCntrlsState(const TSteelSectionCntrlsState& state, std::ostream& out)
{
    return WriteRecord(state, out, [](auto& s, auto& v) { VisitSteelSectionFields(s, v); });
}

std::ostream& WriteConcreteCntrlsState(const TConcreteCntrlsState& state, std::ostream& out)
{
    // The grade list's length is not written; any code does.
    return WriteRecord(state, out, [](auto& s, auto& v) { VisitConcreteFields(s, v, 0); });
}

std::ostream& WriteRebarCntrlsState(const TRebarCntrlsState& state, std::ostream& out)
{
    return WriteRecord(state, out, [](auto& s, auto& v) { VisitRebarFields(s, v); });
}

std::ostream& WriteStudCntrlsState(const TStudCntrlsState& state, std::ostream& out)
{
    return WriteRecord(state, out, [](auto& s, auto& v) { VisitStudFields(s, v); });
}

std::ostream& WriteSteelCntrlsState(const TSteelCntrlsState& state, std::ostream& out)
{
    return WriteRecord(state, out, [](auto& s, auto& v) { VisitSteelFields(s, v); });
}

void TModelTextReader::Fail(int line, const char* field, const std::string& problem) const
{
    throw TModelFileError(line, "Ошибка в файле модели, строка " + std::to_string(line) + " (" + field + "): " +
                                    problem + ".");
}

// Leading space, \t, \n, \v, \f and \r are skipped, and each \n raises line_. last_line_ is then
// the line of the value's first character. For "1.5\n2", the first call returns "1.5" with
// last_line_ 1 and leaves line_ at 2, because the ending \n is consumed here too.
std::string TModelTextReader::NextValue(const char* field)
{
    std::string value;
    int c = in_.get();
    while (c != std::char_traits<char>::eof() && (c == ' ' || (c >= '\t' && c <= '\r'))) {
        if (c == '\n') {
            ++line_;
        }
        c = in_.get();
    }
    if (c == std::char_traits<char>::eof()) {
        // End of input before any value fails at the current line.
        Fail(line_, field, "файл закончился, значение отсутствует");
    }
    last_line_ = line_;
    while (c != std::char_traits<char>::eof() && !(c == ' ' || (c >= '\t' && c <= '\r'))) {
        // The length is tested before appending, so 64 characters pass and a 65th fails.
        if (value.size() == kMaxValueLength) {
            Fail(line_, field, "слишком длинное значение " + Quote(value));
        }
        value += static_cast<char>(c);
        c = in_.get();
    }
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
    // This rejects infinities or NaN that ParseDecimal may yield.
    if (!std::isfinite(*value)) {
        Fail(last_line_, field, "число " + Quote(text) + " выходит за пределы представимых чисел");
    }
    return *value;
}

long long TModelTextReader::ReadInteger(const char* field, const std::string& text)
{
    const std::optional<long long> value = ParseInteger(text);
    if (!value) {
        // last_line_ was set by the NextValue call that produced `text`.
        Fail(last_line_, field, Quote(text) + " не является целым числом");
    }
    return *value;
}

int TModelTextReader::ReadIndex(const char* field, int count)
{
    const std::string text = NextValue(field);
    const long long value = ReadInteger(field, text);
    // Comparing as long long keeps a large text from wrapping into range. With count 2, "2" fails
    // with "от 0 до 1"; with count INT_MAX, as for profile_index, only the sign is checked here.
    if (value < 0 || value >= count) {
        Fail(last_line_, field, "номер " + text + " вне списка (допустимо от 0 до " + std::to_string(count - 1) + ")");
    }
    return static_cast<int>(value);
}

unsigned TModelTextReader::ReadUnsignedIndex(const char* field, int count)
{
    // The value is cast only after the range check, so no negative number can wrap.
    return static_cast<unsigned>(ReadIndex(field, count));
}

bool TModelTextReader::ReadFlag(const char* field)
{
    const std::string text = NextValue(field);
    // Only exactly "0" or "1" is accepted; "01" or "true" fails.
    if (text != "0" && text != "1") {
        Fail(last_line_, field, "ожидается 0 или 1, прочитано " + Quote(text));
    }
    return text == "1";
}

void ReadMainCntrlsState(TMainCntrlsState& state, TModelTextReader& in)
{
    ReadRecord(state, in, [](auto& s, auto& v) { VisitMainFields(s, v); });
}

void ReadSteelSectionCntrlsState(TSteelSectionCntrlsState& state, TModelTextReader& in)
{
    ReadRecord(state, in, [](auto& s, auto& v) { VisitSteelSectionFields(s, v); });
}

void ReadConcreteCntrlsState(TConcreteCntrlsState& state, TModelTextReader& in, int code)
{
    ReadRecord(state, in, [code](auto& s, auto& v) { VisitConcreteFields(s, v, code); });
}

void ReadRebarCntrlsState(TRebarCntrlsState& state, TModelTextReader& in)
{
    ReadRecord(state, in, [](auto& s, auto& v) { VisitRebarFields(s, v); });
}

void ReadStudCntrlsState(TStudCntrlsState& state, TModelTextReader& in)
{
    ReadRecord(state, in, [](auto& s, auto& v) { VisitStudFields(s, v); });
}

void ReadSteelCntrlsState(TSteelCntrlsState& state, TModelTextReader& in)
{
    ReadRecord(state, in, [](auto& s, auto& v) { VisitSteelFields(s, v); });
}

std::string ModelFileText(const TModelRecords& records)
{
    std::ostringstream out;
    TFieldWriter writer(out);
    VisitModelFields(records, writer);
    return out.str();
}

TModelRecords ReadModelFile(std::istream& in)
{
    // A fault throws out, discarding the local records, so the caller's records stay as they were.
    // The concrete grades are checked against the code just read in the main record.
    TModelTextReader text(in);
    TFieldReader reader(text);
    TModelRecords records;
    VisitModelFields(records, reader);
    return records;
}
TModelRecords ReadModelFile(const std::filesystem::path& path)
{
    // errno is cleared so that a stale value is not reported as the reason the open failed.
    errno = 0;
    // Binary mode keeps \r\n unchanged; NextValue treats the \r as white space and counts only the
    // \n.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const std::string reason = OpenFailure(path, errno);
        throw TModelFileError(0, "Не удалось открыть файл модели " + PathText(path) + ": " + reason + ".");
    }
    return ReadModelFile(in);
}

void WriteModelFile(const std::filesystem::path& path, const TModelRecords& records)
{
    const std::string text = ModelFileText(records);
    // A file that would not read back is never written: the user would lose the model on opening it.
    {
        // This reads back the exact text about to be written; the reader's message is wrapped in
        // the write error.
        std::istringstream check(text);
        try {
            ReadModelFile(check);
        } catch (const TModelFileError& error) {
            FailWrite(path, std::string("данные модели не прошли проверку (") + error.what() + ")");
        }
    }

    // WriteFileWhole reports failure as a non-zero error_code, not by throwing.
    if (const std::error_code error = WriteFileWhole(path, text, WriteMode::replace)) {
        FailWrite(path, error.message());
    }
}

}  // namespace dorvant
