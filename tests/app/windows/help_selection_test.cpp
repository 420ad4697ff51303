// The help window's text selection as a reader uses it on the built manual, offscreen: a drag on a page turned to
// and never pointed at, followed at once and copied as marked; a press on a list's bullet; a drag held past the
// view's edge; the triple-click, Ctrl+A and Ctrl+0; a double-click on a contents line; a page with no text; and
// nothing written on the standard error stream while the pages' letters are read.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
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

// How soon a drag's selection is shown on a page whose letters were never read: at once on an idle machine; the
// sanitizers' build reads the library some times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kShownWithin_s = 1.0;
#else
constexpr double kShownWithin_s = 0.1;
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
};

// The reader drags over a line of page 4 and copies it; types the number of a page further on (the first from page
// 21, or 29, with a line of plain words) in the page field, presses Enter and at once drags over a line there (the
// pointer never rested on the page, its letters' boxes were never read): the press drops the old selection there and
// then, the new one is shown within 0.1 s of the press, and Ctrl+C copies what is marked (that page's phrase, not
// page 4's), before and after the page's boxes are read. At the fitted width and at 400 %.
TEST_F(THelpSelectionTest, ADragOnAPageNeverPointedAtIsShownAtOnceAndCopiedAsMarked)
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
        TurnTo(help, 3);
        WaitForPictures(help);
        const auto [first4, last4, phrase4] = Phrase(help, 3, help.zoom_label->text() == QStringLiteral("400 %"));
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + OnLetter(help, 3, first4, false).y() -
                                           viewport.height() / 2);
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() +
                                             OnLetter(help, 3, first4, false).x() - viewport.width() / 4);
        Drag(viewport, OnLetter(help, 3, first4, false), OnLetter(help, 3, last4, true));
        ASSERT_TRUE(WaitUntil([&] { return view.SelectedText() == Plain(phrase4); }, 30)) << view.SelectedText().toStdString();
        EXPECT_EQ(CopiedWithKeys(help).toStdString(), Plain(phrase4).toStdString());

        const bool one_word = help.zoom_label->text() == QStringLiteral("400 %");
        const int page = PageWithPhrase(help, c.page, one_word);
        TurnTo(help, page);
        WaitForPictures(help);
        const auto [first, last, phrase] = Phrase(help, page, one_word);
        const QPoint from = OnLetter(help, page, first, false);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + from.y() - viewport.height() / 2);
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + from.x() - viewport.width() / 4);
        ProcessEvents();
        const QPoint start = OnLetter(help, page, first, false);
        const QPoint end = OnLetter(help, page, last, true);
        const std::vector<QRectF> boxes = {LetterBox(help, page, first), LetterBox(help, page, last),
                                           LetterBox(help, page, first - 2), LetterBox(help, page, last + 2)};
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
        // What is marked is what is copied: its first and last letters marked, the letters beside them not; and so
        // once the page's boxes are read (they are asked for at the press).
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "as first shown" : "with the page's boxes read");
            if (round == 1) {
                EXPECT_TRUE(WaitUntil([&] { return view.HasLetterBoxes(page); }, 60));
                ProcessEvents();
            }
            EXPECT_EQ(view.SelectedText().toStdString(), Plain(phrase).toStdString());
            EXPECT_EQ(CopiedWithKeys(help).toStdString(), Plain(phrase).toStdString());
            EXPECT_TRUE(Marked(help, page, boxes[0]));
            EXPECT_TRUE(Marked(help, page, boxes[1]));
            EXPECT_FALSE(Marked(help, page, boxes[2]));
            EXPECT_FALSE(Marked(help, page, boxes[3]));
        }
    }
}

