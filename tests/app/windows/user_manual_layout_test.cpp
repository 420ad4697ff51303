// The built user manual as a reader pages through it: no page ends in a word hyphenated onto the next page (the
// reader stumbles on it, and the help window's search, which reads page by page, cannot find it), no page after the
// contents is left with a few lines only or ends much too early, no figure caption or table title is hyphenated, no
// table breaks leaving one or two rows alone, no heading stands at a page's foot without what follows it, and no
// justified line stretches its gaps between words; a table that goes on onto the next page names there the group of
// its first row (a steel grade); a short quoted name of the running text («Ошибках ввода чисел») is never broken by a
// line's or a page's end.
#include <QColor>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPolygonF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/pdf_outline.h"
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
constexpr double kLeftMargin = 22.0 * kPointsPerMm;   // pt
constexpr double kRightMargin = 18.0 * kPointsPerMm;  // pt
// The least number of lines of text a page after the contents holds.
constexpr int kLeastLines = 8;
// The most of its text height a page after the contents leaves empty at its foot: before a table moved whole to the
// next page a third, else a fifth (before a chapter, which starts a page, any).
constexpr double kMostRoomBeforeTable = 1.0 / 3.0;
constexpr double kMostRoom = 1.0 / 5.0;
// The least rows of a table's body on each side of a page break.
constexpr int kLeastRowsAtABreak = 3;
// The widest gap between two words of a line, in parts of the line's height.
constexpr double kWidestGap = 0.6;
// The longest quoted name of the running text, in characters between its quotes, that stands on one line (the layout
// step keeps it so, LONGEST_WHOLE_NAME; a longer quoted text, as a message, and a name in a table's narrow cell break
// as any text).
constexpr int kLongestWholeName = 25;

// A row of text on a page: its band from top to bottom, in points from the page's top.
struct TTextRow {
    double top = 0.0;
    double bottom = 0.0;
};

// The part of a table that a page holds, read from the page's picture: its top and bottom rules (points from the
// page's top), its rows, whether its first row is the header (drawn on its tinted ground), the rules between its rows
// from the top, and the right border of its first column (points from the page's left).
struct TTablePart {
    double top = 0.0;
    double bottom = 0.0;
    int rows = 0;
    bool header = false;
    std::vector<double> rules;
    double first_column_right = 0.0;
};

// A line of text as the PDF tool reads it off the page: its box and its words' left and right edges, in points.
struct TTextLine {
    QString text;
    double top = 0.0;
    double bottom = 0.0;
    std::vector<std::pair<double, double>> words;
};

// The text without its blanks, for comparing texts whatever their line breaks.
QString Squeezed(const QString& text)
{
    QString squeezed;
    for (const QChar c : text) {
        if (!c.isSpace() && c != QChar(0x00A0)) {
            squeezed += c;
        }
    }
    return squeezed;
}

class TUserManualLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = (ProgramPath().parent_path() / kManualName).string();
        ASSERT_EQ(document_.load(QString::fromStdString(path_)), QPdfDocument::Error::None) << path_;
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

    // The parts of tables on the page, top to bottom, from the page's picture: a table's rules are grey lines across
    // the whole text width, its rows the bands between them, joined by its left border; its header row is tinted.
    std::vector<TTablePart> TableParts(int page)
    {
        constexpr double kScale = 2.0;  // pixels a point
        const QSizeF size = document_.pagePointSize(page);
        const QImage image =
            document_.render(page, (size * kScale).toSize()).convertToFormat(QImage::Format_ARGB32);
        const auto ink = [&image](int x, int y) {
            const QRgb pixel = image.pixel(x, y);
            // A clear pixel is the white paper.
            return qAlpha(pixel) > 128 && qRed(pixel) < 0xE0 && qGreen(pixel) < 0xE0 && qBlue(pixel) < 0xE0;
        };
        const auto tint = [&image](int x, int y) {
            const QColor pixel(image.pixel(x, y));
            return std::abs(pixel.red() - 0xE4) < 8 && std::abs(pixel.green() - 0xE9) < 8 &&
                   std::abs(pixel.blue() - 0xF0) < 8;
        };
        const int left = static_cast<int>(kLeftMargin * kScale);
        const int right = static_cast<int>((size.width() - kRightMargin) * kScale);
        // The rules: pixel rows inked across the text width (a rule drawn over two pixel rows is one).
        std::vector<int> rules;
        for (int y = 0; y < image.height(); ++y) {
            int inked = 0;
            for (int x = left + 4; x < right - 4; ++x) {
                inked += ink(x, y) ? 1 : 0;
            }
            if (inked >= (right - left - 8) * 95 / 100) {
                if (rules.empty() || y > rules.back() + 1) {
                    rules.push_back(y);
                } else {
                    rules.back() = y;
                }
            }
        }
        // Two rules are of one table when its left border joins them.
        const auto joined = [&](int upper, int lower) {
            for (int x = left - 4; x <= left + 4; ++x) {
                int inked = 0;
                for (int y = upper + 1; y < lower; ++y) {
                    inked += ink(x, y) ? 1 : 0;
                }
                if (lower - upper > 2 && inked >= (lower - upper - 1) * 9 / 10) {
                    return true;
                }
            }
            return false;
        };
        std::vector<TTablePart> parts;
        for (std::size_t i = 0; i + 1 < rules.size(); ++i) {
            if (!joined(rules[i], rules[i + 1])) {
                continue;
            }
            if (parts.empty() || parts.back().bottom * kScale < rules[i] - 1) {
                const int middle = (rules[i] + rules[i + 1]) / 2;
                int tinted = 0;
                for (int x = left + 4; x < right - 4; ++x) {
                    tinted += tint(x, middle) ? 1 : 0;
                }
                // The first column's right border: the first column inked from the top rule to the next one.
                int border = right;
                for (int x = left + 4; x < right - 4 && border == right; ++x) {
                    int inked = 0;
                    for (int y = rules[i] + 1; y < rules[i + 1]; ++y) {
                        inked += ink(x, y) ? 1 : 0;
                    }
                    border = inked >= (rules[i + 1] - rules[i] - 1) * 9 / 10 ? x : right;
                }
                parts.push_back({rules[i] / kScale, rules[i] / kScale, 0, tinted > (right - left) / 4,
                                 {rules[i] / kScale}, border / kScale});
            }
            parts.back().bottom = rules[i + 1] / kScale;
            parts.back().rules.push_back(rules[i + 1] / kScale);
            ++parts.back().rows;
        }
        return parts;
    }

    // The lines of every page's text as the PDF tool (pdftotext of poppler-utils) reads them with their boxes.
    std::vector<std::vector<TTextLine>> TextLines()
    {
        QProcess tool;
        tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), QStringLiteral("-enc"),
                                                 QStringLiteral("UTF-8"), QString::fromStdString(path_),
                                                 QStringLiteral("-")});
        EXPECT_TRUE(tool.waitForFinished(60000) && tool.exitCode() == 0) << "pdftotext (poppler-utils) did not run";
        const QByteArray layout = tool.readAllStandardOutput();
        QXmlStreamReader xml(layout);
        std::vector<std::vector<TTextLine>> pages;
        const auto number = [&xml](const char* name) { return xml.attributes().value(name).toDouble(); };
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QStringLiteral("page")) {
                pages.emplace_back();
            } else if (xml.name() == QStringLiteral("line") && !pages.empty()) {
                pages.back().push_back({QString(), number("yMin"), number("yMax"), {}});
            } else if (xml.name() == QStringLiteral("word") && !pages.empty() && !pages.back().empty()) {
                TTextLine& line = pages.back().back();
                line.words.emplace_back(number("xMin"), number("xMax"));
                const QString word = xml.readElementText();
                line.text += (line.text.isEmpty() ? QString() : QStringLiteral(" ")) + word;
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return pages;
    }

    // The manual's outline, read from the file's bytes.
    std::vector<TPdfOutlineEntry> Outline() const
    {
        std::ifstream file(path_, std::ios::binary);
        return ReadPdfOutline(std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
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

    std::string path_;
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
                << "\": the layout step (manual_layout.py) keeps such a word whole";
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

TEST_F(TUserManualLayoutTest, NoPageAfterTheContentsEndsMuchTooEarly)
{
    const double height = document_.pagePointSize(0).height();
    const double text_height = height - kTopMargin - kBottomMargin;
    std::vector<int> chapter_pages;
    for (const TPdfOutlineEntry& entry : Outline()) {
        if (entry.level == 0) {  // the chapters (and the title)
            chapter_pages.push_back(entry.page);
        }
    }
    for (int page = FirstChapterPage(); page + 1 < document_.pageCount(); ++page) {
        if (std::find(chapter_pages.begin(), chapter_pages.end(), page + 1) != chapter_pages.end()) {
            continue;
        }
        const std::vector<TTextRow> rows = BodyRows(page);
        ASSERT_FALSE(rows.empty()) << "page " << page + 1;
        // A table moved whole to the next page begins within its top third.
        const std::vector<TTablePart> next_tables = TableParts(page + 1);
        const bool before_table = !next_tables.empty() && next_tables.front().top < kTopMargin + text_height / 3;
        const double most_room = (before_table ? kMostRoomBeforeTable : kMostRoom) * text_height;
        EXPECT_LE(height - kBottomMargin - rows.back().bottom, most_room) << "page " << page + 1;
    }
}

// A table breaks leaving three rows of its body at least on each side of the break, and its first row on the next page
// names its group (a steel grade's rows name the grade in the first only): a reader landing there knows what the rows
// are of.
TEST_F(TUserManualLayoutTest, TableBreaksLeaveThreeRowsOnEachSideAndNameTheGroupGoingOn)
{
    const std::vector<std::vector<TTextLine>> text_lines = TextLines();
    int breaks = 0;
    std::vector<TTablePart> next = TableParts(FirstChapterPage());
    for (int page = FirstChapterPage(); page + 1 < document_.pageCount(); ++page) {
        const std::vector<TTablePart> here = std::move(next);
        next = TableParts(page + 1);
        if (here.empty() || next.empty() || !next.front().header) {
            continue;
        }
        // The table goes on onto the next page: no text below its part here, none above its part there.
        const std::vector<TTextRow> rows_here = BodyRows(page);
        const std::vector<TTextRow> rows_next = BodyRows(page + 1);
        const auto below = [&](const TTextRow& row) { return row.top > here.back().bottom; };
        const auto above = [&](const TTextRow& row) { return row.bottom < next.front().top; };
        if (std::any_of(rows_here.begin(), rows_here.end(), below) ||
            std::any_of(rows_next.begin(), rows_next.end(), above)) {
            continue;
        }
        ++breaks;
        EXPECT_GE(here.back().rows - (here.back().header ? 1 : 0), kLeastRowsAtABreak) << "page " << page + 1;
        EXPECT_GE(next.front().rows - 1, kLeastRowsAtABreak) << "page " << page + 2;
        // The first row after the repeated header: some text in its first cell.
        const TTablePart& going_on = next.front();
        ASSERT_GE(going_on.rules.size(), 3u) << "page " << page + 2;
        const auto in_first_cell = [&](const TTextLine& line) {
            const double middle = (line.top + line.bottom) / 2.0;
            return middle > going_on.rules[1] && middle < going_on.rules[2] &&
                   std::any_of(line.words.begin(), line.words.end(),
                               [&](const auto& word) { return word.second < going_on.first_column_right; });
        };
        const std::vector<TTextLine>& lines = text_lines[static_cast<std::size_t>(page + 1)];
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), in_first_cell))
            << "page " << page + 2 << ": the table goes on with an empty first cell";
    }
    // The long tables (the concrete and steel classes) do break: the pages' tables are read.
    EXPECT_GE(breaks, 3);
}

