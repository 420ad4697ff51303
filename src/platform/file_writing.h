#pragma once
// Writing a file whole: the bytes go to a temporary file beside the target, are flushed to disk, and only then take
// the target's name. A full disk, a missing permission or a crash never leaves a file cut short under that name.
#include <filesystem>
#include <string>
#include <system_error>

namespace dorvant {

enum class WriteMode {
    replace,     // an existing file is replaced (its permissions kept; a link is followed to the file it names)
    create_new,  // only when no file of that name exists; otherwise nothing is written and the error is EEXIST
};

// Returns no error when the file holds exactly the bytes; otherwise the error, and no temporary file stays.
std::error_code WriteFileWhole(const std::filesystem::path& path, const std::string& bytes, WriteMode mode);

}  // namespace dorvant
