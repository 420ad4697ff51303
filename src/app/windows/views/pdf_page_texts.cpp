#include "app/windows/views/pdf_page_texts.h"

#include <QPolygonF>
#include <QRegularExpression>
#include <QStringView>
#include <algorithm>
#include <iterator>
#include <utility>

#include "app/core/typed_text_search.h"

namespace dorvant {
namespace {

// The text's lines (between line breaks) that hold more than blanks: the index of each one's first character and
// its length.
std::vector<TPdfTextSpan> TextLines(const QString& text)
{
    std::vector<TPdfTextSpan> lines;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            end = text.size();
        }
        if (!QStringView(text).mid(start, end - start).trimmed().isEmpty()) {
            lines.push_back({0, static_cast<int>(start), static_cast<int>(end - start)});
        }
        start = end + 1;
    }
    return lines;
}

// The runs of text of a page (in the order of its characters) joined into rows: a run whose middle lies below the
// row so far (or above it) starts the next row. The dots of a leader and the page number after it join the title's
// row, as they stand within its height.
std::vector<QRectF> Rows(const std::vector<QRectF>& runs)
{
    std::vector<QRectF> rows;
    for (const QRectF& area : runs) {
        if (rows.empty() || area.center().y() > rows.back().bottom() || area.center().y() < rows.back().top()) {
            rows.push_back(area);
        } else {
            rows.back() |= area;
        }
    }
    return rows;
}

// The text with each unit's letter case folded on its own (the toolkit's simple case folding keeps one unit for one),
// so that an index into it is the same index into the text.
std::u16string Folded(const QString& text)
{
    std::u16string folded(static_cast<std::size_t>(text.size()), u'\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        folded[static_cast<std::size_t>(i)] = text[i].toCaseFolded().unicode();
    }
    return folded;
}

// Widens each contents line's area up and down to its band in the list: halfway to the contents line just above and
// just below it (the line of text next to it), on a side with no such neighbour as far as on the other side.
// `rows` are the lines' indexes among the page's lines of text.
void WidenToBands(std::vector<TPdfContentsLine>& lines, const std::vector<std::size_t>& rows)
{
    const std::size_t count = lines.size();
    std::vector<double> above(count, 0.0);
    std::vector<double> below(count, 0.0);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const QRectF& upper = lines[i].area;
        const QRectF& lower = lines[i + 1].area;
        if (rows[i + 1] == rows[i] + 1 && lower.top() >= upper.bottom()) {
            const double half_gap = (lower.top() - upper.bottom()) / 2.0;
            below[i] = half_gap;
            above[i + 1] = half_gap;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const bool has_above = i > 0 && rows[i] == rows[i - 1] + 1;
        const bool has_below = i + 1 < count && rows[i + 1] == rows[i] + 1;
        lines[i].area.adjust(0.0, -(has_above ? above[i] : below[i]), 0.0, has_below ? below[i] : above[i]);
    }
}

}  // namespace

bool HasNoBox(QChar c)
{
    return c.isSpace() || c == QChar(0x00AD);
}

QList<QRectF> LineMarks(const QString& text, const std::vector<std::optional<QRectF>>& boxes, int index, int length,
                        bool* every_box)
{
    // A box whose middle lies above or below the line so far starts the next line.
    QList<QRectF> lines;
    bool every = true;
    const qsizetype end = std::min({static_cast<qsizetype>(index) + length, text.size(),
                                    static_cast<qsizetype>(boxes.size())});
    for (qsizetype i = std::max(index, 0); i < end; ++i) {
        if (HasNoBox(text[i])) {
            continue;
        }
        const std::optional<QRectF>& box = boxes[static_cast<std::size_t>(i)];
        if (!box) {
            every = false;
        } else if (lines.isEmpty() || box->center().y() < lines.back().top() ||
                   box->center().y() > lines.back().bottom()) {
            lines.push_back(*box);
        } else {
            lines.back() |= *box;
        }
    }
    if (every_box != nullptr) {
        *every_box = every;
    }
    return lines;
}

void TPdfPageTexts::Clear(int pages)
{
    pages_.assign(static_cast<std::size_t>(std::max(pages, 0)), std::nullopt);
}

