/*
 * Tests the report writer that fills a word-processing template. Each fixture test builds a small
 * template package from XML parts in a scratch folder, creates a report from it and replaces
 * placeholders. It then writes the report through a recording document opener and reads the
 * written package back. Errors reach the user only through the recording message service, whose
 * caption, text and icon the tests check. The last test runs the two shipped templates and checks
 * that each holds every placeholder its code fills and none that only the other code fills.
 */
#include "foundations/word_report.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "foundations/zip_archive.h"
#include "support/recording_document_opener.h"
#include "support/recording_message_service.h"
#include "support/scratch_folder.h"
#include "support/word_package.h"

namespace dorvant {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// This is the main part's content type in a template. The written report must carry the document
// type of the next line instead, and that is the only change made to the content-types part.
constexpr const char* kTemplateType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
constexpr const char* kDocumentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

// Builds the content-types part of the test template, with the main part declared under the
// template type. Tests replace that type by find to make the expected variant or an invalid one.
std::string ContentTypes()
{
    return std::string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                       "\r\n"
                       R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
                       R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
                       R"(<Default Extension="xml" ContentType="application/xml"/>)"
                       R"(<Default Extension="png" ContentType="image/png"/>)"
                       R"(<Override PartName="/word/document.xml" ContentType=")") +
           kTemplateType +
           R"("/><Override PartName="/word/styles.xml" )"
           R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/></Types>)";
}

// Names word/document.xml as the main part. A package without this entry gives the case where no
// main part is named.
constexpr const char* kPackageRelationships =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(</Relationships>)";

// Links the styles part and an image, so the written package must carry a binary part and the
// unchanged styles part through.
constexpr const char* kDocumentRelationships =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/logo.png"/>)"
    R"(</Relationships>)";

// Line ends, blanks and a comment that any rewriting of the part would disturb.
constexpr const char* kStyles =
    "<?xml version='1.0' encoding='UTF-8'?>\r\n<!-- стили -->\r\n"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" >\r\n"
    "  <w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\" /></w:style>\r\n"
    "</w:styles>\r\n";

// Eighteen bytes, including zero bytes and bytes above 0x7F. The length is passed because building
// the string from the literal alone would stop at the first zero byte, and these bytes must come
// back unchanged in the written package.
const std::string kPicture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);

// Wraps a body in the main part, followed by a section properties element. Tests compare the
// written main part to this exact text.
std::string MainPart(const std::string& body)
{
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
           R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><w:body>)" +
           body + R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:body></w:document>)";
}

// A paragraph of one plain run.
std::string Paragraph(const std::string& text) { return "<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>"; }

// The entries come in a fixed order. One test compares the written parts to these by index, and
// another erases index 1, the package relationships.
std::vector<TZipArchive::TEntry> TemplateEntries(const std::string& body)
{
    return {{"[Content_Types].xml", ContentTypes()},
            {"_rels/.rels", kPackageRelationships},
            {"word/document.xml", MainPart(body)},
            {"word/_rels/document.xml.rels", kDocumentRelationships},
            {"word/styles.xml", kStyles},
            {"word/media/logo.png", kPicture}};
}

// A failed ASSERT here ends only this helper, not the calling test.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << file;
}

void WritePackage(const std::filesystem::path& file, std::vector<TZipArchive::TEntry> entries)
{
    // Write returns no value if the archive cannot be built.
    const std::optional<std::string> bytes = TZipArchive(std::move(entries)).Write();
    ASSERT_TRUE(bytes.has_value());
    WriteBytes(file, *bytes);
}

// Every declaration of a content-types part, one line each: "Override /word/document.xml application/...".
std::vector<std::string> ContentTypeList(const std::string& part)
{
    pugi::xml_document xml;
    EXPECT_TRUE(xml.load_buffer(part.data(), part.size()));
    std::vector<std::string> lines;
    // Each child of the root becomes its element name followed by its attribute values. Two
    // content-types parts therefore compare equal when they declare the same things in the same
    // order, whatever their quoting or spacing.
    for (const pugi::xml_node declaration : xml.document_element().children()) {
        std::string line = declaration.name();
        for (const pugi::xml_attribute attribute : declaration.attributes()) {
            line += std::string(" ") + attribute.value();
        }
        lines.push_back(line);
    }
    return lines;
}

