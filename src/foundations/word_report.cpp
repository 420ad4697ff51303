/*
 * Makes a report from a word-processing template. It reads the file, opens it as a zip package and
 * finds the main part through the package relationships. It then switches that part's content type
 * from template to document and parses its XML. The report keeps the package and the parsed main
 * part, and every placeholder replacement edits only the parsed part. WriteAndOpen puts the part's
 * text back into its package entry, writes the package to a new file that no other file can share,
 * and hands that file to the opener. Each failure is reported through the message service the
 * report was created with.
 */
#include "foundations/word_report.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

#include "foundations/package_xml.h"
#include "platform/document_opener.h"
#include "platform/file_writing.h"
#include "platform/message_service.h"
#include "platform/program_path.h"

namespace dorvant {
namespace {

constexpr const char* kCreateCaption = "Ошибка при создании документа";
constexpr const char* kWriteCaption = "Ошибка при записи отчёта";

// Compared with the Type of each root relationship.
constexpr std::string_view kMainDocumentRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
// This and the next value are compared with the ContentType of the main part's Override.
constexpr std::string_view kTemplateMainType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
constexpr std::string_view kDocumentMainType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

// Reports never take more names than this from one template in one second.
constexpr int kMaxNameCopies = 1000;

// The error-code overload keeps a missing or unreachable path from throwing. Only bad() counts as
// a read failure, because reading to the end sets end-of-file state.
std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// The package's main part, as its relationships name it: "word/document.xml" in every package a word processor
// writes. Empty when the package names none.
std::optional<std::string> MainPartName(const TZipArchive& package)
{
    const TZipArchive::TEntry* relationships = package.Find("_rels/.rels");
    if (relationships == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<pugi::xml_document> xml = ParsePackageXml(relationships->data);
    if (!xml) {
        return std::nullopt;
    }
    // The first internal relationship of the main-document type wins. External targets are skipped
    // because they name no entry in the package.
    for (const pugi::xml_node relationship : xml->document_element().children("Relationship")) {
        if (relationship.attribute("Type").value() != kMainDocumentRelationship ||
            std::string_view(relationship.attribute("TargetMode").value()) == "External") {
            continue;
        }
        std::string_view target = relationship.attribute("Target").value();
        // Leading "/" and "./" are stripped, so "/word/document.xml" and "./word/document.xml"
        // both name the entry "word/document.xml".
        while (target.starts_with('/') || target.starts_with("./")) {
            target.remove_prefix(target.starts_with('/') ? 1 : 2);
        }
        return std::string(target);
    }
    return std::nullopt;
}

// A document made from a template differs from the template in its package only by the main part's content
// type. False when the package declares no content type of a template's or a document's main part for it.
bool MarkAsDocument(TZipArchive& package, const std::string& main_part_name)
{
    TZipArchive::TEntry* content_types = package.Find("[Content_Types].xml");
    if (content_types == nullptr) {
        return false;
    }
    const std::unique_ptr<pugi::xml_document> xml = ParsePackageXml(content_types->data);
    if (!xml) {
        return false;
    }
    for (pugi::xml_node override_node : xml->document_element().children("Override")) {
        // Override part names start with '/', and entry names do not.
        if (!SamePartName(override_node.attribute("PartName").value(), "/" + main_part_name)) {
            continue;
        }
        pugi::xml_attribute type = override_node.attribute("ContentType");
        // A package whose main part is already a document is accepted unchanged.
        if (SamePartName(type.value(), kDocumentMainType)) {
            return true;
        }
        // Any other content type on the main part rejects the package.
        if (!SamePartName(type.value(), kTemplateMainType)) {
            return false;
        }
        type.set_value(std::string(kDocumentMainType).c_str());
        // The only change made to the package: the reserialised content types replace the entry's
        // bytes.
        content_types->data = PackageXmlText(*xml);
        return true;
    }
    return false;
}

// Pads single-digit values, so 7 becomes "07".
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The local time as a file name may hold it on every desktop: "2024-05-17 14-03-09".
std::string FileTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_year + 1900) + "-" + TwoDigits(local.tm_mon + 1) + "-" +
           TwoDigits(local.tm_mday) + " " + TwoDigits(local.tm_hour) + "-" + TwoDigits(local.tm_min) + "-" +
           TwoDigits(local.tm_sec);
}

// Tries the stem plus time stamp, then the same name with " (2)", " (3)" and on up to " (1000)".
// Creating in create_new mode leaves any existing file alone. A name that is taken moves on to the
// next one, and any other write error ends the search at once.
std::optional<std::filesystem::path> WriteNewFile(const std::filesystem::path& folder, const std::string& stem,
                                                  const std::string& bytes)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return std::nullopt;
    }
    const std::string base = stem + " " + FileTimeStamp();
    for (int copy = 1; copy <= kMaxNameCopies; ++copy) {
        const std::filesystem::path file =
            folder / (base + (copy == 1 ? std::string() : " (" + std::to_string(copy) + ")") + ".docx");
        const std::error_code written = WriteFileWhole(file, bytes, WriteMode::create_new);
        if (!written) {
            return file;
        }
        if (written != std::errc::file_exists) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

// The template is looked up in the folder that holds the program file.
std::unique_ptr<TWordReport> TWordReport::Create(const std::string& template_name, TMessageService& messages)
{
    return Create(template_name, ProgramPath().parent_path(), messages);
}

std::unique_ptr<TWordReport> TWordReport::Create(const std::string& template_name,
                                                 const std::filesystem::path& template_folder,
                                                 TMessageService& messages)
{
    const std::filesystem::path path = template_folder / template_name;
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) {
        messages.Show(kCreateCaption, "Шаблон с именем " + path.string() + " не найден", MessageIcon::error);
        return nullptr;
    }
    // Each step runs only when the one before it succeeded. So a file that is not a zip, has no
    // main relationship, has the wrong content type, or has a missing or unparsable main part
    // leaves main_part empty and gets the one message below.
    std::optional<TZipArchive> package = TZipArchive::Read(*bytes);
    std::optional<std::string> main_part_name;
    std::optional<TWordMainPart> main_part;
    if (package) {
        main_part_name = MainPartName(*package);
    }
    if (main_part_name && MarkAsDocument(*package, *main_part_name)) {
        if (const TZipArchive::TEntry* entry = package->Find(*main_part_name); entry != nullptr) {
            main_part = TWordMainPart::Parse(entry->data);
        }
    }
    if (!main_part) {
        messages.Show(kCreateCaption,
                      "Файл " + path.string() + " не является шаблоном текстового документа или повреждён",
                      MessageIcon::error);
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach. The stem of
    // "ReportDorvantSP266.dotx" is "ReportDorvantSP266".
    return std::unique_ptr<TWordReport>(new TWordReport(std::filesystem::path(template_name).stem().string(),
                                                        std::move(*package), std::move(*main_part_name),
                                                        std::move(*main_part), messages));
}

// Only a reference to the message service is kept, so the service must outlive the report.
TWordReport::TWordReport(std::string name_stem, TZipArchive package, std::string main_part_name,
                         TWordMainPart main_part, TMessageService& messages)
    : name_stem_(std::move(name_stem)), package_(std::move(package)), main_part_name_(std::move(main_part_name)),
      main_part_(std::move(main_part)), messages_(messages)
{
}

TWordReport::~TWordReport() = default;

void TWordReport::ReplaceText(const std::string& value, const std::string& placeholder)
{
    main_part_.ReplaceText(value, placeholder);
}

std::optional<std::filesystem::path> TWordReport::WriteAndOpen(const std::filesystem::path& folder,
                                                               TDocumentOpener& opener)
{
    // The entry was found when the report was created. The main part is serialised on each call,
    // so a second call writes the current state into another new file.
    package_.Find(main_part_name_)->data = main_part_.Xml();
    // A package that cannot be written gets the same message as a file that cannot be written.
    const std::optional<std::string> bytes = package_.Write();
    const std::optional<std::filesystem::path> file =
        bytes ? WriteNewFile(folder, name_stem_, *bytes) : std::nullopt;
    if (!file) {
        messages_.Show(kWriteCaption, "Не удалось записать отчёт в папку " + folder.string(), MessageIcon::error);
        return std::nullopt;
    }
    // A file that was written but not opened is still returned.
    if (!opener.Open(*file)) {
        messages_.Show("Error:", "Unable\nОтчёт сохранён в файле " + file->string(), MessageIcon::error);
    }
    return file;
}

}  // namespace dorvant
