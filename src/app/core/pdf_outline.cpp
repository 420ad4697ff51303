#include "app/core/pdf_outline.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/number_conversion.h"

namespace dorvant {
namespace {

// Bounds that keep a damaged or hostile file from running long or deep.
constexpr int kMaxNesting = 32;             // arrays and dictionaries within one another
constexpr int kMaxCrossReferenceSections = 64;
constexpr std::size_t kMaxEntries = 10000;  // outline entries read
constexpr int kMaxOutlineDepth = 64;
constexpr std::size_t kMaxPages = 100000;

// A value of the file's object syntax.
struct TValue {
    enum class Kind { null, boolean, number, string, name, array, dictionary, reference };
    explicit TValue(Kind k = Kind::null) : kind(k) {}

    Kind kind;
    double number = 0.0;
    std::string text;                                     // a string's bytes, a name
    std::vector<TValue> items;                            // an array's items
    std::vector<std::pair<std::string, TValue>> entries;  // a dictionary's keys and values
    int object = 0;                                       // the object a reference names

    bool Is(Kind k) const { return kind == k; }
    const TValue* Get(std::string_view key) const
    {
        for (const auto& [name, value] : entries) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }
};

using Kind = TValue::Kind;

bool IsWhite(char c)
{
    return c == '\0' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool IsDelimiter(char c)
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' ||
           c == '%';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads values from a place in the file.
class TParser {
public:
    TParser(std::string_view text, std::size_t at) : text_(text), at_(std::min(at, text.size())) {}

    void SkipWhite()
    {
        while (at_ < text_.size()) {
            if (IsWhite(text_[at_])) {
                ++at_;
            } else if (text_[at_] == '%') {
                while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r') {
                    ++at_;
                }
            } else {
                return;
            }
        }
    }

    // The next token when it is the word (ended by a blank, a delimiter or the end), which is then passed.
    bool Keyword(std::string_view word)
    {
        SkipWhite();
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        const std::size_t end = at_ + word.size();
        if (end < text_.size() && !IsWhite(text_[end]) && !IsDelimiter(text_[end])) {
            return false;
        }
        at_ = end;
        return true;
    }

    // The next token when it is a whole number without a sign, which is then passed.
    std::optional<long long> Unsigned()
    {
        SkipWhite();
        std::size_t end = at_;
        while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') {
            ++end;
        }
        if (end == at_ || end - at_ > 18 || (end < text_.size() && !IsWhite(text_[end]) && !IsDelimiter(text_[end]))) {
            return std::nullopt;
        }
        long long value = 0;
        std::from_chars(text_.data() + at_, text_.data() + end, value);
        at_ = end;
        return value;
    }

    std::optional<TValue> Value(int nesting = 0)
    {
        SkipWhite();
        if (at_ >= text_.size() || nesting > kMaxNesting) {
            return std::nullopt;
        }
        const char c = text_[at_];
        if (c == '/') {
            ++at_;
            TValue name{Kind::name};
            name.text = Name();
            return name;
        }
        if (c == '(') {
            ++at_;
            return LiteralString();
        }
        if (c == '<' && at_ + 1 < text_.size() && text_[at_ + 1] == '<') {
            at_ += 2;
            return Dictionary(nesting);
        }
        if (c == '<') {
            ++at_;
            return HexString();
        }
        if (c == '[') {
            ++at_;
            TValue array{Kind::array};
            for (;;) {
                SkipWhite();
                if (at_ < text_.size() && text_[at_] == ']') {
                    ++at_;
                    return array;
                }
                std::optional<TValue> item = Value(nesting + 1);
                if (!item) {
                    return std::nullopt;
                }
                array.items.push_back(std::move(*item));
            }
        }
        if (c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9')) {
            return NumberOrReference();
        }
        if (Keyword("true")) {
            TValue flag{Kind::boolean};
            flag.number = 1.0;
            return flag;
        }
        if (Keyword("false")) {
            return TValue{Kind::boolean};
        }
        if (Keyword("null")) {
            return TValue{};
        }
        return std::nullopt;
    }

private:
    std::string Name()
    {
        std::string name;
        while (at_ < text_.size() && !IsWhite(text_[at_]) && !IsDelimiter(text_[at_])) {
            if (text_[at_] == '#' && at_ + 2 < text_.size() && HexDigit(text_[at_ + 1]) >= 0 &&
                HexDigit(text_[at_ + 2]) >= 0) {
                name.push_back(static_cast<char>(HexDigit(text_[at_ + 1]) * 16 + HexDigit(text_[at_ + 2])));
                at_ += 3;
            } else {
                name.push_back(text_[at_++]);
            }
        }
        return name;
    }

