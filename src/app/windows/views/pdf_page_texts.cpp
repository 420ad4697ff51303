#include "app/windows/views/pdf_page_texts.h"

#include <QPdfDocument>
#include <QPdfSelection>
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

void TPdfPageTexts::FitPageCount()
{
    const auto count = static_cast<std::size_t>(std::max(document_.pageCount(), 0));
    if (pages_.size() != count) {
        pages_.assign(count, std::nullopt);
    }
}

bool TPdfPageTexts::IsRead(int page) const
{
    return page >= 0 && page < static_cast<int>(pages_.size()) && pages_[static_cast<std::size_t>(page)].has_value();
}

std::optional<int> TPdfPageTexts::NextUnread(int from)
{
    FitPageCount();
    const auto count = static_cast<int>(pages_.size());
    for (int step = 0; step < count; ++step) {
        const int page = ((from % count + count) % count + step) % count;
        if (!IsRead(page)) {
            return page;
        }
    }
    return std::nullopt;
}

const TPdfPageTexts::TPage& TPdfPageTexts::Page(int page)
{
    FitPageCount();
    auto& read = pages_.at(static_cast<std::size_t>(page));
    if (!read) {
        // The characters are indexed as the document's own selection calls index them (line breaks included), so
        // that an index found here marks the same letters there. The page's runs of text come with its text: the
        // lines' areas cost no second reading of the page (which takes as long as the first).
        const QPdfSelection all = document_.getAllText(page);
        read = TPage{all.text(), Folded(all.text()), Rows(all.bounds())};
        if (read->line_areas.size() != TextLines(read->text).size()) {
            read->line_areas.clear();
        }
    }
    return *read;
}

std::vector<TPdfTextSpan> TPdfPageTexts::Find(int page, const QString& typed)
{
    std::vector<TPdfTextSpan> found;
    for (const TTextPlace& place : FindTypedText(Page(page).folded, Folded(typed))) {
        found.push_back({page, static_cast<int>(place.index), static_cast<int>(place.length)});
    }
    return found;
}

QList<QRectF> TPdfPageTexts::Rectangles(const TPdfTextSpan& span)
{
    QList<QRectF> rectangles;
    for (const QPolygonF& polygon : document_.getSelectionAtIndex(span.page, span.index, span.length).bounds()) {
        rectangles.push_back(polygon.boundingRect());
    }
    return rectangles;
}

std::vector<TPdfContentsLine> TPdfPageTexts::ContentsLines(int page)
{
    // A title, a leader of at least three dots (blanks around it or not) and the page number ending the line.
    static const QRegularExpression contents_line(QStringLiteral(R"(^(\S.*?)\s*\.{3,}\s*(\d{1,4})\s*$)"));
    std::vector<TPdfContentsLine> lines;
    std::vector<std::size_t> rows;
    const TPage& read = Page(page);
    const std::vector<TPdfTextSpan> text_lines = TextLines(read.text);
    for (std::size_t i = 0; i < text_lines.size(); ++i) {
        const QString line = read.text.mid(text_lines[i].index, text_lines[i].length);
        const QRegularExpressionMatch match = contents_line.match(line);
        if (!match.hasMatch()) {
            continue;
        }
        const auto first = static_cast<int>(text_lines[i].index + match.capturedStart(1));
        const auto last = static_cast<int>(text_lines[i].index + match.capturedEnd(2));
        TPdfContentsLine contents{{page, first, last - first}, match.captured(1), match.captured(2).toInt(), {}};
        if (!read.line_areas.empty()) {
            contents.area = read.line_areas[i];
        } else {
            for (const QRectF& piece : Rectangles(contents.span)) {
                contents.area |= piece;
            }
        }
        lines.push_back(contents);
        rows.push_back(i);
    }
    WidenToBands(lines, rows);
    return lines;
}

}  // namespace dorvant
