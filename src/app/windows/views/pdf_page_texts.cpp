#include "app/windows/views/pdf_page_texts.h"

#include <QPdfDocument>
#include <QPdfSelection>
#include <QPolygonF>
#include <QRegularExpression>
#include <algorithm>

namespace dorvant {

const QString& TPdfPageTexts::Text(int page)
{
    const auto count = static_cast<std::size_t>(std::max(document_.pageCount(), 0));
    if (texts_.size() != count) {
        texts_.assign(count, std::nullopt);
    }
    auto& text = texts_.at(static_cast<std::size_t>(page));
    if (!text) {
        // The characters are indexed as the document's own selection calls index them (line breaks included), so
        // that an index found here marks the same letters there.
        text = document_.getAllText(page).text();
    }
    return *text;
}

std::vector<TPdfTextSpan> TPdfPageTexts::Find(const QString& word)
{
    std::vector<TPdfTextSpan> found;
    const QString needle = word.trimmed();
    if (needle.isEmpty()) {
        return found;
    }
    const auto length = static_cast<int>(needle.size());
    for (int page = 0; page < document_.pageCount(); ++page) {
        const QString& text = Text(page);
        for (qsizetype at = text.indexOf(needle, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(needle, at + length, Qt::CaseInsensitive)) {
            found.push_back({page, static_cast<int>(at), length});
        }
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
    const QString& text = Text(page);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            end = text.size();
        }
        const QString line = text.mid(start, end - start);
        if (const QRegularExpressionMatch match = contents_line.match(line); match.hasMatch()) {
            const auto first = static_cast<int>(start + match.capturedStart(1));
            const auto last = static_cast<int>(start + match.capturedEnd(2));
            lines.push_back({{page, first, last - first}, match.captured(1), match.captured(2).toInt()});
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace dorvant
