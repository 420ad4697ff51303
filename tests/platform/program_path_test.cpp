/*
 * Checks that ProgramPath names the running test binary: an absolute path to an existing regular
 * file called platform_tests.
 */
#include "platform/program_path.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace dorvant {
namespace {

TEST(ProgramPath, IsTheRunningTestProgram)
{
    const std::filesystem::path path = ProgramPath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(path.is_absolute());
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(path.filename(), "platform_tests");
}

}  // namespace
}  // namespace dorvant
