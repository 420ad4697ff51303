#pragma once
// The selection of a PDF document's text as a reader makes it with the mouse and the keys: a drag from a place to
// another (across pages too), a word double-clicked, a line triple-clicked, a Shift+click extending the selection,
// every page's text. It is resolved on the pages' letters' boxes in reading order (TPdfPageTexts), which the
// document's text layer gives for every page at once; a page whose boxes are still being read (a document without a
// layer) holds the selection back until they are. What is marked is what is copied.
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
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

class TPdfTextSelection {
public:
    explicit TPdfTextSelection(const TPdfPageTexts& texts) : texts_(texts) {}

    // The left button pressed at a place; `clicks` counts the presses of a quick series at one spot (1, 2, 3). The
    // first press drops the selection (a drag from it selects anew), the second selects the word there, the third
    // the line of text there. Each of these calls returns whether the selection changed.
    bool Press(const TPdfPlace& place, int clicks);
    // The left button pressed with Shift at a place: the selection reaches from where it was begun (the place a
    // drag started at, the start of a word or line selected, the document's start after every page's text was
    // selected) to there, and a drag from the press goes on extending it; without a selection, a press.
    bool Extend(const TPdfPlace& place);
    // The pointer has come to the place with the button held: the text from the press to there is selected.
    bool DragTo(const TPdfPlace& place);
    // Every page's whole text.
    bool SelectAll();
    bool Clear();
    // Resolves the selection anew with what is read now (a page's text or boxes).
    bool Resolve();

    // What the selection waits for: the pages whose boxes it needs (to be read before others).
    const std::vector<int>& WantedBoxes() const { return wanted_boxes_; }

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
    // The selection on a page: from a position of its text to past another (see TPdfPageTexts::Length).
    struct TPiece {
        int page = 0;
        int from = 0;
        int end = 0;
        bool operator==(const TPiece&) const = default;
    };

    // Sets the pieces resolved; whether they changed.
    bool Set(std::vector<TPiece> pieces);
    // The drag's pieces; none resolved yet while a page's boxes are not read (those pages are wanted).
    std::optional<std::vector<TPiece>> DragPieces();
    // A page's piece between the carets at two points (none: the page's start, or its end); none while the page's
    // boxes are not read (the page is wanted).
    std::optional<TPiece> Between(int page, std::optional<QPointF> from, std::optional<QPointF> to);
    // The page's whole text; none while its boxes are not read (the page is wanted).
    std::optional<TPiece> Whole(int page);
    // The page's boxes wanted, once.
    void Want(int page);

    const TPdfPageTexts& texts_;
    TGesture gesture_ = TGesture::none;
    TPdfPlace anchor_;  // where the gesture started
    // A drag extending a word, a line or every page's text: the caret it starts at on anchor_'s page.
    std::optional<int> anchor_position_;
    TPdfPlace focus_;   // where a drag has come to
    std::vector<TPiece> pieces_;  // by page, in page order; empty: nothing selected
    std::vector<int> wanted_boxes_;
};

}  // namespace dorvant
