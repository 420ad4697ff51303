#pragma once
// The model file named when the program is started.
#include <string>
#include <vector>

namespace dorvant {

// The program's arguments (without the program's own name) joined with single blanks, so that a path with blanks
// passed unquoted still names one file; one pair of double quotes around the whole text is removed. Empty when
// there are no arguments.
std::string CommandLineText(const std::vector<std::string>& arguments);

}  // namespace dorvant
