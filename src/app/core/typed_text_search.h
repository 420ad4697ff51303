#pragma once
// A typed text looked up in a printed text as a reader means it rather than letter for letter: a blank that he
// types stands for whatever parts two words on the page (a blank, a no-break space, a line break, several of
// them), and е stands for ё, which a printed Russian text uses and most readers do not type.
#include <cstddef>
#include <string_view>
#include <vector>

namespace dorvant {

// A place in a text: the index of its first UTF-16 unit and the number of units it covers.
struct TTextPlace {
    std::size_t index = 0;
    std::size_t length = 0;
    bool operator==(const TTextPlace&) const = default;
};

// Every place of the typed text in the text, in reading order and none overlapping another. A run of blanks in the
// typed text matches any run of blanks, no-break spaces and line breaks in the text (the place covers the whole
// run); е and ё match each other, and so do Е and Ё; a word that the layout hyphenated (a soft hyphen, or the
// hyphenation hyphen U+2010 at a line's end) is found as typed whole, and a typed hyphen also matches one printed at a
// line's end; blanks around the typed text are left out, and a typed text of blanks only is found nowhere. Both texts are UTF-16. Letter case counts here: a caller that ignores it folds both
// texts first, each unit on its own, so that a place in the folded text is the same place in the printed one.
std::vector<TTextPlace> FindTypedText(std::u16string_view text, std::u16string_view typed);

}  // namespace dorvant
