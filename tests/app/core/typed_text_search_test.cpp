/*
 * Checks the search over printed page text held as UTF-16. FindTypedText returns the places where
 * the typed text occurs, each as a start index and a length in the printed text. PlainText turns a
 * copied part of a page into the text that search reads, and WordAt gives the word at a position.
 * All three read the page alike. A run of blanks, no-break spaces and line breaks is one blank. A
 * U+2010 hyphen at a line's end, or a soft hyphen anywhere, joins a word's parts, while a
 * hyphen-minus at a line's end stays as a compound's own hyphen.
 */
#include "app/core/typed_text_search.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dorvant {

// Lets gtest print a TTextPlace as {index, length} in failure messages. It sits beside the type in
// namespace dorvant so argument-dependent lookup finds it.
void PrintTo(const TTextPlace& place, std::ostream* out)
{
    *out << "{" << place.index << ", " << place.length << "}";
}

namespace {

struct TSearchCase {
    const char* what;
    std::u16string text;
    std::u16string typed;
    std::vector<TTextPlace> places;
};

TEST(FindTypedText, ABlankMatchesAnyRunOfBlanksAndYoMatchesYe)
{
    const std::vector<TSearchCase> cases = {
        {"a plain word, each place", u"расчет и расчет", u"расчет", {{0, 6}, {9, 6}}},
        {"a blank typed, a no-break space printed", u"по СП\u00A0266.1325800", u"СП 266", {{3, 6}}},
        {"two blanks typed, one printed", u"ГОСТ Р\u00A057837", u"ГОСТ  Р 57837", {{0, 12}}},
        {"a line break between the words, the place over both lines", u"опёртой\r\nсталежелезобетонной",
         u"опертой сталежелезобетонной", {{0, 28}}},
        {"a run of blanks and a line break, covered whole", u"17 \u00A0 \r\n885 мм", u"17 885", {{0, 10}}},
        {"the narrow and the thin no-break space", u"17\u202F885 и 17\u2009885", u"17 885", {{0, 6}, {9, 6}}},
        {"е typed, ё printed", u"Расчёт и расчет", u"расчет", {{9, 6}}},
        {"ё typed, е printed", u"расчет", u"расчёт", {{0, 6}}},
        {"Ё and Е match each other", u"ЕЛЬ и ЁЛКА", u"ЁЛ", {{0, 2}, {6, 2}}},
        {"blanks around the typed text left out", u"а кН/м б", u"  кН/м\t", {{2, 4}}},
        {"no blank printed where one is typed", u"СП266", u"СП 266", {}},
        {"no blank typed where one is printed", u"СП 266", u"СП266", {}},
        {"places do not overlap", u"ааааа", u"аа", {{0, 2}, {2, 2}}},
        {"a word hyphenated at a line's end, typed whole", u"на опо\u2010\nрах", u"опорах", {{3, 8}}},
        {"two words, the second hyphenated", u"обеих опо\u2010\r\nрах", u"обеих опорах", {{0, 15}}},
        {"a soft hyphen, at a line's end or within the line", u"опо\u00AD\nрах опо\u00ADрах", u"опорах",
         {{0, 8}, {9, 7}}},
        {"a hyphenation hyphen within a line is a hyphen", u"Б\u20102 и опо\u2010рах", u"Б-2", {{0, 3}}},
        {"... and parts no word", u"опо\u2010рах", u"опорах", {}},
        {"a compound parted after its hyphen, typed with it", u"сталь-\nбетон", u"сталь-бетон", {{0, 12}}},
        {"a hyphen-minus at a line's end is the compound's own", u"сталь-\nбетон", u"стальбетон", {}},
        {"no hyphenation point before a place's first letter", u"\u2010\nрах", u"рах", {{2, 3}}},
        {"a place cut short by the end of the text", u"расч", u"расчет", {}},
        {"letter case counts (the caller folds it)", u"Расчет", u"расчет", {}},
        {"blanks only: nowhere", u"а б", u" \u00A0 ", {}},
        {"nothing typed: nowhere", u"а б", u"", {}},
        {"an empty text", u"", u"а", {}},
    };
    for (const TSearchCase& c : cases) {
        EXPECT_EQ(FindTypedText(c.text, c.typed), c.places) << c.what;
    }
}

// A part of a page copied reads as the search reads it: hyphenated words whole, a compound parted after its own
// hyphen joined again, every run of blanks and line breaks one blank; the letters as printed (ё stays ё).
TEST(PlainText, JoinsHyphenatedWordsAndLinesAsTheSearchReadsThem)
{
    const struct {
        const char* what;
        std::u16string text;
        std::u16string plain;
    } cases[] = {
        {"lines of a paragraph", u"сечение балки\r\nпо СП\u00A0266", u"сечение балки по СП 266"},
        {"a word hyphenated at a line's end", u"на опо\u2010\r\nрах балки", u"на опорах балки"},
        {"a soft hyphen, at a line's end and within a line", u"опо\u00AD\nрах опо\u00ADрах", u"опорах опорах"},
        {"a compound parted after its own hyphen", u"сталь-\nбетон", u"сталь-бетон"},
        {"a hyphenation hyphen within a line, as typed", u"Б\u20102", u"Б-2"},
        {"blanks around left out, ё as printed", u" \n Расчёт\t\n", u"Расчёт"},
        {"a dash between words stays between blanks", u"балка \u2014\nпролёт", u"балка \u2014 пролёт"},
        {"blanks only", u" \u00A0\r\n", u""},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(PlainText(c.text) == c.plain) << c.what;
    }
}

// A double-click takes the word under the pointer: its letters and digits, a word hyphenated at a line's end with
// both its parts; nothing off a word.
TEST(WordAt, TakesTheLettersAndDigitsAroundAndBothPartsOfAHyphenatedWord)
{
    // Layout of the indexes: "СП" at 3, the no-break space at 5, "266" at 6 to 8, the comma at 9
    // and "опо" at 14. The U+2010 hyphen sits at 17, the line break at 18 and 19, "рах" at 20 to
    // 22, "Б" at 25, the hyphen within the line at 26 and "2" at 27.
    const std::u16string text = u"по СП\u00A0266, на опо\u2010\r\nрах (Б\u20102)";
    const struct {
        const char* what;
        std::size_t index;
        // An index on no letter or digit, or past the end, gives a place of length 0 at that
        // index.
        TTextPlace word;
    } cases[] = {
        {"the first letter of the text", 0, {0, 2}},
        {"the last letter of a word", 1, {0, 2}},
        {"a number, before a comma", 7, {6, 3}},
        {"the first part of a hyphenated word", 14, {14, 9}},
        {"the second part of a hyphenated word", 21, {14, 9}},
        {"a letter before a hyphen within a line", 25, {25, 1}},
        {"a digit after it", 27, {27, 1}},
        {"a blank", 2, {2, 0}},
        {"a comma", 9, {9, 0}},
        {"the hyphenation hyphen", 17, {17, 0}},
        {"past the end", 40, {40, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordAt(text, c.index), c.word) << c.what;
    }
}

}  // namespace
}  // namespace dorvant
