#pragma once
// A fresh empty folder for one test, removed with everything in it when the test ends. Its name holds the test's
// name and the process id, since every test program runs twice at the same time (in two locales).
#include <filesystem>

namespace dorvant {

class TScratchFolder {
public:
    TScratchFolder();
    ~TScratchFolder();
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace dorvant
