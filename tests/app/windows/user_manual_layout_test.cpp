// The built user manual as a reader pages through it: no page ends in a word hyphenated onto the next page (the
// reader stumbles on it, and the help window's search, which reads page by page, cannot find it), no page after the
// contents is left with a few lines only, and no figure caption or table title is hyphenated.
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPolygonF>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/program_path.h"

namespace dorvant {
namespace {

const char* const kManualName = "Руководство Пользователя Dorvant v.2.2.pdf";
// The page's margins at the top and the bottom (the running title and the page number stand in them).
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kTopMargin = 20.0 * kPointsPerMm;     // pt
constexpr double kBottomMargin = 22.0 * kPointsPerMm;  // pt
// The hyphen that the layout prints where it parts a word at a line's end.
constexpr char16_t kHyphenationHyphen = u'\u2010';
// The least number of lines of text a page after the contents holds.
constexpr int kLeastLines = 8;

// A row of text on a page: its band from top to bottom, in points from the page's top.
struct TTextRow {
    double top = 0.0;
    double bottom = 0.0;
};

class TUserManualLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = (ProgramPath().parent_path() / kManualName).string();
        ASSERT_EQ(document_.load(QString::fromStdString(path)), QPdfDocument::Error::None) << path;
        ASSERT_GT(document_.pageCount(), 2);
    }

    // The rows of the page's text between its top and bottom margins, from the top: runs whose middles lie within
    // one another's bands are one row (a table's cells side by side, a lowered index).
    std::vector<TTextRow> BodyRows(int page)
    {
        const double height = document_.pagePointSize(page).height();
        std::vector<QRectF> runs;
        for (const QPolygonF& run : document_.getAllText(page).bounds()) {
            const QRectF box = run.boundingRect();
            if (box.center().y() > kTopMargin && box.center().y() < height - kBottomMargin) {
                runs.push_back(box);
            }
        }
        std::sort(runs.begin(), runs.end(),
                  [](const QRectF& a, const QRectF& b) { return a.center().y() < b.center().y(); });
        std::vector<TTextRow> rows;
        for (const QRectF& run : runs) {
            if (!rows.empty() && run.center().y() <= rows.back().bottom) {
                rows.back().bottom = std::max(rows.back().bottom, run.bottom());
            } else {
                rows.push_back({run.top(), run.bottom()});
            }
        }
        return rows;
    }

    // The lines of the page's text (as the document orders them) that end in a hyphenated word, each with its
    // place on the page.
    std::vector<std::pair<QString, QRectF>> HyphenatedLines(int page)
    {
        const QString text = document_.getAllText(page).text();
        std::vector<std::pair<QString, QRectF>> lines;
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = text.indexOf(QLatin1Char('\n'), start);
            if (end < 0) {
                end = text.size();
            }
            const QString line = text.mid(start, end - start).trimmed();
            if (line.endsWith(kHyphenationHyphen)) {
                const QPdfSelection selection =
                    document_.getSelectionAtIndex(page, static_cast<int>(start), static_cast<int>(end - start));
                QRectF place;
                for (const QPolygonF& run : selection.bounds()) {
                    place |= run.boundingRect();
                }
                lines.emplace_back(line, place);
            }
            start = end + 1;
        }
        return lines;
    }

    // The pages before the first chapter: the title page and the contents (the lines with dot leaders).
    int FirstChapterPage()
    {
        int page = 1;
        while (page < document_.pageCount() && document_.getAllText(page).text().contains(QStringLiteral("....."))) {
            ++page;
        }
        return page;
    }

    QPdfDocument document_;
};

TEST_F(TUserManualLayoutTest, NoPageEndsInAWordHyphenatedOntoTheNext)
{
    int hyphenated = 0;
    for (int page = 1; page + 1 < document_.pageCount(); ++page) {
        const std::vector<TTextRow> rows = BodyRows(page);
        for (const auto& [line, place] : HyphenatedLines(page)) {
            ++hyphenated;
            EXPECT_FALSE(!rows.empty() && place.center().y() >= rows.back().top)
                << "page " << page + 1 << " ends in \"" << line.toStdString()
                << "\": reword the paragraph, or write the word [word]{.whole} in its chapter";
        }
    }
    // The layout does hyphenate: the pages' lines are read as it printed them.
    EXPECT_GT(hyphenated, 100);
}

TEST_F(TUserManualLayoutTest, EveryPageAfterTheContentsHoldsEnoughLines)
{
    for (int page = FirstChapterPage(); page < document_.pageCount(); ++page) {
        EXPECT_GE(static_cast<int>(BodyRows(page).size()), kLeastLines) << "page " << page + 1;
    }
}

TEST_F(TUserManualLayoutTest, CaptionsAndTableTitlesAreNotHyphenated)
{
    // A caption's or title's first line: "Рисунок 12 — …", "Таблица 3. …".
    const QRegularExpression title(QStringLiteral("^(Рисунок \\d+\u00a0—|Таблица \\d+\\. )"));
    int titles = 0;
    for (int page = FirstChapterPage(); page < document_.pageCount(); ++page) {
        const QStringList lines =
            document_.getAllText(page).text().split(QRegularExpression(QStringLiteral("[\r\n]+")));
        for (const QString& line : lines) {
            if (title.match(line).hasMatch()) {
                ++titles;
                EXPECT_FALSE(line.trimmed().endsWith(kHyphenationHyphen))
                    << "page " << page + 1 << ": \"" << line.toStdString() << "\"";
            }
        }
    }
    EXPECT_GT(titles, 25);
}

}  // namespace
}  // namespace dorvant
