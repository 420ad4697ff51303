/*
 * Builds the folder's name from the process id and, inside a running test, the suite and test
 * names, then recreates it empty under the system temporary directory.
 */
#include "support/scratch_folder.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace dorvant {

TScratchFolder::TScratchFolder()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "dorvant-" + std::to_string(::getpid());
    if (test != nullptr) {
        name += std::string("-") + test->test_suite_name() + "-" + test->name();
    }
    for (char& c : name) {
        if (c == '/') {
            c = '_';  // parameterised test names carry a slash
        }
    }
    path_ = std::filesystem::temp_directory_path() / name;
    // Clears whatever an earlier run with the same name left behind, so the folder starts empty.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TScratchFolder::~TScratchFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace dorvant
