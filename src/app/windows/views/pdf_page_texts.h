#pragma once
// The texts of a PDF document's pages, each read once when first needed and kept: a word looked up in the whole
// document at once, the place of a piece of text on its page, and the lines of a printed table of contents
// ("Расчёт и результаты ........ 24") with their places.
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPdfDocument;

namespace dorvant {

// A piece of a page's text: the page (from 0), the index of its first character in the page's text, its length.
struct TPdfTextSpan {
    int page = 0;
    int index = 0;
    int length = 0;
};

// A line of a printed table of contents: the title as printed, the page number printed after its dot leader (as
// printed, from 1), and the whole line from the title's first letter to the number's last digit, as text and as
// an area on the page in points from its top-left corner.
struct TPdfContentsLine {
    TPdfTextSpan span;
    QString title;
    int printed_page = 0;
    QRectF area;
};

class TPdfPageTexts {
public:
    explicit TPdfPageTexts(QPdfDocument& document) : document_(document) {}

    // Forgets what was read: the document was loaded anew or closed.
    void Clear() { pages_.clear(); }

    // Every place of the word in the document in reading order, letter case ignored. A word is found within a line
    // only, and an empty word (or one of blanks only) nowhere.
    std::vector<TPdfTextSpan> Find(const QString& word);

    // The rectangles the span covers on its page in points from the page's top-left corner, one for each line or
    // run of text it spans. (Each call reads the page's letters anew: some milliseconds, tens on a dense page.)
    QList<QRectF> Rectangles(const TPdfTextSpan& span);

    // The table-of-contents lines of the page (none on most pages).
    std::vector<TPdfContentsLine> ContentsLines(int page);

private:
    struct TPage {
        QString text;
        // The areas of the text's lines that hold more than blanks, in their order; empty when the page's runs of
        // text do not fall into as many rows (raised or lowered letters, text beside text).
        std::vector<QRectF> line_areas;
    };

    const TPage& Page(int page);

    QPdfDocument& document_;  // its text calls are not const
    std::vector<std::optional<TPage>> pages_;  // by page, filled as the pages are read
};

}  // namespace dorvant
