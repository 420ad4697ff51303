#include "app/core/typed_text_search.h"

#include <string>

namespace dorvant {
namespace {

// Whether the unit parts words: a blank, a tab, a line or page break, a no-break or any other Unicode space.
bool IsBlank(char16_t unit)
{
    switch (unit) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u' ':
    case u'\u0085':
    case u'\u00A0':
    case u'\u1680':
    case u'\u2028':
    case u'\u2029':
    case u'\u202F':
    case u'\u205F':
    case u'\u3000':
        return true;
    default:
        return unit >= u'\u2000' && unit <= u'\u200A';
    }
}

bool IsLineBreak(char16_t unit)
{
    return unit == u'\n' || unit == u'\r' || unit == u'\u2028' || unit == u'\u2029' || unit == u'\u0085';
}

// The end of the run of blanks from `at` when the run holds a line break; `at` otherwise.
std::size_t LineBreakRunEnd(std::u16string_view text, std::size_t at)
{
    std::size_t end = at;
    bool line_break = false;
    while (end < text.size() && IsBlank(text[end])) {
        line_break = line_break || IsLineBreak(text[end]);
        ++end;
    }
    return line_break ? end : at;
}

// Where a word goes on that the layout hyphenated: past a hyphenation point (a soft hyphen, or the hyphen that
// hyphenation prints at a line's end, with the line break after it); `at` itself when there is none.
std::size_t PastHyphenation(std::u16string_view text, std::size_t at)
{
    if (at >= text.size()) {
        return at;
    }
    if (text[at] == u'\u00AD') {
        return LineBreakRunEnd(text, at + 1);
    }
    if (text[at] == u'\u2010') {
        const std::size_t end = LineBreakRunEnd(text, at + 1);
        return end > at + 1 ? end : at;
    }
    return at;
}

// Whether the unit is a letter (Latin, Greek or Cyrillic) or a digit: a unit of a word.
bool IsLetterOrDigit(char16_t unit)
{
    if (unit < 0x80) {
        return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z');
    }
    const bool latin = unit >= 0x00C0 && unit <= 0x024F && unit != 0x00D7 && unit != 0x00F7;
    const bool greek = unit >= 0x0370 && unit <= 0x03FF && unit != 0x037E && unit != 0x0387;
    const bool cyrillic = unit >= 0x0400 && unit <= 0x052F && (unit < 0x0482 || unit > 0x0489);
    return latin || greek || cyrillic;
}

// The start of the hyphenation point just before `at` (a soft hyphen or the hyphenation hyphen, with the line break
// after it, right before `at`), after a letter or digit; `at` itself when there is none.
std::size_t HyphenationBefore(std::u16string_view text, std::size_t at)
{
    for (std::size_t hyphen = at; hyphen-- > 1;) {
        if (text[hyphen] == u'\u00AD' || text[hyphen] == u'\u2010') {
            return PastHyphenation(text, hyphen) == at && IsLetterOrDigit(text[hyphen - 1]) ? hyphen : at;
        }
        if (!IsBlank(text[hyphen])) {
            return at;
        }
    }
    return at;
}

// A unit as the search compares it: every blank as a plain blank, ё as е and Ё as Е, the typographic hyphens as
// the hyphen-minus a reader types.
char16_t Compared(char16_t unit)
{
    if (IsBlank(unit)) {
        return u' ';
    }
    if (unit == u'\u2010' || unit == u'\u2011') {
        return u'-';
    }
    if (unit == u'ё') {
        return u'е';
    }
    if (unit == u'Ё') {
        return u'Е';
    }
    return unit;
}

}  // namespace

std::vector<TTextPlace> FindTypedText(std::u16string_view text, std::u16string_view typed)
{
    // The typed text as compared: no blanks around it, one blank for each run of blanks within it.
    std::u16string wanted;
    for (const char16_t unit : typed) {
        const char16_t compared = Compared(unit);
        if (compared != u' ' || (!wanted.empty() && wanted.back() != u' ')) {
            wanted.push_back(compared);
        }
    }
    if (!wanted.empty() && wanted.back() == u' ') {
        wanted.pop_back();
    }
    std::vector<TTextPlace> places;
    if (wanted.empty()) {
        return places;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        // The place starts with a letter (wanted starts with one), so a match moves the search on.
        std::size_t at = start;
        bool matches = true;
        for (const char16_t unit : wanted) {
            // Within a place, a word hyphenated by the layout is read whole; a typed hyphen matches a printed one.
            if (at > start && unit != u'-') {
                at = PastHyphenation(text, at);
            }
            if (at >= text.size() || Compared(text[at]) != unit) {
                matches = false;
                break;
            }
            ++at;
            if (unit == u' ') {
                while (at < text.size() && IsBlank(text[at])) {
                    ++at;
                }
            } else if (unit == u'-') {
                // A hyphenated compound parted after its hyphen goes on on the next line.
                at = LineBreakRunEnd(text, at);
            }
        }
        if (matches) {
            places.push_back({start, at - start});
            start = at;
        } else {
            ++start;
        }
    }
    return places;
}

std::u16string PlainText(std::u16string_view text)
{
    std::u16string plain;
    bool blank = false;  // a run of blanks waits to be written as one blank
    std::size_t at = 0;
    while (at < text.size()) {
        const char16_t unit = text[at];
        // A word hyphenated by the layout goes on past its hyphenation point.
        if (const std::size_t past = PastHyphenation(text, at); past != at) {
            at = past;
            continue;
        }
        if (IsBlank(unit)) {
            blank = true;
            ++at;
            continue;
        }
        if (blank && !plain.empty()) {
            plain.push_back(u' ');
        }
        blank = false;
        const char16_t compared = Compared(unit);
        plain.push_back(compared == u'-' ? compared : unit);
        ++at;
        // A compound parted after its own hyphen goes on on the next line.
        if (compared == u'-') {
            at = LineBreakRunEnd(text, at);
        }
    }
    return plain;
}

TTextPlace WordAt(std::u16string_view text, std::size_t index)
{
    if (index >= text.size() || !IsLetterOrDigit(text[index])) {
        return {index, 0};
    }
    std::size_t first = index;
    for (;;) {
        if (first > 0 && (IsLetterOrDigit(text[first - 1]) || text[first - 1] == u'\u00AD')) {
            --first;
        } else if (const std::size_t hyphen = HyphenationBefore(text, first); hyphen != first) {
            first = hyphen;
        } else {
            break;
        }
    }
    while (first < index && !IsLetterOrDigit(text[first])) {
        ++first;
    }
    std::size_t end = index + 1;
    for (;;) {
        const std::size_t past = PastHyphenation(text, end);
        if (past < text.size() && IsLetterOrDigit(text[past])) {
            end = past + 1;
        } else {
            break;
        }
    }
    return {first, end - first};
}

}  // namespace dorvant
