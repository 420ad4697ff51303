/*
 * Parses a package XML part into a pugixml document and serialises it back into one UTF-8 string.
 * The parse flags keep comments, processing instructions and whitespace-only text, and
 * StringWriter gathers the output of save in memory.
 */
#include "foundations/package_xml.h"

namespace dorvant {
namespace {

class StringWriter final : public pugi::xml_writer {
public:
    // Each chunk that save hands over is appended in turn, so text ends up holding the whole part.
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

}  // namespace

std::unique_ptr<pugi::xml_document> ParsePackageXml(std::string_view xml)
{
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = document->load_buffer(
        xml.data(), xml.size(), pugi::parse_full | pugi::parse_ws_pcdata, pugi::encoding_auto);
    // On a parse error the half-filled document is dropped and the caller gets nullptr.
    if (!result) {
        return nullptr;
    }
    return document;
}

std::string PackageXmlText(const pugi::xml_document& document)
{
    StringWriter writer;
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration | pugi::format_skip_control_chars,
                  pugi::encoding_utf8);
    return writer.text;
}

}  // namespace dorvant
