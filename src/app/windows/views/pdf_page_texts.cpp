#include "app/windows/views/pdf_page_texts.h"

#include <QPolygonF>
#include <QRegularExpression>
#include <QStringView>
#include <algorithm>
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
std::vector<QRectF> Rows(const QList<QPolygonF>& runs)
{
    std::vector<QRectF> rows;
    for (const QPolygonF& run : runs) {
        const QRectF area = run.boundingRect();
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

void TPdfPageTexts::Store(int page, const QString& text, const QList<QPolygonF>& runs)
{
    if (page < 0 || page >= PageCount()) {
        return;
    }
    // The lines' areas come from the page's runs of text, read with its text.
    TPage read{text, Folded(text), Rows(runs), {}, {}};
    if (read.line_areas.size() != TextLines(read.text).size()) {
        read.line_areas.clear();
    }
    pages_[static_cast<std::size_t>(page)] = std::move(read);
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

void TPdfPageTexts::StoreBoxes(int page, std::vector<std::optional<QRectF>> boxes)
{
    if (!IsRead(page)) {
        return;
    }
    TPage& read = *pages_[static_cast<std::size_t>(page)];
    boxes.resize(static_cast<std::size_t>(read.text.size()));
    read.boxed_lines.clear();
    for (const TPdfTextSpan& line : TextLines(read.text)) {
        TBoxedLine boxed{-1, -1, {}};
        for (int i = line.index; i < line.index + line.length; ++i) {
            if (const std::optional<QRectF>& box = boxes[static_cast<std::size_t>(i)]; box && !HasNoBox(read.text[i])) {
                boxed.first = boxed.first < 0 ? i : boxed.first;
                boxed.end = i + 1;
                boxed.area |= *box;
            }
        }
        if (boxed.first >= 0) {
            read.boxed_lines.push_back(boxed);
        }
    }
    read.boxes = std::move(boxes);
}

bool TPdfPageTexts::HasBoxes(int page) const
{
    return IsRead(page) && !pages_[static_cast<std::size_t>(page)]->boxes.empty();
}

const TPdfPageTexts::TBoxedLine* TPdfPageTexts::LineAt(int page, QPointF point) const
{
    if (!HasBoxes(page)) {
        return nullptr;
    }
    // The distance from the point to a line's area, down first, then across.
    const auto distance = [point](const QRectF& area) {
        const double down = std::max({area.top() - point.y(), point.y() - area.bottom(), 0.0});
        const double across = std::max({area.left() - point.x(), point.x() - area.right(), 0.0});
        return std::pair(down, across);
    };
    const TBoxedLine* nearest = nullptr;
    for (const TBoxedLine& line : pages_[static_cast<std::size_t>(page)]->boxed_lines) {
        if (nearest == nullptr || distance(line.area) < distance(nearest->area)) {
            nearest = &line;
        }
    }
    return nearest;
}

int TPdfPageTexts::CaretAt(int page, QPointF point) const
{
    const TBoxedLine* line = LineAt(page, point);
    if (line == nullptr) {
        return 0;
    }
    const TPage& read = *pages_[static_cast<std::size_t>(page)];
    for (int i = line->first; i < line->end; ++i) {
        const std::optional<QRectF>& box = read.boxes[static_cast<std::size_t>(i)];
        if (box && !HasNoBox(read.text[i]) && point.x() < box->center().x()) {
            return i;
        }
    }
    return line->end;
}

int TPdfPageTexts::CharacterAt(int page, QPointF point) const
{
    const TBoxedLine* line = LineAt(page, point);
    if (line == nullptr) {
        return -1;
    }
    const TPage& read = *pages_[static_cast<std::size_t>(page)];
    int nearest = line->first;
    double nearest_distance = -1.0;
    for (int i = line->first; i < line->end; ++i) {
        const std::optional<QRectF>& box = read.boxes[static_cast<std::size_t>(i)];
        if (!box || HasNoBox(read.text[i])) {
            continue;
        }
        const double distance = std::max({box->left() - point.x(), point.x() - box->right(), 0.0});
        if (nearest_distance < 0.0 || distance < nearest_distance) {
            nearest = i;
            nearest_distance = distance;
        }
    }
    return nearest;
}

QList<QRectF> TPdfPageTexts::Marks(int page, int index, int length) const
{
    if (!HasBoxes(page)) {
        return {};
    }
    const TPage& read = *pages_[static_cast<std::size_t>(page)];
    return LineMarks(read.text, read.boxes, index, length);
}

}  // namespace dorvant
