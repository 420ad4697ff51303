#include "platform/program_path.h"

#include <system_error>

namespace dorvant {

std::filesystem::path ProgramPath()
{
    // Linux: the kernel keeps the executable's resolved path behind this link, whatever the current directory
    // or the way the program was started.
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return path;
}

}  // namespace dorvant
