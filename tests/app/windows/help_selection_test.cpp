// The help window's text selection as a reader uses it on the built manual and its text layer, offscreen: a drag,
// a double-click and a triple-click on a page just turned to, shown at once and copied as marked, in reading order;
// Ctrl+A right after opening, copied in reading order as an independent reading of the pages (pdftotext) has it; a
// press on a list's bullet; a Shift+click; a drag held past the view's edge, or at the screen's edge, or with the
// wheel turned; Ctrl+0; a double-click on a contents line; a page with no text; and a manual without its text layer,
// or with another file's, read page by page, quietly.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/windows/dialogs/help_form.h"
#include "app/windows/support/help_test_support.h"
#include "app/windows/support/window_fixture.h"
#include "app/windows/views/pdf_reader_view.h"

namespace dorvant {
namespace {

// How soon a selection is shown after the press, on a page just turned to, or right after opening: at once on an
// idle machine; the sanitizers' build runs some times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kShownWithin_s = 1.0;
// Right after opening, the text layer is read first (unpacked, and every page's reading order laid out: some tens of
// milliseconds, several times that in the sanitizers' build, more again while the other tests run).
constexpr double kShownAfterOpeningWithin_s = 3.0;
#else
constexpr double kShownWithin_s = 0.1;
constexpr double kShownAfterOpeningWithin_s = 0.1;
#endif

// The text as the selection copies it: a word hyphenated at a line's end whole, runs of blanks and line breaks one
// blank.
QString Plain(const QString& text)
{
    QString plain = text;
    plain.replace(QRegularExpression(QStringLiteral(R"(\x{2010}[ \t\x{00A0}]*[\r\n]\s*)")), QString());
    plain.remove(QChar(0x00AD));
    return plain.simplified();
}

// The text without its blanks and line breaks, as a comparison of reading orders takes it: the reader and the PDF
// tool set the blanks of a table's cells differently.
QString Letters(const QString& text)
{
    QString letters;
    for (const QChar c : text) {
        if (!c.isSpace() && c != QChar(0x00AD)) {
            letters += c;
        }
    }
    return letters;
}

// Every page's text as the PDF tool of poppler-utils reads it, in its own reading order (the pages as plain text,
// each line of a table's cell after the other), a word hyphenated at a line's end whole.
std::vector<QString> ToolPages(const std::filesystem::path& file)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                             QString::fromStdString(file.string()), QStringLiteral("-")});
    EXPECT_TRUE(tool.waitForFinished(60000) && tool.exitCode() == 0) << "pdftotext (poppler-utils) did not run";
    std::vector<QString> pages;
    for (const QString& page : QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'))) {
        pages.push_back(Plain(page));
    }
    while (!pages.empty() && pages.back().isEmpty()) {
        pages.pop_back();
    }
    return pages;
}

class THelpSelectionTest : public TWindowTest {
protected:
    THelpForm& OpenManual()
    {
        MakeWindows();
        return ShowLoaded(Windows().HelpForm(), services_.folders.program / kManualName);
    }