    std::optional<TValue> LiteralString()
    {
        TValue string{Kind::string};
        int depth = 1;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '\\') {
                if (at_ >= text_.size()) {
                    break;
                }
                const char e = text_[at_++];
                switch (e) {
                case 'n': string.text.push_back('\n'); break;
                case 'r': string.text.push_back('\r'); break;
                case 't': string.text.push_back('\t'); break;
                case 'b': string.text.push_back('\b'); break;
                case 'f': string.text.push_back('\f'); break;
                case '\r':
                    // A backslash at a line's end joins the lines.
                    if (at_ < text_.size() && text_[at_] == '\n') {
                        ++at_;
                    }
                    break;
                case '\n': break;
                default:
                    if (e >= '0' && e <= '7') {
                        int code = e - '0';
                        for (int digits = 1; digits < 3 && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '7';
                             ++digits) {
                            code = code * 8 + (text_[at_++] - '0');
                        }
                        string.text.push_back(static_cast<char>(code & 0xFF));
                    } else {
                        string.text.push_back(e);
                    }
                }
            } else if (c == '(') {
                ++depth;
                string.text.push_back(c);
            } else if (c == ')') {
                if (--depth == 0) {
                    return string;
                }
                string.text.push_back(c);
            } else if (c == '\r') {
                // A line's end in a string is read as one line feed, whatever its bytes.
                if (at_ < text_.size() && text_[at_] == '\n') {
                    ++at_;
                }
                string.text.push_back('\n');
            } else {
                string.text.push_back(c);
            }
        }
        return std::nullopt;
    }

    std::optional<TValue> HexString()
    {
        TValue string{Kind::string};
        int high = -1;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '>') {
                if (high >= 0) {
                    string.text.push_back(static_cast<char>(high * 16));
                }
                return string;
            }
            if (IsWhite(c)) {
                continue;
            }
            const int digit = HexDigit(c);
            if (digit < 0) {
                return std::nullopt;
            }
            if (high < 0) {
                high = digit;
            } else {
                string.text.push_back(static_cast<char>(high * 16 + digit));
                high = -1;
            }
        }
        return std::nullopt;
    }

    std::optional<TValue> Dictionary(int nesting)
    {
        TValue dictionary{Kind::dictionary};
        for (;;) {
            SkipWhite();
            if (text_.substr(at_, 2) == ">>") {
                at_ += 2;
                return dictionary;
            }
            if (at_ >= text_.size() || text_[at_] != '/') {
                return std::nullopt;
            }
            ++at_;
            std::string key = Name();
            std::optional<TValue> value = Value(nesting + 1);
            if (!value) {
                return std::nullopt;
            }
            dictionary.entries.emplace_back(std::move(key), std::move(*value));
        }
    }

    std::optional<TValue> NumberOrReference()
    {
        // "12 0 R" names object 12.
        const std::size_t start = at_;
        if (const std::optional<long long> number = Unsigned()) {
            const std::size_t after_number = at_;
            if (const std::optional<long long> generation = Unsigned(); generation && Keyword("R")) {
                if (*number > 0 && *number < (1LL << 30)) {
                    TValue reference{Kind::reference};
                    reference.object = static_cast<int>(*number);
                    return reference;
                }
                return TValue{};
            }
            at_ = after_number;
            TValue value{Kind::number};
            value.number = static_cast<double>(*number);
            return value;
        }
        at_ = start;
        std::size_t end = at_;
        while (end < text_.size() && !IsWhite(text_[end]) && !IsDelimiter(text_[end])) {
            ++end;
        }
        // Read independently of the locale. A malformed number, or one beyond a double's range, reads as zero, as
        // readers of the format take it.
        const std::optional<double> number = ParseDecimal(text_.substr(at_, end - at_));
        at_ = end;
        TValue value{Kind::number};
        if (number && std::isfinite(*number)) {
            value.number = *number;
        }
        return value;
    }

    std::string_view text_;
    std::size_t at_;
};

// A page's box: the place of its left and top edges in the file's coordinates (y up).
struct TPageBox {
    double left = 0.0;
    double top = 0.0;
};

std::optional<TPageBox> BoxOf(const TValue* box)
{
    if (box == nullptr || !box->Is(Kind::array) || box->items.size() != 4) {
        return std::nullopt;
    }
    for (const TValue& corner : box->items) {
        if (!corner.Is(Kind::number)) {
            return std::nullopt;
        }
    }
    return TPageBox{std::min(box->items[0].number, box->items[2].number),
                    std::max(box->items[1].number, box->items[3].number)};
}

