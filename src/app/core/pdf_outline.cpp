#include "app/core/pdf_outline.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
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
// The work of one reading, whatever the file holds: the bytes its parsing passes over (the cross-reference sections,
// the objects read, the titles converted) and the values (and lines of the cross-reference table) it holds; past
// either the reading stops with the entries read so far. The manual takes some 45 kB and 3 000 values; 4 MB of the
// smallest values take about 0.1 s, and the values held take some 20 MB at most.
constexpr std::size_t kMaxBytesRead = std::size_t{4} << 20;
constexpr std::size_t kMaxValuesKept = std::size_t{1} << 17;
// The items of one array or dictionary: a longer one is passed over and reads as null (an outline entry whose
// destination is such an array has none), so that the entries after it are still read.
constexpr std::size_t kMaxItems = std::size_t{1} << 16;

// A value of the file's object syntax.
struct TValue {
    enum class Kind { null, boolean, number, string, name, array, dictionary, reference };
    explicit TValue(Kind k = Kind::null) : kind(k) {}

    Kind kind;
    double number = 0.0;
    std::string text;                                     // a string's bytes, a name
    std::vector<TValue> items;                            // an array's items
    std::vector<std::pair<std::string, TValue>> entries;  // a dictionary's keys and values
    // A large dictionary's entries in the order of their keys (an entry's key before a later one's of the same key),
    // so that a dictionary that many objects share (one action for every outline entry) is looked up in steps of
    // its keys' logarithm; empty for a small one, which is looked through.
    std::vector<std::uint32_t> by_key;
    int object = 0;  // the object a reference names