    // Handles events until the condition holds or the seconds have passed; whether it holds.
    static bool WaitUntil(const std::function<bool()>& condition, double seconds)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && static_cast<double>(clock.elapsed()) < seconds * 1000.0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return condition();
    }

    static void WaitForPictures(THelpForm& help)
    {
        EXPECT_TRUE(WaitUntil([&] { return help.pdf_view->PicturesComplete(); }, 60));
    }

    static void TurnTo(THelpForm& help, int page)
    {
        help.page_field->setFocus();
        help.page_field->setText(QString::number(page + 1));
        QTest::keyClick(help.page_field, Qt::Key_Return);
        ProcessEvents();
    }

    // The box of the character at the index of the page's text, in points, as the library gives it.
    static QRectF LetterBox(THelpForm& help, int page, int index)
    {
        return help.pdf_document->getSelectionAtIndex(page, index, 1).boundingRectangle();
    }

    // The place on the page (points) in the viewport's coordinates.
    static QPoint ViewportPoint(THelpForm& help, int page, QPointF place)
    {
        const QRect page_rect = help.pdf_view->PageRect(page);
        const double scale = page_rect.width() / help.pdf_document->pagePointSize(page).width();
        return page_rect.topLeft() + (place * scale).toPoint();
    }

    // A point on the character at the index, a quarter of its width in from its left edge or its right one.
    static QPoint OnLetter(THelpForm& help, int page, int index, bool right)
    {
        const QRectF box = LetterBox(help, page, index);
        const double x = right ? box.right() - box.width() / 4.0 : box.left() + box.width() / 4.0;
        return ViewportPoint(help, page, QPointF(x, box.center().y()));
    }

    // Whether the selection's marks on the page cover the middle of the character's box. (The boxes are read
    // before: the library does one thing at a time, and a reading here would hold up the window's reading thread.)
    static bool Marked(THelpForm& help, int page, const QRectF& box)
    {
        const QPointF middle = box.center();
        const QList<QRectF> marks = help.pdf_view->SelectionMarks(page);
        return std::any_of(marks.begin(), marks.end(), [&](const QRectF& mark) { return mark.contains(middle); });
    }

    static QString CopiedWithKeys(THelpForm& help)
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        help.pdf_view->setFocus();
        QTest::keyClick(help.pdf_view, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }

    // A line of the page's text with at least five words of letters, none hyphenated at its end: the index of its
    // second word's first letter and of its fourth word's last letter (of the second word's own last letter, for one
    // word), and the text between them.
    static QRegularExpressionMatch PhraseLine(THelpForm& help, int page, bool one_word)
    {
        const QString text = help.pdf_document->getAllText(page).text();
        const QRegularExpression line(one_word ? QStringLiteral(R"((?m)^\p{L}+ (\p{L}{3,}) \p{L}{3,} \p{L}{3,} \p{L}+ [^\n\x{2010}]*$)")
                                               : QStringLiteral(R"((?m)^\p{L}+ (\p{L}{3,} \p{L}{3,} \p{L}{3,}) \p{L}+ [^\n\x{2010}]*$)"));
        return line.match(text);
    }
    static std::tuple<int, int, QString> Phrase(THelpForm& help, int page, bool one_word = false)
    {
        const QRegularExpressionMatch match = PhraseLine(help, page, one_word);
        EXPECT_TRUE(match.hasMatch()) << "no line of words on page " << page + 1;
        return {static_cast<int>(match.capturedStart(1)), static_cast<int>(match.capturedEnd(1)) - 1,
                match.captured(1)};
    }
    // The first page from the one given on with such a line (the manual's pages move as its text changes).
    static int PageWithPhrase(THelpForm& help, int from, bool one_word)
    {
        int page = from;
        while (page + 1 < help.pdf_document->pageCount() && !PhraseLine(help, page, one_word).hasMatch()) {
            ++page;
        }
        return page;
    }

    // A double-click as the window system gives it: a click, then a second press that comes as a double-click,
    // and its release. (The test library's double-click is the second press alone.)
    static void DoubleClick(QWidget& viewport, QPoint at)
    {
        QTest::mouseClick(&viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(&viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::NoModifier, at);
    }

    static void Drag(QWidget& viewport, QPoint from, QPoint to)
    {
        QTest::mousePress(&viewport, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&viewport, (from + to) / 2);
        QTest::mouseMove(&viewport, to);
        QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::NoModifier, to);
    }

    // The first page from the one given on whose text (as the library gives it) holds the piece; -1 when none does.
    static int PageWith(THelpForm& help, const QString& piece, int from = 0)
    {
        for (int page = from; page < help.pdf_document->pageCount(); ++page) {
            if (help.pdf_document->getAllText(page).text().contains(piece)) {
                return page;
            }
        }
        return -1;
    }

    // Brings the place on the page to the middle of the view, a quarter in from its left edge.
    static void Centre(THelpForm& help, int page, QPointF place)
    {
        TPdfReaderView& view = *help.pdf_view;
        const QPoint at = ViewportPoint(help, page, place);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + at.y() - view.viewport()->height() / 2);
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + at.x() -
                                             view.viewport()->width() / 4);
        ProcessEvents();
    }

    // The first page from the one given on with a line of plain words (see Phrase), turned to by its number and its
    // phrase brought to the middle of the view: the page, the phrase's first and last letters, the phrase.
    struct TPhrase {
        int page = 0;
        int first = 0;
        int last = 0;
        QString text;
    };
    static TPhrase PhraseInSight(THelpForm& help, int from, bool one_word)
    {
        const int page = PageWithPhrase(help, from, one_word);
        const auto [first, last, text] = Phrase(help, page, one_word);
        TurnTo(help, page);
        Centre(help, page, LetterBox(help, page, first).center());
        return {page, first, last, text};
    }
};

