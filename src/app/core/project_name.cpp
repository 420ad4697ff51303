/*
 * Turns a file path into the project name shown in the window caption.
 */
#include "app/core/project_name.h"

namespace dorvant {

std::string ProjectNameFromPath(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A name whose only point comes first, such as ".x", becomes empty.
    if (const auto dot = name.rfind('.'); dot != std::string::npos) {
        name.erase(dot);
    }
    return name;
}

}  // namespace dorvant
