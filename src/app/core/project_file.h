#pragma once
// What the file commands of the main window show and decide without the toolkit: the window's caption, the texts of
// the boxes on a failed open or save, and reading a project file for opening.
#include <filesystem>
#include <optional>
#include <string>

#include "model/cntrls_state.h"

namespace dorvant {

// The caption before any file command and without a file named at start-up.
inline constexpr const char* kStartCaption = "Dorvant";
// The caption after "Новый проект".
inline constexpr const char* kNewProjectCaption = "Расчет Dorvant - [Новый проект]";
// The question before a command that would lose changed inputs, and its caption (one blank).
inline constexpr const char* kSaveQuestionCaption = " ";
inline constexpr const char* kSaveQuestionText = "Сохранить текущий проект?";
inline constexpr const char* kOpenErrorCaption = "Ошибка при открытии проекта";
inline constexpr const char* kSaveErrorCaption = "Ошибка при сохранении проекта";

// The caption of a project saved or opened under the name: "Расчет Dorvant - " + name.
std::string ProjectCaption(const std::string& project_name);

// The text of the box on a file that could not be opened: the path on its own line, then the reader's message; the
// message alone when it names the path already.
std::string OpenErrorText(const std::string& path, const std::string& message);

// Whether a command that replaces the inputs (open, a recent file, closing the program) must offer to save them:
// the records a save would write now (nothing when it would refuse a field) differ from those the project last
// opened, saved or started with (nothing known: they differ). The diagram's impact and quantity are display
// choices: they alone ask nothing.
bool ProjectChangedSince(const std::optional<TModelRecords>& saved, const std::optional<TModelRecords>& to_save);

// The six records of a model file, read whole; throws TModelFileError (a folder included) and changes nothing.
TModelRecords ReadProjectFile(const std::filesystem::path& path);

}  // namespace dorvant
