#include "app/core/version_line.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace dorvant {
namespace {

struct TVersionCase {
    int day, month, year, hour, minute;
    const char* line;
};

TEST(FormatVersionLine, PrintsDayMonthNameYearHourAndTwoDigitMinuteWithATrailingBlank)
{
    const std::vector<TVersionCase> cases = {
        // the usual case: hour without a leading zero, minute with one
        {22, 1, 2023, 9, 5, "Версия 2.2 от 22 января 2023 г, 9:05 "},
        // two-digit minute as it is
        {1, 5, 2023, 14, 30, "Версия 2.2 от 1 мая 2023 г, 14:30 "},
        // minute below ten
        {1, 5, 2023, 14, 7, "Версия 2.2 от 1 мая 2023 г, 14:07 "},
        // December has its name
        {31, 12, 2024, 23, 59, "Версия 2.2 от 31 декабря 2024 г, 23:59 "},
        // midnight
        {1, 1, 2025, 0, 0, "Версия 2.2 от 1 января 2025 г, 0:00 "},
        // no month 0: no name
        {1, 0, 2025, 0, 0, "Версия 2.2 от 1  2025 г, 0:00 "},
        // no month 13: no name
        {1, 13, 2025, 0, 0, "Версия 2.2 от 1  2025 г, 0:00 "},
    };
    for (const TVersionCase& c : cases) {
        EXPECT_EQ(FormatVersionLine(c.day, c.month, c.year, c.hour, c.minute), c.line)
            << c.day << "." << c.month << "." << c.year << " " << c.hour << ":" << c.minute;
    }
}

TEST(FormatVersionLine, EveryMonthHasItsGenitiveName)
{
    const std::vector<std::string> names = {
        "января",
        "февраля",
        "марта",
        "апреля",
        "мая",
        "июня",
        "июля",
        "августа",
        "сентября",
        "октября",
        "ноября",
        "декабря",
    };
    for (int month = 1; month <= 12; ++month) {
        const std::string line = FormatVersionLine(5, month, 2024, 10, 15);
        EXPECT_EQ(line, "Версия 2.2 от 5 " + names[month - 1] + " 2024 г, 10:15 ") << "month " << month;
    }
}

// Sets the file's modification time to the given local time (as the calendar reads it where the test runs).
void SetLocalWriteTime(const std::filesystem::path& path, int year, int month, int day, int hour, int minute,
                       int second)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    ASSERT_NE(seconds, static_cast<std::time_t>(-1));
    const auto written = std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(seconds));
    std::filesystem::last_write_time(path, written);
}

TEST(VersionLine, ReadsTheFilesLocalModificationTimeWithoutSeconds)
{
    const TScratchFolder folder;
    const std::filesystem::path program = folder.Path() / "dorvant";
    std::ofstream(program) << "program";

    // 40 seconds before the new year: the seconds are dropped, not rounded into 2025.
    SetLocalWriteTime(program, 2024, 12, 31, 23, 59, 40);
    EXPECT_EQ(VersionLine(program), "Версия 2.2 от 31 декабря 2024 г, 23:59 ");

    SetLocalWriteTime(program, 2023, 1, 22, 9, 5, 59);
    EXPECT_EQ(VersionLine(program), "Версия 2.2 от 22 января 2023 г, 9:05 ");
}

TEST(VersionLine, IsEmptyWhenThereIsNoFileToRead)
{
    const TScratchFolder folder;
    EXPECT_EQ(VersionLine(folder.Path() / "missing"), "");
    EXPECT_EQ(VersionLine(folder.Path()), "");  // a folder is no program file
    EXPECT_EQ(VersionLine(std::filesystem::path()), "");
}

}  // namespace
}  // namespace dorvant