// Templates go to a program folder and reports to a reports folder, both inside a fresh scratch
// folder. Only the template folder is made in SetUp, so WriteAndOpen must create the reports
// folder, and a refused template must leave that folder absent.
class WordReportTest : public ::testing::Test {
protected:
    std::filesystem::path Templates() const { return scratch_.Path() / "program"; }
    std::filesystem::path Reports() const { return scratch_.Path() / "reports"; }

    void SetUp() override { std::filesystem::create_directories(Templates()); }

    // Writes Test.dotx and creates the report by name, relative to the template folder, with
    // messages going to messages_. The result is null when the template is refused.
    std::unique_ptr<TWordReport> CreateFrom(const std::string& body)
    {
        WritePackage(Templates() / "Test.dotx", TemplateEntries(body));
        return TWordReport::Create("Test.dotx", Templates(), messages_);
    }

    // Writes the report and reads back the package that the opener was given.
    TZipArchive WriteAndRead(TWordReport& report)
    {
        const std::optional<std::filesystem::path> file = report.WriteAndOpen(Reports(), opener_);
        EXPECT_TRUE(file.has_value());
        // Returning an empty archive on failure lets the test continue to its later, failing
        // expectations instead of reading a file that is not there.
        return file ? ReadPackage(*file) : TZipArchive();
    }

    TScratchFolder scratch_;
    TRecordingMessageService messages_;
    TRecordingDocumentOpener opener_;
};

struct ReplacementCase {
    const char* what;
    std::string body;
    std::vector<std::pair<std::string, std::string>> replacements;  // value, placeholder
    std::vector<std::string> paragraphs;                            // the texts afterwards
};