// The reader drags over a line of page 4 and copies it; types the number of a page further on (the first from page
// 21, or 29, with a line of plain words) in the page field, presses Enter and at once drags over a line there: the
// press drops the old selection there and then, the new one is shown within 0.1 s of the press, and Ctrl+C copies
// what is marked (that page's phrase, not page 4's). At the fitted width and at 400 %.
TEST_F(THelpSelectionTest, ADragRightAfterAJumpIsShownAtOnceAndCopiedAsMarked)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QWidget& viewport = *view.viewport();
    struct TCase {
        const char* what;
        std::function<void()> zoom;
        int page;
    };
    const std::vector<TCase> cases = {
        {"fitted to the width", [&] { help.fit_width->trigger(); }, 20},
        {"at 400 %",
         [&] {
             while (help.zoom_in->isEnabled()) {
                 help.zoom_in->trigger();
             }
         },
         28},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.zoom();
        const bool one_word = help.zoom_label->text() == QStringLiteral("400 %");
        TurnTo(help, 3);
        WaitForPictures(help);
        const auto [first4, last4, phrase4] = Phrase(help, 3, one_word);
        Centre(help, 3, LetterBox(help, 3, first4).center());
        Drag(viewport, OnLetter(help, 3, first4, false), OnLetter(help, 3, last4, true));
        ASSERT_TRUE(WaitUntil([&] { return view.SelectedText() == Plain(phrase4); }, 30))
            << view.SelectedText().toStdString();
        EXPECT_EQ(CopiedWithKeys(help).toStdString(), Plain(phrase4).toStdString());

        const int page = PageWithPhrase(help, c.page, one_word);
        const auto [first, last, phrase] = Phrase(help, page, one_word);
        const std::vector<QRectF> boxes = {LetterBox(help, page, first), LetterBox(help, page, last),
                                           LetterBox(help, page, first - 2), LetterBox(help, page, last + 2)};
        TurnTo(help, page);
        Centre(help, page, boxes[0].center());
        const QPoint start = OnLetter(help, page, first, false);
        const QPoint end = OnLetter(help, page, last, true);
        ASSERT_TRUE(viewport.rect().contains(start) && viewport.rect().contains(end));
        QElapsedTimer clock;
        clock.start();
        QTest::mousePress(&viewport, Qt::LeftButton, Qt::NoModifier, start);
        EXPECT_FALSE(view.HasSelection());
        EXPECT_FALSE(view.copy_action->isEnabled());
        EXPECT_EQ(CopiedWithKeys(help).toStdString(), "before");
        QTest::mouseMove(&viewport, (start + end) / 2);
        QTest::mouseMove(&viewport, end);
        int paints = 0;
        TPaintCounter counter(viewport, paints);
        const bool shown = WaitUntil([&] { return Marked(help, page, boxes[1]) && paints > 0; }, 30);
        const double shown_s = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::NoModifier, end);
        EXPECT_TRUE(shown);
        EXPECT_LT(shown_s, kShownWithin_s);
        RecordProperty(std::string("shown_s ") + c.what, std::to_string(shown_s));
        // What is marked is what is copied: its first and last letters marked, the letters beside them not.
        EXPECT_EQ(view.SelectedText().toStdString(), Plain(phrase).toStdString());
        EXPECT_EQ(CopiedWithKeys(help).toStdString(), Plain(phrase).toStdString());
        EXPECT_TRUE(Marked(help, page, boxes[0]));
        EXPECT_TRUE(Marked(help, page, boxes[1]));
        EXPECT_FALSE(Marked(help, page, boxes[2]));
        EXPECT_FALSE(Marked(help, page, boxes[3]));
    }
}

// Lines whose subscripts the library gives apart from them, after the page's body: the last item under «По СП
// 35.13330.2011 дополнительно», the formula «Eb·Ib ≤ 0,2·Est·Is.», and the example's row «Rbn = 18,5 МПа, Eb», each
// dragged over at once after the page is turned to by its number: shown within 0.1 s, marked on its own line only,
// and copied with its subscripts in their places.
TEST_F(THelpSelectionTest, AFormulaDraggedOverRightAfterAJumpIsCopiedWithItsSubscripts)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QWidget& viewport = *view.viewport();
    struct TCase {
        const char* what;
        QRegularExpression printed;  // the line's letters as the library gives them, subscripts left out
        std::string copied;
    };
    const std::vector<TCase> cases = {
        {"the formula", QRegularExpression(QStringLiteral(R"(E\s*·I\s+≤\s0,2·E\s*·I\s*\.)"),
                                         QRegularExpression::UseUnicodePropertiesOption), "Eb·Ib ≤ 0,2·Est·Is."},
        {"the example's row", QRegularExpression(QStringLiteral(R"(R\s=\s18,5\sМПа,\sE)"),
                                                QRegularExpression::UseUnicodePropertiesOption), "Rbn = 18,5 МПа, Eb"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        int page = 0;
        QRegularExpressionMatch match;
        for (; page < help.pdf_document->pageCount(); ++page) {
            match = c.printed.match(help.pdf_document->getAllText(page).text());
            if (match.hasMatch()) {
                break;
            }
        }
        ASSERT_TRUE(match.hasMatch());
        const QRectF first = LetterBox(help, page, static_cast<int>(match.capturedStart()));
        const QRectF last = LetterBox(help, page, static_cast<int>(match.capturedEnd()) - 1);
        TurnTo(help, page);
        Centre(help, page, first.center());
        const QPoint from = ViewportPoint(help, page, QPointF(first.left() - 1.5, first.center().y()));
        const QPoint to = ViewportPoint(help, page, QPointF(last.right() + 4.0, last.center().y()));
        QElapsedTimer clock;
        clock.start();
        Drag(viewport, from, to);
        const bool shown = WaitUntil([&] { return view.HasSelection(); }, 30);
        EXPECT_TRUE(shown);
        EXPECT_LT(static_cast<double>(clock.nsecsElapsed()) / 1e9, kShownWithin_s);
        EXPECT_EQ(CopiedWithKeys(help).toStdString(), c.copied);
        // Marked on the line's own band: nothing below it, nothing above.
        for (const QRectF& mark : view.SelectionMarks(page)) {
            EXPECT_LT(mark.top(), first.bottom());
            EXPECT_GT(mark.bottom(), first.top());
        }
    }
}