TPdfPageTexts::TPage TPdfPageTexts::Prepare(TPdfPageLayer read)
{
    // The lines' areas come from the page's runs of text, read with its text.
    TPage kept{read.text, Folded(read.text), Rows(read.runs), false, {}, {}, {}, {}};
    if (kept.line_areas.size() != TextLines(kept.text).size()) {
        kept.line_areas.clear();
    }
    // A page with no letters has its (no) boxes at once: nothing to select there, nothing to read.
    if (!read.boxes.empty() || std::all_of(kept.text.begin(), kept.text.end(), HasNoBox)) {
        KeepBoxes(kept, std::move(read.boxes));
    }
    return kept;
}

void TPdfPageTexts::Store(int page, TPage prepared)
{
    if (page >= 0 && page < PageCount()) {
        pages_[static_cast<std::size_t>(page)] = std::move(prepared);
    }
}

bool TPdfPageTexts::IsRead(int page) const
{
    return page >= 0 && page < PageCount() && pages_[static_cast<std::size_t>(page)].has_value();
}

std::vector<int> TPdfPageTexts::Unread(int from) const
{
    std::vector<int> unread;
    const int count = PageCount();
    for (int step = 0; step < count; ++step) {
        const int page = ((from % count + count) % count + step) % count;
        if (!IsRead(page)) {
            unread.push_back(page);
        }
    }
    return unread;
}

const QString& TPdfPageTexts::Text(int page) const
{
    return pages_.at(static_cast<std::size_t>(page)).value().text;
}

std::vector<TPdfTextSpan> TPdfPageTexts::Find(int page, const QString& typed) const
{
    std::vector<TPdfTextSpan> found;
    if (!IsRead(page)) {
        return found;
    }
    for (const TTextPlace& place : FindTypedText(pages_[static_cast<std::size_t>(page)]->folded, Folded(typed))) {
        found.push_back({page, static_cast<int>(place.index), static_cast<int>(place.length)});
    }
    return found;
}

std::vector<TPdfContentsLine> TPdfPageTexts::ContentsLines(int page) const
{
    // A title, a leader of at least three dots (blanks around it or not) and the page number ending the line.
    static const QRegularExpression contents_line(QStringLiteral(R"(^(\S.*?)\s*\.{3,}\s*(\d{1,4})\s*$)"));
    std::vector<TPdfContentsLine> lines;
    std::vector<std::size_t> rows;
    if (!IsRead(page) || pages_[static_cast<std::size_t>(page)]->line_areas.empty()) {
        return lines;
    }
    const TPage& read = *pages_[static_cast<std::size_t>(page)];
    const std::vector<TPdfTextSpan> text_lines = TextLines(read.text);
    for (std::size_t i = 0; i < text_lines.size(); ++i) {
        const QString line = read.text.mid(text_lines[i].index, text_lines[i].length);
        const QRegularExpressionMatch match = contents_line.match(line);
        if (!match.hasMatch()) {
            continue;
        }
        const auto first = static_cast<int>(text_lines[i].index + match.capturedStart(1));
        const auto last = static_cast<int>(text_lines[i].index + match.capturedEnd(2));
        lines.push_back(
            {{page, first, last - first}, match.captured(1), match.captured(2).toInt(), read.line_areas[i]});
        rows.push_back(i);
    }
    WidenToBands(lines, rows);
    return lines;
}

namespace {

// Room (points) between a list's marker and the line's text, in heights of the line, within which the marker counts
// as the line's; and the most characters a marker has («•», «1.», «а)»).
constexpr double kMarkerGapLines = 2.0;
constexpr int kMarkerCharacters = 3;
// A lowered or raised piece (a subscript) this near (points) the letter after it stood in the room that the library's
// blank before it keeps for it: the blank is left out.
constexpr double kPieceJoin_pt = 2.0;

// The distance from the point to an area, down first, then across.
std::pair<double, double> Distance(const QRectF& area, QPointF point)
{
    const double down = std::max({area.top() - point.y(), point.y() - area.bottom(), 0.0});
    const double across = std::max({area.left() - point.x(), point.x() - area.right(), 0.0});
    return {down, across};
}

// Whether the area stands on the other's row: its middle height within the other's height, or, for a raised or
// lowered piece (an exponent, an index) whose middle lies just outside it, at least this part of its height.
constexpr double kOnRowPart = 0.4;
bool OnRowOf(const QRectF& area, const QRectF& other)
{
    const double within = std::min(area.bottom(), other.bottom()) - std::max(area.top(), other.top());
    return (area.center().y() >= other.top() && area.center().y() <= other.bottom()) ||
           within >= kOnRowPart * area.height();
}

// Whether a piece's text reads as a list's marker: a sign that is no letter or digit («•», «–»), or a number or a
// letter closed by a point or a bracket («1.», «а)»), of a few characters.
bool MarkerText(const QString& text)
{
    if (text.isEmpty() || text.size() > kMarkerCharacters) {
        return false;
    }
    if (text.size() == 1 && !text[0].isLetterOrNumber()) {
        return true;
    }
    return text.size() > 1 && (text.back() == QLatin1Char('.') || text.back() == QLatin1Char(')')) &&
           std::all_of(text.begin(), std::prev(text.end()), [](QChar c) { return c.isLetterOrNumber(); });
}

// Whether a piece of text of the area is a list's marker before the line of the area `line`: a marker's text,
// smaller, on its row, just left of it.
bool MarkerOf(const QRectF& piece, const QString& text, const QRectF& line)
{
    return MarkerText(text) && piece.height() < line.height() && OnRowOf(piece, line) &&
           piece.right() <= line.left() + 0.01 && line.left() - piece.right() <= kMarkerGapLines * line.height();
}

}  // namespace

