#pragma once
// The texts of a PDF document's pages as they are read (away from the window's thread, see TPdfPageWorker) and
// kept: a typed text looked up on a page, and the lines of a printed table of contents
// ("Расчёт и результаты ........ 24") with their places.
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <optional>
#include <string>
#include <vector>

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
    // Forgets what was read: the document, of so many pages, was loaded anew (or closed: none).
    void Clear(int pages);
    int PageCount() const { return static_cast<int>(pages_.size()); }

    // Keeps a page's text as the document gives it (its selection of the whole page): the text, indexed as the
    // document's selection calls index it (line breaks included), and the areas of its runs of text.
    void Store(int page, const QString& text, const QList<QPolygonF>& runs);
    // Whether the page's text has been kept.
    bool IsRead(int page) const;
    // The pages whose texts are not kept, from the page on and on from the first past the last.
    std::vector<int> Unread(int from) const;
    // A kept page's text.
    const QString& Text(int page) const;

    // Every place of the typed text on a kept page in reading order, letter case ignored; a blank typed matches any
    // run of blanks, no-break spaces and line breaks, е matches ё (see FindTypedText). Text of blanks only is found
    // nowhere.
    std::vector<TPdfTextSpan> Find(int page, const QString& typed) const;

    // The table-of-contents lines of a kept page (none on most pages). A page whose runs of text do not fall into
    // rows as its lines do (raised or lowered letters, text beside text) has none that can be followed.
    std::vector<TPdfContentsLine> ContentsLines(int page) const;

private:
    struct TPage {
        QString text;
        std::u16string folded;  // the text with each unit's letter case folded, index for index
        // The areas of the text's lines that hold more than blanks, in their order; empty when the page's runs of
        // text do not fall into as many rows.
        std::vector<QRectF> line_areas;
    };

    std::vector<std::optional<TPage>> pages_;  // by page, filled as the pages are read
};

}  // namespace dorvant
