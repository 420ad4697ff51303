#pragma once
// A printed text read as a reader means it rather than letter for letter: a typed text looked up in it (a blank that
// he types stands for whatever parts two words on the page: a blank, a no-break space, a line break, several of
// them; and е stands for ё, which a printed Russian text uses and most readers do not type), a part of it copied as
// plain text, and the word under the pointer. A word that the layout hyphenated at a line's end is one word to all
// of them.
#include <cstddef>
#include <string>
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
// hyphenation hyphen U+2010 at a line's end) is found as typed whole, and a typed hyphen also matches one printed at
// a line's end; blanks around the typed text are left out, and a typed text of blanks only is found nowhere. Both
// texts are UTF-16. Letter case counts here: a caller that ignores it folds both texts first, each unit on its own,
// so that a place in the folded text is the same place in the printed one.
std::vector<TTextPlace> FindTypedText(std::u16string_view text, std::u16string_view typed);

// The printed text as plain text, as the search reads it: a word hyphenated by the layout whole (its soft hyphen,
// or its hyphenation hyphen with the line break after it, left out), a compound parted after its own hyphen joined
// again (the hyphen kept, as the hyphen-minus a reader types, as a hyphenation hyphen within a line is), every other
// run of blanks, no-break spaces and line breaks one blank, none at the ends; the letters as printed.
std::u16string PlainText(std::u16string_view text);

// The word that holds the unit at the index: the run of letters and digits around it, and a word that the layout
// hyphenated at a line's end with both its parts (the place from its first letter to its last). A place of no units
// when the unit is no letter or digit.
TTextPlace WordAt(std::u16string_view text, std::size_t index);

}  // namespace dorvant