// Each case starts from its own template, applies its replacements in order and compares the
// paragraph texts of the written main part. A placeholder is still found when it is split over
// runs, proofing marks, a bookmark, a hyperlink or a tracked insertion, but not across a tab or a
// paragraph end. A value that holds its own placeholder is not replaced again, and an empty
// placeholder changes nothing.
TEST_F(WordReportTest, ReplacesPlaceholdersInTheMainText)
{
    const std::vector<ReplacementCase> cases = {
        {"three occurrences, two of them in one run",
         Paragraph("%span% и %span%") + Paragraph("L = %span% мм"),
         {{"17885", "%span%"}},
         {"17885 и 17885", "L = 17885 мм"}},
        {"a placeholder that the document does not hold",
         Paragraph("Пролёт %span% мм"),
         {{"6000", "%spacing_left%"}},
         {"Пролёт %span% мм"}},
        {"each placeholder searched from the start of the document",
         Paragraph("%b% %a%") + Paragraph("%a% %b%"),
         {{"1", "%a%"}, {"2", "%b%"}},
         {"2 1", "1 2"}},
        {"beside a run that holds only a blank",
         R"(<w:p><w:r><w:t>Пролёт</w:t></w:r><w:r><w:t xml:space="preserve"> </w:t></w:r>)"
         R"(<w:r><w:t>%span%</w:t></w:r></w:p>)",
         {{"17885", "%span%"}},
         {"Пролёт 17885"}},
        {"a placeholder with a blank in its name",
         Paragraph("γ_f = %SW gamma_f_add_concr%"),
         {{"1.30", "%SW gamma_f_add_concr%"}},
         {"γ_f = 1.30"}},
        {"split over runs by proofing marks, a bookmark and revision ids",
         R"(<w:p><w:r w:rsidR="00A1"><w:t xml:space="preserve">Пролёт %sp</w:t></w:r>)"
         R"(<w:proofErr w:type="spellStart"/><w:bookmarkStart w:id="0" w:name="L"/>)"
         R"(<w:r w:rsidR="00B2"><w:rPr><w:lang w:val="en-US"/></w:rPr><w:t>a</w:t></w:r>)"
         R"(<w:bookmarkEnd w:id="0"/><w:proofErr w:type="spellEnd"/>)"
         R"(<w:r w:rsidR="00C3"><w:lastRenderedPageBreak/><w:t xml:space="preserve">n% мм</w:t></w:r></w:p>)",
         {{"17885", "%span%"}},
         {"Пролёт 17885 мм"}},
        {"split between a hyperlink and a tracked insertion",
         R"(<w:p><w:hyperlink r:id="rId9"><w:r><w:t>%sp</w:t></w:r></w:hyperlink>)"
         R"(<w:ins w:id="1" w:author="A"><w:r><w:t>an%</w:t></w:r></w:ins></w:p>)",
         {{"17885", "%span%"}},
         {"17885"}},
        {"in table cells",
         R"(<w:tbl><w:tr><w:tc><w:p><w:r><w:t>L, мм</w:t></w:r></w:p></w:tc>)"
         R"(<w:tc><w:p><w:r><w:t>%sp</w:t></w:r><w:r><w:t>an%</w:t></w:r></w:p></w:tc></w:tr></w:tbl>)" +
             Paragraph("%span%"),
         {{"17885", "%span%"}},
         {"L, мм", "17885", "17885"}},
        {"not across a tab or from one paragraph into the next",
         R"(<w:p><w:r><w:t>%sp</w:t><w:tab/><w:t>an%</w:t></w:r></w:p>)" + Paragraph("%sp") + Paragraph("an%"),
         {{"17885", "%span%"}},
         {"%span%", "%sp", "an%"}},
        {"a value that holds its own placeholder",
         Paragraph("%x% и %x%") + Paragraph("%x%"),
         {{"[%x%]", "%x%"}},
         {"[%x%] и [%x%]", "[%x%]"}},
        {"placeholders side by side", Paragraph("%x%%x%"), {{"5", "%x%"}}, {"55"}},
        {"Cyrillic and markup characters in the value",
         Paragraph("Класс: %grade%"),
         {{"А500С & <b>", "%grade%"}},
         {"Класс: А500С & <b>"}},
        {"an empty placeholder", Paragraph("%x%"), {{"5", ""}}, {"%x%"}},
        {"control characters, which a document cannot hold, left out of the value",
         Paragraph("%x%"),
         {{std::string("1\x01" "2\x1f" "3"), "%x%"}},
         {"123"}},
    };
    // The template file is rewritten for each case, so no case sees another case's replacements.
    // In the control-character case the literal is split after each \x escape, because a hex
    // escape would otherwise take the following digit into itself.
    for (const ReplacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<TWordReport> report = CreateFrom(c.body);
        ASSERT_NE(report, nullptr);
        for (const auto& [value, placeholder] : c.replacements) {
            report->ReplaceText(value, placeholder);
        }
        const TZipArchive written = WriteAndRead(*report);
        EXPECT_THAT(ParagraphTexts(EntryData(written, "word/document.xml")), ElementsAreArray(c.paragraphs));
    }
    // No case may raise a message; this is checked once, after all of them.
    EXPECT_TRUE(messages_.Messages().empty());
}

// The value ' 17885 ' replaces %span%, whose text starts in a bold run and ends in an italic one.
// The whole value goes into the bold run after 'L ='. The 'an%' is cut from the italic run, and
// its 'мм' stays italic.
TEST_F(WordReportTest, ValueTakesTheFormattingOfTheRunWhereThePlaceholderStarts)
{
    const std::unique_ptr<TWordReport> report = CreateFrom(
        R"(<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>L =%sp</w:t></w:r>)"
        R"(<w:r><w:rPr><w:i/></w:rPr><w:t>an%мм</w:t></w:r></w:p>)");
    ASSERT_NE(report, nullptr);
    report->ReplaceText(" 17885 ", "%span%");
    const std::string main_part = EntryData(WriteAndRead(*report), "word/document.xml");

    pugi::xml_document xml;
    // parse_ws_pcdata keeps text nodes made only of blanks, so whitespace in runs is read as
    // written.
    ASSERT_TRUE(xml.load_buffer(main_part.data(), main_part.size(), pugi::parse_default | pugi::parse_ws_pcdata));
    // pugixml matches the prefixed name as written. Exactly two runs means the replacement added
    // no run.
    const pugi::xpath_node_set runs = xml.select_nodes("//w:r");
    ASSERT_EQ(runs.size(), 2u);
    const pugi::xml_node bold = runs[0].node();
    EXPECT_TRUE(bold.child("w:rPr").child("w:b"));
    EXPECT_STREQ(bold.child("w:t").text().get(), "L = 17885 ");
    // Without this a word processor would drop the blank at the end.
    EXPECT_STREQ(bold.child("w:t").attribute("xml:space").value(), "preserve");
    const pugi::xml_node italic = runs[1].node();
    EXPECT_TRUE(italic.child("w:rPr").child("w:i"));
    EXPECT_STREQ(italic.child("w:t").text().get(), "мм");
    // The value is text, not markup.
    EXPECT_EQ(main_part.find("<b>"), std::string::npos);
}