void TPdfPageTexts::StoreBoxes(int page, std::vector<std::optional<QRectF>> boxes)
{
    if (!IsRead(page)) {
        return;
    }
    KeepBoxes(*pages_[static_cast<std::size_t>(page)], std::move(boxes));
}

void TPdfPageTexts::KeepBoxes(TPage& read, std::vector<std::optional<QRectF>> boxes)
{
    boxes.resize(static_cast<std::size_t>(read.text.size()));
    read.boxes = std::move(boxes);
    read.boxes_read = true;
    ReadingOrder(read);
}

void TPdfPageTexts::ReadingOrder(TPage& read)
{
    const QString& text = read.text;
    const auto box = [&read](int i) -> const std::optional<QRectF>& { return read.boxes[static_cast<std::size_t>(i)]; };
    const auto boxed = [&](int i) { return box(i).has_value() && !HasNoBox(text[i]); };
    // A piece of a line: its characters up to a blank, with the blanks after it.
    struct TPiece {
        std::vector<int> characters;
        std::vector<int> blanks;
        QRectF area;
        int line = 0;
    };
    struct TLine {
        int index = 0;
        int length = 0;
        std::vector<TPiece> pieces;
        QRectF area;
        double tallest = 0.0;  // the height of its tallest piece: its letters', where its pieces stand apart
        int boxed = 0;
        bool attached = false;  // every piece joined other lines
        bool parted = false;    // some pieces joined other lines, the others stand as a line of their own
        std::vector<const TPiece*> markers;  // joined before its text
        std::vector<const TPiece*> inside;   // joined between its letters
    };
    std::vector<TLine> lines;
    for (const TPdfTextSpan& span : TextLines(text)) {
        TLine line{span.index, span.length, {}, {}, 0.0, 0, false, false, {}, {}};
        for (int i = span.index; i < span.index + span.length; ++i) {
            if (HasNoBox(text[i])) {
                if (!line.pieces.empty()) {
                    line.pieces.back().blanks.push_back(i);
                }
                continue;
            }
            if (line.pieces.empty() || !line.pieces.back().blanks.empty()) {
                line.pieces.push_back({{}, {}, {}, static_cast<int>(lines.size())});
            }
            line.pieces.back().characters.push_back(i);
            if (boxed(i)) {
                line.pieces.back().area |= *box(i);
                line.area |= *box(i);
                ++line.boxed;
            }
        }
        for (const TPiece& piece : line.pieces) {
            line.tallest = std::max(line.tallest, piece.area.height());
        }
        lines.push_back(std::move(line));
    }

    // The small pieces joined to the lines they stand in, the lines of the tallest letters decided first (a line of
    // raised and lowered pieces spans more height than the line they stand in, but its letters are smaller): each
    // piece of a line that has a line of taller letters to join (one that stays a line of its own) joins it; the
    // line's other pieces, if any, stay a line of their own.
    std::vector<bool> joined(static_cast<std::size_t>(text.size()), false);
    std::vector<std::size_t> by_height(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        by_height[i] = i;
    }
    std::stable_sort(by_height.begin(), by_height.end(), [&lines](std::size_t a, std::size_t b) {
        return lines[a].tallest > lines[b].tallest;
    });
    std::vector<bool> decided(lines.size(), false);
    for (const std::size_t l : by_height) {
        TLine& line = lines[l];
        decided[l] = true;
        if (line.boxed == 0) {
            continue;
        }
        // For each piece: the line it joins, and whether as its marker.
        std::vector<std::optional<std::pair<std::size_t, bool>>> hosts;
        for (const TPiece& piece : line.pieces) {
            std::optional<std::pair<std::size_t, bool>> host;
            double host_distance = 0.0;
            QString piece_text;
            for (const int c : piece.characters) {
                piece_text += text[c];
            }
            for (std::size_t h = 0; h < lines.size() && !piece.area.isNull(); ++h) {
                const TLine& other = lines[h];
                if (h == l || !decided[h] || other.attached || other.boxed == 0 ||
                    piece.area.height() >= other.tallest || !OnRowOf(piece.area, other.area)) {
                    continue;
                }
                // Between the line's ends, or just after its last letter (a subscript ending the line).
                const bool inside = piece.area.left() >= other.area.left() - 0.01 &&
                                    (piece.area.right() <= other.area.right() + 0.01 ||
                                     piece.area.left() <= other.area.right() + kPieceJoin_pt);
                const bool marker = MarkerOf(piece.area, piece_text, other.area);
                const double distance = std::abs(piece.area.center().y() - other.area.center().y());
                if ((inside || marker) && (!host || distance < host_distance)) {
                    host = std::pair(h, marker && !inside);
                    host_distance = distance;
                }
            }
            hosts.push_back(host);
        }
        const auto hosted =
            std::count_if(hosts.begin(), hosts.end(), [](const auto& host) { return host.has_value(); });
        if (hosted == 0) {
            continue;
        }
        line.attached = hosted == static_cast<std::ptrdiff_t>(line.pieces.size());
        line.parted = !line.attached;
        line.area = QRectF();
        line.boxed = 0;
        for (std::size_t p = 0; p < line.pieces.size(); ++p) {
            const TPiece& piece = line.pieces[p];
            if (!hosts[p]) {
                line.area |= piece.area;
                line.boxed += static_cast<int>(std::count_if(piece.characters.begin(), piece.characters.end(), boxed));
                continue;
            }
            TLine& host = lines[hosts[p]->first];
            (hosts[p]->second ? host.markers : host.inside).push_back(&piece);
            for (const std::vector<int>* characters : {&piece.characters, &piece.blanks}) {
                for (const int c : *characters) {
                    joined[static_cast<std::size_t>(c)] = true;
                }
            }
        }
    }

    // The lines of their own: those at the page's top lying one above the other first, those at its foot last, each
    // top to bottom; the others in the library's order, but that the pieces left of a line whose other pieces joined
    // lines (which the library gives after the page's text) stand after the last line above them.
    std::vector<std::size_t> own;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].attached) {
            own.push_back(i);
        }
    }
    std::vector<std::size_t> by_top;
    for (const std::size_t i : own) {
        if (lines[i].boxed > 0) {
            by_top.push_back(i);
        }
    }
    std::stable_sort(by_top.begin(), by_top.end(), [&lines](std::size_t a, std::size_t b) {
        return lines[a].area.top() < lines[b].area.top();
    });
    // A line at the top is read first when it lies above all the lines below it with at least its own height of
    // room between (a running header stands apart in the page's top margin); likewise at the foot.
    std::size_t heads = 0;
    for (; heads < by_top.size(); ++heads) {
        const QRectF& area = lines[by_top[heads]].area;
        bool apart = true;
        for (std::size_t k = heads + 1; k < by_top.size() && apart; ++k) {
            apart = area.bottom() + area.height() <= lines[by_top[k]].area.top();
        }
        if (!apart) {
            break;
        }
    }
    std::size_t feet = by_top.size();
    while (feet > heads) {
        const QRectF& area = lines[by_top[feet - 1]].area;
        bool apart = true;
        for (std::size_t k = 0; k + 1 < feet && apart; ++k) {
            apart = area.top() - area.height() >= lines[by_top[k]].area.bottom();
        }
        if (!apart) {
            break;
        }
        --feet;
    }
    std::vector<bool> at_edge(lines.size(), false);
    for (std::size_t k = 0; k < by_top.size(); ++k) {
        at_edge[by_top[k]] = k < heads || k >= feet;
    }
    std::vector<std::size_t> body;
    for (const std::size_t i : own) {
        if (!at_edge[i] && !lines[i].parted) {
            body.push_back(i);
        }
    }
    for (const std::size_t i : own) {
        if (!at_edge[i] && lines[i].parted) {
            auto after = body.end();
            while (after != body.begin() && lines[*std::prev(after)].area.top() > lines[i].area.top()) {
                --after;
            }
            body.insert(after, i);
        }
    }
    std::vector<std::size_t> ordered(by_top.begin(), by_top.begin() + static_cast<std::ptrdiff_t>(heads));
    ordered.insert(ordered.end(), body.begin(), body.end());
    ordered.insert(ordered.end(), by_top.begin() + static_cast<std::ptrdiff_t>(feet), by_top.end());

    // Each line's characters: its markers, its own characters with the pieces inside it at their places across, its
    // line break.
    read.order.clear();
    read.rows.clear();
    const auto centre = [](const TPiece* piece) { return piece->area.center().x(); };
    for (const std::size_t i : ordered) {
        TLine& line = lines[i];
        TRow row;
        row.first = static_cast<int>(read.order.size());
        row.area = line.area;
        std::sort(line.markers.begin(), line.markers.end(),
                  [&](const TPiece* a, const TPiece* b) { return centre(a) < centre(b); });
        std::sort(line.inside.begin(), line.inside.end(),
                  [&](const TPiece* a, const TPiece* b) { return centre(a) < centre(b); });
        for (const TPiece* marker : line.markers) {
            read.order.insert(read.order.end(), marker->characters.begin(), marker->characters.end());
            if (!marker->blanks.empty()) {
                read.order.push_back(marker->blanks.front());
            }
            row.area |= marker->area;
        }
        row.letters = static_cast<int>(read.order.size());
        // The pieces inside the line join it after the last of its letters left of their middle, before the blanks
        // after that letter; those blanks are left out where the next letter follows close on the pieces (they
        // only kept the pieces' room).
        auto next = line.inside.begin();
        std::vector<int> blanks;
        const auto join = [&](std::optional<double> next_left) {
            double right = -1.0;
            for (; next != line.inside.end() && (!next_left || centre(*next) < *next_left); ++next) {
                read.order.insert(read.order.end(), (*next)->characters.begin(), (*next)->characters.end());
                row.area |= (*next)->area;
                right = (*next)->area.right();
            }
            if (right < 0.0 || !next_left || *next_left - right > kPieceJoin_pt) {
                read.order.insert(read.order.end(), blanks.begin(), blanks.end());
            }
            blanks.clear();
        };
        for (int c = line.index; c < line.index + line.length; ++c) {
            if (joined[static_cast<std::size_t>(c)]) {
                continue;
            }
            if (HasNoBox(text[c])) {
                blanks.push_back(c);
                continue;
            }
            if (boxed(c)) {
                join(box(c)->left());
            } else {
                read.order.insert(read.order.end(), blanks.begin(), blanks.end());
                blanks.clear();
            }
            read.order.push_back(c);
        }
        join(std::nullopt);
        row.boxed_end = row.letters;
        for (int k = row.letters; k < static_cast<int>(read.order.size()); ++k) {
            if (boxed(read.order[static_cast<std::size_t>(k)])) {
                row.boxed_end = k + 1;
            }
        }
        if (line.index + line.length < text.size()) {
            read.order.push_back(line.index + line.length);
        }
        row.end = static_cast<int>(read.order.size());
        if (line.boxed > 0) {
            read.rows.push_back(row);
        }
    }
    read.position.assign(static_cast<std::size_t>(text.size()), -1);
    for (std::size_t k = 0; k < read.order.size(); ++k) {
        read.position[static_cast<std::size_t>(read.order[k])] = static_cast<int>(k);
    }
}

