#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/scratch_folder.h"

// The user manual's pictures: every picture a chapter shows, as a Markdown image or an HTML img element, is a file
// in the manual's figures folder, so that the manual cannot lose a picture without a failing test. The chapters are
// those that the manual's build lists, read from that list.

namespace dorvant {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::filesystem::path kManualDir = DORVANT_MANUAL_DIR;
const std::filesystem::path kManualBuild = std::filesystem::path(DORVANT_SOURCE_DIR).parent_path() / "cmake" /
                                           "user_manual.cmake";

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in.is_open()) << file;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The chapters in the order the manual's build lists them (the Markdown files of its chapter list).
std::vector<std::string> ListedChapters(const std::string& build_script)
{
    const std::string list_start = "set(manual_chapters";
    const std::size_t start = build_script.find(list_start);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t end = build_script.find(')', start);
    std::istringstream words(build_script.substr(start + list_start.size(), end - start - list_start.size()));
    std::vector<std::string> chapters;
    for (std::string word; words >> word;) {
        if (word.ends_with(".md")) {
            chapters.push_back(word);
        }
    }
    return chapters;
}

// The file of a Markdown image whose "](" stands at `at`: ](file "title") or ](<file with blanks>).
std::string MarkdownImageFile(const std::string& line, std::size_t at)
{
    std::size_t start = line.find_first_not_of(' ', at + 2);
    if (start == std::string::npos) {
        return {};
    }
    if (line[start] == '<') {
        const std::size_t end = line.find('>', start);
        return end == std::string::npos ? std::string() : line.substr(start + 1, end - start - 1);
    }
    const std::size_t end = line.find_first_of(" )", start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The src of an HTML img element whose tag starts at `at` (names matched in any case).
std::string HtmlImageFile(const std::string& line, const std::string& lower, std::size_t at)
{
    const std::size_t tag_end = lower.find('>', at);
    for (std::size_t src = lower.find("src", at); src < tag_end; src = lower.find("src", src + 3)) {
        if (lower[src - 1] != ' ' && lower[src - 1] != '\t') {
            continue;
        }
        std::size_t value = lower.find_first_not_of(" \t", src + 3);
        if (value == std::string::npos || lower[value] != '=') {
            continue;
        }
        value = lower.find_first_not_of(" \t", value + 1);
        if (value == std::string::npos || (lower[value] != '"' && lower[value] != '\'')) {
            continue;
        }
        const std::size_t end = lower.find(lower[value], value + 1);
        return end == std::string::npos ? std::string() : line.substr(value + 1, end - value - 1);
    }
    return {};
}

// The files that a chapter's pictures name, in order: Markdown images ![caption](file "title"){attributes} and the
// src of HTML img elements. Fenced code blocks show text, not pictures, and are skipped.
std::vector<std::string> PictureFiles(const std::string& chapter)
{
    std::vector<std::string> files;
    std::istringstream lines(chapter);
    bool in_code = false;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && (line.compare(first, 3, "```") == 0 || line.compare(first, 3, "~~~") == 0)) {
            in_code = !in_code;
            continue;
        }
        if (in_code) {
            continue;
        }
        std::string lower = line;
        for (char& ch : lower) {
            ch = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
        }
        for (std::size_t at = 0; at < line.size(); ++at) {
            if (line.compare(at, 2, "![") == 0) {
                const std::size_t close = line.find("](", at + 2);
                if (close != std::string::npos && line.find(']', at + 2) == close) {
                    files.push_back(MarkdownImageFile(line, close));
                    at = close;
                }
            } else if (lower.compare(at, 4, "<img") == 0 && at + 4 < line.size() &&
                       (line[at + 4] == ' ' || line[at + 4] == '\t')) {
                files.push_back(HtmlImageFile(line, lower, at + 4));
            }
        }
    }
    return files;
}

// "<chapter>: <file>" for every picture of the chapters (paths relative to the manual's folder, as pandoc reads
// them there) that is not a file of the manual's figures folder.
std::vector<std::string> MissingPictures(const std::filesystem::path& manual_dir,
                                         const std::vector<std::string>& chapters)
{
    const std::filesystem::path figures = (manual_dir / "figures").lexically_normal();
    std::vector<std::string> missing;
    for (const std::string& chapter : chapters) {
        for (const std::string& file : PictureFiles(ReadText(manual_dir / chapter))) {
            const std::filesystem::path path = (manual_dir / file).lexically_normal();
            const bool in_figures = path.parent_path() == figures;
            if (!in_figures || !std::filesystem::is_regular_file(path)) {
                missing.push_back(chapter + ": " + file);
            }
        }
    }
    return missing;
}

TEST(UserManualFiguresTest, PictureFilesOfAChapter)
{
    const std::string chapter =
        "# Глава\n"
        "\n"
        "![Рисунок 1 — Главное окно](figures/main.png)\n"
        "Текст ![Рисунок 2 — Диалог «Выбор бетона»](figures/concrete.png \"Бетон\"){width=90%} и "
        "<img src=\"figures/steel.png\" alt=\"\"> в одной строке.\n"
        "<figure><IMG class=\"wide\" SRC='figures/studs.png'></figure>\n"
        "![Рисунок 3](<figures/report page.png>)\n"
        "```\n"
        "![пример разметки](figures/not_a_picture.png)\n"
        "```\n"
        "Ссылка [не рисунок](figures/link.png) и !восклицание.\n";
    EXPECT_THAT(PictureFiles(chapter), ElementsAre("figures/main.png", "figures/concrete.png", "figures/steel.png",
                                                   "figures/studs.png", "figures/report page.png"));
}

// A chapter of a scratch manual with one picture present and one missing, and one outside the figures folder.
TEST(UserManualFiguresTest, MissingPictureNamedWithItsChapter)
{
    const TScratchFolder manual;
    std::filesystem::create_directories(manual.Path() / "figures");
    std::ofstream(manual.Path() / "figures" / "present.png") << "png";
    std::ofstream(manual.Path() / "elsewhere.png") << "png";
    std::ofstream(manual.Path() / "01-chapter.md") << "# Глава\n\n"
                                                      "![Рисунок 1 — Есть](figures/present.png)\n\n"
                                                      "<img src=\"figures/missing.png\">\n\n"
                                                      "![Рисунок 3 — Не в папке рисунков](elsewhere.png)\n";
    std::ofstream(manual.Path() / "02-chapter.md") << "# Глава без рисунков\n";
    EXPECT_THAT(MissingPictures(manual.Path(), {"01-chapter.md", "02-chapter.md"}),
                ElementsAre("01-chapter.md: figures/missing.png", "01-chapter.md: elsewhere.png"));
}

TEST(UserManualFiguresTest, EveryPictureOfTheManualIsInItsFiguresFolder)
{
    const std::vector<std::string> chapters = ListedChapters(ReadText(kManualBuild));
    ASSERT_GE(chapters.size(), 10u) << "no chapter list in " << kManualBuild;
    for (const std::string& chapter : chapters) {
        EXPECT_TRUE(std::filesystem::is_regular_file(kManualDir / chapter)) << chapter;
    }
    EXPECT_THAT(MissingPictures(kManualDir, chapters), IsEmpty());
}

}  // namespace
}  // namespace dorvant