// Page 4's last list item: a press on its bullet «•», or in the gap between the bullet and «отчёт», dragged to the
// item's end selects the item's text (the bullet left out), before the page's letters' boxes are read and after;
// dragged on into page 5, the copy goes in reading order: the item, page 4's foot, page 5's running header, its text.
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
    const auto press_points = [&] {
        return std::vector<QPoint>{ViewportPoint(help, page, bullet.center()),
                                   ViewportPoint(help, page, QPointF((bullet.right() + first_letter.left()) / 2.0,
                                                                     bullet.center().y()))};
    };
    const QPoint end = ViewportPoint(help, page, QPointF(last_letter.right() + 4.0, last_letter.center().y()));
    for (const bool boxes_read : {false, true}) {
        SCOPED_TRACE(boxes_read ? "with the page's boxes read" : "before the page's boxes are read");
        for (const QPoint press : press_points()) {
            EXPECT_EQ(view.HasLetterBoxes(page), boxes_read);
            QTest::mousePress(&viewport, Qt::LeftButton, Qt::NoModifier, press);
            QTest::mouseMove(&viewport, (press + end) / 2);
            QTest::mouseMove(&viewport, end);
            // The library's selection for each step of the drag, then the last.
            EXPECT_TRUE(WaitUntil([&] { return view.SelectedText() == item; }, 30));
            QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::NoModifier, end);
            EXPECT_EQ(view.SelectedText().toStdString(), item.toStdString());
            EXPECT_EQ(CopiedWithKeys(help).toStdString(), item.toStdString());
            EXPECT_FALSE(Marked(help, page, bullet));
            EXPECT_TRUE(Marked(help, page, first_letter));
            if (!boxes_read) {
                // The next press after the boxes have come.
                EXPECT_TRUE(WaitUntil([&] { return view.HasLetterBoxes(page); }, 60));
                break;
            }
        }
    }

    // On into page 5's first line of text.
    const QString next = help.pdf_document->getAllText(page + 1).text();
    const auto word_at = static_cast<int>(next.indexOf(QStringLiteral("Коэффициент")));
    ASSERT_GE(word_at, 0);
    const QRectF word_end = LetterBox(help, page + 1, word_at + 10);
    const QPoint press = press_points().front();
    const QPoint to = ViewportPoint(help, page + 1, QPointF(word_end.right() - 0.5, word_end.center().y()));
    ASSERT_TRUE(viewport.rect().contains(press) && viewport.rect().contains(to));
    QTest::mousePress(&viewport, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(&viewport, (press + to) / 2);
    QTest::mouseMove(&viewport, to);
    QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_TRUE(WaitUntil([&] { return view.HasLetterBoxes(page + 1); }, 60));
    ProcessEvents();
    const QString pages = QString::number(help.pdf_document->pageCount());
    EXPECT_EQ(CopiedWithKeys(help).toStdString(),
              (item + QStringLiteral(" Стр. 4 из ") + pages +
               QStringLiteral(" Руководство пользователя Dorvant v.2.2 Проверки Коэффициент"))
                  .toStdString());
}

// A drag held past the view's bottom edge scrolls the view down, the farther past the faster, and the selection
// follows to the text under the pointer; past the top edge it scrolls up; the release stops it.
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
    const QPoint at = OnLetter(help, 9, first, false);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + at.y() - viewport.height() / 2);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + at.x() - viewport.width() / 4);
    ProcessEvents();
    const QPoint start = OnLetter(help, 9, first, false);
    QScrollBar& bar = *view.verticalScrollBar();
    QTest::mousePress(&viewport, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(&viewport, start + QPoint(0, 20));
    // Scrolled for a while with the pointer held so far past the edge; the pixels scrolled.
    const auto held = [&](int past) {
        const QPoint point(start.x(), past > 0 ? viewport.height() - 1 + past : past);
        QTest::mouseMove(&viewport, point);
        const int before = bar.value();
        QTest::qWait(500);
        return bar.value() - before;
    };
    const int slow = held(10);
    const qsizetype selected = view.SelectedText().size();
    EXPECT_GT(slow, 20);
    const int fast = held(120);
    EXPECT_GT(fast, 2 * slow);
    EXPECT_GT(view.SelectedText().size(), selected);
    EXPECT_TRUE(view.SelectedText().startsWith(Plain(phrase)));
    EXPECT_LT(held(-60), -20);
    QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::NoModifier, QPoint(start.x(), -60));
    const int stopped = bar.value();
    QTest::qWait(200);
    EXPECT_EQ(bar.value(), stopped);
}

