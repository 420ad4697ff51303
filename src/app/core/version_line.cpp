/*
 * Builds the about window's version text from a file's modification time. VersionLine checks the
 * file, moves its last write time from the file clock to local calendar fields, and hands them to
 * FormatVersionLine. That function spells the month from a fixed genitive list and pads the
 * minute.
 */
#include "app/core/version_line.h"

#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string_view>
#include <system_error>

#include "foundations/units.h"

namespace dorvant {
namespace {

// Month names in the genitive, as written after a day number; index 0 is January.
constexpr std::array<std::string_view, 12> month_names = {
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

std::string IntToStr(int value)
{
    return FixedToStr(static_cast<double>(value), 0);
}

}  // namespace

std::string FormatVersionLine(int day, int month, int year, int hour, int minute)
{
    // A month outside 1..12 gets an empty name instead of indexing past the array.
    const std::string_view month_name = (month >= 1 && month <= 12) ? month_names[month - 1] : std::string_view();
    // Only minutes 0..9 get a leading zero, so 9:05 comes out as "9:05" and not "9:5".
    const std::string minute_text = minute > 9 ? IntToStr(minute) : "0" + IntToStr(minute);
    return "Версия 2.2 от " + IntToStr(day) + " " + std::string(month_name) + " " + IntToStr(year) + " г, " +
           IntToStr(hour) + ":" + minute_text + " ";
}

std::string VersionLine(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || !std::ifstream(path, std::ios::binary).is_open()) {
        return {};
    }
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
    if (error) {
        return {};
    }
    // file_clock may have its own epoch, so the time is moved to system_clock before to_time_t.
    // floor never moves a time to a later second, even before the epoch.
    const auto system_time = std::chrono::file_clock::to_sys(written);
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(system_time));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return {};
    }
    // tm_mon counts from 0 and tm_year from 1900, hence the + 1 and + 1900.
    return FormatVersionLine(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min);
}

}  // namespace dorvant
