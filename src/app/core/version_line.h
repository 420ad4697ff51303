#pragma once
// The about window's version line: the date and time at which the program file was last written.
#include <filesystem>
#include <string>

namespace dorvant {

// "Версия 2.2 от <day> <month> <year> г, <hour>:<minute> ": the month's name in the genitive ("декабря"), the hour
// without a leading zero, the minute always with two digits, a blank at the end. A month outside 1..12 has no name
// (the line then holds two blanks in its place).
std::string FormatVersionLine(int day, int month, int year, int hour, int minute);

// The version line of the file's last modification in local time, the seconds dropped (23:59:40 reads 23:59).
// An empty text when the path names no regular file that can be opened for reading or its time cannot be read.
std::string VersionLine(const std::filesystem::path& path);

}  // namespace dorvant
