#include "app/windows/views/pdf_page_texts.h"

#include <QPolygonF>
#include <QRegularExpression>
#include <QStringView>
#include <algorithm>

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
    TPage read{text, Folded(text), Rows(runs)};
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
        lines.push_back({{page, first, last - first}, match.captured(1), match.captured(2).toInt(), read.line_areas[i]});
        rows.push_back(i);
    }
    WidenToBands(lines, rows);
    return lines;
}

}  // namespace dorvant
