#pragma once
// The model file: the six input records as text, one value per line, in the order main, steel section, concrete,
// rebar, studs, steel (69 lines). Reading is all or nothing; writing never leaves a half-written file behind.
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

std::string ModelFileText(const TModelRecords& records);

// Both readers throw TModelFileError and return nothing on any fault, so the caller's records stay as they were.
TModelRecords ReadModelFile(std::istream& in);
TModelRecords ReadModelFile(const std::filesystem::path& path);

// Writes through a temporary file beside the target, renamed over it only when complete. Throws TModelFileError
// when the records would not read back or the file cannot be written; the earlier file then stays as it was.
void WriteModelFile(const std::filesystem::path& path, const TModelRecords& records);

}  // namespace dorvant
