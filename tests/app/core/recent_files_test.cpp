// The recent-files list: five entries, newest last, kept in the user's settings as "MRU1" ... "MRU5".
#include <gtest/gtest.h>

#include "app/core/recent_files.h"
#include "support/memory_settings.h"

namespace dorvant {
namespace {

using TList = std::vector<std::string>;

// Each case starts from five empty entries and adds its files in order. A file is skipped only
// when it equals the newest entry, so "a", "b", "a" keeps "a" twice. A sixth file pushes the
// oldest out at the front. Paths are compared as exact texts, so "/x/A.zlvQ" and "/x/a.zlvQ" are
// two entries.
TEST(RecentFilesTest, AddKeepsTheLastFiveAndSkipsOnlyARepeatOfTheNewest)
{
    const struct {
        const char* what;
        std::vector<std::string> opened;
        TList list;
    } cases[] = {
        {"one file", {"a"}, {"", "", "", "", "a"}},
        {"six files: the first is gone", {"1", "2", "3", "4", "5", "6"}, {"2", "3", "4", "5", "6"}},
        {"the same file twice in a row: once", {"a", "a"}, {"", "", "", "", "a"}},
        {"A, B, A: A twice", {"a", "b", "a"}, {"", "", "a", "b", "a"}},
        {"texts compared exactly", {"/x/A.zlvQ", "/x/a.zlvQ"}, {"", "", "", "/x/A.zlvQ", "/x/a.zlvQ"}},
    };
    for (const auto& c : cases) {
        // AddToMRU receives a list that already has its five slots; empty strings stand for unused
        // slots.
        TList list(5);
        for (const auto& path : c.opened) {
            AddToMRU(list, path);
        }
        EXPECT_EQ(list, c.list) << c.what;
    }
}

// Each '&' becomes two, so "a&&b" turns into "a&&&&b" and a lone "&" into "&&"; every other
// character, Cyrillic ones included, passes unchanged.
TEST(RecentFilesTest, ItemTextDoublesEveryAmpersand)
{
    EXPECT_EQ(MRUItemText("/home/u/пролёт 12.zlvQ"), "/home/u/пролёт 12.zlvQ");
    EXPECT_EQ(MRUItemText("/home/u/R&D/a&&b.zlvQ"), "/home/u/R&&D/a&&&&b.zlvQ");
    EXPECT_EQ(MRUItemText("&"), "&&");
}

TEST(RecentFilesTest, NoStoredListStoresFiveEmptyValues)
{
    TMemorySettings settings;
    // With nothing stored, loading returns five empty entries and also writes MRU1 to MRU5 as
    // empty strings into the settings.
    EXPECT_EQ(LoadMRUList(settings), TList(5));
    EXPECT_EQ(settings.Values(), (std::map<std::string, std::string>{
                                     {"MRU1", ""}, {"MRU2", ""}, {"MRU3", ""}, {"MRU4", ""}, {"MRU5", ""}}));
}

TEST(RecentFilesTest, StoredListReadsBackInOrderAndMissingValuesReadEmpty)
{
    TMemorySettings settings;
    const TList list = {"", "/a/б в.zlvQ", "/a/R&D.zlvQ", "C:\\x\\y.zlvQ", "/newest.zlvQ"};
    // Entry i is stored under "MRU(i+1)": the oldest goes to MRU1 and the newest to MRU5, and
    // empty entries are stored as empty strings.
    SaveMRUList(settings, list);
    EXPECT_EQ(settings.Values().at("MRU1"), "");
    EXPECT_EQ(settings.Values().at("MRU5"), "/newest.zlvQ");
    EXPECT_EQ(LoadMRUList(settings), list);

    // Only some values stored (an older or hand-edited file): nothing is overwritten, the rest read empty.
    TMemorySettings partial;
    // Only MRU5 is stored here. Loading reads the four missing keys as empty and writes nothing
    // back, so the settings still hold one value.
    partial.Write("MRU5", "/b.zlvQ");
    EXPECT_EQ(LoadMRUList(partial), (TList{"", "", "", "", "/b.zlvQ"}));
    EXPECT_EQ(partial.Values().size(), 1u);
}

}  // namespace
}  // namespace dorvant
