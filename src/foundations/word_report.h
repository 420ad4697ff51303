#pragma once
// The report document: a new word-processing document made from a template that lies next to the program, whose
// placeholders the report fillers replace with their values; when they are done it is written to a new file and
// handed to the desktop's word processor to open.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "foundations/report_document.h"
#include "foundations/word_main_part.h"
#include "foundations/zip_archive.h"

namespace dorvant {

class TDocumentOpener;
class TMessageService;

class TWordReport final : public TReportDocument {
public:
    // Makes a new document from the template of that name (for example "ReportDorvantSP266.dotx") in the
    // program's folder. When the template cannot be read, or is no valid template package, it shows the error box
    // through `messages` and returns nullptr: the report command then ends without filling anything.
    static std::unique_ptr<TWordReport> Create(const std::string& template_name, TMessageService& messages);
    // The same with the template looked up in another folder.
    static std::unique_ptr<TWordReport> Create(const std::string& template_name,
                                               const std::filesystem::path& template_folder,
                                               TMessageService& messages);

    TWordReport(const TWordReport&) = delete;
    TWordReport& operator=(const TWordReport&) = delete;
    ~TWordReport() override;

    // Replaces every occurrence of the placeholder in the document's main text, tables included (see
    // `TWordMainPart::ReplaceText`). Texts are UTF-8; the value is written as text, never as markup.
    void ReplaceText(const std::string& value, const std::string& placeholder) override;

    // Writes the document as a new .docx file in `folder` (created when missing), named after the template and
    // the local time ("ReportDorvantSP266 2024-05-17 14-03-09.docx", then " (2)" and on while that name is taken),
    // and hands it to `opener`. The file appears under its name only once it is complete, and no existing file
    // is ever replaced. Returns the file written. When nothing could be written it shows an error box and
    // returns nothing; when the file was written but no application opened it, the box says where the file is
    // and the file is returned.
    std::optional<std::filesystem::path> WriteAndOpen(const std::filesystem::path& folder, TDocumentOpener& opener);

private:
    TWordReport(std::string name_stem, TZipArchive package, std::string main_part_name, TWordMainPart main_part,
                TMessageService& messages);

    std::string name_stem_;       // the template's name without its extension
    TZipArchive package_;         // the template's parts, its content types already those of a document
    std::string main_part_name_;  // the entry of the main part in `package_`
    TWordMainPart main_part_;     // the main part as the replacements have left it
    TMessageService& messages_;
};

}  // namespace dorvant
