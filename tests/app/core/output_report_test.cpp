#include "app/core/output_report.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/program_path.h"
#include "platform/text_table.h"
#include "support/recording_document_opener.h"
#include "support/recording_message_service.h"
#include "support/scratch_folder.h"
#include "support/word_package.h"

// The report command on the default beam of each code: the template of the code filled by its results, written as
// a new file and handed to the opener; and the reports as a reader gets them, rendered by a word processor.

namespace dorvant {
namespace {

using ::testing::IsEmpty;

std::filesystem::path TemplateFolder()
{
    return ProgramPath().parent_path();
}

struct TCodeCase {
    int code;
    const char* template_stem;
    std::size_t grid_rows;
};

const std::vector<TCodeCase>& CodeCases()
{
    static const std::vector<TCodeCase> cases = {{0, "ReportDorvantSP266", 18}, {1, "ReportDorvantSP35", 15}};
    return cases;
}

class TOutputReportTest : public ::testing::Test {
protected:
    TOutputReportTest()
    {
        TModelRecords sp35_records;
        sp35_records.main.code = 1;
        sp35_records.concrete.grade_index = 0;  // B20
        sp266_ = CalculateSP266(TModelRecords{});
        sp35_ = CalculateSP35(sp35_records);
    }

    std::optional<std::filesystem::path> Output(int code, const std::filesystem::path& template_folder,
                                                TDocumentOpener& opener)
    {
        return OutputReport(sp266_, sp35_, code, template_folder, scratch_.Path() / "reports", opener, messages_);
    }

    // Column 1 of the code's results grid.
    TTextTable Grid(int code) const
    {
        TTextTable grid(2, code == 0 ? 18 : 15);
        if (code == 0) {
            sp266_.FillResultsGrid(grid);
        } else {
            sp35_.FillResultsGrid(grid);
        }
        return grid;
    }

    TResultsSP266 sp266_;
    TResultsSP35 sp35_;
    TScratchFolder scratch_;
    TRecordingMessageService messages_;
    TRecordingDocumentOpener opener_;
};

// Each command makes a new file from the code's template, hands it over once it is complete, and leaves no
// placeholder; a second command makes a second file.
TEST_F(TOutputReportTest, EachCommandWritesANewFilledReportOfTheCode)
{
    for (const TCodeCase& c : CodeCases()) {
        SCOPED_TRACE(c.template_stem);
        const auto first = Output(c.code, TemplateFolder(), opener_);
        const auto second = Output(c.code, TemplateFolder(), opener_);
        ASSERT_TRUE(first.has_value());
        ASSERT_TRUE(second.has_value());
        EXPECT_NE(*first, *second);
        for (const auto& file : {*first, *second}) {
            EXPECT_EQ(file.parent_path(), scratch_.Path() / "reports");
            EXPECT_TRUE(file.filename().string().starts_with(c.template_stem)) << file;
            EXPECT_EQ(file.extension(), ".docx");
            const std::string text = MainText(file);
            EXPECT_THAT(Placeholders(text), IsEmpty());
            EXPECT_NE(text.find(Grid(c.code).Cell(1, 6)), std::string::npos);
        }
    }
    ASSERT_EQ(opener_.Requests().size(), 4u);
    for (const auto& request : opener_.Requests()) {
        EXPECT_TRUE(request.existed) << request.file;
    }
    EXPECT_THAT(messages_.Messages(), IsEmpty());
}

TEST_F(TOutputReportTest, NoTemplateNoOpenerOrNoResultsEndInTheirBoxes)
{
    // No template in the folder: the document's box, nothing written or opened.
    const std::filesystem::path empty_folder = scratch_.Path() / "no templates";
    std::filesystem::create_directories(empty_folder);
    EXPECT_FALSE(Output(0, empty_folder, opener_).has_value());
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Ошибка при создании документа");
    EXPECT_NE(messages_.Messages()[0].text.find("ReportDorvantSP266.dotx"), std::string::npos);
    EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::error);
    EXPECT_FALSE(std::filesystem::exists(scratch_.Path() / "reports") &&
                 !std::filesystem::is_empty(scratch_.Path() / "reports"));
    EXPECT_TRUE(opener_.Requests().empty());

    // No application opens it: the file stays written and the box names it.
    messages_.Clear();
    TRecordingDocumentOpener failing(false);
    const auto file = Output(1, TemplateFolder(), failing);
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(std::filesystem::is_regular_file(*file));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_NE(messages_.Messages()[0].text.find(file->string()), std::string::npos);

    // Another code or a code without results: nothing at all.
    messages_.Clear();
    EXPECT_FALSE(Output(2, TemplateFolder(), opener_).has_value());
    EXPECT_FALSE(OutputReport(TResultsSP266{}, TResultsSP35{}, 0, TemplateFolder(), scratch_.Path() / "none",
                              opener_, messages_)
                     .has_value());
    EXPECT_FALSE(std::filesystem::exists(scratch_.Path() / "none"));
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_TRUE(opener_.Requests().empty());
}

std::string Quoted(const std::filesystem::path& path)
{
    std::string quoted = "'";
    for (const char ch : path.string()) {
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    }
    return quoted + "'";
}

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Letters only (any UTF-8 sequence counts as a letter), at least two characters.
bool IsLetterWord(const std::string& word)
{
    std::size_t characters = 0;
    for (const char ch : word) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80 && !std::isalpha(byte)) {
            return false;
        }
        characters += (byte & 0xC0) != 0x80 ? 1 : 0;
    }
    return characters >= 2;
}

