#include "foundations/word_main_part.h"

#include <algorithm>
#include <vector>

#include "foundations/package_xml.h"

namespace dorvant {
namespace {

// The element names that matter for the text, with the document's prefix.
struct TNames {
    explicit TNames(const std::string& prefix)
        : paragraph(prefix + "p"), paragraph_properties(prefix + "pPr"), run(prefix + "r"),
          run_properties(prefix + "rPr"), text(prefix + "t"), deleted_text(prefix + "delText"),
          field_code(prefix + "instrText"), page_break_mark(prefix + "lastRenderedPageBreak")
    {
    }
    std::string paragraph, paragraph_properties, run, run_properties, text, deleted_text, field_code,
        page_break_mark;
};

// One text element of a paragraph and where its characters stand in the paragraph's text.
struct TTextPiece {
    pugi::xml_node element;
    std::size_t begin = 0;
    std::size_t size = 0;
};

// The visible text of one paragraph, made of its text elements in order. Run content that is not text (a tab, a
// break, a symbol, a picture, a field mark) stands as a character that no placeholder contains, so that no
// placeholder is found across it.
struct TParagraphText {
    std::string text;
    std::vector<TTextPiece> pieces;
};

constexpr char kBarrier = '\0';

// Calls `visit` with each child element of the node, in order (text and comments between them are skipped).
template <typename Visit>
void ForEachChildElement(pugi::xml_node node, Visit visit)
{
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            visit(child, std::string_view(child.name()));
        }
    }
}

class TParagraphReader {
public:
    explicit TParagraphReader(const TNames& names) : names_(names) {}

    TParagraphText Read(pugi::xml_node paragraph)
    {
        result_ = TParagraphText{};
        ReadContainer(paragraph);
        return std::move(result_);
    }

private:
    // Paragraph-level content: runs, and the elements that wrap runs or stand between them (hyperlinks,
    // insertions, content controls, bookmarks, proofing marks) and do not interrupt the text.
    void ReadContainer(pugi::xml_node node)
    {
        ForEachChildElement(node, [this](pugi::xml_node child, std::string_view name) {
            if (name == names_.run) {
                ReadRun(child);
            } else if (name == names_.text) {
                AddText(child);
            } else if (name != names_.paragraph && name != names_.paragraph_properties) {
                ReadContainer(child);  // a nested paragraph (in a text box) is read on its own
            }
        });
    }

    void ReadRun(pugi::xml_node run)
    {
        ForEachChildElement(run, [this](pugi::xml_node child, std::string_view name) {
            if (name == names_.text) {
                AddText(child);
            } else if (name != names_.run_properties && name != names_.page_break_mark &&
                       name != names_.deleted_text && name != names_.field_code) {
                result_.text += kBarrier;
            }
        });
    }

    void AddText(pugi::xml_node element)
    {
        const std::string_view text = element.text().get();
        result_.pieces.push_back(TTextPiece{element, result_.text.size(), text.size()});
        result_.text += text;
    }

    const TNames& names_;
    TParagraphText result_;
};

void SetPieceText(pugi::xml_node element, const std::string& text)
{
    element.text().set(text.c_str());
    // Without it a word processor drops the blanks at either end of the element's text.
    pugi::xml_attribute space = element.attribute("xml:space");
    if (!space) {
        space = element.append_attribute("xml:space");
    }
    space.set_value("preserve");
}

// Puts the value in place of the paragraph's characters [begin, end): into the text element where they start,
// and takes the rest of them out of the elements that follow. Characters before `end` still stand where the
// paragraph's text says, since every earlier change lay behind them.
void ReplaceRange(const std::vector<TTextPiece>& pieces, std::size_t begin, std::size_t end,
                  const std::string& value)
{
    bool first = true;
    for (const TTextPiece& piece : pieces) {
        if (piece.size == 0 || piece.begin + piece.size <= begin) {
            continue;
        }
        if (piece.begin >= end) {
            break;
        }
        const std::string current = piece.element.text().get();
        const std::size_t local_end = std::min(end - piece.begin, piece.size);
        if (first) {
            const std::size_t local_begin = begin - piece.begin;
            SetPieceText(piece.element, current.substr(0, local_begin) + value + current.substr(local_end));
            first = false;
        } else {
            SetPieceText(piece.element, current.substr(local_end));
        }
    }
}

void CollectParagraphs(pugi::xml_node node, const std::string& paragraph_name, std::vector<pugi::xml_node>& out)
{
    ForEachChildElement(node, [&](pugi::xml_node child, std::string_view name) {
        if (name == paragraph_name) {
            out.push_back(child);
        }
        CollectParagraphs(child, paragraph_name, out);
    });
}

}  // namespace

TWordMainPart::TWordMainPart(std::unique_ptr<pugi::xml_document> document, std::string prefix)
    : document_(std::move(document)), prefix_(std::move(prefix))
{
}

TWordMainPart::TWordMainPart(TWordMainPart&&) noexcept = default;
TWordMainPart& TWordMainPart::operator=(TWordMainPart&&) noexcept = default;
TWordMainPart::~TWordMainPart() = default;

std::optional<TWordMainPart> TWordMainPart::Parse(std::string_view xml)
{
    std::unique_ptr<pugi::xml_document> document = ParsePackageXml(xml);
    if (!document) {
        return std::nullopt;
    }
    const std::string_view root = document->document_element().name();
    const std::size_t colon = root.find(':');
    const std::string prefix(colon == std::string_view::npos ? std::string_view() : root.substr(0, colon + 1));
    if (root.substr(prefix.size()) != "document" || !document->document_element().child((prefix + "body").c_str())) {
        return std::nullopt;
    }
    return TWordMainPart(std::move(document), prefix);
}

void TWordMainPart::ReplaceText(const std::string& value, const std::string& placeholder)
{
    if (placeholder.empty() || placeholder.find(kBarrier) != std::string::npos) {
        return;
    }
    const TNames names(prefix_);
    std::vector<pugi::xml_node> paragraphs;
    CollectParagraphs(document_->document_element().child((prefix_ + "body").c_str()), names.paragraph,
                      paragraphs);
    TParagraphReader reader(names);
    for (const pugi::xml_node paragraph : paragraphs) {
        const TParagraphText text = reader.Read(paragraph);
        std::vector<std::size_t> starts;
        for (std::size_t at = text.text.find(placeholder); at != std::string::npos;
             at = text.text.find(placeholder, at + placeholder.size())) {
            starts.push_back(at);
        }
        // From the right, so that each replacement leaves the positions of the earlier ones as they were found.
        for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
            ReplaceRange(text.pieces, *start, *start + placeholder.size(), value);
        }
    }
}

std::string TWordMainPart::Xml() const { return PackageXmlText(*document_); }

}  // namespace dorvant
