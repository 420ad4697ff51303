/*
 * Exercises WriteFileWhole in a fresh scratch folder per test. A falsy result means success, and a
 * failure compares equal to a std::errc value. create_new must refuse an existing name and keep
 * the first contents. replace must overwrite while keeping the file's permission bits. After each
 * call, the folder may hold only the target file.
 */
#include "platform/file_writing.h"

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/scratch_folder.h"

namespace dorvant {
namespace {

std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t EntryCount(const std::filesystem::path& folder)
{
    // Counts only one level of entries, so a temporary left beside the target raises the count to
    // 2.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(WriteFileWhole, ANewFileNeverReplacesOneOfTheSameName)
{
    const TScratchFolder scratch;
    const auto file = scratch.Path() / "report.docx";
    EXPECT_FALSE(WriteFileWhole(file, "first", WriteMode::create_new));
    EXPECT_EQ(WriteFileWhole(file, "second", WriteMode::create_new), std::errc::file_exists);
    EXPECT_EQ(Slurp(file), "first");
    EXPECT_EQ(EntryCount(scratch.Path()), 1u);  // no temporary left behind
}

TEST(WriteFileWhole, ReplacingKeepsThePermissionsAndLeavesNoTemporary)
{
    const TScratchFolder scratch;
    const auto file = scratch.Path() / "beam.zlvQ";
    ASSERT_FALSE(WriteFileWhole(file, "old", WriteMode::replace));
    ::chmod(file.c_str(), 0640);
    EXPECT_FALSE(WriteFileWhole(file, "new", WriteMode::replace));
    EXPECT_EQ(Slurp(file), "new");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // Masking with 0777 keeps only the permission bits, which must still be the 0640 set just
    // before the rewrite.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(EntryCount(scratch.Path()), 1u);
    // A folder that does not exist: an error, nothing written.
    EXPECT_TRUE(WriteFileWhole(scratch.Path() / "missing" / "beam.zlvQ", "x", WriteMode::replace));
    EXPECT_EQ(EntryCount(scratch.Path()), 1u);
}

}  // namespace
}  // namespace dorvant
