/*
 * Test helpers that read a package file into a TZipArchive, pull out one part, flatten the main
 * part's paragraphs to text and scan a text for placeholders. MainText chains ReadBytes,
 * ReadPackage, EntryData and ParagraphTexts; a failed read or lookup is recorded as a gtest
 * expectation and becomes an empty result, so the test keeps running.
 */
#include "support/word_package.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace dorvant {

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TZipArchive ReadPackage(const std::filesystem::path& file)
{
    std::optional<TZipArchive> package = TZipArchive::Read(ReadBytes(file));
    EXPECT_TRUE(package.has_value()) << file;
    return package ? std::move(*package) : TZipArchive();
}

std::string EntryData(const TZipArchive& package, const std::string& name)
{
    const TZipArchive::TEntry* entry = package.Find(name);
    EXPECT_NE(entry, nullptr) << name;
    return entry != nullptr ? entry->data : std::string();
}

std::vector<std::string> ParagraphTexts(const std::string& main_part)
{
    pugi::xml_document xml;
    // parse_ws_pcdata keeps text nodes that hold only whitespace, so a w:t holding a single space
    // still adds that space.
    EXPECT_TRUE(xml.load_buffer(main_part.data(), main_part.size(), pugi::parse_default | pugi::parse_ws_pcdata));
    std::vector<std::string> texts;
    for (const pugi::xpath_node paragraph : xml.select_nodes("//w:p")) {
        std::string text;
        // A paragraph's text joins all its w:t descendants in document order, so text split across
        // runs reads as one.
        for (const pugi::xpath_node run_text : paragraph.node().select_nodes(".//w:t")) {
            text += run_text.node().text().get();
        }
        texts.push_back(text);
    }
    return texts;
}

std::string MainText(const std::filesystem::path& file)
{
    std::string text;
    for (const std::string& paragraph : ParagraphTexts(EntryData(ReadPackage(file), "word/document.xml"))) {
        text += paragraph + "\n";
    }
    return text;
}

std::vector<std::string> Placeholders(const std::string& text)
{
    std::vector<std::string> found;
    std::size_t open = text.find('%');
    while (open != std::string::npos) {
        // Stopping at a newline keeps a placeholder on one line: in "50% off\n%a%" the first
        // percent meets the newline at 7, the search restarts there, finds 8 and closes at 10,
        // giving "%a%".
        const std::size_t close = text.find_first_of("%\n", open + 1);
        if (close == std::string::npos) {
            break;
        }
        if (text[close] == '\n') {
            open = text.find('%', close);  // a lone percent sign on its line
            continue;
        }
        std::string placeholder = text.substr(open, close - open + 1);
        if (std::find(found.begin(), found.end(), placeholder) == found.end()) {
            found.push_back(std::move(placeholder));
        }
        // Searching past the closing sign means "%a%b%" yields only "%a%"; its closing percent is
        // never reused as an opener.
        open = text.find('%', close + 1);
    }
    return found;
}

}  // namespace dorvant
