#pragma once
// The texts of a PDF document's pages as they are read (from the document's text layer, or away from the window's
// thread, see TPdfPageWorker) and kept: a typed text looked up on a page, the lines of a printed table of contents
// ("Расчёт и результаты ........ 24") with their places, and the boxes of a page's characters, in reading order,
// for a selection of its text and the marks of found places.
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "app/windows/views/pdf_text_layer.h"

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

// A character whose place needs no box of its own (a blank, a line break, a soft hyphen): the mark of a line spans
// the blanks between its letters.
bool HasNoBox(QChar c);

// The marks of a piece of a page's text (from the index, of the length) over the boxes of its characters (by
// character of the text; in points on the page): a rectangle for each line, the boxes of the characters on it joined.
// Whether every character of the piece that needs a box has one goes to `every_box`.
QList<QRectF> LineMarks(const QString& text, const std::vector<std::optional<QRectF>>& boxes, int index, int length,
                        bool* every_box = nullptr);

class TPdfPageTexts {
private:
    // A line of the text in reading order: its positions from the first to past the last, from its first letter
    // (after its marker), past its last boxed character, and the area of its boxed characters.
    struct TRow {
        int first = 0;
        int letters = 0;
        int boxed_end = 0;
        int end = 0;
        QRectF area;
    };

public:
    // A page's text made ready to be kept: its text folded for the search, its lines' areas, and, with its boxes, its
    // reading order laid out (some tenths of a millisecond a page, a whole document's some tens: made in the reading
    // thread, so that the window's thread only keeps it).
    struct TPage {
        QString text;
        std::u16string folded;  // the text with each unit's letter case folded, index for index
        // The areas of the text's lines that hold more than blanks, in their order; empty when the page's runs of
        // text do not fall into as many rows.
        std::vector<QRectF> line_areas;
        bool boxes_read = false;
        std::vector<std::optional<QRectF>> boxes;  // by character; empty until read
        std::vector<int> order;                    // the text's indexes in reading order
        std::vector<int> position;                 // by index: its position in reading order, -1 when left out
        std::vector<TRow> rows;                    // in reading order
    };
    // The page made ready from its text as the document gives it (its selection of the whole page): the text,
    // indexed as the document's selection calls index it (line breaks included), and the areas of its runs of text;
    // and its letters' boxes when they come with it (one for each character: see StoreBoxes).
    static TPage Prepare(TPdfPageLayer read);

    // Forgets what was read: the document, of so many pages, was loaded anew (or closed: none).
    void Clear(int pages);
    int PageCount() const { return static_cast<int>(pages_.size()); }

    // Keeps a page's text, made ready, or as the document gives it (see Prepare).
    void Store(int page, TPage prepared);
    void Store(int page, TPdfPageLayer read) { Store(page, Prepare(std::move(read))); }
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

    // Keeps the boxes of a kept page's characters (by character of its text, in points on the page; a character
    // the library gave no box has none), and lays its text out in reading order (see ReadingOrder). A page with no
    // boxed character has its boxes read all the same: it has nothing to select.
    void StoreBoxes(int page, std::vector<std::optional<QRectF>> boxes);
    // Whether the page's boxes have been kept.
    bool HasBoxes(int page) const;
    // Once the boxes are kept, a page's text is read by positions in reading order: its lines of text (between line
    // breaks) in the library's order, except that the lines at the page's top that stand apart from those below
    // (at least their own height above them) come first, and those apart at its foot last, top to bottom (a running
    // header and footer, which the library gives after the text); a line's small pieces that the library gives as
    // lines of their own join the line they stand in (a list's marker, at the line's start; raised or lowered letters
    // such as subscripts and exponents, between its letters or after its last). The number of positions; none before
    // the boxes are kept.
    int Length(int page) const;
    // The text from a position to another, in reading order (line breaks included).
    QString TextAt(int page, int from, int to) const;
    // Where a selection's end at the point (points on the page) falls, as the position of the character after it: in
    // the line of text at the point's height, or the nearest line (of two beside each other, the nearer across),
    // before the first character whose middle lies right of the point, else after the line's last character; a point
    // on the line's marker or in the gap after it falls before the line's first letter. 0 on a page with no boxed
    // character; the page's boxes must have been kept.
    int CaretAt(int page, QPointF point) const;
    // The position of the character at the point, or of the nearest one in that line; -1 on a page with no boxed
    // character.
    int CharacterAt(int page, QPointF point) const;
    // The positions of the word at the position (see WordAt), none when no letter or digit is there.
    std::pair<int, int> WordAround(int page, int position) const;
    // The positions of the line of text at the point or nearest it, from its first letter (its marker left out) to
    // its last character; none on a page with no boxed character.
    std::pair<int, int> LineAround(int page, QPointF point) const;
    // The marks of the positions from one to another, a rectangle for each line, the boxes of its characters joined;
    // none without the boxes.
    QList<QRectF> Marks(int page, int from, int to) const;
    // The marks of a piece of the page's text (by index of the text, as Find gives it), a rectangle for each line;
    // nothing without the boxes.
    std::optional<QList<QRectF>> PlaceMarks(const TPdfTextSpan& place) const;

private:
    // The row at the point or nearest it; none on a page with none.
    const TRow* RowAt(int page, QPointF point) const;
    // Keeps the page's boxes and lays its text out in reading order from them.
    static void KeepBoxes(TPage& read, std::vector<std::optional<QRectF>> boxes);
    // Lays the page's text out in reading order from its boxes.
    static void ReadingOrder(TPage& read);

    std::vector<std::optional<TPage>> pages_;  // by page, filled as the pages are read
};

}  // namespace dorvant