// A triple-click selects the line of text, Ctrl+A every page's text (and in the search field, the field's text),
// Ctrl+0 brings the zoom to 100 %.
TEST_F(THelpSelectionTest, TripleClickCtrlAAndCtrl0)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QWidget& viewport = *view.viewport();
    const int page = 8;
    TurnTo(help, page);
    const QString text = help.pdf_document->getAllText(page).text();
    const auto [first, last, phrase] = Phrase(help, page);
    const auto line_start = static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), first) + 1);
    const auto line_end = static_cast<int>(text.indexOf(QLatin1Char('\r'), first));
    const QPoint on_line = OnLetter(help, page, first + 1, false);
    DoubleClick(viewport, on_line);
    QTest::mouseClick(&viewport, Qt::LeftButton, Qt::NoModifier, on_line);
    EXPECT_TRUE(WaitUntil([&] { return view.HasSelection(); }, 60));
    EXPECT_EQ(view.SelectedText().toStdString(), Plain(text.mid(line_start, line_end - line_start)).toStdString());
    // A click after a while is a click again: it drops the selection.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QTest::mouseClick(&viewport, Qt::LeftButton, Qt::NoModifier, on_line);
    EXPECT_FALSE(view.HasSelection());

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(view.HasSelection());
    // The first and the last page whole (their letters' boxes not read: in the library's order), the line of the
    // page whose boxes are read.
    const QString all = view.SelectedText();
    for (const int p : {0, help.pdf_document->pageCount() - 1}) {
        const QString page_text = Plain(help.pdf_document->getAllText(p).text());
        EXPECT_TRUE(all.contains(page_text.left(20))) << "page " << p + 1;
        EXPECT_TRUE(all.contains(page_text.right(20))) << "page " << p + 1;
    }
    EXPECT_TRUE(all.contains(Plain(text.mid(line_start, line_end - line_start))));
    EXPECT_FALSE(view.SelectionMarks(page).isEmpty());
    EXPECT_EQ(CopiedWithKeys(help), all);
    help.search_field->setFocus();
    help.search_field->setText(QStringLiteral("балка"));
    QTest::keyClick(help.search_field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(help.search_field->selectedText(), QStringLiteral("балка"));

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
// nothing on the page it leads to (not even once the page's letters' boxes are read).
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
    // The pointer rests on the page: its boxes are read; no word is selected meanwhile.
    QTest::mouseMove(&viewport, viewport.rect().center());
    EXPECT_TRUE(WaitUntil([&] { return view.HasLetterBoxes(target); }, 60));
    ProcessEvents();
    EXPECT_FALSE(view.HasSelection());
    EXPECT_FALSE(view.copy_action->isEnabled());
}

// A document whose middle page has no text (a drawing only): a drag over that page selects nothing and leaves the
// window with no work to do (no drawing, no time taken); a drag from the first page to the third selects their
// texts.
TEST_F(THelpSelectionTest, APageWithNoTextHasNothingToSelect)
{
    MakeWindows();
    const auto path = scratch_.Path() / "blank.pdf";
    {
        QPdfWriter writer(QString::fromStdString(path.string()));
        writer.setPageSize(QPageSize(QPageSize::A6));
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSize(24);
        painter.setFont(font);
        painter.drawText(QPointF(600.0, 1200.0), QStringLiteral("Первая страница"));
        writer.newPage();
        painter.drawRect(QRectF(600.0, 1200.0, 3000.0, 2000.0));
        writer.newPage();
        painter.drawText(QPointF(600.0, 1200.0), QStringLiteral("Третья страница"));
    }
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

// Reading the boxes of a page's letters (the library's search for each kind of letter on it) writes nothing on the
// standard error stream: the library's warnings about the letters' contexts are not the reader's business.
TEST_F(THelpSelectionTest, ReadingThePagesLettersWritesNothingOnStandardError)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QTemporaryFile captured;
    ASSERT_TRUE(captured.open());
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    ASSERT_GE(saved, 0);
    ASSERT_GE(dup2(captured.handle(), STDERR_FILENO), 0);
    for (const int page : {3, 4}) {
        TurnTo(help, page);
        const auto [first, last, phrase] = Phrase(help, page, true);
        DoubleClick(*view.viewport(), OnLetter(help, page, first + 1, false));
        WaitUntil([&] { return view.HasLetterBoxes(page); }, 60);
        ProcessEvents();
        EXPECT_EQ(view.SelectedText(), phrase);
    }
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    captured.seek(0);
    const QString written = QString::fromUtf8(captured.readAll());
    EXPECT_FALSE(written.contains(QStringLiteral("not found in context"))) << written.toStdString();
}

// Pages brought under the pointer by the wheel (which moves no pointer) have their letters' boxes read once the wheel
// rests, as a page the pointer rests on does: a drag there is then resolved on them from the press on.
TEST_F(THelpSelectionTest, ThePageTheWheelBringsUnderThePointerHasItsLettersReadAhead)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QWidget& viewport = *view.viewport();
    TurnTo(help, 14);
    const QPoint pointer = viewport.rect().center();
    for (int notch = 0; notch < 12; ++notch) {
        QWheelEvent wheel(pointer, viewport.mapToGlobal(pointer), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&viewport, &wheel);
    }
    ProcessEvents();
    int page = -1;
    for (int p = 0; p < help.pdf_document->pageCount(); ++p) {
        page = view.PageRect(p).contains(pointer) ? p : page;
    }
    ASSERT_GE(page, 14);
    EXPECT_FALSE(view.HasLetterBoxes(page));
    EXPECT_TRUE(WaitUntil([&] { return view.HasLetterBoxes(page); }, 60));
}

}  // namespace
}  // namespace dorvant