// A double-click on a word and a triple-click on a line of a page just turned to are shown within 0.1 s of the click.
TEST_F(THelpSelectionTest, ADoubleAndATripleClickRightAfterAJumpAreShownAtOnce)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QWidget& viewport = *view.viewport();
    for (const int clicks : {2, 3}) {
        SCOPED_TRACE(clicks);
        const auto [page, first, last, phrase] = PhraseInSight(help, clicks == 2 ? 17 : 33, true);
        const QString text = help.pdf_document->getAllText(page).text();
        const auto line_start = static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), first) + 1);
        const auto line_end = static_cast<int>(text.indexOf(QLatin1Char('\r'), first));
        const QPoint on_word = OnLetter(help, page, first + 1, false);
        QElapsedTimer clock;
        clock.start();
        DoubleClick(viewport, on_word);
        if (clicks == 3) {
            QTest::mouseClick(&viewport, Qt::LeftButton, Qt::NoModifier, on_word);
        }
        const bool shown = WaitUntil([&] { return view.HasSelection(); }, 30);
        EXPECT_TRUE(shown);
        EXPECT_LT(static_cast<double>(clock.nsecsElapsed()) / 1e9, kShownWithin_s);
        EXPECT_EQ(CopiedWithKeys(help).toStdString(),
                  (clicks == 2 ? phrase : Plain(text.mid(line_start, line_end - line_start))).toStdString());
        // A click after a while is a click again: it drops the selection.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QTest::mouseClick(&viewport, Qt::LeftButton, Qt::NoModifier, on_word);
        EXPECT_FALSE(view.HasSelection());
    }
}

// Ctrl+A pressed as soon as the manual is opened selects every page within 0.1 s, and copies each page in reading
// order: its running header first, its footer last, nothing lost or doubled; the order is the PDF tool's, but where
// the tool reads a table's spanning cells after the table's rows (a few pages at most); a list's bullet never stands
// before another bullet.
TEST_F(THelpSelectionTest, CtrlARightAfterOpeningCopiesEveryPageInReadingOrder)
{
    MakeWindows();
    THelpForm& help = Windows().HelpForm();
    const std::filesystem::path manual = services_.folders.program / kManualName;
    ASSERT_TRUE(help.Navigate(manual));
    TPdfReaderView& view = *help.pdf_view;
    QElapsedTimer clock;
    clock.start();
    view.select_all_action->trigger();
    EXPECT_TRUE(WaitUntil([&] { return view.HasSelection(); }, 30));
    const double shown_s = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    EXPECT_LT(shown_s, kShownAfterOpeningWithin_s);
    RecordProperty("shown_s", std::to_string(shown_s));
    const QString copied = CopiedWithKeys(help);
    EXPECT_EQ(copied, view.SelectedText());
    EXPECT_FALSE(copied.contains(QStringLiteral("• •")));

    // The copy cut into pages as long as the tool's.
    const std::vector<QString> tool_pages = ToolPages(manual);
    ASSERT_EQ(static_cast<int>(tool_pages.size()), help.pdf_document->pageCount());
    const QString letters = Letters(copied);
    qsizetype at = 0;
    int same_order = 0;
    for (std::size_t page = 0; page < tool_pages.size(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        const QString tool = Letters(tool_pages[page]);
        const QString ours = letters.mid(at, tool.size());
        at += tool.size();
        QString sorted_tool = tool;
        QString sorted_ours = ours;
        std::sort(sorted_tool.begin(), sorted_tool.end());
        std::sort(sorted_ours.begin(), sorted_ours.end());
        ASSERT_EQ(sorted_ours, sorted_tool) << "our page: " << ours.toStdString();
        same_order += ours == tool ? 1 : 0;
        const QString footer = QStringLiteral("Стр.%1из%2").arg(page + 1).arg(tool_pages.size());
        if (tool.endsWith(footer)) {
            EXPECT_TRUE(ours.endsWith(footer)) << ours.toStdString();
        }
        const QString header = QStringLiteral("РуководствопользователяDorvantv.2.2");
        if (page > 0 && tool.startsWith(header)) {
            EXPECT_TRUE(ours.startsWith(header)) << ours.toStdString();
        }
    }
    EXPECT_EQ(at, letters.size());
    EXPECT_GE(same_order, static_cast<int>(tool_pages.size()) - 4);
    RecordProperty("pages in the tool's order", same_order);
}

// A drag from the head of the page with the powers of ten («10 (1e16)») over four pages, at the smallest zoom, copies
// the four pages in reading order as the PDF tool reads them: each page's running header first and footer last,
// bullets with their items, exponents with their lines.
TEST_F(THelpSelectionTest, ADragOverFourPagesCopiesThemInReadingOrder)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QWidget& viewport = *view.viewport();
    const int page = PageWith(help, QStringLiteral("(1e16)"));
    ASSERT_GE(page, 0);
    while (help.zoom_out->isEnabled()) {
        help.zoom_out->trigger();
    }
    // Pressed at the first page's top-left corner, the view scrolled on during the drag (as the wheel does) until
    // the fourth page's foot is in sight, released at its bottom-right corner.
    view.GoToPage(page);
    ProcessEvents();
    const QPoint start = view.PageRect(page).topLeft() + QPoint(1, 1);
    QTest::mousePress(&viewport, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(&viewport, start + QPoint(20, 20));
    QTest::mouseMove(&viewport, start + QPoint(40, 40));
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + view.PageRect(page + 3).bottom() -
                                       viewport.height() + 20);
    ProcessEvents();
    const QPoint end = view.PageRect(page + 3).bottomRight() - QPoint(1, 1);
    ASSERT_TRUE(viewport.rect().contains(end)) << "the fourth page's foot in sight";
    QTest::mouseMove(&viewport, end);
    QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::NoModifier, end);
    ASSERT_TRUE(WaitUntil([&] { return view.HasSelection(); }, 30));
    const std::vector<QString> tool_pages = ToolPages(services_.folders.program / kManualName);
    QString tool;
    for (int p = page; p <= page + 3; ++p) {
        tool += tool_pages.at(static_cast<std::size_t>(p));
    }
    EXPECT_EQ(Letters(CopiedWithKeys(help)).toStdString(), Letters(tool).toStdString());
}

