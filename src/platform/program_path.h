#pragma once
// The running program's own file. The files that ship with the program (the report templates) lie in its folder.
#include <filesystem>

namespace dorvant {

// The absolute path of the running executable; an empty path when the system cannot tell it.
std::filesystem::path ProgramPath();

}  // namespace dorvant