bool TPdfPageTexts::HasBoxes(int page) const
{
    return IsRead(page) && pages_[static_cast<std::size_t>(page)]->boxes_read;
}

int TPdfPageTexts::Length(int page) const
{
    if (!HasBoxes(page)) {
        return 0;
    }
    return static_cast<int>(pages_[static_cast<std::size_t>(page)]->order.size());
}

QString TPdfPageTexts::TextAt(int page, int from, int to) const
{
    if (!HasBoxes(page)) {
        return {};
    }
    const TPage& read = *pages_[static_cast<std::size_t>(page)];
    from = std::max(from, 0);
    to = std::min(to, Length(page));
    QString text;
    for (int k = from; k < to; ++k) {
        text += read.text[read.order[static_cast<std::size_t>(k)]];
    }
    return text;
}

const TPdfPageTexts::TRow* TPdfPageTexts::RowAt(int page, QPointF point) const
{
    if (!HasBoxes(page)) {
        return nullptr;
    }
    const TRow* nearest = nullptr;
    for (const TRow& row : pages_[static_cast<std::size_t>(page)]->rows) {
        if (nearest == nullptr || Distance(row.area, point) < Distance(nearest->area, point)) {
            nearest = &row;
        }
    }
    return nearest;
}

int TPdfPageTexts::CaretAt(int page, QPointF point) const
{
    const TRow* row = RowAt(page, point);
    if (row == nullptr) {
        return 0;
    }
    const TPage& read = *pages_[static_cast<std::size_t>(page)];
    for (int k = row->letters; k < row->boxed_end; ++k) {
        const int i = read.order[static_cast<std::size_t>(k)];
        const std::optional<QRectF>& box = read.boxes[static_cast<std::size_t>(i)];
        if (box && !HasNoBox(read.text[i]) && point.x() < box->center().x()) {
            return k;
        }
    }
    return row->boxed_end;
}