// The written parts keep the template's names, order and bytes, with two exceptions. In the
// content-types part only the main part's type changes. In the main part the run's text is
// replaced and marked xml:space="preserve", while everything else comes out as written.
TEST_F(WordReportTest, DocumentDiffersFromTheTemplateOnlyInTheMainPartAndItsContentType)
{
    const std::string body = Paragraph("Пролёт %span% мм");
    const std::unique_ptr<TWordReport> report = CreateFrom(body);
    ASSERT_NE(report, nullptr);
    report->ReplaceText("17885", "%span%");
    const TZipArchive written = WriteAndRead(*report);

    const std::vector<TZipArchive::TEntry> original = TemplateEntries(body);
    ASSERT_EQ(written.Entries().size(), original.size());
    for (std::size_t i = 0; i < original.size(); ++i) {
        SCOPED_TRACE(original[i].name);
        EXPECT_EQ(written.Entries()[i].name, original[i].name);  // same parts, in the same order
        if (original[i].name != "[Content_Types].xml" && original[i].name != "word/document.xml") {
            EXPECT_EQ(written.Entries()[i].data, original[i].data);
        }
    }
    std::string expected_types = ContentTypes();
    expected_types.replace(expected_types.find(kTemplateType), std::string(kTemplateType).size(), kDocumentType);
    EXPECT_EQ(ContentTypeList(EntryData(written, "[Content_Types].xml")), ContentTypeList(expected_types));
    EXPECT_EQ(EntryData(written, "word/document.xml"),
              MainPart(R"(<w:p><w:r><w:t xml:space="preserve">Пролёт 17885 мм</w:t></w:r></w:p>)"));
    // The template itself is left as it was.
    EXPECT_EQ(EntryData(ReadPackage(Templates() / "Test.dotx"), "word/document.xml"), MainPart(body));
}

TEST_F(WordReportTest, WritesANewFileForEveryReportAndHandsItToTheDesktop)
{
    std::vector<std::filesystem::path> files;
    for (const char* value : {"first", "second"}) {
        const std::unique_ptr<TWordReport> report = CreateFrom(Paragraph("%x%"));
        ASSERT_NE(report, nullptr);
        report->ReplaceText(value, "%x%");
        const std::optional<std::filesystem::path> file = report->WriteAndOpen(Reports(), opener_);
        ASSERT_TRUE(file.has_value());
        files.push_back(*file);
    }
    EXPECT_NE(files[0], files[1]);
    for (const std::filesystem::path& file : files) {
        EXPECT_EQ(file.parent_path(), Reports());
        EXPECT_THAT(file.filename().string(), StartsWith("Test "));
        EXPECT_EQ(file.extension(), ".docx");
    }
    // The first report was not overwritten by the second, and no temporary file is left behind.
    EXPECT_THAT(ParagraphTexts(EntryData(ReadPackage(files[0]), "word/document.xml")), ElementsAre("first"));
    EXPECT_THAT(ParagraphTexts(EntryData(ReadPackage(files[1]), "word/document.xml")), ElementsAre("second"));
    // Exactly two entries must be in the folder; any leftover temporary file would raise the
    // count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Reports()), {}), 2);

    ASSERT_EQ(opener_.Requests().size(), 2u);
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(opener_.Requests()[i].file, files[i]);
        EXPECT_TRUE(opener_.Requests()[i].existed);  // complete before the word processor is asked to open it
    }
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(WordReportTest, WordProcessorThatCannotBeStartedLeavesTheFileAndSaysWhereItIs)
{
    // The false argument makes this opener fail, as the error message checked below shows.
    TRecordingDocumentOpener failing_opener(false);
    const std::unique_ptr<TWordReport> report = CreateFrom(Paragraph("%x%"));
    ASSERT_NE(report, nullptr);
    report->ReplaceText("5", "%x%");
    const std::optional<std::filesystem::path> file = report->WriteAndOpen(Reports(), failing_opener);

    // The written file is still returned and kept on disk, and one error box names its full path
    // so the user can open it by hand.
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(std::filesystem::is_regular_file(*file));
    EXPECT_THAT(ParagraphTexts(EntryData(ReadPackage(*file), "word/document.xml")), ElementsAre("5"));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    const TRecordingMessageService::Message& box = messages_.Messages()[0];
    EXPECT_EQ(box.caption, "Error:");
    EXPECT_THAT(box.text, StartsWith("Unable"));
    EXPECT_THAT(box.text, HasSubstr(file->string()));
    EXPECT_EQ(box.icon, MessageIcon::error);
}