// Page 4's last list item: a press on its bullet «•», or in the gap between the bullet and «отчёт», dragged to the
// item's end selects the item's text (the bullet left out); dragged on into page 5, the copy goes in reading order:
// the item, page 4's foot, page 5's running header, its text.
TEST_F(THelpSelectionTest, APressOnAListBulletSelectsTheItemsText)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QWidget& viewport = *view.viewport();
    const int page = 3;
    const QString text = help.pdf_document->getAllText(page).text();
    const QString item = QStringLiteral("отчёт о расчёте в виде документа текстового процессора (.docx).");
    const auto item_at = static_cast<int>(text.indexOf(item));
    const auto bullet_at = static_cast<int>(text.lastIndexOf(QChar(u'•')));
    ASSERT_GE(item_at, 0);
    ASSERT_GT(bullet_at, item_at) << "the library gives the bullets after the body text";
    const QRectF bullet = LetterBox(help, page, bullet_at);
    const QRectF first_letter = LetterBox(help, page, item_at);
    const QRectF last_letter = LetterBox(help, page, item_at + static_cast<int>(item.size()) - 1);
    ASSERT_LT(bullet.right(), first_letter.left());
    TurnTo(help, page);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() +
                                       ViewportPoint(help, page, bullet.center()).y() - viewport.height() / 3);
    WaitForPictures(help);
    const QPoint on_bullet = ViewportPoint(help, page, bullet.center());
    const QPoint end = ViewportPoint(help, page, QPointF(last_letter.right() + 4.0, last_letter.center().y()));
    for (const QPoint press :
         {on_bullet, ViewportPoint(help, page, QPointF((bullet.right() + first_letter.left()) / 2.0,
                                                       bullet.center().y()))}) {
        Drag(viewport, press, end);
        EXPECT_EQ(view.SelectedText().toStdString(), item.toStdString());
        EXPECT_EQ(CopiedWithKeys(help).toStdString(), item.toStdString());
        EXPECT_FALSE(Marked(help, page, bullet));
        EXPECT_TRUE(Marked(help, page, first_letter));
    }

    // On into page 5's first line of text.
    const QString next = help.pdf_document->getAllText(page + 1).text();
    const auto word_at = static_cast<int>(next.indexOf(QStringLiteral("Коэффициент")));
    ASSERT_GE(word_at, 0);
    const QRectF word_end = LetterBox(help, page + 1, word_at + 10);
    const QPoint to = ViewportPoint(help, page + 1, QPointF(word_end.right() - 0.5, word_end.center().y()));
    ASSERT_TRUE(viewport.rect().contains(on_bullet) && viewport.rect().contains(to));
    Drag(viewport, on_bullet, to);
    const QString pages = QString::number(help.pdf_document->pageCount());
    EXPECT_EQ(CopiedWithKeys(help).toStdString(),
              (item + QStringLiteral(" Стр. 4 из ") + pages +
               QStringLiteral(" Руководство пользователя Dorvant v.2.2 Проверки Коэффициент"))
                  .toStdString());
}