class TDocument {
public:
    explicit TDocument(std::string_view pdf) : pdf_(pdf) {}

    bool ReadCrossReferences()
    {
        const std::size_t start = pdf_.rfind("startxref");
        if (start == std::string_view::npos) {
            return false;
        }
        TParser after(pdf_, start + 9);
        std::optional<long long> offset = after.Unsigned();
        std::set<long long> read;
        for (int section = 0; offset && section < kMaxCrossReferenceSections; ++section) {
            if (*offset < 0 || static_cast<std::size_t>(*offset) >= pdf_.size() || !read.insert(*offset).second) {
                break;
            }
            TParser parser(pdf_, static_cast<std::size_t>(*offset));
            if (!parser.Keyword("xref")) {
                break;
            }
            // Subsections: the first object's number and the count, then one line per object. An earlier section
            // (read later) does not override a newer one.
            while (const std::optional<long long> first = parser.Unsigned()) {
                const std::optional<long long> count = parser.Unsigned();
                if (!count) {
                    return false;
                }
                for (long long i = 0; i < *count; ++i) {
                    const std::optional<long long> at = parser.Unsigned();
                    const std::optional<long long> generation = parser.Unsigned();
                    const bool used = parser.Keyword("n");
                    if (!at || !generation || (!used && !parser.Keyword("f"))) {
                        return false;
                    }
                    if (used && *first + i < (1LL << 30)) {
                        offsets_.emplace(static_cast<int>(*first + i), static_cast<std::size_t>(*at));
                    }
                }
            }
            if (!parser.Keyword("trailer")) {
                return false;
            }
            std::optional<TValue> trailer = parser.Value();
            if (!trailer || !trailer->Is(Kind::dictionary)) {
                return false;
            }
            // The earlier section's place, when it names one within the file (a number beyond a whole number's
            // range, or an infinite one, must not be converted).
            offset.reset();
            if (const TValue* previous = trailer->Get("Prev"); previous != nullptr && previous->Is(Kind::number) &&
                previous->number >= 0.0 && previous->number < static_cast<double>(pdf_.size())) {
                offset = static_cast<long long>(previous->number);
            }
            if (section == 0) {
                trailer_ = std::move(*trailer);
            }
        }
        return trailer_.Is(Kind::dictionary);
    }

    const TValue& Trailer() const { return trailer_; }

    // The value itself, or the object it names (null for an object that is not there or cannot be read).
    const TValue& Resolve(const TValue* value)
    {
        static const TValue kNull;
        if (value == nullptr) {
            return kNull;
        }
        if (!value->Is(Kind::reference)) {
            return *value;
        }
        const auto cached = objects_.find(value->object);
        if (cached != objects_.end()) {
            return cached->second;
        }
        TValue& object = objects_[value->object];
        const auto offset = offsets_.find(value->object);
        if (offset != offsets_.end()) {
            TParser parser(pdf_, offset->second);
            const std::optional<long long> number = parser.Unsigned();
            if (number && *number == value->object && parser.Unsigned() && parser.Keyword("obj")) {
                // An object that is itself a reference is read as null: no chains to follow.
                if (std::optional<TValue> read = parser.Value(); read && !read->Is(Kind::reference)) {
                    object = std::move(*read);
                }
            }
        }
        return object;
    }

    // The pages in order: each page object's number, with its index and box.
    void ReadPages()
    {
        const TValue& root = Resolve(trailer_.Get("Root"));
        std::set<int> visited;
        AddPages(root.Get("Pages"), std::nullopt, visited, 0);
    }

    struct TPage {
        int index = 0;
        TPageBox box;
    };

    std::optional<TPage> Page(const TValue& page_value)
    {
        if (page_value.Is(Kind::reference)) {
            const auto page = pages_.find(page_value.object);
            if (page != pages_.end()) {
                return page->second;
            }
        } else if (page_value.Is(Kind::number) && page_value.number >= 0.0 &&
                   page_value.number < static_cast<double>(page_boxes_.size())) {
            // A page given by its index (as a link into another file would give it).
            const auto index = static_cast<std::size_t>(page_value.number);
            return TPage{static_cast<int>(index), page_boxes_[index]};
        }
        return std::nullopt;
    }