int TPdfPageTexts::CharacterAt(int page, QPointF point) const
{
    const TRow* row = RowAt(page, point);
    if (row == nullptr) {
        return -1;
    }
    const TPage& read = *pages_[static_cast<std::size_t>(page)];
    int nearest = row->letters;
    double nearest_distance = -1.0;
    for (int k = row->first; k < row->boxed_end; ++k) {
        const int i = read.order[static_cast<std::size_t>(k)];
        const std::optional<QRectF>& box = read.boxes[static_cast<std::size_t>(i)];
        if (!box || HasNoBox(read.text[i])) {
            continue;
        }
        const double distance = std::max({box->left() - point.x(), point.x() - box->right(), 0.0});
        if (nearest_distance < 0.0 || distance < nearest_distance) {
            nearest = k;
            nearest_distance = distance;
        }
    }
    return nearest;
}

std::pair<int, int> TPdfPageTexts::WordAround(int page, int position) const
{
    if (!HasBoxes(page) || position < 0 || position >= Length(page)) {
        return {0, 0};
    }
    const TPage& read = *pages_[static_cast<std::size_t>(page)];
    const TTextPlace word =
        WordAt(read.folded, static_cast<std::size_t>(read.order[static_cast<std::size_t>(position)]));
    int from = -1;
    int to = -1;
    for (std::size_t i = word.index; i < word.index + word.length; ++i) {
        if (const int k = read.position[i]; k >= 0) {
            from = from < 0 ? k : std::min(from, k);
            to = std::max(to, k + 1);
        }
    }
    return from < 0 ? std::pair(0, 0) : std::pair(from, to);
}

