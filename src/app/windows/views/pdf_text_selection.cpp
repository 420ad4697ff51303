/*
 * Turns the reader's gestures into pieces of text, at most one per page and in page order. Press,
 * Extend, DragTo and SelectAll record the gesture with its anchor and focus, and Resolve rebuilds
 * the pieces from the page texts. Where a page's boxes are not read yet, Resolve lists that page
 * in wanted_boxes_ and returns. A drag, word or line then keeps its old pieces, while every page's
 * text is emptied; the owner reads the wanted pages and calls Resolve again. Set stores the pieces
 * and reports a change only when they differ, and Marks and Text read them back.
 */
#include "app/windows/views/pdf_text_selection.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/core/typed_text_search.h"

namespace dorvant {

bool TPdfTextSelection::Press(const TPdfPlace& place, int clicks)
{
    anchor_ = place;
    // A fresh press starts at the clicked point, not at a caret left over from an Extend.
    anchor_position_.reset();
    focus_ = place;
    gesture_ = clicks >= 3 ? TGesture::line : clicks == 2 ? TGesture::word : TGesture::drag;
    // The old selection is dropped before resolving, so a word or line whose page is unread shows
    // nothing while it waits, and the drop alone counts as a change.
    const bool dropped = Set({});
    return Resolve() || dropped;
}

bool TPdfTextSelection::Extend(const TPdfPlace& place)
{
    if (gesture_ == TGesture::drag) {
        focus_ = place;
        return Resolve();
    }
    // A double or triple click that selected nothing (an empty word, or a page not read) is
    // extended as if it were a fresh single press.
    if (pieces_.empty()) {
        return Press(place, 1);
    }
    // From the selection's end farther from the click: its start when the click lies after it, else its end. (A
    // page whose boxes are not read yet holds no part of the selection: it lies after it or before it whole.)
    const TPiece& first = pieces_.front();
    const TPiece& last = pieces_.back();
    const bool after_start =
        place.page > first.page ||
        (place.page == first.page && texts_.HasBoxes(place.page) &&
         texts_.CaretAt(place.page, place.location) >= first.from);
    // Once anchor_position_ is set, only the anchor's page matters: DragPieces takes the caret
    // from anchor_position_ rather than from the point.
    anchor_ = TPdfPlace{after_start ? first.page : last.page, QPointF()};
    anchor_position_ = after_start ? first.from : last.end;
    focus_ = place;
    // Later DragTo calls keep extending from this anchor.
    gesture_ = TGesture::drag;
    return Resolve();
}

bool TPdfTextSelection::DragTo(const TPdfPlace& place)
{
    if (gesture_ != TGesture::drag) {
        return false;
    }
    focus_ = place;
    return Resolve();
}

bool TPdfTextSelection::SelectAll()
{
    gesture_ = TGesture::all;
    return Resolve();
}

bool TPdfTextSelection::Clear()
{
    gesture_ = TGesture::none;
    wanted_boxes_.clear();
    return Set({});
}

bool TPdfTextSelection::Resolve()
{
    wanted_boxes_.clear();
    switch (gesture_) {
    case TGesture::none:
        return false;
    case TGesture::all: {
        // Nothing is selected until every page's boxes are at hand: what is marked is what is copied.
        std::vector<TPiece> pieces;
        // Every page is visited even after an unread one, so all unread pages are wanted in one
        // Resolve rather than one per call.
        for (int page = 0; page < texts_.PageCount(); ++page) {
            if (const std::optional<TPiece> whole = Whole(page); whole && whole->from < whole->end) {
                pieces.push_back(*whole);
            }
        }
        // With three pages and page 1 unread, the result is empty, not pages 0 and 2.
        return Set(wanted_boxes_.empty() ? std::move(pieces) : std::vector<TPiece>{});
    }
    case TGesture::word:
    case TGesture::line: {
        const int page = anchor_.page;
        if (!texts_.HasBoxes(page)) {
            Want(page);
            return false;
        }
        const std::pair<int, int> range =
            gesture_ == TGesture::word ? texts_.WordAround(page, texts_.CharacterAt(page, anchor_.location))
                                       : texts_.LineAround(page, anchor_.location);
        // An empty range, as for a click on a blank, selects nothing.
        if (range.first >= range.second) {
            return Set({});
        }
        return Set({TPiece{page, range.first, range.second}});
    }
    case TGesture::drag:
        if (std::optional<std::vector<TPiece>> pieces = DragPieces()) {
            return Set(std::move(*pieces));
        }
        return false;
    }
    return false;
}

std::optional<std::vector<TPdfTextSelection::TPiece>> TPdfTextSelection::DragPieces()
{
    // A press not yet dragged selects nothing and needs no boxes. An Extend whose anchor_position_
    // is set skips this even when the points match.
    if (anchor_ == focus_ && !anchor_position_) {
        return std::vector<TPiece>{};
    }
    // The carets at the drag's two ends, each on its page.
    const auto caret = [this](const TPdfPlace& place, std::optional<int> position) -> std::optional<int> {
        if (!texts_.HasBoxes(place.page)) {
            Want(place.page);
            return std::nullopt;
        }
        return position ? *position : texts_.CaretAt(place.page, place.location);
    };
    const std::optional<int> anchor = caret(anchor_, anchor_position_);
    const std::optional<int> focus = caret(focus_, std::nullopt);
    if (!anchor || !focus) {
        return std::nullopt;
    }
    // Ordering by page and then by caret gives from <= to for a drag made upward or backward. For
    // example, anchor (page 3, caret 10) and focus (page 1, caret 40) give first_page 1 from 40
    // and last_page 3 to 10.
    const bool forward = std::pair(anchor_.page, *anchor) <= std::pair(focus_.page, *focus);
    const int first_page = forward ? anchor_.page : focus_.page;
    const int last_page = forward ? focus_.page : anchor_.page;
    const int from = forward ? *anchor : *focus;
    const int to = forward ? *focus : *anchor;
    std::vector<std::optional<TPiece>> found;
    if (first_page == last_page) {
        found.push_back(TPiece{first_page, from, to});
    } else {
        // Continuing the example, the pieces are page 1 [40, Length(1)), page 2 whole, and page 3
        // [0, 10); every middle page goes through Whole, which wants it if it is unread.
        found.push_back(TPiece{first_page, from, texts_.Length(first_page)});
        for (int page = first_page + 1; page < last_page; ++page) {
            found.push_back(Whole(page));
        }
        found.push_back(TPiece{last_page, 0, to});
    }
    std::vector<TPiece> pieces;
    for (const std::optional<TPiece>& piece : found) {
        // One unread middle page leaves the whole drag unresolved.
        if (!piece) {
            return std::nullopt;
        }
        // Empty pieces, such as a drag ending at a page's first caret, are dropped, so pieces_
        // holds only pages with marked text.
        if (piece->from < piece->end) {
            pieces.push_back(*piece);
        }
    }
    return pieces;
}

std::optional<TPdfTextSelection::TPiece> TPdfTextSelection::Whole(int page)
{
    if (!texts_.HasBoxes(page)) {
        Want(page);
        return std::nullopt;
    }
    return TPiece{page, 0, texts_.Length(page)};
}

void TPdfTextSelection::Want(int page)
{
    // Each page is listed once, in the order it was first wanted.
    if (std::find(wanted_boxes_.begin(), wanted_boxes_.end(), page) == wanted_boxes_.end()) {
        wanted_boxes_.push_back(page);
    }
}

bool TPdfTextSelection::Set(std::vector<TPiece> pieces)
{
    // Equal pieces report no change, so callers can skip a redraw.
    if (pieces == pieces_) {
        return false;
    }
    pieces_ = std::move(pieces);
    return true;
}

std::optional<std::pair<int, int>> TPdfTextSelection::Pages() const
{
    if (pieces_.empty()) {
        return std::nullopt;
    }
    return std::pair(pieces_.front().page, pieces_.back().page);
}

QList<QRectF> TPdfTextSelection::Marks(int page) const
{
    // Each page has at most one piece, so the first match is the page's whole selection.
    const auto piece = std::find_if(pieces_.begin(), pieces_.end(), [page](const TPiece& p) { return p.page == page; });
    if (piece == pieces_.end()) {
        return {};
    }
    return texts_.Marks(page, piece->from, piece->end);
}

QString TPdfTextSelection::Text() const
{
    // The pages' pieces joined with line breaks (a page ends a line), then read as plain text.
    QString text;
    for (const TPiece& piece : pieces_) {
        // Line breaks go between pages, never before the first.
        if (!text.isEmpty()) {
            text += QLatin1Char('\n');
        }
        text += texts_.TextAt(piece.page, piece.from, piece.end);
    }
    return QString::fromStdU16String(PlainText(text.toStdU16String()));
}

}  // namespace dorvant