TEST_F(WordReportTest, ReportThatCannotBeWrittenIsNotHandedOn)
{
    const std::unique_ptr<TWordReport> report = CreateFrom(Paragraph("%x%"));
    ASSERT_NE(report, nullptr);
    // A plain file put where the reports folder should be makes creating the folder below it fail.
    WriteBytes(Reports(), "a file where the reports' folder should be");

    // No path comes back, so the opener is never called, and one error names the folder that could
    // not be made.
    EXPECT_FALSE(report->WriteAndOpen(Reports() / "SP266", opener_).has_value());
    EXPECT_TRUE(opener_.Requests().empty());
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].caption, "Ошибка при записи отчёта");
    EXPECT_THAT(messages_.Messages()[0].text, HasSubstr((Reports() / "SP266").string()));
    EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::error);
}

TEST_F(WordReportTest, MissingTemplateShowsItsFullPathAndMakesNoDocument)
{
    const std::filesystem::path path = Templates() / "ReportDorvantSP266.dotx";
    // Runs twice: once with no template file and once with a folder of the template's name, which
    // must count as missing too. messages_ is cleared each time, so the count checks only the
    // current round.
    for (const bool as_folder : {false, true}) {
        SCOPED_TRACE(as_folder ? "a folder of the template's name" : "no such file");
        messages_.Clear();
        if (as_folder) {
            std::filesystem::create_directory(path);
        }
        EXPECT_EQ(TWordReport::Create("ReportDorvantSP266.dotx", Templates(), messages_), nullptr);
        ASSERT_EQ(messages_.Messages().size(), 1u);
        const TRecordingMessageService::Message& box = messages_.Messages()[0];
        EXPECT_EQ(box.caption, "Ошибка при создании документа");
        EXPECT_EQ(box.text, "Шаблон с именем " + path.string() + " не найден");
        EXPECT_EQ(box.icon, MessageIcon::error);
        EXPECT_EQ(box.buttons, MessageButtons::ok);
    }
    // A refused template makes no reports folder.
    EXPECT_FALSE(std::filesystem::exists(Reports()));
}

