#pragma once
// The texts of a PDF document's pages, each read once (when first needed, or page by page ahead of need) and kept:
// a typed text looked up on a page, the place of a piece of text on its page, and the lines of a printed table of
// contents ("Расчёт и результаты ........ 24") with their places.
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>
#include <string>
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
// printed, from 1), and the whole line from the title's first letter to the number's last digit as text, and as an
// area on the page in points from its top-left corner: across, from the title to the number; down, the line's
// whole band in the list, to halfway to the contents line above and below it (as far on a side without one as on
// the other), so that no point between two lines is dead.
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

    // Whether the page's text has been read.
    bool IsRead(int page) const;
    // Reads the page's text unless it has been read: some milliseconds, tens on a dense page.
    void Read(int page) { Page(page); }
    // The first page from the page on whose text is unread, going on from the first past the last; nothing when all
    // are read.
    std::optional<int> NextUnread(int from);

    // Every place of the typed text on the page in reading order (the page read now if it was not), letter case
    // ignored; a blank typed matches any run of blanks, no-break spaces and line breaks, е matches ё (see
    // FindTypedText). Text of blanks only is found nowhere.
    std::vector<TPdfTextSpan> Find(int page, const QString& typed);

    // The rectangles the span covers on its page in points from the page's top-left corner, one for each line or
    // run of text it spans. (Each call reads the page's letters anew: some milliseconds, tens on a dense page.)
    QList<QRectF> Rectangles(const TPdfTextSpan& span);

    // The table-of-contents lines of the page (none on most pages).
    std::vector<TPdfContentsLine> ContentsLines(int page);

private:
    struct TPage {
        QString text;
        std::u16string folded;  // the text with each unit's letter case folded, index for index
        // The areas of the text's lines that hold more than blanks, in their order; empty when the page's runs of
        // text do not fall into as many rows (raised or lowered letters, text beside text).
        std::vector<QRectF> line_areas;
    };

    const TPage& Page(int page);
    // The list of pages as long as the document's.
    void FitPageCount();

    QPdfDocument& document_;  // its text calls are not const
    std::vector<std::optional<TPage>> pages_;  // by page, filled as the pages are read
};

}  // namespace dorvant