TEST_F(TUserManualLayoutTest, EveryHeadingStandsWithWhatFollowsIt)
{
    const std::vector<std::vector<TTextLine>> pages = TextLines();
    int headings = 0;
    for (const TPdfOutlineEntry& entry : Outline()) {
        ASSERT_GE(entry.page, 0);
        ASSERT_LT(static_cast<std::size_t>(entry.page), pages.size());
        const double foot = document_.pagePointSize(entry.page).height() - kBottomMargin;
        const QString title = Squeezed(QString::fromStdU16String(entry.title));
        // The heading's lines: from its place down, as long as they spell the title.
        std::vector<TTextLine> lines = pages[static_cast<std::size_t>(entry.page)];
        std::sort(lines.begin(), lines.end(), [](const TTextLine& a, const TTextLine& b) { return a.top < b.top; });
        std::size_t i = 0;
        while (i < lines.size() &&
               (lines[i].top < entry.y_pt - 1.0 || !title.startsWith(Squeezed(lines[i].text)))) {
            ++i;
        }
        QString read;
        double heading_bottom = 0.0;
        for (; i < lines.size() && read != title && title.startsWith(read + Squeezed(lines[i].text)); ++i) {
            read += Squeezed(lines[i].text);
            heading_bottom = lines[i].bottom;
        }
        ASSERT_EQ(read, title) << "page " << entry.page + 1;
        ++headings;
        // What stands under it on its page, and does not only lead into what follows ("…:").
        QString under;
        for (const TTextLine& line : lines) {
            if (line.top > heading_bottom && line.bottom < foot) {
                under += line.text + QLatin1Char('\n');
            }
        }
        under = under.trimmed();
        EXPECT_FALSE(under.isEmpty() || under.endsWith(QLatin1Char(':')))
            << "page " << entry.page + 1 << ": \"" << title.toStdString() << "\" stands at the page's foot";
    }
    EXPECT_GT(headings, 40);
}