// A click with Shift extends the selection to it: after a double-clicked word, to a phrase's last letter (the phrase
// selected), then back before the word (from the word's end); a drag from a Shift+press goes on extending it. A
// Shift+click follows no link.
TEST_F(THelpSelectionTest, AShiftClickExtendsTheSelection)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QWidget& viewport = *view.viewport();
    const auto [page, first, last, phrase] = PhraseInSight(help, 9, false);
    const QString words = Plain(phrase);
    DoubleClick(viewport, OnLetter(help, page, first + 1, false));
    EXPECT_EQ(view.SelectedText(), words.section(QLatin1Char(' '), 0, 0));
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QTest::mouseClick(&viewport, Qt::LeftButton, Qt::ShiftModifier, OnLetter(help, page, last, true));
    EXPECT_EQ(view.SelectedText().toStdString(), words.toStdString());
    EXPECT_EQ(CopiedWithKeys(help).toStdString(), words.toStdString());
    // Held with Shift and dragged back to the phrase's second word: from the first word's start to there.
    const QString second = words.section(QLatin1Char(' '), 1, 1);
    const int second_end = first + static_cast<int>(words.section(QLatin1Char(' '), 0, 1).size()) - 1;
    QTest::mousePress(&viewport, Qt::LeftButton, Qt::ShiftModifier, OnLetter(help, page, last, true));
    QTest::mouseMove(&viewport, OnLetter(help, page, second_end, true) + QPoint(0, 1));
    QTest::mouseMove(&viewport, OnLetter(help, page, second_end, true));
    QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::ShiftModifier, OnLetter(help, page, second_end, true));
    EXPECT_EQ(view.SelectedText().toStdString(), words.section(QLatin1Char(' '), 0, 1).toStdString());

    // With Shift, a contents line is not followed: the selection is extended to it.
    const int contents = 1;
    const QString contents_text = help.pdf_document->getAllText(contents).text();
    const auto title = static_cast<int>(contents_text.indexOf(QStringLiteral("Ввод чисел")));
    ASSERT_GE(title, 0);
    view.GoToPage(contents);
    ProcessEvents();
    QTest::mouseClick(&viewport, Qt::LeftButton, Qt::NoModifier, OnLetter(help, contents, title, false));
    const int followed = view.CurrentPage();
    ASSERT_NE(followed, contents);
    view.GoToPage(contents);
    ProcessEvents();
    QTest::mouseClick(&viewport, Qt::LeftButton, Qt::ShiftModifier, OnLetter(help, contents, title + 3, true));
    EXPECT_EQ(view.CurrentPage(), contents);
}

// A drag held past the view's bottom edge scrolls the view down, the farther past the faster, and the selection
// follows to the text under the pointer; past the top edge it scrolls up; the release stops it. Held at a bottom edge
// that is the screen's (a maximized window, where the pointer cannot go past it), it scrolls too, faster the longer it
// is held.
TEST_F(THelpSelectionTest, ADragHeldPastTheViewsEdgeScrollsAndTheSelectionFollows)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QWidget& viewport = *view.viewport();
    while (help.zoom_in->isEnabled()) {
        help.zoom_in->trigger();
    }
    TurnTo(help, 9);
    const auto [first, last, phrase] = Phrase(help, 9, true);
    Centre(help, 9, LetterBox(help, 9, first).center());
    const QPoint start = OnLetter(help, 9, first, false);
    QScrollBar& bar = *view.verticalScrollBar();
    QTest::mousePress(&viewport, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(&viewport, start + QPoint(0, 20));
    // Scrolled for a while with the pointer held at a point: the mean step the view scrolled by (pixels; a loaded
    // machine takes fewer steps in the time, but not other ones).
    const auto held = [&](QPoint point, int ms) {
        std::vector<int> steps;
        int before = bar.value();
        const QMetaObject::Connection counting = QObject::connect(&bar, &QScrollBar::valueChanged, [&](int value) {
            steps.push_back(value - before);
            before = value;
        });
        QTest::mouseMove(&viewport, point);
        QTest::qWait(ms);
        QObject::disconnect(counting);
        double sum = 0.0;
        for (const int step : steps) {
            sum += step;
        }
        return steps.empty() ? 0.0 : sum / static_cast<double>(steps.size());
    };
    const auto past = [&](int pixels) {
        return QPoint(start.x(), pixels > 0 ? viewport.height() - 1 + pixels : pixels);
    };
    const double slow = held(past(10), 500);
    const qsizetype selected = view.SelectedText().size();
    EXPECT_GT(slow, 2.0);
    const double fast = held(past(120), 500);
    EXPECT_GT(fast, 2.0 * slow);
    EXPECT_GT(view.SelectedText().size(), selected);
    EXPECT_TRUE(view.SelectedText().startsWith(Plain(phrase)));
    EXPECT_LT(held(past(-60), 500), -2.0);
    QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::NoModifier, past(-60));
    const int stopped = bar.value();
    QTest::qWait(200);
    EXPECT_EQ(bar.value(), stopped);

    // The window moved so that the view's bottom edge is the screen's: the pointer on the view's last row.
    const QRect screen = help.screen()->geometry();
    help.move(help.x(), help.y() + screen.bottom() - viewport.mapToGlobal(QPoint(0, viewport.height() - 1)).y());
    ProcessEvents();
    ASSERT_EQ(viewport.mapToGlobal(QPoint(0, viewport.height() - 1)).y(), screen.bottom());
    TurnTo(help, 9);
    Centre(help, 9, LetterBox(help, 9, first).center());
    const QPoint again = OnLetter(help, 9, first, false);
    QTest::mousePress(&viewport, Qt::LeftButton, Qt::NoModifier, again);
    QTest::mouseMove(&viewport, again + QPoint(0, 20));
    const QPoint edge(again.x(), viewport.height() - 1);
    const double at_first = held(edge, 400);
    QTest::qWait(800);
    const double later = held(edge, 400);
    QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::NoModifier, edge);
    EXPECT_GT(at_first, 0.0);
    EXPECT_GT(later, 2.0 * at_first);
    RecordProperty("mean step held at the screen's edge, at first and after 1.2 s (pixels)",
                   std::to_string(at_first) + " " + std::to_string(later));
}

