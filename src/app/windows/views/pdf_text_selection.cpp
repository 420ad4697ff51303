#include "app/windows/views/pdf_text_selection.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/core/typed_text_search.h"

namespace dorvant {

bool TPdfTextSelection::Press(const TPdfPlace& place, int clicks)
{
    ++gesture_number_;
    spans_.clear();
    anchor_ = place;
    focus_ = place;
    gesture_ = clicks >= 3 ? TGesture::line : clicks == 2 ? TGesture::word : TGesture::drag;
    const bool dropped = Set({});
    return Resolve() || dropped;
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
    ++gesture_number_;
    spans_.clear();
    gesture_ = TGesture::all;
    return Resolve();
}

bool TPdfTextSelection::Clear()
{
    ++gesture_number_;
    spans_.clear();
    gesture_ = TGesture::none;
    wanted_boxes_.clear();
    wanted_spans_.clear();
    return Set({});
}

bool TPdfTextSelection::LibrarySpanRead(const TPdfLibrarySpan& span)
{
    if (span.gesture != gesture_number_ || gesture_ != TGesture::drag) {
        return false;
    }
    spans_[span.page] = span;
    return Resolve();
}

bool TPdfTextSelection::Resolve()
{
    wanted_boxes_.clear();
    wanted_spans_.clear();
    switch (gesture_) {
    case TGesture::none:
        return false;
    case TGesture::all: {
        std::vector<TPiece> pieces;
        for (int page = 0; page < texts_.PageCount(); ++page) {
            if (texts_.HasLetters(page)) {
                pieces.push_back(Whole(page));
            }
        }
        return Set(std::move(pieces));
    }
    case TGesture::word:
    case TGesture::line: {
        const int page = anchor_.page;
        if (!texts_.IsRead(page) || !texts_.HasLetters(page)) {
            return false;
        }
        if (!texts_.HasBoxes(page)) {
            wanted_boxes_.push_back(page);
            return false;
        }
        const std::pair<int, int> range =
            gesture_ == TGesture::word ? texts_.WordAround(page, texts_.CharacterAt(page, anchor_.location))
                                       : texts_.LineAround(page, anchor_.location);
        if (range.first >= range.second) {
            return Set({});
        }
        return Set({TPiece{page, range.first, range.second, std::nullopt}});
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
    if (anchor_ == focus_) {
        return std::vector<TPiece>{};
    }
    const bool forward = anchor_.page <= focus_.page;
    const TPdfPlace& first = forward ? anchor_ : focus_;
    const TPdfPlace& last = forward ? focus_ : anchor_;
    std::vector<std::optional<TPiece>> found;
    if (first.page == last.page) {
        found.push_back(Between(first.page, first.location, last.location));
    } else {
        found.push_back(Between(first.page, first.location, std::nullopt));
        for (int page = first.page + 1; page < last.page; ++page) {
            found.push_back(texts_.IsRead(page) ? std::optional(Whole(page)) : std::nullopt);
        }
        found.push_back(Between(last.page, std::nullopt, last.location));
    }
    std::vector<TPiece> pieces;
    for (const std::optional<TPiece>& piece : found) {
        if (!piece) {
            return std::nullopt;
        }
        if (piece->from < piece->end && texts_.HasLetters(piece->page)) {
            pieces.push_back(*piece);
        }
    }
    return pieces;
}

std::optional<TPdfTextSelection::TPiece> TPdfTextSelection::Between(int page, std::optional<QPointF> from,
                                                                     std::optional<QPointF> to)
{
    if (!texts_.IsRead(page)) {
        return std::nullopt;
    }
    if (!texts_.HasLetters(page)) {
        return TPiece{page, 0, 0, std::nullopt};
    }
    if (texts_.HasBoxes(page)) {
        const int a = from ? texts_.CaretAt(page, *from) : 0;
        const int b = to ? texts_.CaretAt(page, *to) : texts_.Length(page);
        return TPiece{page, std::min(a, b), std::max(a, b), std::nullopt};
    }
    // Until the boxes come (asked for first), the library's selection between the points moved onto the runs of
    // text; while the one asked for is not read, the last one read in this gesture stays.
    wanted_boxes_.push_back(page);
    const QPointF a = from ? texts_.OnRun(page, *from) : texts_.TextStart(page);
    const QPointF b = to ? texts_.OnRun(page, *to) : texts_.TextEnd(page);
    const auto read = spans_.find(page);
    if (read == spans_.end() || read->second.from != a || read->second.to != b) {
        wanted_spans_.push_back({gesture_number_, page, a, b, 0, 0, {}});
    }
    if (read == spans_.end() || read->second.first < 0 || read->second.end <= read->second.first) {
        return TPiece{page, 0, 0, std::nullopt};
    }
    const TPdfLibrarySpan& span = read->second;
    return TPiece{page, span.first, std::min(span.end, texts_.Length(page)), span.areas};
}

TPdfTextSelection::TPiece TPdfTextSelection::Whole(int page) const
{
    if (texts_.HasBoxes(page)) {
        return {page, 0, texts_.Length(page), std::nullopt};
    }
    QList<QRectF> runs;
    for (const QRectF& run : texts_.Runs(page)) {
        runs.push_back(run);
    }
    return {page, 0, texts_.Length(page), runs};
}

bool TPdfTextSelection::Set(std::vector<TPiece> pieces)
{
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
    const auto piece = std::find_if(pieces_.begin(), pieces_.end(), [page](const TPiece& p) { return p.page == page; });
    if (piece == pieces_.end()) {
        return {};
    }
    return piece->areas ? *piece->areas : texts_.Marks(page, piece->from, piece->end);
}

QString TPdfTextSelection::Text() const
{
    // The pages' pieces joined with line breaks (a page ends a line), then read as plain text.
    QString text;
    for (const TPiece& piece : pieces_) {
        if (!text.isEmpty()) {
            text += QLatin1Char('\n');
        }
        text += piece.areas ? texts_.Text(piece.page).mid(piece.from, piece.end - piece.from)
                            : texts_.TextAt(piece.page, piece.from, piece.end);
    }
    return QString::fromStdU16String(PlainText(text.toStdU16String()));
}

}  // namespace dorvant