TEST_F(WordReportTest, TemplateThatIsNoValidPackageMakesNoDocument)
{
    // Erasing index 1 removes _rels/.rels, so the package no longer names its main part.
    std::vector<TZipArchive::TEntry> no_main_part = TemplateEntries(Paragraph("x"));
    no_main_part.erase(no_main_part.begin() + 1);  // the package's relationships
    std::vector<TZipArchive::TEntry> broken_main_part = TemplateEntries("<w:p>");
    std::vector<TZipArchive::TEntry> other_content_type = TemplateEntries(Paragraph("x"));
    other_content_type[0].data.replace(other_content_type[0].data.find(kTemplateType),
                                       std::string(kTemplateType).size(), "application/xml");
    // The bytes of a valid template, cut in half below for the truncated-archive case.
    const std::optional<std::string> zip = TZipArchive(TemplateEntries(Paragraph("x"))).Write();
    ASSERT_TRUE(zip.has_value());

    const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
        {"not a zip archive", std::string("%span%")},
        {"a zip archive cut short", zip->substr(0, zip->size() / 2)},
        {"an empty file", std::string()},
        {"no main part named", TZipArchive(no_main_part).Write()},
        {"a main part that is no well-formed XML", TZipArchive(broken_main_part).Write()},
        {"a main part of another content type", TZipArchive(other_content_type).Write()},
    };
    const std::filesystem::path path = Templates() / "Test.dotx";
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(bytes.has_value());
        messages_.Clear();
        WriteBytes(path, *bytes);
        // Each broken template gives null and exactly one error naming the template's full path.
        EXPECT_EQ(TWordReport::Create("Test.dotx", Templates(), messages_), nullptr);
        ASSERT_EQ(messages_.Messages().size(), 1u);
        EXPECT_EQ(messages_.Messages()[0].caption, "Ошибка при создании документа");
        EXPECT_THAT(messages_.Messages()[0].text, HasSubstr(path.string()));
        EXPECT_EQ(messages_.Messages()[0].icon, MessageIcon::error);
    }
}

// The placeholders that the report fillers of each code replace: those of both codes, and those of one code only.
const std::vector<std::string> kPlaceholdersOfBothCodes = {
    // steel section
    "%name%", "%sect_height%", "%upper_fl_width%", "%upper_fl_thick%", "%lower_fl_width%", "%lower_fl_thick%",
    "%web_height%", "%web_thick%", "%radius%", "%area%", "%inertia%", "%modulus_upper_fl%", "%modulus_lower_fl%",
    "%GC_upper_fl_dist%", "%GC_lower_fl_dist%",
    // steel
    "%steel_grade%", "%R_yn%", "%R_un%", "%E_st%", "%G_st%", "%nu_st%", "%gamma_m%",
    // slab section
    "%slab_type%", "%h_n%", "%t_sl%", "%grade%", "%d%", "%R_sn%", "%effect_width%", "%GC_b%", "%area_b%",
    "%inertia_b%",
    // concrete
    "%conc_grade%", "%density%", "%E_b%", "%gamma_b%", "%gamma_bt%", "%epsilon_b_lim%",
    // beam geometry
    "%end_beam%", "%span%", "%spacing_left%", "%spacing_right%", "%temp_supp%",
    // loads
    "%steel_beam%", "%SW_concrete%", "%SW_add_concrete%", "%DL_I%", "%DL_II%", "%LL%", "%gamma_f_st_SW%",
    "%gamma_f_concrete_SW%", "%SW gamma_f_add_concr%", "%gamma_f_DL_I%", "%gamma_f_DL_II%", "%gamma_f_LL%",
    // working-condition factors
    "%gamma_c%", "%gamma_bi%", "%gamma_si%",
    // section results
    "%cs_x%", "%M_1a%", "%M_1b%", "%M_2c%", "%M_2d%", "%M_total%", "%sigma_b%", "%x_M%", "%uf_ratio%",
    "%lf_ratio%", "%conc_ratio%", "%x_M_I%", "%i_section_ratio%", "%x_Q%", "%ratio_shear%",
    // studs
    "%stud_name%", "%l_1%", "%d_1%", "%R_y%", "%dis_e%", "%dis_m%", "%st_re_num%", "%st_rm_num%", "%coord_sr%",
    "%st_num%", "%P_Rd%", "%S_Ed_r%", "%st_rat%"};

const std::vector<std::string> kPlaceholdersOfSP266Only = {
    "%R_bn%", "%R_btn%", "%phi_b_cr%",
    "%area_com_bm%", "%inertia_com_bm%", "%modulus_b_com_bm%", "%dist_b_com_bm%", "%dist_st_com_bm%", "%dist_b_st%",
    "%SW_sheets%", "%sheeting_continuity_coeff%",
    "%sigma_s%", "%x_rigid_plastic%", "%rigid_plastic_ratio%",
    "%is_not_one_stud_corr_e%", "%is_not_one_stud_corr_m%", "%k%"};