    // The destination a name stands for, from the catalogue's dictionary of names or its tree of names.
    const TValue* NamedDestination(const std::string& name)
    {
        if (!named_read_) {
            named_read_ = true;
            const TValue& root = Resolve(trailer_.Get("Root"));
            const TValue& dests = Resolve(root.Get("Dests"));
            for (const auto& [key, value] : dests.entries) {
                named_.emplace(key, &value);
            }
            const TValue& names = Resolve(root.Get("Names"));
            std::set<int> visited;
            AddNameTree(Resolve(names.Get("Dests")), visited, 0);
        }
        const auto found = named_.find(name);
        return found != named_.end() ? found->second : nullptr;
    }

private:
    void AddPages(const TValue* node_value, std::optional<TPageBox> inherited, std::set<int>& visited, int depth)
    {
        if (node_value == nullptr || depth > kMaxOutlineDepth || pages_.size() >= kMaxPages ||
            (node_value->Is(Kind::reference) && !visited.insert(node_value->object).second)) {
            return;
        }
        const TValue& node = Resolve(node_value);
        if (!node.Is(Kind::dictionary)) {
            return;
        }
        // The visible box: the crop box where the page has one, else the media box; both inherited.
        std::optional<TPageBox> box = BoxOf(&Resolve(node.Get("CropBox")));
        if (!box) {
            box = BoxOf(&Resolve(node.Get("MediaBox")));
        }
        if (!box) {
            box = inherited;
        }
        const TValue& kids = Resolve(node.Get("Kids"));
        const TValue* type = node.Get("Type");
        if (kids.Is(Kind::array) && !(type != nullptr && type->Is(Kind::name) && type->text == "Page")) {
            for (const TValue& kid : kids.items) {
                AddPages(&kid, box, visited, depth + 1);
            }
            return;
        }
        if (node_value->Is(Kind::reference)) {
            pages_.emplace(node_value->object, TPage{static_cast<int>(page_boxes_.size()), box.value_or(TPageBox{})});
        }
        page_boxes_.push_back(box.value_or(TPageBox{}));
    }

    void AddNameTree(const TValue& node, std::set<int>& visited, int depth)
    {
        if (!node.Is(Kind::dictionary) || depth > kMaxOutlineDepth) {
            return;
        }
        const TValue& names = Resolve(node.Get("Names"));
        for (std::size_t i = 0; i + 1 < names.items.size(); i += 2) {
            if (names.items[i].Is(Kind::string)) {
                named_.emplace(names.items[i].text, &names.items[i + 1]);
            }
        }
        const TValue& kids = Resolve(node.Get("Kids"));
        for (const TValue& kid : kids.items) {
            if (kid.Is(Kind::reference) && visited.insert(kid.object).second) {
                AddNameTree(Resolve(&kid), visited, depth + 1);
            }
        }
    }

    std::string_view pdf_;
    std::map<int, std::size_t> offsets_;  // object number → the place of its "N G obj"
    std::map<int, TValue> objects_;        // the objects read so far (a map keeps their places)
    TValue trailer_;
    std::map<int, TPage> pages_;           // page object number → its page
    std::vector<TPageBox> page_boxes_;     // by page index
    bool named_read_ = false;
    std::map<std::string, const TValue*> named_;
};

// A text string of the file: UTF-16 with its byte-order mark, UTF-8 with its mark, else the format's own one-byte
// encoding (Latin-1 but for the typographic signs at 0x80–0xA0).
std::u16string TextString(const std::string& bytes)
{
    std::u16string text;
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 2 && ((byte(0) == 0xFE && byte(1) == 0xFF) || (byte(0) == 0xFF && byte(1) == 0xFE))) {
        const bool big_endian = byte(0) == 0xFE;
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const unsigned first = byte(i);
            const unsigned second = byte(i + 1);
            text.push_back(static_cast<char16_t>(big_endian ? first << 8 | second : second << 8 | first));
        }
        return text;
    }
    if (bytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
        for (std::size_t i = 3; i < bytes.size();) {
            const unsigned lead = byte(i);
            const int length = lead < 0x80             ? 1
                               : (lead >> 5) == 0x06U ? 2
                               : (lead >> 4) == 0x0EU ? 3
                               : (lead >> 3) == 0x1EU ? 4
                                                      : 0;
            char32_t code = lead & (length == 1 ? 0x7FU : length == 2 ? 0x1FU : length == 3 ? 0x0FU : 0x07U);
            bool valid = length > 0 && i + static_cast<std::size_t>(length) <= bytes.size();
            for (int k = 1; valid && k < length; ++k) {
                valid = (byte(i + static_cast<std::size_t>(k)) & 0xC0) == 0x80;
                code = code << 6 | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
            }
            if (!valid || code > 0x10FFFF) {
                text.push_back(u'\uFFFD');
                ++i;
                continue;
            }
            if (code >= 0x10000) {
                code -= 0x10000;
                text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
                text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
            } else {
                text.push_back(static_cast<char16_t>(code));
            }
            i += static_cast<std::size_t>(length);
        }
        return text;
    }
    static constexpr std::array<char16_t, 33> kHigh = {
        u'\u2022', u'\u2020', u'\u2021', u'\u2026', u'\u2014', u'\u2013', u'\u0192', u'\u2044', u'\u2039',
        u'\u203A', u'\u2212', u'\u2030', u'\u201E', u'\u201C', u'\u201D', u'\u2018', u'\u2019', u'\u201A',
        u'\u2122', u'\uFB01', u'\uFB02', u'\u0141', u'\u0152', u'\u0160', u'\u0178', u'\u017D', u'\u0131',
        u'\u0142', u'\u0153', u'\u0161', u'\u017E', u'\uFFFD', u'\u20AC'};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned b = byte(i);
        text.push_back(b >= 0x80 && b <= 0xA0 ? kHigh[b - 0x80] : static_cast<char16_t>(b));
    }
    return text;
}