// The wheel turned during a drag scrolls the pages under the pointer, and the selection follows to the text that
// is then under it, the pointer not moving.
TEST_F(THelpSelectionTest, TheWheelDuringADragMovesTheSelectionWithIt)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QWidget& viewport = *view.viewport();
    const auto [page, first, last, phrase] = PhraseInSight(help, 9, false);
    const QPoint start = OnLetter(help, page, first, false);
    const QPoint end = OnLetter(help, page, last, true);
    QTest::mousePress(&viewport, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(&viewport, (start + end) / 2);
    QTest::mouseMove(&viewport, end);
    EXPECT_EQ(view.SelectedText().toStdString(), Plain(phrase).toStdString());
    const int top = view.verticalScrollBar()->value();
    for (int notch = 0; notch < 3; ++notch) {
        QWheelEvent wheel(end, viewport.mapToGlobal(end), QPoint(), QPoint(0, -120), Qt::LeftButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&viewport, &wheel);
    }
    ProcessEvents();
    EXPECT_GT(view.verticalScrollBar()->value(), top);
    const QString followed = view.SelectedText();
    EXPECT_TRUE(followed.startsWith(Plain(phrase)));
    EXPECT_GT(followed.size(), Plain(phrase).size() + 20) << followed.toStdString();
    QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_EQ(CopiedWithKeys(help), followed);
}

// Ctrl+A in the search field selects the field's text; Ctrl+0 brings the zoom to 100 %.
TEST_F(THelpSelectionTest, CtrlAInTheSearchFieldAndCtrl0)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    help.search_field->setFocus();
    help.search_field->setText(QStringLiteral("балка"));
    QTest::keyClick(help.search_field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(help.search_field->selectedText(), QStringLiteral("балка"));
    EXPECT_FALSE(view.HasSelection());

    for (const QAction* zoom : {help.fit_width, help.zoom_in}) {
        help.fit_width->trigger();
        if (zoom == help.zoom_in) {
            while (help.zoom_in->isEnabled()) {
                help.zoom_in->trigger();
            }
        }
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(help.zoom_label->text(), QStringLiteral("100 %"));
        EXPECT_EQ(view.zoomMode(), TPdfReaderView::ZoomMode::Custom);
        EXPECT_DOUBLE_EQ(view.Zoom(), 1.0);
    }
}

// A double-click on a line of the printed table of contents follows its link once, as a click does, and selects
// nothing on the page it leads to. (The same in every run of the test in one program: the pointer's place is not
// carried over from a run to the next.)
TEST_F(THelpSelectionTest, ADoubleClickOnAContentsLineFollowsItOnce)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QWidget& viewport = *view.viewport();
    const int contents = 1;
    const QString text = help.pdf_document->getAllText(contents).text();
    const auto title = static_cast<int>(text.indexOf(QStringLiteral("Ввод чисел")));
    ASSERT_GE(title, 0);
    const auto point_on_title = [&] {
        view.GoToPage(contents);
        ProcessEvents();
        return OnLetter(help, contents, title + 2, false);
    };
    QTest::mouseClick(&viewport, Qt::LeftButton, Qt::NoModifier, point_on_title());
    const int target = view.CurrentPage();
    const int top = view.verticalScrollBar()->value();
    ASSERT_NE(target, contents);
    DoubleClick(viewport, point_on_title());
    EXPECT_EQ(view.CurrentPage(), target);
    EXPECT_EQ(view.verticalScrollBar()->value(), top);
    QTest::qWait(200);
    ProcessEvents();
    EXPECT_FALSE(view.HasSelection());
    EXPECT_FALSE(view.copy_action->isEnabled());
}

