#pragma once
// The selection of a PDF document's text as a reader makes it with the mouse and the keys: a drag from a place to
// another (across pages too), a word double-clicked, a line triple-clicked, every page's text. It is resolved on the
// pages' texts as they are read (TPdfPageTexts): once a page's letters' boxes are kept, on them, in reading order;
// until then on the library's own selection between two points of the page, which the reading thread gives in some
// milliseconds (a page's boxes take some tenths of a second), so that a drag is followed at once on any page. What
// is marked is what is copied.
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "app/windows/views/pdf_page_texts.h"

namespace dorvant {

// A point of the document: a page (from 0) and a place on it in points from its top-left corner.
struct TPdfPlace {
    int page = 0;
    QPointF location;
    bool operator==(const TPdfPlace&) const = default;
};

// The library's own selection between two points of a page, for a gesture (its number): the points asked for, and
// the piece of the page's text it gives (by index of the text, from the first character to past the last; none
// when a point falls on no text) with its areas (points on the page).
struct TPdfLibrarySpan {
    quint64 gesture = 0;
    int page = 0;
    QPointF from;
    QPointF to;
    int first = 0;
    int end = 0;
    QList<QRectF> areas;
};

class TPdfTextSelection {
public:
    explicit TPdfTextSelection(const TPdfPageTexts& texts) : texts_(texts) {}

    // The left button pressed at a place; `clicks` counts the presses of a quick series at one spot (1, 2, 3). The
    // first press drops the selection (a drag from it selects anew), the second selects the word there, the third
    // the line of text there. Each of these calls returns whether the selection changed.
    bool Press(const TPdfPlace& place, int clicks);
    // The pointer has come to the place with the button held: the text from the press to there is selected.
    bool DragTo(const TPdfPlace& place);
    // Every page's whole text.
    bool SelectAll();
    bool Clear();
    // Resolves the selection anew with what is read now: a page's text or boxes, or the library's selection asked
    // for (which is kept when it belongs to the present gesture).
    bool Resolve();
    bool LibrarySpanRead(const TPdfLibrarySpan& span);

    // What the selection waits for: the pages whose boxes it needs (to be read before others), and the library's
    // selections (the last ones asked for replace those asked before).
    const std::vector<int>& WantedBoxes() const { return wanted_boxes_; }
    const std::vector<TPdfLibrarySpan>& WantedSpans() const { return wanted_spans_; }

    bool IsEmpty() const { return pieces_.empty(); }
    // The pages the selection reaches, the first and the last (nothing when it is empty).
    std::optional<std::pair<int, int>> Pages() const;
    // The selection's marks on the page (points), a rectangle for each line.
    QList<QRectF> Marks(int page) const;
    // The text marked, page after page (a page ends a line), read as plain text: words hyphenated at a line's end
    // whole, the lines' breaks blanks (see PlainText).
    QString Text() const;

private:
    enum class TGesture { none, drag, word, line, all };
    // The selection on a page: from a position of its text to past another (see TPdfPageTexts::Length), or, while
    // its boxes are not read, from an index of its text to past another with the library's areas.
    struct TPiece {
        int page = 0;
        int from = 0;
        int end = 0;
        std::optional<QList<QRectF>> areas;
        bool operator==(const TPiece&) const = default;
    };

    // Sets the pieces resolved; whether they changed.
    bool Set(std::vector<TPiece> pieces);
    // The drag's pieces; none resolved yet when a page's text is not read.
    std::optional<std::vector<TPiece>> DragPieces();
    // A page's piece between two points (its library's points given for the case its boxes are not read yet),
    // or the last library selection read for it while the one asked for is not; a page whose boxes are read uses
    // the carets at the places.
    std::optional<TPiece> Between(int page, std::optional<QPointF> from, std::optional<QPointF> to);
    TPiece Whole(int page) const;

    const TPdfPageTexts& texts_;
    TGesture gesture_ = TGesture::none;
    quint64 gesture_number_ = 0;
    TPdfPlace anchor_;  // where the gesture started
    TPdfPlace focus_;   // where a drag has come to
    std::vector<TPiece> pieces_;  // by page, in page order; empty: nothing selected
    std::map<int, TPdfLibrarySpan> spans_;  // by page: the library's selection read last in this gesture
    std::vector<int> wanted_boxes_;
    std::vector<TPdfLibrarySpan> wanted_spans_;
};

}  // namespace dorvant