const std::vector<std::string> kPlaceholdersOfSP35Only = {
    "%R_b%", "%R_bt%", "%c_n%",
    "%A_stb%", "%I_stb%", "%W_b_stb%", "%Z_b_stb%", "%Z_s_stb%", "%Z_b_s%",
    "%omega%", "%eta_uf%", "%eta_lf%", "%omega_3_uf%", "%omega_3_lf%", "%omega_4%",
    "%sigma_b_kr%", "%sigma_r_kr%", "%sigma_b_shr%", "%sigma_r_shr%", "%sigma_r%"};

// A value that shows which placeholder it replaced: "[span]" for "%span%".
std::string Marker(const std::string& placeholder, char open, char close)
{
    // Drops the first and last characters, which are the percent signs, and adds the brackets, so
    // "%SW gamma_f_add_concr%" becomes "[SW gamma_f_add_concr]".
    return open + placeholder.substr(1, placeholder.size() - 2) + close;
}

// Replaces each placeholder of the template's own code with a square-bracket marker, and each
// placeholder of the other code only with a brace marker. It then reads the main text: every
// square marker must be there, no brace marker may be, and no percent sign may be left.
TEST(ShippedReportTemplates, HoldEveryPlaceholderOfTheirCodeAndNoneOfTheOtherCodeOnly)
{
    struct Shipped {
        const char* name;
        const std::vector<std::string>& own_only;
        const std::vector<std::string>& other_only;
    };
    for (const Shipped& shipped : {Shipped{"ReportDorvantSP266.dotx", kPlaceholdersOfSP266Only, kPlaceholdersOfSP35Only},
                                   Shipped{"ReportDorvantSP35.dotx", kPlaceholdersOfSP35Only, kPlaceholdersOfSP266Only}}) {
        SCOPED_TRACE(shipped.name);
        TScratchFolder scratch;
        TRecordingMessageService messages;
        TRecordingDocumentOpener opener;
        // Looked up beside the running program, where the build puts the templates.
        const std::unique_ptr<TWordReport> report = TWordReport::Create(shipped.name, messages);
        // On failure, the first message tells why the template was refused.
        ASSERT_NE(report, nullptr) << (messages.Messages().empty() ? "" : messages.Messages()[0].text);

        std::vector<std::string> own = kPlaceholdersOfBothCodes;
        own.insert(own.end(), shipped.own_only.begin(), shipped.own_only.end());
        for (const std::string& placeholder : own) {
            report->ReplaceText(Marker(placeholder, '[', ']'), placeholder);
        }
        for (const std::string& placeholder : shipped.other_only) {
            report->ReplaceText(Marker(placeholder, '{', '}'), placeholder);
        }
        // The report goes into this test's own scratch folder.
        const std::optional<std::filesystem::path> file = report->WriteAndOpen(scratch.Path(), opener);
        ASSERT_TRUE(file.has_value());

        const std::string text = MainText(*file);
        std::vector<std::string> missing;
        for (const std::string& placeholder : own) {
            // A marker found anywhere in the text counts, so each placeholder needs to appear only
            // once.
            if (text.find(Marker(placeholder, '[', ']')) == std::string::npos) {
                missing.push_back(placeholder);
            }
        }
        EXPECT_THAT(missing, IsEmpty());
        std::vector<std::string> foreign;
        for (const std::string& placeholder : shipped.other_only) {
            if (text.find(Marker(placeholder, '{', '}')) != std::string::npos) {
                foreign.push_back(placeholder);
            }
        }
        EXPECT_THAT(foreign, IsEmpty());
        // Every placeholder that the template holds is one of its code: no percent sign is left.
        const std::size_t percent = text.find('%');
        // On failure, prints up to 40 characters from the first leftover percent sign; they point
        // at a placeholder that neither list names.
        EXPECT_EQ(percent, std::string::npos) << text.substr(percent == std::string::npos ? 0 : percent, 40);
        EXPECT_TRUE(messages.Messages().empty());
    }
}

}  // namespace
}  // namespace dorvant