// The pieces of words that a too narrow table column broke in two ("Обозначе", "ние"): words of the rendered pages
// that are no word of the document but the start of one.
std::vector<std::string> SplitWords(const std::string& document_text, const std::string& page_text)
{
    const std::vector<std::string> document_words = Words(document_text);
    const std::set<std::string> known(document_words.begin(), document_words.end());
    std::vector<std::string> pieces;
    for (const std::string& word : Words(page_text)) {
        if (!IsLetterWord(word) || known.contains(word)) {
            continue;
        }
        const bool starts_one = std::any_of(known.begin(), known.end(), [&](const std::string& whole) {
            return whole.size() > word.size() && whole.starts_with(word) && IsLetterWord(whole);
        });
        if (starts_one) {
            pieces.push_back(word);
        }
    }
    return pieces;
}

// The reports as a reader gets them. The word processor converts both without error, with the fonts of the
// machine and once more with the DejaVu fonts alone (the widest stand-in for the templates' Times New Roman, and
// what a machine set up for the tests always has): no placeholder is left in the pages, the governing bending
// ratios of the results grid are in them, and no word is broken across the lines of a table cell. The PDFs are
// copied into the folder that DORVANT_REPORT_PDF_DIR names, to be looked at.
TEST_F(TOutputReportTest, WordProcessorRendersBothReportsWhole)
{
    std::vector<std::filesystem::path> reports;
    for (const TCodeCase& c : CodeCases()) {
        const auto file = Output(c.code, TemplateFolder(), opener_);
        ASSERT_TRUE(file.has_value());
        reports.push_back(*file);
    }
    const std::filesystem::path dejavu = "/usr/share/fonts/truetype/dejavu";
    ASSERT_TRUE(std::filesystem::is_directory(dejavu)) << "fonts-dejavu-core is not installed";
    const std::filesystem::path dejavu_config = scratch_.Path() / "dejavu-fonts.conf";
    std::ofstream(dejavu_config) << "<?xml version=\"1.0\"?>\n"
                                 << "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                                 << "  <dir>" << dejavu.string() << "</dir>\n"
                                 << "  <cachedir>" << (scratch_.Path() / "font-cache").string() << "</cachedir>\n"
                                 << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d/45-latin.conf</include>\n"
                                 << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d/60-latin.conf</include>\n"
                                 << "</fontconfig>\n";

    struct TFontCase {
        const char* name;
        std::string environment;
    };
    const std::vector<TFontCase> font_cases = {{"system", ""},
                                               {"dejavu", "FONTCONFIG_FILE=" + Quoted(dejavu_config) + " "}};
    for (const TFontCase& fonts : font_cases) {
        SCOPED_TRACE(fonts.name);
        const std::filesystem::path pdf_folder = scratch_.Path() / fonts.name;
        const std::filesystem::path log = scratch_.Path() / (std::string(fonts.name) + ".log");
        std::string command = fonts.environment + "soffice -env:UserInstallation=file://" +
                              (scratch_.Path() / "profile").string() +
                              " --headless --norestore --convert-to pdf --outdir " + Quoted(pdf_folder);
        for (const auto& report : reports) {
            command += " " + Quoted(report);
        }
        command += " > " + Quoted(log) + " 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << "the word processor (libreoffice-writer-nogui) did not run:\n"
                                                   << ReadText(log);

        for (std::size_t i = 0; i < reports.size(); ++i) {
            const TCodeCase& c = CodeCases()[i];
            SCOPED_TRACE(c.template_stem);
            const std::filesystem::path pdf = pdf_folder / reports[i].filename().replace_extension(".pdf");
            ASSERT_TRUE(std::filesystem::is_regular_file(pdf)) << ReadText(log);
            const std::filesystem::path text_file = pdf_folder / (c.template_stem + std::string(".txt"));
            ASSERT_EQ(std::system(("pdftotext -enc UTF-8 " + Quoted(pdf) + " " + Quoted(text_file)).c_str()), 0)
                << "pdftotext (poppler-utils) did not run";
            const std::string text = ReadText(text_file);
            EXPECT_NE(text.find("1. Исходные данные"), std::string::npos);
            EXPECT_THAT(Placeholders(text), IsEmpty());
            const TTextTable grid = Grid(c.code);
            for (const std::size_t row : {6u, 7u, 8u}) {  // upper flange, lower flange, concrete
                ASSERT_FALSE(grid.Cell(1, row).empty());
                EXPECT_NE(text.find(grid.Cell(1, row)), std::string::npos) << "row " << row;
            }
            EXPECT_THAT(SplitWords(MainText(reports[i]), text), IsEmpty());
            if (const char* dir = std::getenv("DORVANT_REPORT_PDF_DIR"); dir != nullptr && *dir != '\0') {
                const std::filesystem::path folder = std::filesystem::path(dir) / fonts.name;
                std::filesystem::create_directories(folder);
                for (const auto& file : {pdf, reports[i]}) {
                    std::filesystem::copy_file(file, folder / (c.template_stem + file.extension().string()),
                                               std::filesystem::copy_options::overwrite_existing);
                }
            }
        }
    }
}

}  // namespace
}  // namespace dorvant