// A document whose middle page has no text (a drawing only), without a text layer: a drag over that page selects
// nothing and leaves the window with no work to do (no drawing, no time taken); a drag from the first page to the
// third selects their texts once their letters are read.
TEST_F(THelpSelectionTest, APageWithNoTextHasNothingToSelect)
{
    MakeWindows();
    const auto path = scratch_.Path() / "blank.pdf";
    WriteSmallPdf(path,
                  {{{QPointF(600.0, 1200.0), QStringLiteral("Первая страница")}},
                   {},
                   {{QPointF(600.0, 1200.0), QStringLiteral("Третья страница")}}},
                  24);
    THelpForm& help = Windows().HelpForm();
    ASSERT_TRUE(help.Navigate(path));
    TPdfReaderView& view = *help.pdf_view;
    QWidget& viewport = *view.viewport();
    WaitUntil([&] { return view.TextsRead(); }, 30);
    // All three pages in sight.
    while (help.zoom_out->isEnabled()) {
        help.zoom_out->trigger();
    }
    view.GoToPage(0);
    WaitForPictures(help);
    const QRect blank = view.PageRect(1);
    ASSERT_TRUE(viewport.rect().contains(view.PageRect(2)));
    Drag(viewport, blank.topLeft() + QPoint(3, 3), blank.bottomRight() - QPoint(3, 3));
    QTest::qWait(300);
    EXPECT_FALSE(view.HasSelection());
    int paints = 0;
    TPaintCounter counter(viewport, paints);
    const std::clock_t start = std::clock();
    QTest::qWait(1000);
    EXPECT_EQ(paints, 0);
    EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 0.1);

    const auto edge = [&](int page, bool right) {
        const QRectF run = help.pdf_document->getAllText(page).boundingRectangle();
        return ViewportPoint(help, page, QPointF(right ? run.right() + 2.0 : run.left() - 2.0, run.center().y()));
    };
    Drag(viewport, edge(0, false), edge(2, true));
    EXPECT_TRUE(WaitUntil([&] { return view.SelectedText() == QStringLiteral("Первая страница Третья страница"); }, 30))
        << view.SelectedText().toStdString();
}

// The manual without its text layer, with a layer of another file beside it (the manual changed after its layer was
// made), and with a layer cut short: the pages are read one by one, and a selection on a page waits for its letters,
// then is resolved in reading order as with the layer (a list's bullet with its item, page 4's foot before page 5's
// head); the library's warnings about its own searches are not written out.
TEST_F(THelpSelectionTest, AManualWithoutItsOwnTextLayerIsReadPageByPage)
{
    const std::filesystem::path built = services_.folders.program / kManualName;
    QFile manual_file(QString::fromStdString(built.string()));
    ASSERT_TRUE(manual_file.open(QIODevice::ReadOnly));
    const QByteArray manual = manual_file.readAll();
    QFile layer_file(QString::fromStdString(built.string() + kTextLayerSuffix));
    ASSERT_TRUE(layer_file.open(QIODevice::ReadOnly));
    const QByteArray layer = layer_file.readAll();
    struct TCase {
        const char* what;
        QByteArray pdf;
        QByteArray layer;  // none: no layer beside the file
    };
    const std::vector<TCase> cases = {
        {"no layer", manual, {}},
        {"another file's layer", manual + QByteArrayLiteral("\n% changed after its layer was made\n"), layer},
        {"a layer cut short", manual, layer.left(layer.size() / 2)},
    };
    QTemporaryFile captured;
    ASSERT_TRUE(captured.open());
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    ASSERT_GE(saved, 0);
    ASSERT_GE(dup2(captured.handle(), STDERR_FILENO), 0);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        MakeWindows();
        const std::filesystem::path path = scratch_.Path() / (std::string(c.what) + ".pdf");
        const auto write = [](const std::filesystem::path& to, const QByteArray& bytes) {
            QFile file(QString::fromStdString(to.string()));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        ASSERT_TRUE(write(path, c.pdf));
        if (!c.layer.isEmpty()) {
            ASSERT_TRUE(write(path.string() + kTextLayerSuffix, c.layer));
        }
        THelpForm& help = ShowLoaded(Windows().HelpForm(), path);
        TPdfReaderView& view = *help.pdf_view;
        QWidget& viewport = *view.viewport();
        const int page = 3;
        const QString text = help.pdf_document->getAllText(page).text();
        const QString item = QStringLiteral("отчёт о расчёте в виде документа текстового процессора (.docx).");
        const auto item_at = static_cast<int>(text.indexOf(item));
        const QRectF bullet = LetterBox(help, page, static_cast<int>(text.lastIndexOf(QChar(u'•'))));
        const QString next = help.pdf_document->getAllText(page + 1).text();
        const QRectF word_end =
            LetterBox(help, page + 1, static_cast<int>(next.indexOf(QStringLiteral("Коэффициент"))) + 10);
        ASSERT_GE(item_at, 0);
        TurnTo(help, page);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() +
                                           ViewportPoint(help, page, bullet.center()).y() - viewport.height() / 3);
        ProcessEvents();
        EXPECT_FALSE(view.HasLetterBoxes(page) && view.HasLetterBoxes(page + 1)) << "read at once";
        Drag(viewport, ViewportPoint(help, page, bullet.center()),
             ViewportPoint(help, page + 1, QPointF(word_end.right() - 0.5, word_end.center().y())));
        EXPECT_TRUE(WaitUntil([&] { return view.HasSelection(); }, 120));
        const QString pages = QString::number(help.pdf_document->pageCount());
        EXPECT_EQ(CopiedWithKeys(help).toStdString(),
                  (item + QStringLiteral(" Стр. 4 из ") + pages +
                   QStringLiteral(" Руководство пользователя Dorvant v.2.2 Проверки Коэффициент"))
                      .toStdString());
    }
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    captured.seek(0);
    const QString written = QString::fromUtf8(captured.readAll());
    EXPECT_FALSE(written.contains(QStringLiteral("not found in context"))) << written.toStdString();
}

}  // namespace
}  // namespace dorvant