TEST_F(TUserManualLayoutTest, NoLineStretchesTheGapsBetweenItsWords)
{
    const std::vector<std::vector<TTextLine>> pages = TextLines();
    for (std::size_t page = 1; page < pages.size(); ++page) {
        for (const TTextLine& line : pages[page]) {
            double widest = 0.0;
            for (std::size_t i = 1; i < line.words.size(); ++i) {
                widest = std::max(widest, line.words[i].first - line.words[i - 1].second);
            }
            EXPECT_LE(widest, kWidestGap * (line.bottom - line.top))
                << "page " << page + 1 << ": \"" << line.text.toStdString() << "\"";
        }
    }
}

TEST_F(TUserManualLayoutTest, ShortQuotedNamesOfTheTextStandOnOneLine)
{
    const std::vector<std::vector<TTextLine>> pages = TextLines();
    // The lines of the running text, page after page: between the margins (no running title or page number, so that
    // a name broken by a page break reads on), outside tables.
    struct TPageLine {
        int page = 0;
        QString text;
    };
    std::vector<TPageLine> lines;
    for (int page = FirstChapterPage(); page < document_.pageCount(); ++page) {
        ASSERT_LT(static_cast<std::size_t>(page), pages.size());
        const double height = document_.pagePointSize(page).height();
        const std::vector<TTablePart> tables = TableParts(page);
        for (const TTextLine& line : pages[static_cast<std::size_t>(page)]) {
            const double middle = (line.top + line.bottom) / 2.0;
            const bool in_table = std::any_of(tables.begin(), tables.end(), [middle](const TTablePart& table) {
                return middle > table.top && middle < table.bottom;
            });
            if (middle > kTopMargin && middle < height - kBottomMargin && !in_table) {
                lines.push_back({page, line.text});
            }
        }
    }
    int whole = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The name whose quote the line leaves open (a quote inside it is its own), read on into the lines after it
        // until it closes or is longer than a name kept whole.
        int depth = 0;
        qsizetype opening = 0;
        const QString& text = lines[i].text;
        for (qsizetype k = 0; k < text.size(); ++k) {
            if (text[k] == u'«' && depth++ == 0) {
                opening = k;
            } else if (text[k] == u'»' && depth > 0 && --depth == 0) {
                ++whole;
            }
        }
        if (depth == 0) {
            continue;
        }
        QString name = text.mid(opening + 1);
        for (std::size_t j = i + 1; j < lines.size() && depth > 0 && name.size() <= kLongestWholeName; ++j) {
            // A word hyphenated at the line's end joins its end; else the line's end is a blank.
            if (name.endsWith(kHyphenationHyphen)) {
                name.chop(1);
            } else {
                name += QLatin1Char(' ');
            }
            for (const QChar c : lines[j].text) {
                depth += c == u'«' ? 1 : c == u'»' ? -1 : 0;
                if (depth == 0) {
                    break;
                }
                name += c;
            }
        }
        EXPECT_GT(name.size(), kLongestWholeName)
            << "page " << lines[i].page + 1 << ": «" << name.toStdString() << "» is broken across two lines";
    }
    // The pages' quoted names are read: most stand on one line.
    EXPECT_GT(whole, 300);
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
