#pragma once
// The main text of a word-processing document (the package's main part): its paragraphs, those in tables
// included, and the replacement of placeholders in them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace dorvant {

class TWordMainPart {
public:
    // Reads the main part; empty when it is no well-formed document with a body.
    static std::optional<TWordMainPart> Parse(std::string_view xml);

    TWordMainPart(TWordMainPart&&) noexcept;
    TWordMainPart& operator=(TWordMainPart&&) noexcept;
    ~TWordMainPart();

    // Replaces every occurrence of the placeholder with the value, paragraph by paragraph in document order and
    // left to right in each; what it inserts is not searched again. The word processor may have split a
    // placeholder over several runs (proofing marks, revision ids, bookmarks between them): it is found as long
    // as it lies in one paragraph with no tab, break or other non-text content inside it, and the value takes the
    // formatting of the run where the placeholder starts. An empty placeholder replaces nothing. UTF-8 texts.
    void ReplaceText(const std::string& value, const std::string& placeholder);

    // The part as it now reads, ready to be written back into the package.
    std::string Xml() const;

private:
    TWordMainPart(std::unique_ptr<pugi::xml_document> document, std::string prefix);

    std::unique_ptr<pugi::xml_document> document_;
    std::string prefix_;  // the prefix of the wordprocessing names, "w:" in every document a word processor writes
};

}  // namespace dorvant