class TOutlineReader {
public:
    explicit TOutlineReader(TDocument& document) : document_(document) {}

    std::vector<TPdfOutlineEntry> Read()
    {
        const TValue& root = document_.Resolve(document_.Trailer().Get("Root"));
        const TValue& outlines = document_.Resolve(root.Get("Outlines"));
        if (outlines.Is(Kind::dictionary)) {
            document_.ReadPages();
            AddEntries(outlines.Get("First"), 0);
        }
        return std::move(entries_);
    }

private:
    void AddEntries(const TValue* first, int level)
    {
        if (level > kMaxOutlineDepth) {
            return;
        }
        for (const TValue* item = first; item != nullptr && entries_.size() < kMaxEntries;) {
            if (item->Is(Kind::reference) && !visited_.insert(item->object).second) {
                return;
            }
            const TValue& entry = document_.Resolve(item);
            if (!entry.Is(Kind::dictionary)) {
                return;
            }
            TPdfOutlineEntry read;
            read.title = TextString(document_.Resolve(entry.Get("Title")).text);
            read.level = level;
            Destination(entry, read);
            entries_.push_back(std::move(read));
            AddEntries(entry.Get("First"), level + 1);
            item = entry.Get("Next");
        }
    }

    // The entry's destination: its own, or the one its go-to action names; an explicit one, or one by name.
    void Destination(const TValue& entry, TPdfOutlineEntry& read)
    {
        const TValue* destination = entry.Get("Dest");
        if (destination == nullptr) {
            const TValue& action = document_.Resolve(entry.Get("A"));
            const TValue* kind = action.Get("S");
            if (kind != nullptr && kind->Is(Kind::name) && kind->text == "GoTo") {
                destination = action.Get("D");
            }
        }
        const TValue* explicit_destination = &document_.Resolve(destination);
        if (explicit_destination->Is(Kind::name) || explicit_destination->Is(Kind::string)) {
            explicit_destination = &document_.Resolve(document_.NamedDestination(explicit_destination->text));
        }
        if (explicit_destination->Is(Kind::dictionary)) {
            explicit_destination = &document_.Resolve(explicit_destination->Get("D"));
        }
        if (!explicit_destination->Is(Kind::array) || explicit_destination->items.empty()) {
            return;
        }
        const std::vector<TValue>& parts = explicit_destination->items;
        const std::optional<TDocument::TPage> page = document_.Page(parts[0]);
        if (!page) {
            return;
        }
        read.page = page->index;
        // The coordinates each kind of destination gives (null or left out: left open).
        const auto number = [&parts](std::size_t i) -> std::optional<double> {
            if (i < parts.size() && parts[i].Is(Kind::number)) {
                return parts[i].number;
            }
            return std::nullopt;
        };
        const std::string kind = parts.size() > 1 && parts[1].Is(Kind::name) ? parts[1].text : std::string();
        std::optional<double> left;
        std::optional<double> top;
        if (kind == "XYZ") {
            left = number(2);
            top = number(3);
        } else if (kind == "FitH" || kind == "FitBH") {
            top = number(2);
        } else if (kind == "FitV" || kind == "FitBV") {
            left = number(2);
        } else if (kind == "FitR") {
            left = number(2);
            top = number(5);
        }
        if (left) {
            read.x_pt = *left - page->box.left;
        }
        if (top) {
            read.y_pt = page->box.top - *top;
        }
    }

    TDocument& document_;
    std::set<int> visited_;
    std::vector<TPdfOutlineEntry> entries_;
};

}  // namespace

std::vector<TPdfOutlineEntry> ReadPdfOutline(std::string_view pdf)
{
    TDocument document(pdf);
    if (!document.ReadCrossReferences()) {
        return {};
    }
    return TOutlineReader(document).Read();
}

}  // namespace dorvant
