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

}  // namespace dorvant
