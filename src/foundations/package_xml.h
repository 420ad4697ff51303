#pragma once
// The XML parts of a .dotx/.docx package, read so that writing them back changes nothing but what was edited:
// declaration, comments, processing instructions and whitespace-only text (a blank typed between two words)
// are kept.
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace dorvant {

// The parsed part; nullptr when the bytes are no well-formed XML.
std::unique_ptr<pugi::xml_document> ParsePackageXml(std::string_view xml);

// The part as UTF-8 text, unindented, with its own declaration only. Characters that XML 1.0 cannot hold (control
// characters in a value) are left out rather than written as a reference that a word processor would refuse.
std::string PackageXmlText(const pugi::xml_document& document);

}  // namespace dorvant