std::pair<int, int> TPdfPageTexts::LineAround(int page, QPointF point) const
{
    const TRow* row = RowAt(page, point);
    return row == nullptr ? std::pair(0, 0) : std::pair(row->letters, row->boxed_end);
}

QList<QRectF> TPdfPageTexts::Marks(int page, int from, int to) const
{
    QList<QRectF> marks;
    if (!HasBoxes(page)) {
        return marks;
    }
    const TPage& read = *pages_[static_cast<std::size_t>(page)];
    for (const TRow& row : read.rows) {
        QRectF mark;
        for (int k = std::max(from, row.first); k < std::min(to, row.end); ++k) {
            const int i = read.order[static_cast<std::size_t>(k)];
            if (const std::optional<QRectF>& box = read.boxes[static_cast<std::size_t>(i)];
                box && !HasNoBox(read.text[i])) {
                mark |= *box;
            }
        }
        if (!mark.isNull()) {
            marks.push_back(mark);
        }
    }
    return marks;
}

std::optional<QList<QRectF>> TPdfPageTexts::PlaceMarks(const TPdfTextSpan& place) const
{
    if (!HasBoxes(place.page)) {
        return std::nullopt;
    }
    const TPage& read = *pages_[static_cast<std::size_t>(place.page)];
    return LineMarks(read.text, read.boxes, place.index, place.length);
}

}  // namespace dorvant
