#pragma once
// The project's name as the window caption shows it.
#include <string>

namespace dorvant {

// The name of a project without a file.
inline constexpr const char* kUntitledProjectName = "Без имени";

// The file name after the last '/' or '\' of the path, cut at its last point ("C:\Проекты\пролёт 12.zlvQ" ->
// "пролёт 12", "/home/u/a.b/c" -> "c"). UTF-8 in and out; never shortened.
std::string ProjectNameFromPath(const std::string& path);

}  // namespace dorvant