    bool Is(Kind k) const { return kind == k; }
    // The value of the key's first entry.
    const TValue* Get(std::string_view key) const
    {
        if (!by_key.empty()) {
            const auto found = std::lower_bound(by_key.begin(), by_key.end(), key, [this](std::uint32_t entry, auto k) {
                return std::string_view(entries[entry].first) < k;
            });
            return found != by_key.end() && entries[*found].first == key ? &entries[*found].second : nullptr;
        }
        for (const auto& [name, value] : entries) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }
    // Indexes the dictionary's keys when it has more than a few.
    void IndexKeys()
    {
        constexpr std::size_t kLookedThrough = 16;
        if (entries.size() <= kLookedThrough) {
            return;
        }
        by_key.resize(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            by_key[i] = static_cast<std::uint32_t>(i);
        }
        std::stable_sort(by_key.begin(), by_key.end(),
                         [this](std::uint32_t a, std::uint32_t b) { return entries[a].first < entries[b].first; });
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

// What is left of one reading's work.
struct TBudget {
    std::size_t bytes = kMaxBytesRead;  // the bytes that parsing may still pass over
    std::size_t values_kept = 0;        // the values (and lines of the cross-reference table) held now
    bool spent = false;                 // once spent, nothing more is read

    // Holds one more value; false, and the budget spent, past the bound.
    bool Hold()
    {
        if (values_kept == kMaxValuesKept) {
            spent = true;
            return false;
        }
        ++values_kept;
        return true;
    }
};

// Reads values from a place in the file, within what is left of the reading's budget: it sees the file only as far
// as the budget's bytes reach.
class TParser {
public:
    TParser(std::string_view pdf, std::size_t at, TBudget& budget)
        : file_size_(pdf.size()), budget_(budget), at_(std::min(at, pdf.size())), charged_(at_)
    {
        text_ = pdf.substr(0, at_ + std::min(pdf.size() - at_, budget.bytes));
    }

    // Charges the bytes passed so far to the budget. False when the budget was spent, or when reading came near the
    // end of the part of the file the budget let it see: a token there may have been cut short, so what was read
    // must be dropped, and the budget is spent.
    bool Charge()
    {
        const std::size_t passed = std::max(furthest_, at_);
        if (!budget_.spent && text_.size() < file_size_ && passed + kLookahead >= text_.size()) {
            budget_.spent = true;
        }
        if (budget_.spent) {
            return false;
        }
        budget_.bytes -= passed - charged_;
        charged_ = passed;
        return true;
    }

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

    // The next token when it is a whole number without a sign of at most 18 digits, which is then passed.
    std::optional<long long> Unsigned()
    {
        SkipWhite();
        std::size_t end = at_;
        while (end < text_.size() && end - at_ <= 18 && text_[end] >= '0' && text_[end] <= '9') {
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

    // The next value. Each value read is kept (held by the budget) until the caller gives it back.
    std::optional<TValue> Value(int nesting = 0)
    {
        std::optional<TValue> value = AnyValue(nesting);
        if (value && !budget_.Hold()) {
            return std::nullopt;
        }
        return value;
    }

private:
    // More than a token's reading looks past the place where it leaves the parser (a whole number's 19 digits and
    // the byte after them).
    static constexpr std::size_t kLookahead = 32;

    std::optional<TValue> AnyValue(int nesting)
    {
        SkipWhite();
        if (at_ >= text_.size() || nesting > kMaxNesting || budget_.spent) {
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
            return Array(nesting);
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

    // Past its first items, an array's or dictionary's values are read only to find its end and then given back.
    std::optional<TValue> Array(int nesting)
    {
        TValue array{Kind::array};
        const std::size_t kept = budget_.values_kept;
        bool too_long = false;
        for (;;) {
            SkipWhite();
            if (at_ < text_.size() && text_[at_] == ']') {
                ++at_;
                if (too_long) {
                    return TValue{};
                }
                return array;
            }
            std::optional<TValue> item = Value(nesting + 1);
            if (!item) {
                return std::nullopt;
            }
            too_long = too_long || array.items.size() == kMaxItems;
            if (too_long) {
                array.items = {};
                budget_.values_kept = kept;
            } else {
                array.items.push_back(std::move(*item));
            }
        }
    }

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
        const std::size_t kept = budget_.values_kept;
        bool too_long = false;
        for (;;) {
            SkipWhite();
            if (text_.substr(at_, 2) == ">>") {
                at_ += 2;
                if (too_long) {
                    return TValue{};
                }
                dictionary.IndexKeys();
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
            too_long = too_long || dictionary.entries.size() == kMaxItems;
            if (too_long) {
                dictionary.entries = {};
                budget_.values_kept = kept;
            } else {
                dictionary.entries.emplace_back(std::move(key), std::move(*value));
            }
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
            Back(after_number);
            TValue value{Kind::number};
            value.number = static_cast<double>(*number);
            return value;
        }
        Back(start);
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

    // Goes back to an earlier place, remembering how far reading went.
    void Back(std::size_t to)
    {
        furthest_ = std::max(furthest_, at_);
        at_ = to;
    }

    std::string_view text_;  // the file as far as the budget reaches
    std::size_t file_size_;
    TBudget& budget_;
    std::size_t at_;
    std::size_t charged_;        // the place up to which the budget was charged
    std::size_t furthest_ = 0;  // the furthest place read before going back
};

// A rectangle of the file's coordinates (y up).
struct TRectangle {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
    bool IsEmpty() const { return right <= left || top <= bottom; }
};

// A rectangle given by two opposite corners, in either order.
std::optional<TRectangle> RectangleOf(const TValue& box)
{
    if (!box.Is(Kind::array) || box.items.size() != 4) {
        return std::nullopt;
    }
    for (const TValue& corner : box.items) {
        if (!corner.Is(Kind::number)) {
            return std::nullopt;
        }
    }
    return TRectangle{std::min(box.items[0].number, box.items[2].number),
                      std::min(box.items[1].number, box.items[3].number),
                      std::max(box.items[0].number, box.items[2].number),
                      std::max(box.items[1].number, box.items[3].number)};
}

// What a page shows: the part of the file's coordinates in sight and the quarter turns (clockwise) it is shown at.
struct TPageView {
    TRectangle box;
    int quarter_turns = 0;
};

// A page's attributes that it takes from the nodes above it when it has none of its own.
struct TInherited {
    std::optional<TRectangle> media_box;
    std::optional<TRectangle> crop_box;
    int quarter_turns = 0;
};

// The shown part of a page: its crop box within its media box; the media box when the two do not meet or there is
// no crop box; a page of 612 × 792 points when the media box is missing or empty, as readers of the format take it.
TPageView ViewOf(const TInherited& page)
{
    const TRectangle media =
        page.media_box && !page.media_box->IsEmpty() ? *page.media_box : TRectangle{0.0, 0.0, 612.0, 792.0};
    if (page.crop_box) {
        const TRectangle crop{std::max(page.crop_box->left, media.left), std::max(page.crop_box->bottom, media.bottom),
                              std::min(page.crop_box->right, media.right), std::min(page.crop_box->top, media.top)};
        if (!crop.IsEmpty()) {
            return TPageView{crop, page.quarter_turns};
        }
    }
    return TPageView{media, page.quarter_turns};
}

// A page's rotation in quarter turns clockwise (0 to 3) from its rotation in degrees, a multiple of 90 (a value
// between two is taken to the one toward zero).
std::optional<int> QuarterTurns(const TValue& rotation)
{
    if (!rotation.Is(Kind::number) || std::abs(rotation.number) > 1e9) {
        return std::nullopt;
    }
    const int turns = static_cast<int>(static_cast<long long>(rotation.number) / 90 % 4);
    return turns < 0 ? turns + 4 : turns;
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
        TParser after(pdf_, start + 9, budget_);
        std::optional<long long> offset = after.Unsigned();
        if (!after.Charge()) {
            return false;
        }
        std::set<long long> read;
        for (int section = 0; offset && section < kMaxCrossReferenceSections; ++section) {
            if (*offset < 0 || static_cast<std::size_t>(*offset) >= pdf_.size() || !read.insert(*offset).second) {
                break;
            }
            TParser parser(pdf_, static_cast<std::size_t>(*offset), budget_);
            if (!parser.Keyword("xref")) {
                break;
            }
            // Subsections: the first object's number and the count, then one line per object: its place and "n",
            // or "f" for an object that is not there (freed by this section when it is an update).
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
                    if (*first + i >= (1LL << 30)) {
                        continue;
                    }
                    if (!budget_.Hold()) {
                        return false;
                    }
                    places_.emplace_back(static_cast<int>(*first + i), used ? static_cast<std::size_t>(*at) : kFreed);
                }
            }
            if (!parser.Keyword("trailer")) {
                return false;
            }
            const std::size_t kept = budget_.values_kept;
            std::optional<TValue> trailer = parser.Value();
            if (!parser.Charge() || !trailer || !trailer->Is(Kind::dictionary)) {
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
            } else {
                budget_.values_kept = kept;
            }
        }
        // The sections were read newest first: of an object's lines, the first one read stands.
        std::stable_sort(places_.begin(), places_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        places_.erase(std::unique(places_.begin(), places_.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; }),
                      places_.end());
        return trailer_.Is(Kind::dictionary);
    }

    const TValue& Trailer() const { return trailer_; }

    bool Spent() const { return budget_.spent; }

    // Charges work done on what was read (the titles converted) to the reading's budget; false once it is spent.
    bool Spend(std::size_t bytes)
    {
        if (budget_.spent || bytes > budget_.bytes) {
            budget_.spent = true;
            return false;
        }
        budget_.bytes -= bytes;
        return true;
    }

    // The value itself, or the object it names (null for an object that is not there, freed or cannot be read).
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
        const auto place = std::lower_bound(places_.begin(), places_.end(), value->object,
                                            [](const auto& line, int number) { return line.first < number; });
        if (place != places_.end() && place->first == value->object && place->second != kFreed) {
            TParser parser(pdf_, place->second, budget_);
            const std::size_t kept = budget_.values_kept;
            std::optional<TValue> read;
            const std::optional<long long> number = parser.Unsigned();
            if (number && *number == value->object && parser.Unsigned() && parser.Keyword("obj")) {
                read = parser.Value();
            }
            // An object that is itself a reference is read as null: no chains to follow.
            if (parser.Charge() && read && !read->Is(Kind::reference)) {
                object = std::move(*read);
            } else {
                budget_.values_kept = kept;
            }
        }
        return object;
    }

    // The pages in order: each page object's number, with its index and what it shows.
    void ReadPages()
    {
        const TValue& root = Resolve(trailer_.Get("Root"));
        std::set<int> visited;
        AddPages(root.Get("Pages"), TInherited{}, visited, 0);
    }

    struct TPage {
        int index = 0;
        TPageView view;
    };

    std::optional<TPage> Page(const TValue& page_value)
    {
        if (page_value.Is(Kind::reference)) {
            const auto page = pages_.find(page_value.object);
            if (page != pages_.end()) {
                return page->second;
            }
        } else if (page_value.Is(Kind::number) && page_value.number >= 0.0 &&
                   page_value.number < static_cast<double>(page_views_.size())) {
            // A page given by its index (as a link into another file would give it).
            const auto index = static_cast<std::size_t>(page_value.number);
            return TPage{static_cast<int>(index), page_views_[index]};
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
    // The place given to an object that a section frees.
    static constexpr std::size_t kFreed = std::string_view::npos;

    void AddPages(const TValue* node_value, TInherited inherited, std::set<int>& visited, int depth)
    {
        if (node_value == nullptr || depth > kMaxOutlineDepth || pages_.size() >= kMaxPages ||
            (node_value->Is(Kind::reference) && !visited.insert(node_value->object).second)) {
            return;
        }
        const TValue& node = Resolve(node_value);
        if (!node.Is(Kind::dictionary)) {
            return;
        }
        // The boxes and the rotation, each the node's own or else the one above it.
        if (std::optional<TRectangle> box = RectangleOf(Resolve(node.Get("MediaBox")))) {
            inherited.media_box = box;
        }
        if (std::optional<TRectangle> box = RectangleOf(Resolve(node.Get("CropBox")))) {
            inherited.crop_box = box;
        }
        if (const std::optional<int> turns = QuarterTurns(Resolve(node.Get("Rotate")))) {
            inherited.quarter_turns = *turns;
        }
        const TValue& kids = Resolve(node.Get("Kids"));
        const TValue* type = node.Get("Type");
        if (kids.Is(Kind::array) && !(type != nullptr && type->Is(Kind::name) && type->text == "Page")) {
            for (const TValue& kid : kids.items) {
                AddPages(&kid, inherited, visited, depth + 1);
            }
            return;
        }
        const TPageView view = ViewOf(inherited);
        if (node_value->Is(Kind::reference)) {
            pages_.emplace(node_value->object, TPage{static_cast<int>(page_views_.size()), view});
        }
        page_views_.push_back(view);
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
    TBudget budget_;
    std::vector<std::pair<int, std::size_t>> places_;  // object number → the place of its "N G obj", or kFreed
    std::map<int, TValue> objects_;                     // the objects read so far (a map keeps their places)
    TValue trailer_;
    std::map<int, TPage> pages_;        // page object number → its page
    std::vector<TPageView> page_views_;  // by page index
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

// A place on a page as shown, from its top-left corner, either coordinate left open.
struct TShownPlace {
    std::optional<double> x;
    std::optional<double> y;
};

// The place on a page as shown of a point of the file's coordinates: the shown page is the page's box turned
// clockwise by its quarter turns. A coordinate left open leaves open the shown one it turns into (and so does one
// too far from the page for a number).
TShownPlace Shown(const TPageView& page, std::optional<double> x, std::optional<double> y)
{
    const auto from = [](std::optional<double> value, double edge, double direction) -> std::optional<double> {
        if (!value || !std::isfinite(*value - edge)) {
            return std::nullopt;
        }
        return (*value - edge) * direction;
    };
    const TRectangle& box = page.box;
    switch (page.quarter_turns) {
    case 1: return {from(y, box.bottom, 1.0), from(x, box.left, 1.0)};
    case 2: return {from(x, box.right, -1.0), from(y, box.bottom, 1.0)};
    case 3: return {from(y, box.top, -1.0), from(x, box.right, -1.0)};
    default: return {from(x, box.left, 1.0), from(y, box.top, -1.0)};
    }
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
            // A title is converted for each entry that names it: its bytes are charged each time.
            const std::string& title = document_.Resolve(entry.Get("Title")).text;
            if (!document_.Spend(title.size())) {
                return;
            }
            TPdfOutlineEntry read;
            read.title = TextString(title);
            read.level = level;
            Destination(entry, read);
            // An entry whose reading ran out of the budget may lack what it names: the outline ends before it.
            if (document_.Spent()) {
                return;
            }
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
        // The coordinates each kind of destination gives (null or left out: left open); of a rectangle, the corner
        // shown top left.
        const auto number = [&parts](std::size_t i) -> std::optional<double> {
            if (i < parts.size() && parts[i].Is(Kind::number)) {
                return parts[i].number;
            }
            return std::nullopt;
        };
        const std::string kind = parts.size() > 1 && parts[1].Is(Kind::name) ? parts[1].text : std::string();
        TShownPlace place;
        if (kind == "XYZ") {
            place = Shown(page->view, number(2), number(3));
        } else if (kind == "FitH" || kind == "FitBH") {
            place = Shown(page->view, std::nullopt, number(2));
        } else if (kind == "FitV" || kind == "FitBV") {
            place = Shown(page->view, number(2), std::nullopt);
        } else if (kind == "FitR") {
            const TShownPlace corner = Shown(page->view, number(2), number(3));
            const TShownPlace opposite = Shown(page->view, number(4), number(5));
            const auto least = [](std::optional<double> a, std::optional<double> b) -> std::optional<double> {
                if (a && b) {
                    return std::min(*a, *b);
                }
                return a ? a : b;
            };
            place = {least(corner.x, opposite.x), least(corner.y, opposite.y)};
        }
        read.x_pt = place.x.value_or(0.0);
        read.y_pt = place.y.value_or(0.0);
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
