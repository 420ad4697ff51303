#pragma once
// Reading word-processing packages (.docx, .dotx) back in tests: their parts, the text of their main part as a
// reader sees it, and the placeholders ("%span%") that a text still holds.
#include <filesystem>
#include <string>
#include <vector>

#include "foundations/zip_archive.h"

namespace dorvant {

std::string ReadBytes(const std::filesystem::path& file);
// The package in the file; records a failure and returns an empty package when it is none.
TZipArchive ReadPackage(const std::filesystem::path& file);
// The data of one part; records a failure and returns an empty text when the package has no such part.
std::string EntryData(const TZipArchive& package, const std::string& name);

// The text of every paragraph of a main part, in document order, as a reader sees it.
std::vector<std::string> ParagraphTexts(const std::string& main_part);
// The text of the main part ("word/document.xml") of the package in the file, one line per paragraph.
std::string MainText(const std::filesystem::path& file);

// Every "%...%" of a text that opens and closes on one line, each once, in order of first appearance.
std::vector<std::string> Placeholders(const std::string& text);

}  // namespace dorvant
