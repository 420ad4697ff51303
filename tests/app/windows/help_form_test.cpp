// The help window as a reader of the built user manual, offscreen: its outline, page turning, zoom, search and the
// links of the manual's table of contents.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPdfBookmarkModel>
#include <QWheelEvent>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfWriter>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPolygonF>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/dialogs/help_form.h"
#include "app/windows/main_window.h"
#include "app/windows/views/pdf_reader_view.h"
#include "app/windows/support/help_test_support.h"
#include "app/windows/support/window_fixture.h"

namespace dorvant {
namespace {

class THelpFormTest : public TWindowTest {
protected:
    // The help window with the built manual loaded and shown.
    THelpForm& OpenManual()
    {
        MakeWindows();
        return ShowManual(Windows().HelpForm());
    }

    // The help window given with the built manual loaded and shown, at the size it is made for.
    THelpForm& ShowManual(THelpForm& help) { return ShowLoaded(help, services_.folders.program / kManualName); }

    // The page the window names in its page field (from 1), 0 when the field holds no number.
    static int ShownPage(const THelpForm& help) { return help.page_field->text().toInt(); }

    // Lets the window read and search its pages until the search has been through all of them.
    static void WaitForSearch(THelpForm& help)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!help.pdf_view->SearchComplete() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(help.pdf_view->SearchComplete());
    }

    // Lets the window read the current place's rectangles and bring it into sight.
    static void WaitForPlace(THelpForm& help)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (help.pdf_view->PlacePending() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_FALSE(help.pdf_view->PlacePending());
    }

    // Lets the window draw the pages in sight and read the marks on them.
    static void WaitForPictures(THelpForm& help)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!help.pdf_view->PicturesComplete() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_TRUE(help.pdf_view->PicturesComplete());
    }

    // The middle of the character at the index of the page's text in the viewport's coordinates.
    static QPoint LetterPoint(THelpForm& help, int page, int index)
    {
        const QRectF area = help.pdf_document->getSelectionAtIndex(page, index, 1).boundingRectangle();
        const QRect page_rect = help.pdf_view->PageRect(page);
        const double scale = page_rect.width() / help.pdf_document->pagePointSize(page).width();
        return page_rect.topLeft() + (area.center() * scale).toPoint();
    }

    // How far down its page the view's top edge is on the current page, as a share of the page's height.
    static double TopShare(THelpForm& help)
    {
        const QRect page = help.pdf_view->PageRect(help.pdf_view->CurrentPage());
        return -page.top() / static_cast<double>(page.height());
    }

    // The first place of the text on the page in the viewport's coordinates (the middle of its first letters).
    static QPoint TextPoint(THelpForm& help, int page, const QString& text)
    {
        const QString all = help.pdf_document->getAllText(page).text();
        const auto at = all.indexOf(text);
        EXPECT_GE(at, 0) << text.toStdString() << " not on page " << page + 1;
        const QRectF area =
            help.pdf_document->getSelectionAtIndex(page, static_cast<int>(at), 3).boundingRectangle();
        const QRect page_rect = help.pdf_view->PageRect(page);
        const double scale = page_rect.width() / help.pdf_document->pagePointSize(page).width();
        return page_rect.topLeft() + (area.center() * scale).toPoint();
    }

    // The outline's entry with the title, searched through every level.
    static QModelIndex OutlineEntry(THelpForm& help, const QString& title, const QModelIndex& parent = {})
    {
        const QAbstractItemModel& model = *help.outline_view->model();
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex entry = model.index(row, 0, parent);
            if (entry.data().toString() == title) {
                return entry;
            }
            if (const QModelIndex below = OutlineEntry(help, title, entry); below.isValid()) {
                return below;
            }
        }
        return {};
    }

    static int EntryPage(const QModelIndex& entry)
    {
        return entry.data(kOutlinePageRole).toInt();
    }

    // The view's top edge in points from the top of the page the view shows there.
    static double TopOfViewOnPage(THelpForm& help, int page)
    {
        const QRect page_rect = help.pdf_view->PageRect(page);
        const double scale = page_rect.width() / help.pdf_document->pagePointSize(page).width();
        return -page_rect.top() / scale;
    }

    // The point of the viewport on the page, in points from the page's top-left corner (off the page if it is).
    static QPointF PlaceOnPage(THelpForm& help, int page, QPoint viewport_point)
    {
        const QRect page_rect = help.pdf_view->PageRect(page);
        const double scale = page_rect.width() / help.pdf_document->pagePointSize(page).width();
        return QPointF(viewport_point - page_rect.topLeft()) / scale;
    }

    // The place on the page (points) in the viewport's coordinates.
    static QPoint ViewportPoint(THelpForm& help, int page, QPointF place)
    {
        const QRect page_rect = help.pdf_view->PageRect(page);
        const double scale = page_rect.width() / help.pdf_document->pagePointSize(page).width();
        return page_rect.topLeft() + (place * scale).toPoint();
    }

    // Whether the view shows the outline entry's place at its top: its page from the top edge when the place is
    // in the page's head (a chapter's heading), else the place a little below the view's top edge.
    static void ExpectPlaceAtTop(THelpForm& help, const QModelIndex& entry)
    {
        const int page = EntryPage(entry);
        EXPECT_EQ(help.pdf_view->CurrentPage(), page);
        EXPECT_EQ(ShownPage(help), page + 1);
        const double place_pt = entry.data(kOutlinePlaceRole).toPointF().y();
        const double top_pt = TopOfViewOnPage(help, page);
        if (place_pt <= 72.0) {
            EXPECT_NEAR(top_pt, 0.0, 1.0);
        } else {
            EXPECT_LT(top_pt, place_pt);
            EXPECT_GT(top_pt, place_pt - 30.0);
        }
    }

    // The distance (pixels) between the line of text that starts with the text on the page and the nearer of the lines
    // above and below it.
    static int LinePitch(THelpForm& help, int page, const QString& text)
    {
        const QString all = help.pdf_document->getAllText(page).text();
        const auto at = all.indexOf(text);
        EXPECT_GE(at, 0) << text.toStdString() << " not on page " << page + 1;
        const int y = LetterPoint(help, page, static_cast<int>(at)).y();
        int pitch = help.pdf_view->viewport()->height();
        const auto next = all.indexOf(QLatin1Char('\n'), at);
        if (next >= 0 && next + 1 < all.size()) {
            pitch = std::min(pitch, std::abs(LetterPoint(help, page, static_cast<int>(next + 1)).y() - y));
        }
        if (at >= 2) {
            const auto previous = all.lastIndexOf(QLatin1Char('\n'), at - 2) + 1;
            pitch = std::min(pitch, std::abs(LetterPoint(help, page, static_cast<int>(previous)).y() - y));
        }
        return pitch;
    }

    static void Click(QWidget& widget, QPoint point)
    {
        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, point);
        ProcessEvents();
    }

    // Types the text over the field's text (letter by letter, Cyrillic too) and presses Enter if told.
    static void TypeInto(QLineEdit& field, const QString& text, bool enter = true)
    {
        field.setFocus();
        field.selectAll();
        for (const QChar letter : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
            QCoreApplication::sendEvent(&field, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
            QCoreApplication::sendEvent(&field, &release);
        }
        if (enter) {
            QTest::keyClick(&field, Qt::Key_Return);
        }
        ProcessEvents();
    }
};

// The text as the search is meant to read it: ё as е, a word hyphenated by the layout (a soft hyphen, or the
// hyphenation hyphen with the line break after it) whole, each run of blanks, no-break spaces and line breaks as one
// blank, none at the ends.
QString Plain(const QString& text)
{
    QString plain = text;
    plain.replace(QChar(u'ё'), QChar(u'е')).replace(QChar(u'Ё'), QChar(u'Е'));
    plain.replace(QRegularExpression(QStringLiteral(R"(\x{2010}[ \t\x{00A0}]*[\r\n]\s*)")), QString());
    plain.remove(QChar(0x00AD));
    return plain.simplified();
}

// The places of the typed text in the page's text counted on both read plainly, letter case ignored.
int PlainPlaces(const QString& page_text, const QString& typed)
{
    const QString text = Plain(page_text);
    const QString wanted = Plain(typed);
    int places = 0;
    for (qsizetype at = text.indexOf(wanted, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(wanted, at + wanted.size(), Qt::CaseInsensitive)) {
        ++places;
    }
    return places;
}

// Whether the colour is the view's dark background around the pages (no page's white, no letter's black).
bool IsBackground(const QColor& colour, const QColor& background)
{
    return std::abs(colour.red() - background.red()) < 8 && std::abs(colour.green() - background.green()) < 8 &&
           std::abs(colour.blue() - background.blue()) < 8;
}

TEST_F(THelpFormTest, OutlineHoldsTheManualsChaptersAndAClickTurnsToThem)
{
    THelpForm& help = OpenManual();
    ASSERT_TRUE(help.outline_view->isVisible());
    const QAbstractItemModel& model = *help.outline_view->model();
    // The title page, then the ten chapters (the example's result tables have no heading of their own).
    const std::vector<QString> titles = {
        QStringLiteral("Руководство пользователя Dorvant v.2.2"), QStringLiteral("Назначение программы"),
        QStringLiteral("Запуск программы"),        QStringLiteral("Главное окно"),
        QStringLiteral("Диалоги выбора"),          QStringLiteral("Расчёт и результаты"),
        QStringLiteral("Проекты и отчёт"),         QStringLiteral("Дополнительные воздействия"),
        QStringLiteral("Сообщения программы"),     QStringLiteral("Пример расчёта"),
        QStringLiteral("Анализ результатов примера")};
    ASSERT_EQ(model.rowCount(), static_cast<int>(titles.size()));
    int previous_page = -1;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex entry = model.index(row, 0);
        SCOPED_TRACE(titles[row].toStdString());
        EXPECT_EQ(entry.data().toString(), titles[row]);
        // Each chapter on a page of its own further on, its title printed there.
        const int page = EntryPage(entry);
        EXPECT_GT(page, previous_page);
        previous_page = page;
        EXPECT_TRUE(help.pdf_document->getAllText(page).text().simplified().contains(titles[row]));

        // A click on the entry turns to its page and shows the heading.
        help.outline_view->scrollTo(entry);
        Click(*help.outline_view->viewport(), help.outline_view->visualRect(entry).center());
        ExpectPlaceAtTop(help, entry);
        if (row > 0) {
            EXPECT_NEAR(TopOfViewOnPage(help, page), 0.0, 1.0);
        }
    }

    // A section in the middle of its page: its heading comes to the top of the view.
    const QModelIndex section = OutlineEntry(help, QStringLiteral("Ввод чисел"));
    ASSERT_TRUE(section.isValid());
    help.outline_view->expand(section.parent());
    help.outline_view->scrollTo(section);
    ProcessEvents();
    Click(*help.outline_view->viewport(), help.outline_view->visualRect(section).center());
    EXPECT_GT(section.data(kOutlinePlaceRole).toPointF().y(), 100.0);
    ExpectPlaceAtTop(help, section);
}

TEST_F(THelpFormTest, PageFieldAndButtonsTurnThePages)
{
    THelpForm& help = OpenManual();
    const int pages = help.pdf_document->pageCount();
    ASSERT_GT(pages, 30);
    EXPECT_EQ(help.page_count->text(), QStringLiteral("из ") + QString::number(pages));
    EXPECT_EQ(ShownPage(help), 1);
    EXPECT_FALSE(help.previous_page->isEnabled());
    EXPECT_TRUE(help.next_page->isEnabled());

    struct TCase {
        const char* typed;
        int page;  // from 1
    };
    const std::vector<TCase> cases = {{"12", 12}, {"3", 3}, {"999", pages}, {"0", 1}, {"20", 20}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeInto(*help.page_field, QString::fromLatin1(c.typed));
        EXPECT_EQ(ShownPage(help), c.page);
        EXPECT_EQ(help.pdf_view->CurrentPage(), c.page - 1);
        EXPECT_EQ(help.pdf_view->PageRect(c.page - 1).top(), 0);
    }
    // Letters do not go in; the field shows the current page again once left.
    TypeInto(*help.page_field, QStringLiteral("абв"));
    EXPECT_EQ(ShownPage(help), 20);

    help.next_page->trigger();
    EXPECT_EQ(ShownPage(help), 21);
    help.previous_page->trigger();
    help.previous_page->trigger();
    EXPECT_EQ(ShownPage(help), 19);
    EXPECT_EQ(help.pdf_view->PageRect(18).top(), 0);

    // At the end, no next page; scrolled back by the reader, the field follows the view.
    TypeInto(*help.page_field, QString::number(pages));
    EXPECT_FALSE(help.next_page->isEnabled());
    help.pdf_view->verticalScrollBar()->setValue(help.pdf_view->verticalScrollBar()->value() -
                                                 help.pdf_view->PageRect(0).height() * 5);
    ProcessEvents();
    EXPECT_EQ(ShownPage(help), pages - 5);
    EXPECT_TRUE(help.next_page->isEnabled());

    // The help command again shows the manual where it was read.
    const int place = help.pdf_view->verticalScrollBar()->value();
    ASSERT_TRUE(help.Navigate(services_.folders.program / kManualName));
    ProcessEvents();
    EXPECT_EQ(ShownPage(help), pages - 5);
    EXPECT_EQ(help.pdf_view->verticalScrollBar()->value(), place);
}

// The outline the window reads from the file is the one the toolkit's outline model reads from the document: the
// same entries in the same order, at the same depths, with the same destinations.
TEST_F(THelpFormTest, TheOutlineIsTheOneTheToolkitReads)
{
    THelpForm& help = OpenManual();
    QPdfDocument document;
    ASSERT_EQ(document.load(QString::fromStdString((services_.folders.program / kManualName).string())),
              QPdfDocument::Error::None);
    QPdfBookmarkModel toolkit;
    toolkit.setDocument(&document);
    struct TEntry {
        QString title;
        int depth = 0;
        int page = 0;
        QPointF place;
    };
    const auto entries = [](const QAbstractItemModel& model, int page_role, int place_role) {
        std::vector<TEntry> all;
        const std::function<void(const QModelIndex&, int)> visit = [&](const QModelIndex& parent, int depth) {
            for (int row = 0; row < model.rowCount(parent); ++row) {
                const QModelIndex entry = model.index(row, 0, parent);
                all.push_back({entry.data().toString().simplified(), depth, entry.data(page_role).toInt(),
                               entry.data(place_role).toPointF()});
                visit(entry, depth + 1);
            }
        };
        visit({}, 0);
        return all;
    };
    const std::vector<TEntry> read = entries(*help.outline, kOutlinePageRole, kOutlinePlaceRole);
    const std::vector<TEntry> expected =
        entries(toolkit, static_cast<int>(QPdfBookmarkModel::Role::Page),
                static_cast<int>(QPdfBookmarkModel::Role::Location));
    ASSERT_GT(expected.size(), 40u);
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(expected[i].title.toStdString());
        EXPECT_EQ(read[i].title.toStdString(), expected[i].title.toStdString());
        EXPECT_EQ(read[i].depth, expected[i].depth);
        EXPECT_EQ(read[i].page, expected[i].page);
        EXPECT_NEAR(read[i].place.x(), expected[i].place.x(), 0.01);
        EXPECT_NEAR(read[i].place.y(), expected[i].place.y(), 0.01);
    }
}

// A reload of a changed manual frees what was read of the old file: its outline, its pages' texts and pictures, the
// places found in it. Ten reloads, each read whole and searched, leave the heap as one did.
TEST_F(THelpFormTest, AReloadFreesWhatWasReadOfTheOldFile)
{
    THelpForm& help = OpenManual();
    std::vector<std::filesystem::path> copies;
    for (const char* folder : {"a", "b"}) {
        std::filesystem::create_directories(scratch_.Path() / folder);
        copies.push_back(scratch_.Path() / folder / kManualName);
        std::filesystem::copy_file(services_.folders.program / kManualName, copies.back());
    }
    const auto reload = [&](int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(help.Navigate(copies[static_cast<std::size_t>(i) % 2]));
            EXPECT_EQ(help.outline->rowCount(), 11);
            TypeInto(*help.search_field, QStringLiteral("расчет"), false);
            WaitForSearch(help);
            WaitForPictures(help);
        }
    };
    reload(2);
    const std::size_t before = HeapInUse();
    reload(10);
    const auto grown = static_cast<double>(HeapInUse()) - static_cast<double>(before);
    EXPECT_LT(grown / 10.0, 512.0 * 1024.0) << "bytes kept for each reload";
}

TEST_F(THelpFormTest, ContentsLinesOfTheManualTurnToTheirHeadings)
{
    THelpForm& help = OpenManual();
    QWidget& viewport = *help.pdf_view->viewport();
    struct TCase {
        const char* title;
        int contents_page;  // from 0: the table of contents takes the second and the third page
    };
    // Lines of both contents pages, the first and the last.
    const std::vector<TCase> cases = {
        {"Назначение программы", 1}, {"Ввод чисел", 1}, {"Сообщения расчёта", 2}, {"Анализ результатов примера", 2}};
    for (const TCase& c : cases) {
        const QString title = QString::fromUtf8(c.title);
        SCOPED_TRACE(c.title);
        const QModelIndex entry = OutlineEntry(help, title);
        ASSERT_TRUE(entry.isValid());
        help.pdf_view->GoToPage(c.contents_page);
        ProcessEvents();
        // The title's line, on its title and on its dot leader (the page's right half), and the whole band of the
        // line in the list, up and down to about halfway to the next lines, every row of it.
        const QPoint on_title = TextPoint(help, c.contents_page, title);
        const QPoint on_leader(help.pdf_view->PageRect(c.contents_page).center().x() + 60, on_title.y());
        const int half_band = LinePitch(help, c.contents_page, title) / 2 - 2;
        ASSERT_GT(half_band, 4);
        for (int dy = -half_band; dy <= half_band; ++dy) {
            EXPECT_TRUE(help.pdf_view->LinkAt(on_title + QPoint(0, dy))) << dy << " pixels off the line's middle";
        }
        const QPoint band_top = on_title - QPoint(0, half_band);
        const QPoint band_bottom = on_title + QPoint(0, half_band);
        for (const QPoint point : {on_title, on_leader, band_top, band_bottom}) {
            help.pdf_view->GoToPage(c.contents_page);
            ProcessEvents();
            EXPECT_TRUE(help.pdf_view->LinkAt(point));
            Click(viewport, point);
            ExpectPlaceAtTop(help, entry);
        }
    }

    // Beside the lines, and on a page of text, a click is only a click.
    help.pdf_view->GoToPage(1);
    ProcessEvents();
    const QRect contents_page = help.pdf_view->PageRect(1);
    EXPECT_FALSE(help.pdf_view->LinkAt(contents_page.topLeft() + QPoint(5, 5)));
    Click(viewport, contents_page.topLeft() + QPoint(5, 5));
    EXPECT_EQ(help.pdf_view->CurrentPage(), 1);
    const int chapter = EntryPage(OutlineEntry(help, QStringLiteral("Главное окно")));
    help.pdf_view->GoToPage(chapter);
    ProcessEvents();
    const QPoint heading = TextPoint(help, chapter, QStringLiteral("Главное окно"));
    EXPECT_FALSE(help.pdf_view->LinkAt(heading));
    Click(viewport, heading);
    EXPECT_EQ(help.pdf_view->CurrentPage(), chapter);
}

TEST_F(THelpFormTest, SearchFindsAWordAndStepsThroughItsPlaces)
{
    THelpForm& help = OpenManual();
    EXPECT_TRUE(help.search_status->text().isEmpty());
    EXPECT_FALSE(help.search_next->isEnabled());

    // The places are marked as the word is typed.
    TypeInto(*help.search_field, QStringLiteral("Расчёт"), false);
    WaitForSearch(help);
    WaitForPlace(help);
    const int hits = help.pdf_view->HitCount();
    ASSERT_GT(hits, 20);
    // The first place from the current page on is the current one, here the title page's subtitle.
    EXPECT_EQ(help.pdf_view->CurrentHit(), 0);
    EXPECT_EQ(help.search_status->text(), QStringLiteral("1 из ") + QString::number(hits));
    EXPECT_EQ(ShownPage(help), help.pdf_view->HitPage(0) + 1);

    // Enter and the next-place command step on; a place on another page turns to it and shows the place.
    QTest::keyClick(help.search_field, Qt::Key_Return);
    EXPECT_EQ(help.pdf_view->CurrentHit(), 1);
    EXPECT_EQ(help.search_status->text(), QStringLiteral("2 из ") + QString::number(hits));
    while (help.pdf_view->HitPage(help.pdf_view->CurrentHit()) == help.pdf_view->HitPage(0)) {
        help.search_next->trigger();
    }
    WaitForPlace(help);
    const int current = help.pdf_view->CurrentHit();
    EXPECT_NE(ShownPage(help), help.pdf_view->HitPage(0) + 1);
    EXPECT_EQ(ShownPage(help), help.pdf_view->HitPage(current) + 1);
    EXPECT_TRUE(help.pdf_view->viewport()->rect().contains(help.pdf_view->HitArea(current)));

    // Far away and back: the place is brought into sight.
    help.search_next->trigger();
    const int far = hits / 2 + 3;
    while (help.pdf_view->CurrentHit() != far) {
        help.search_next->trigger();
    }
    WaitForPlace(help);
    EXPECT_EQ(help.pdf_view->CurrentPage(), help.pdf_view->HitPage(far));
    EXPECT_TRUE(help.pdf_view->viewport()->rect().contains(help.pdf_view->HitArea(far)));
    help.search_previous->trigger();
    EXPECT_EQ(help.pdf_view->CurrentHit(), far - 1);
    QTest::keyClick(help.search_field, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(help.pdf_view->CurrentHit(), far - 2);

    // Past the last place comes the first.
    while (help.pdf_view->CurrentHit() != hits - 1) {
        help.search_next->trigger();
    }
    help.search_next->trigger();
    EXPECT_EQ(help.pdf_view->CurrentHit(), 0);

    // Letter case does not matter.
    TypeInto(*help.search_field, QStringLiteral("РАСЧЁТ"), false);
    WaitForSearch(help);
    EXPECT_EQ(help.pdf_view->HitCount(), hits);

    // A word that is not there, then Escape: the marks go.
    TypeInto(*help.search_field, QStringLiteral("Ъъъ"));
    WaitForSearch(help);
    EXPECT_EQ(help.pdf_view->HitCount(), 0);
    EXPECT_EQ(help.search_status->text(), QStringLiteral("Не найдено"));
    EXPECT_FALSE(help.search_next->isEnabled());
    QTest::keyClick(help.search_field, Qt::Key_Escape);
    EXPECT_TRUE(help.search_field->text().isEmpty());
    EXPECT_TRUE(help.search_status->text().isEmpty());
}

TEST_F(THelpFormTest, ZoomStepsAndFitsTheWidthKeepingThePage)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    EXPECT_TRUE(help.fit_width->isChecked());
    const double fitted = view.Zoom();
    EXPECT_EQ(help.zoom_label->text(), QString::number(std::lround(fitted * 100.0)) + QStringLiteral(" %"));
    TypeInto(*help.page_field, QStringLiteral("9"));

    help.zoom_in->trigger();
    EXPECT_EQ(view.zoomMode(), TPdfReaderView::ZoomMode::Custom);
    EXPECT_GT(view.zoomFactor(), fitted);
    EXPECT_FALSE(help.fit_width->isChecked());
    EXPECT_EQ(help.zoom_label->text(), QString::number(std::lround(view.zoomFactor() * 100.0)) + QStringLiteral(" %"));
    EXPECT_EQ(ShownPage(help), 9);
    const double larger = view.zoomFactor();
    help.zoom_out->trigger();
    help.zoom_out->trigger();
    EXPECT_LT(view.zoomFactor(), larger);
    EXPECT_LT(view.zoomFactor(), fitted);
    EXPECT_EQ(ShownPage(help), 9);

    // The steps end at 25 % and 400 %.
    while (help.zoom_out->isEnabled()) {
        help.zoom_out->trigger();
    }
    EXPECT_DOUBLE_EQ(view.zoomFactor(), 0.25);
    while (help.zoom_in->isEnabled()) {
        help.zoom_in->trigger();
    }
    EXPECT_DOUBLE_EQ(view.zoomFactor(), 4.0);
    EXPECT_EQ(help.zoom_label->text(), QStringLiteral("400 %"));
    EXPECT_EQ(ShownPage(help), 9);

    help.fit_width->trigger();
    EXPECT_EQ(view.zoomMode(), TPdfReaderView::ZoomMode::FitToWidth);
    EXPECT_TRUE(help.fit_width->isChecked());
    EXPECT_DOUBLE_EQ(view.Zoom(), fitted);
    EXPECT_EQ(ShownPage(help), 9);
}

// The window's marks and links stand on its page layout (PageRect): held here against the pages as the view draws
// them, at the fitted width and at two zooms, scrolled across as well, and against the scrolling range.
TEST_F(THelpFormTest, PagesLieWhereTheViewDrawsThem)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    const QColor background = view.palette().color(QPalette::Dark);
    const auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        QImage image;
        const QRect page = view.PageRect(view.CurrentPage());
        const QRect next = view.PageRect(view.CurrentPage() + 1);
        // Pages are drawn apart from the event that shows them: the page's white comes in time.
        do {
            QTest::qWait(50);
            image = view.viewport()->grab().toImage();
        } while (IsBackground(image.pixelColor(std::clamp(page.center().x(), 0, image.width() - 1),
                                               std::max(page.top(), 0) + 2),
                              background) &&
                 std::chrono::steady_clock::now() < deadline);
        const int y = std::max(page.top(), 0) + 2;
        const auto inside = [&image](int x) { return x >= 0 && x < image.width(); };
        if (inside(page.left() - 2)) {
            EXPECT_TRUE(IsBackground(image.pixelColor(page.left() - 2, y), background));
            EXPECT_FALSE(IsBackground(image.pixelColor(page.left() + 1, y), background));
        }
        if (inside(page.right() + 2)) {
            EXPECT_TRUE(IsBackground(image.pixelColor(page.right() + 2, y), background));
            EXPECT_FALSE(IsBackground(image.pixelColor(page.right() - 1, y), background));
        }
        const int x = std::clamp(page.center().x(), 0, image.width() - 1);
        EXPECT_EQ(image.width(), view.viewport()->width());
        EXPECT_FALSE(IsBackground(image.pixelColor(x, y), background));
        if (next.top() + 1 < image.height()) {
            EXPECT_FALSE(IsBackground(image.pixelColor(x, next.top() + 1), background));
            EXPECT_TRUE(IsBackground(image.pixelColor(x, next.top() - 2), background));
        }
    };
    // The scrolling range ends past the last page (its spacing after it too, and the bottom margin), at every zoom:
    // the last page's end can be scrolled to, and no further.
    const auto ends_with_range = [&](const char* what) {
        const int last = help.pdf_document->pageCount() - 1;
        EXPECT_EQ(view.PageRect(last).bottom() + 1 + view.verticalScrollBar()->value() + view.pageSpacing() +
                      view.documentMargins().bottom(),
                  view.verticalScrollBar()->maximum() + view.viewport()->height())
            << what;
    };
    ends_with_range("fitted");
    TypeInto(*help.page_field, QStringLiteral("5"));
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + view.PageRect(4).height() - 100);
    check("fitted to the width");
    help.zoom_out->trigger();
    help.zoom_out->trigger();
    ends_with_range("zoomed out");
    check("zoomed out");
    help.zoom_in->trigger();
    help.zoom_in->trigger();
    help.zoom_in->trigger();
    help.zoom_in->trigger();
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 3);
    ends_with_range("zoomed in");
    check("zoomed in and scrolled across");
}

// The reader in use: a section chosen in the outline, a word searched, its places marked on the page.
TEST_F(THelpFormTest, SearchScreenshot)
{
    THelpForm& help = OpenManual();
    help.setMinimumSize(help.size());
    const QModelIndex section = OutlineEntry(help, QStringLiteral("Ввод чисел"));
    ASSERT_TRUE(section.isValid());
    help.outline_view->expand(section.parent());
    help.outline_view->setCurrentIndex(section);
    Click(*help.outline_view->viewport(), help.outline_view->visualRect(section).center());
    TypeInto(*help.search_field, QStringLiteral("расчёт"), false);
    WaitForSearch(help);
    WaitForPlace(help);
    ASSERT_GT(help.pdf_view->HitCount(), 0);
    EXPECT_EQ(help.pdf_view->CurrentPage(), help.pdf_view->HitPage(help.pdf_view->CurrentHit()));
    // Pages are drawn apart from the event that shows them: the pictures and marks come in time.
    WaitForPictures(help);
    // The mouse rests on the page: the tool bar's buttons show no hover (the offscreen window took the pointer
    // to be over its first button when shown).
    QTest::mouseMove(help.windowHandle(), help.pdf_view->viewport()->mapTo(&help, QPoint(20, 20)));
    SaveScreenshot(help, "help_manual_search");
    EXPECT_EQ(help.size(), QSize(858, 679));
}

// The search reads the typed text as the reader means it: a blank typed matches the no-break spaces ("СП 266",
// "ГОСТ Р 57837") and the line breaks between two words; е finds ё; letter case is ignored. The places expected
// are counted on the pages' texts read plainly; each place found holds the whole text, nothing more.
TEST_F(THelpFormTest, SearchMatchesBlanksOfAnyKindAndYoAsYe)
{
    THelpForm& help = OpenManual();
    QPdfDocument& pdf = *help.pdf_document;
    std::vector<QString> texts;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        texts.push_back(pdf.getAllText(page).text());
    }
    struct TCase {
        QString typed;
        QString printed_part;  // a character that some place holds as printed, not as typed
    };
    std::vector<TCase> cases = {
        {QStringLiteral("СП 266"), QStringLiteral("\u00A0")},
        {QStringLiteral("сп   266"), QStringLiteral("\u00A0")},
        {QStringLiteral("ГОСТ Р 57837"), QStringLiteral("\u00A0")},
        {QStringLiteral("  гост р 57837 "), QStringLiteral("\u00A0")},
        {QStringLiteral("расчет"), QStringLiteral("ё")},
        {QStringLiteral("расчёт"), QStringLiteral("ё")},
        {QStringLiteral("РАСЧЕТ"), QStringLiteral("ё")},
    };
    // Two words that the manual parts with a line break (wherever its layout puts one), typed with a blank; a word
    // with ё next to a line break, typed with е; and a word that the layout hyphenated at a line's end, typed whole.
    const QRegularExpression parted(QStringLiteral(R"((\p{L}{4,})\r?\n(\p{L}{4,}))"));
    const QRegularExpression yo_at_break(QStringLiteral(R"((\p{L}*ё\p{L}*)\r?\n(\p{L}{2,}))"));
    const QRegularExpression hyphenated(QStringLiteral(R"((\p{L}{3,})\x{2010}\r?\n(\p{L}{3,}))"));
    for (const QRegularExpression* expression : {&parted, &yo_at_break, &hyphenated}) {
        for (const QString& text : texts) {
            if (const QRegularExpressionMatch match = expression->match(text); match.hasMatch()) {
                const QString parting = expression == &hyphenated ? QString() : QStringLiteral(" ");
                QString typed = match.captured(1) + parting + match.captured(2);
                cases.push_back({typed.replace(QChar(u'ё'), QChar(u'е')), QStringLiteral("\n")});
                break;
            }
        }
    }
    ASSERT_EQ(cases.size(), 10u) << "no words parted by a line break or hyphenated in the manual";
    for (const TCase& c : cases) {
        const QString& typed = c.typed;
        SCOPED_TRACE(typed.toStdString());
        TypeInto(*help.search_field, typed, false);
        WaitForSearch(help);
        int expected = 0;
        for (const QString& text : texts) {
            expected += PlainPlaces(text, typed);
        }
        ASSERT_GT(expected, 0);
        const int hits = help.pdf_view->HitCount();
        EXPECT_EQ(hits, expected);
        EXPECT_EQ(help.search_status->text().toStdString(),
                  (QString::number(help.pdf_view->CurrentHit() + 1) + QStringLiteral(" из ") + QString::number(hits))
                      .toStdString());
        int printed_part_at = -1;
        for (int hit = 0; hit < hits; ++hit) {
            const TPdfTextSpan& span = help.pdf_view->HitSpan(hit);
            const QString place = texts[static_cast<std::size_t>(span.page)].mid(span.index, span.length);
            EXPECT_EQ(Plain(place).toCaseFolded().toStdString(), Plain(typed).toCaseFolded().toStdString());
            if (printed_part_at < 0 && place.contains(c.printed_part)) {
                printed_part_at = hit;
            }
        }
        ASSERT_GE(printed_part_at, 0) << "no place holds the printed character";

        // A place over a line break is marked on both lines, from its first letter to its last.
        if (c.printed_part == QStringLiteral("\n")) {
            while (help.pdf_view->CurrentHit() != printed_part_at) {
                help.search_next->trigger();
            }
            WaitForPlace(help);
            const TPdfTextSpan& span = help.pdf_view->HitSpan(printed_part_at);
            const QRect marked = help.pdf_view->HitArea(printed_part_at);
            const QPoint first = LetterPoint(help, span.page, span.index);
            const QPoint last = LetterPoint(help, span.page, span.index + span.length - 1);
            EXPECT_GT(last.y() - first.y(), 5);
            EXPECT_TRUE(marked.contains(first));
            EXPECT_TRUE(marked.contains(last));
            EXPECT_TRUE(help.pdf_view->viewport()->rect().contains(marked));
        }
    }
}

// The pages' texts are read a few at a time once the manual is loaded: a search typed at once counts its places as
// the pages come in, and its first place from the current page on becomes the current one when its page is read.
TEST_F(THelpFormTest, SearchWhileThePagesAreReadCountsThePlacesAsTheyComeIn)
{
    THelpForm& help = OpenManual();
    QPdfDocument& pdf = *help.pdf_document;
    const QString typed = QStringLiteral("расчет");
    std::vector<int> places;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        places.push_back(PlainPlaces(pdf.getAllText(page).text(), typed));
    }
    // Another file, without a text layer beside it (its pages' texts read one by one), is loaded anew at the page
    // shown, none of its pages read yet; the search is typed at once (as the field's editing calls it, with no events
    // between).
    TypeInto(*help.page_field, QStringLiteral("20"));
    const auto copy = scratch_.Path() / kManualName;
    std::filesystem::copy_file(services_.folders.program / kManualName, copy);
    ASSERT_TRUE(help.Navigate(copy));
    ASSERT_EQ(help.pdf_view->CurrentPage(), 19);
    help.search_field->setText(typed);
    help.pdf_view->Find(typed);
    EXPECT_FALSE(help.pdf_view->SearchComplete());
    EXPECT_TRUE(help.search_status->text().endsWith(QStringLiteral("…")));

    int seen = help.pdf_view->HitCount();
    while (!help.pdf_view->SearchComplete()) {
        QCoreApplication::processEvents();
        EXPECT_GE(help.pdf_view->HitCount(), seen);
        seen = help.pdf_view->HitCount();
        if (!help.pdf_view->SearchComplete()) {
            EXPECT_TRUE(help.search_status->text().endsWith(QStringLiteral("…")))
                << help.search_status->text().toStdString();
        }
    }
    int expected = 0;
    int first_page = -1;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        expected += places[static_cast<std::size_t>(page)];
        if (first_page < 0 && page >= 19 && places[static_cast<std::size_t>(page)] > 0) {
            first_page = page;
        }
    }
    EXPECT_EQ(help.pdf_view->HitCount(), expected);
    ASSERT_GE(help.pdf_view->CurrentHit(), 0);
    WaitForPlace(help);
    EXPECT_EQ(help.pdf_view->HitPage(help.pdf_view->CurrentHit()), first_page);
    EXPECT_TRUE(help.pdf_view->CurrentHit() == 0 ||
                help.pdf_view->HitPage(help.pdf_view->CurrentHit() - 1) < first_page);
    EXPECT_EQ(ShownPage(help), first_page + 1);
    EXPECT_EQ(help.search_status->text().toStdString(),
              (QString::number(help.pdf_view->CurrentHit() + 1) + QStringLiteral(" из ") + QString::number(expected))
                  .toStdString());
}

// With the page width fitted, the window made wider or narrower, maximized or back, or the divider beside the
// outline moved: the same page, the same place of it at the top of the view.
TEST_F(THelpFormTest, ANewWidthKeepsThePageAndThePlaceAtTheTop)
{
    THelpForm& help = OpenManual();
    help.resize(858, 679);
    ProcessEvents();
    TPdfReaderView& view = *help.pdf_view;
    ASSERT_EQ(view.zoomMode(), TPdfReaderView::ZoomMode::FitToWidth);
    const int outline = help.splitter->sizes().at(0);
    struct TCase {
        const char* what;
        int page;  // from 1
        std::function<void()> change;
    };
    const std::vector<TCase> cases = {
        {"the window wider", 12, [&] { help.resize(1400, 900); }},
        {"the window narrower", 20, [&] { help.resize(700, 600); }},
        {"the window maximized", 20, [&] { help.showMaximized(); }},
        {"the window back to its size", 33, [&] { help.showNormal(); }},
        {"the divider to the right", 20,
         [&] { help.splitter->setSizes({outline + 160, help.splitter->width() - outline - 160}); }},
        {"the divider to the left", 40,
         [&] { help.splitter->setSizes({outline - 100, help.splitter->width() - outline + 100}); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TypeInto(*help.page_field, QString::number(c.page));
        // A place a fifth of the way down the page.
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + view.PageRect(c.page - 1).height() / 5);
        ProcessEvents();
        ASSERT_EQ(view.CurrentPage(), c.page - 1);
        const double share = TopShare(help);
        const double zoom = view.Zoom();
        const int width = view.viewport()->width();

        c.change();
        ProcessEvents();
        EXPECT_NE(view.viewport()->width(), width);
        EXPECT_NE(view.Zoom(), zoom);
        EXPECT_EQ(help.zoom_label->text(), QString::number(std::lround(view.Zoom() * 100.0)) + QStringLiteral(" %"));
        EXPECT_EQ(view.CurrentPage(), c.page - 1);
        EXPECT_EQ(ShownPage(help), c.page);
        EXPECT_NEAR(TopShare(help), share, 2.0 / view.PageRect(c.page - 1).height());
    }
}

// The page the window names is one the view shows at every scroll position: at a page boundary, the reading line
// (where the current page is looked for) runs in the gap between two pages, and the page above or below it is named.
TEST_F(THelpFormTest, EveryScrollPositionNamesAPageInSight)
{
    THelpForm& help = OpenManual();
    help.resize(858, 679);
    ProcessEvents();
    TPdfReaderView& view = *help.pdf_view;
    QScrollBar& bar = *view.verticalScrollBar();
    const int line = view.viewport()->height() * 2 / 5;
    const auto named_page_is_shown = [&](int position) {
        const int page = view.CurrentPage();
        const QRect shown = view.PageRect(page);
        const bool in_sight = shown.intersects(view.viewport()->rect()) &&
                              line >= shown.top() - view.pageSpacing() &&
                              line <= shown.bottom() + view.pageSpacing();
        const bool named = ShownPage(help) == page + 1 && help.previous_page->isEnabled() == (page > 0);
        EXPECT_TRUE(in_sight && named) << "at " << position << " the window names page " << ShownPage(help);
        return in_sight && named;
    };
    // Every pixel from the second page's top to the sixth's.
    TypeInto(*help.page_field, QStringLiteral("2"));
    const int from = bar.value();
    const int to = from + view.PageRect(5).top() - view.PageRect(1).top();
    for (int position = from; position <= to; ++position) {
        bar.setValue(position);
        if (!named_page_is_shown(position)) {
            break;
        }
    }
    // The arrow key from the second page on, over several boundaries.
    TypeInto(*help.page_field, QStringLiteral("2"));
    view.setFocus();
    for (int step = 0; step < 400; ++step) {
        QTest::keyClick(&view, Qt::Key_Down);
        if (!named_page_is_shown(bar.value())) {
            break;
        }
    }
    EXPECT_GT(view.CurrentPage(), 3);
    // The next page after the one named.
    const int page = view.CurrentPage();
    help.next_page->trigger();
    EXPECT_EQ(view.CurrentPage(), page + 1);
}

// The help command on the open window raises it as the reader left it, the keyboard focus too; only a file that has
// changed is loaded anew, at the page shown.
TEST_F(THelpFormTest, HelpCommandAgainShowsTheWindowAsTheReaderLeftIt)
{
    THelpForm& help = OpenManual();
    ShowMainWindow();
    TDorvantMainForm& main = Windows().MainForm();
    // The main window's menu command "Справка".
    QAction* const help_command = Child<QAction>(main, "Help");
    ASSERT_NE(help_command, nullptr);
    TPdfReaderView& view = *help.pdf_view;
    TypeInto(*help.page_field, QStringLiteral("14"));
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 200);
    help.zoom_in->trigger();
    TypeInto(*help.search_field, QStringLiteral("расчет"), false);
    WaitForSearch(help);
    help.search_next->trigger();
    help.search_next->trigger();
    WaitForPlace(help);
    ProcessEvents();

    struct TState {
        int x, y, page;
        double zoom;
        QString word, status;
        int hits, hit;
        bool operator==(const TState&) const = default;
    };
    const auto state = [&] {
        return TState{view.horizontalScrollBar()->value(), view.verticalScrollBar()->value(), view.CurrentPage(),
                      view.Zoom(), help.search_field->text(), help.search_status->text(), view.HitCount(),
                      view.CurrentHit()};
    };
    QSignalSpy loads(help.pdf_document, &QPdfDocument::statusChanged);
    for (QWidget* focus : std::vector<QWidget*>{help.search_field, &view}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        help.activateWindow();
        focus->setFocus();
        ProcessEvents();
        const TState before = state();
        main.activateWindow();
        ProcessEvents();
        help_command->trigger();
        ProcessEvents();
        EXPECT_TRUE(help.isVisible());
        EXPECT_TRUE(state() == before);
        EXPECT_EQ(help.search_field->text(), QStringLiteral("расчет"));
        EXPECT_EQ(help.focusWidget(), focus);
    }
    EXPECT_EQ(loads.count(), 0);
    // The keys page on where the reader left the focus.
    const int position = view.verticalScrollBar()->value();
    QTest::keyClick(help.focusWidget(), Qt::Key_PageDown);
    EXPECT_GT(view.verticalScrollBar()->value(), position);

    // Minimized, it comes back.
    help.showMinimized();
    ProcessEvents();
    help_command->trigger();
    ProcessEvents();
    EXPECT_FALSE(help.isMinimized());
    EXPECT_EQ(loads.count(), 0);

    // The file changed (a new time of last change): loaded anew at the page shown, without the old search.
    const auto copy = scratch_.Path() / kManualName;
    std::filesystem::copy_file(services_.folders.program / kManualName, copy);
    ASSERT_TRUE(help.Navigate(copy));
    EXPECT_GT(loads.count(), 0);
    const int page = view.CurrentPage();
    loads.clear();
    ASSERT_TRUE(help.Navigate(copy));
    EXPECT_EQ(loads.count(), 0);
    std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) + std::chrono::seconds(5));
    ASSERT_TRUE(help.Navigate(copy));
    ProcessEvents();
    EXPECT_GT(loads.count(), 0);
    EXPECT_EQ(view.CurrentPage(), page);
    EXPECT_EQ(ShownPage(help), page + 1);
    EXPECT_TRUE(help.search_field->text().isEmpty());
    EXPECT_EQ(view.HitCount(), 0);
}

// The search bar stands at the right of the tool bar where the window is wide enough for both, and below it, at the
// right, on a narrower window: however narrow the window is made, every control of both bars stays whole on it, the
// search's counter too (so the window fits a small or dense screen, cut to its width). The counter has its room, so
// that the window keeps the width the reader gave it as the count grows.
TEST_F(THelpFormTest, TheToolBarsKeepAllTheirControlsAtAnyWidth)
{
    THelpForm& help = OpenManual();
    const auto in_help = [&help](const QWidget& widget) {
        return QRect(widget.mapTo(&help, QPoint(0, 0)), widget.size());
    };
    const auto expect_every_control_whole = [&] {
        const std::vector<std::pair<QToolBar*, std::vector<QAction*>>> bars = {
            {help.tool_bar, {help.previous_page, help.next_page, help.zoom_out, help.zoom_in, help.fit_width}},
            {help.search_bar, {help.search_previous, help.search_next}},
        };
        EXPECT_FALSE(in_help(*help.tool_bar).intersects(in_help(*help.search_bar)));
        for (const auto& [bar, actions] : bars) {
            EXPECT_TRUE(help.rect().contains(in_help(*bar))) << bar->objectName().toStdString();
            EXPECT_GE(bar->height(), bar->sizeHint().height()) << bar->objectName().toStdString();
            EXPECT_LE(in_help(*bar).bottom(), in_help(*help.splitter).top()) << bar->objectName().toStdString();
            std::vector<QWidget*> controls;
            for (QAction* action : actions) {
                controls.push_back(bar->widgetForAction(action));
            }
            for (QWidget* control : controls) {
                ASSERT_NE(control, nullptr);
            }
            if (bar == help.tool_bar) {
                controls.insert(controls.end(), {help.page_field, help.page_count, help.zoom_label});
            } else {
                controls.insert(controls.end(), {help.search_field, help.search_status});
            }
            for (QWidget* control : controls) {
                SCOPED_TRACE(control->objectName().toStdString());
                EXPECT_TRUE(control->isVisible());
                EXPECT_TRUE(bar->rect().contains(control->geometry()));
            }
        }
        // The labels read whole: "из 54", the zoom, "6074 из 6074".
        for (QLabel* label : {help.page_count, help.zoom_label, help.search_status}) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    };
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            ProcessEvents();
        }
    };

    // Narrower than both bars need side by side: the search below, at the right.
    const auto expect_two_rows = [&](int width) {
        SCOPED_TRACE(width);
        help.resize(width, 500);
        settle();
        EXPECT_GE(in_help(*help.search_bar).top(), in_help(*help.tool_bar).bottom());
        EXPECT_EQ(in_help(*help.search_bar).right(), help.rect().right());
        expect_every_control_whole();
    };
    expect_two_rows(450);
    expect_two_rows(help.tool_bar->sizeHint().width() + help.search_bar->sizeHint().width());
    // At the size it is made for: one row, the search at the right end.
    help.resize(858, 679);
    settle();
    EXPECT_EQ(in_help(*help.search_bar).top(), in_help(*help.tool_bar).top());
    EXPECT_EQ(in_help(*help.search_bar).right(), help.rect().right());
    expect_every_control_whole();
    // As narrow as it gets.
    expect_two_rows(300);
    const int least = help.width();
    EXPECT_EQ(least, help.minimumWidth());
    EXPECT_LT(least, 640 - 20);  // the work area of 1280 x 720 at twice the pixel density, less a frame

    // A one-letter word: thousands of places, the counter as long as it gets ("6074 из 6074"), the first place on
    // the first page, the one before it the last.
    help.pdf_view->GoToPage(0);
    TypeInto(*help.search_field, QStringLiteral("е"), false);
    WaitForSearch(help);
    ASSERT_GT(help.pdf_view->HitCount(), 1000);
    help.search_previous->trigger();
    settle();
    ASSERT_EQ(help.search_status->text(),
              QString::number(help.pdf_view->HitCount()) + QStringLiteral(" из ") +
                  QString::number(help.pdf_view->HitCount()));
    EXPECT_EQ(help.width(), least);
    EXPECT_EQ(help.minimumWidth(), least);
    expect_every_control_whole();
}

// Fitted to the width, the reader pages down until the line where the page being read is looked for lies on the
// next page, while the top of the view still shows the page before. Then the zoom goes to its largest, or two Ctrl
// wheel notches zoom in about the pointer, or the window is widened: the place at the top (under the pointer) stays,
// and the page the window names is the page at the reading line of the new layout, in sight; the next-page command
// shows the page after it.
TEST_F(THelpFormTest, AZoomOrANewWidthNamesThePageInSight)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QScrollBar& bar = *view.verticalScrollBar();
    const auto notch = [&] {
        const QPoint middle = view.viewport()->rect().center();
        QWheelEvent wheel(middle, view.viewport()->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &wheel);
    };
    struct TChange {
        const char* what;
        std::function<void()> change;
        bool about_the_pointer = false;
    };
    const std::vector<TChange> changes = {
        {"zoomed in to the largest",
         [&] {
             while (help.zoom_in->isEnabled()) {
                 help.zoom_in->trigger();
             }
         }},
        {"two Ctrl wheel notches", [&] { notch(), notch(); }, true},
        {"the window widened", [&] { help.resize(1300, 679); }},
    };
    // How far the reading line lies into the next page (a share of the view's height).
    for (const double into_next : {0.02, 0.15, 0.3}) {
        for (const TChange& c : changes) {
            SCOPED_TRACE(std::string(c.what) + ", the line " + std::to_string(into_next) + " into the next page");
            help.resize(858, 679);
            help.fit_width->trigger();
            ProcessEvents();
            TypeInto(*help.page_field, QStringLiteral("20"));
            const int line = view.viewport()->height() * 2 / 5;
            bar.setValue(bar.value() + view.PageRect(20).top() - line +
                         static_cast<int>(into_next * view.viewport()->height()));
            ProcessEvents();
            ASSERT_EQ(ShownPage(help), 21);
            ASSERT_LT(view.PageRect(19).top(), 0);
            ASSERT_GT(view.PageRect(19).bottom(), 0);
            const double top = TopOfViewOnPage(help, 19);
            const QPoint pointer = view.viewport()->rect().center();
            const QPointF pointed = PlaceOnPage(help, 20, pointer);

            c.change();
            ProcessEvents();
            const int named = ShownPage(help);
            const QRect page = view.PageRect(named - 1);
            EXPECT_TRUE(page.intersects(view.viewport()->rect())) << "page " << named << " is not in sight";
            EXPECT_EQ(named - 1, view.CurrentPage());
            if (c.about_the_pointer) {
                // The place under the pointer stayed.
                EXPECT_LE((ViewportPoint(help, 20, pointed) - pointer).manhattanLength(), 2);
            } else if (view.PageRect(19).top() <= 0 && view.PageRect(19).bottom() > 0) {
                // The place at the top stayed (on page 20, at the largest zoom still).
                EXPECT_NEAR(TopOfViewOnPage(help, 19), top, 2.0);
            }
            help.next_page->trigger();
            EXPECT_EQ(ShownPage(help), named + 1);
            EXPECT_EQ(view.PageRect(named).top(), 0);
        }
    }
}

// After a click in the outline the keys read on in the pages (as after a page number typed); the outline's
// highlight follows the section being read as the reader pages, turns pages or steps through a search.
TEST_F(THelpFormTest, AfterAnOutlineJumpTheKeysReadOnAndTheOutlineFollowsTheReading)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    const QModelIndex chapter = OutlineEntry(help, QStringLiteral("Главное окно"));
    ASSERT_TRUE(chapter.isValid());
    help.outline_view->setFocus();
    Click(*help.outline_view->viewport(), help.outline_view->visualRect(chapter).center());
    EXPECT_EQ(help.outline_view->currentIndex(), chapter);
    EXPECT_EQ(help.focusWidget(), &view);
    const int position = view.verticalScrollBar()->value();
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down}) {
        QTest::keyClick(help.focusWidget(), key);
        EXPECT_GT(view.verticalScrollBar()->value(), position);
    }
    QTest::keyClick(help.focusWidget(), Qt::Key_End);
    EXPECT_EQ(ShownPage(help), help.pdf_document->pageCount());
    // The last chapter is read at the end.
    EXPECT_EQ(help.outline_view->currentIndex(), help.outline->index(help.outline->rowCount() - 1, 0));
    QTest::keyClick(help.focusWidget(), Qt::Key_Home);
    EXPECT_EQ(help.outline_view->currentIndex(), help.outline->index(0, 0));

    // Pages turned: the chapter whose pages are read, then, in an opened chapter, its section.
    const QModelIndex next_chapter = help.outline->index(chapter.row() + 1, 0);
    TypeInto(*help.page_field, QString::number(EntryPage(next_chapter) + 1));
    EXPECT_EQ(help.outline_view->currentIndex(), next_chapter);
    help.previous_page->trigger();
    EXPECT_EQ(help.outline_view->currentIndex(), chapter);
    const QModelIndex section = OutlineEntry(help, QStringLiteral("Ввод чисел"));
    ASSERT_TRUE(section.isValid());
    help.outline_view->expand(section.parent());
    // The section's heading just above the reading line.
    const auto heading_above_line = [&](int pixels) {
        view.GoToPage(EntryPage(section));
        const double scale = view.PageRect(EntryPage(section)).width() /
                             help.pdf_document->pagePointSize(EntryPage(section)).width();
        const int heading = view.PageRect(EntryPage(section)).top() +
                            static_cast<int>(section.data(kOutlinePlaceRole).toPointF().y() * scale);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + heading -
                                           view.viewport()->height() * 2 / 5 + pixels);
        ProcessEvents();
    };
    heading_above_line(10);
    EXPECT_EQ(help.outline_view->currentIndex(), section);
    heading_above_line(-10);
    EXPECT_NE(help.outline_view->currentIndex(), section);
    help.outline_view->collapse(section.parent());
    heading_above_line(20);
    EXPECT_EQ(help.outline_view->currentIndex(), section.parent());

    // A search's place on another chapter's page.
    TypeInto(*help.search_field, QStringLiteral("Пример расчёта"), false);
    WaitForSearch(help);
    WaitForPlace(help);
    ASSERT_GT(view.HitCount(), 0);
    while (view.HitPage(view.CurrentHit()) < EntryPage(OutlineEntry(help, QStringLiteral("Пример расчёта")))) {
        help.search_next->trigger();
        WaitForPlace(help);
    }
    const auto reading = view.ReadingPlace();
    ASSERT_TRUE(reading.has_value());
    const QModelIndex highlighted = help.outline_view->currentIndex();
    EXPECT_TRUE(TPdfReaderView::PlaceIsRead(EntryPage(highlighted), highlighted.data(kOutlinePlaceRole).toPointF(),
                                            *reading));
    EXPECT_LE(EntryPage(highlighted), view.CurrentPage());
    EXPECT_GE(EntryPage(highlighted), EntryPage(OutlineEntry(help, QStringLiteral("Пример расчёта"))));
}

// A zoom step always goes to a scale visibly different from the present one (5 % at least), from whatever width
// the page was fitted to: a fitted 68 % goes down to 50 % (not 67 %), a fitted 202 % down to 175 % (not 200 %).
TEST_F(THelpFormTest, AZoomStepIsAlwaysSeen)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    int seen_68 = 0;
    int seen_202 = 0;
    for (int width = 700; width <= 2200; width += 7) {
        for (QAction* step : {help.zoom_out, help.zoom_in}) {
            help.resize(width, 679);
            help.fit_width->trigger();
            ProcessEvents();
            const double fitted = view.Zoom();
            seen_68 += std::lround(fitted * 100.0) == 68 ? 1 : 0;
            seen_202 += std::lround(fitted * 100.0) == 202 ? 1 : 0;
            if (!step->isEnabled()) {
                continue;
            }
            step->trigger();
            const double ratio = step == help.zoom_in ? view.Zoom() / fitted : fitted / view.Zoom();
            EXPECT_GE(ratio, 1.05) << "from a fitted " << fitted << " to " << view.Zoom();
            EXPECT_NE(help.zoom_label->text(), QString::number(std::lround(fitted * 100.0)) + QStringLiteral(" %"));
        }
    }
    EXPECT_GT(seen_68, 0);
    EXPECT_GT(seen_202, 0);
}

// Zoomed from 175 % to 400 %, the pages in sight are not white until they are drawn at the new size: their picture
// at the old size stands in, scaled.
TEST_F(THelpFormTest, AZoomShowsThePreviousPictureScaledUntilTheNewOneIsDrawn)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    TypeInto(*help.page_field, QStringLiteral("12"));
    while (view.Zoom() < 1.74) {
        help.zoom_in->trigger();
    }
    ASSERT_EQ(help.zoom_label->text(), QStringLiteral("175 %"));
    WaitForPictures(help);
    // The letters' share of the page in sight: dark pixels among the page's.
    const auto ink = [&] {
        const QImage image = view.viewport()->grab().toImage();
        const QRect page = view.PageRect(view.CurrentPage()).intersected(view.viewport()->rect());
        int dark = 0;
        for (int y = page.top(); y <= page.bottom(); y += 2) {
            for (int x = page.left(); x <= page.right(); x += 2) {
                dark += image.pixelColor(x, y).value() < 128 ? 1 : 0;
            }
        }
        return static_cast<double>(dark) / (page.width() * page.height() / 4.0);
    };
    ASSERT_GT(ink(), 0.01);
    while (help.zoom_in->isEnabled()) {
        help.zoom_in->trigger();
    }
    // At once, before any piece is drawn at 400 %, the part in sight is about as dark as once it is drawn there (a
    // page's top holds less of its letters than the whole page: a chapter's first page its heading).
    const double at_once = ink();
    WaitForPictures(help);
    const double drawn = ink();
    ASSERT_GT(drawn, 0.002);
    EXPECT_GT(at_once, drawn / 4.0);
}

// The marks of a page's places, read together from one search of each kind of letter, lie where each place read
// alone lies: for a one-letter word (hundreds of places on a page, in both letter cases and as ё) and for a word.
TEST_F(THelpFormTest, MarksLieOnTheirPlaces)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    for (const QString& word : {QStringLiteral("е"), QStringLiteral("расчет")}) {
        SCOPED_TRACE(word.toStdString());
        TypeInto(*help.page_field, QStringLiteral("20"));
        TypeInto(*help.search_field, word, false);
        WaitForSearch(help);
        WaitForPlace(help);
        int compared = 0;
        for (int shown = 20; shown <= 30; shown += 2) {
            TypeInto(*help.page_field, QString::number(shown));
            WaitForPictures(help);
            for (int hit = 0; hit < view.HitCount(); ++hit) {
                const TPdfTextSpan& span = view.HitSpan(hit);
                const QRect page = view.PageRect(span.page);
                if (!page.intersects(view.viewport()->rect())) {
                    continue;
                }
                const double scale = page.width() / help.pdf_document->pagePointSize(span.page).width();
                const QRectF alone =
                    help.pdf_document->getSelectionAtIndex(span.page, span.index, span.length).boundingRectangle();
                const QRect expected =
                    QRectF(page.topLeft() + alone.topLeft() * scale, alone.size() * scale).toAlignedRect();
                const QRect marked = view.HitArea(hit);
                EXPECT_LE((marked.center() - expected.center()).manhattanLength(), 2)
                    << "place " << hit << " on page " << span.page + 1 << " at " << span.index;
                ++compared;
            }
        }
        EXPECT_GT(compared, word.size() == 1 ? 200 : 0);
    }
}

// A large page is drawn in parts. Each part shows the letters where the page drawn whole shows them (the
// library's drawing of a part of a page scales it otherwise), within half a pixel: the marks and the selection,
// computed on the whole page, lie on the letters. Held on a page of text at 250 % and at 400 %: each part, the right
// and bottom ones too, differs from the whole page's pixels there less than from those one pixel off. And the parts
// join: two parts that overlap (on a page with a picture too, which the library places to a pixel) are the same
// there.
TEST_F(THelpFormTest, APageDrawnInPartsIsThePageDrawnWhole)
{
    THelpForm& help = OpenManual();
    QPdfDocument& pdf = *help.pdf_document;
    // The mean difference of the part's grey from the other picture's, the part laid at `at` of it.
    const auto difference = [](const QImage& other, const QImage& part, QPoint at) {
        double sum = 0.0;
        int count = 0;
        for (int y = 2; y + 2 < part.height(); y += 2) {
            if (at.y() + y < 0 || at.y() + y >= other.height()) {
                continue;
            }
            const auto* other_line = reinterpret_cast<const QRgb*>(other.constScanLine(at.y() + y));
            const auto* part_line = reinterpret_cast<const QRgb*>(part.constScanLine(y));
            for (int x = 2; x + 2 < part.width(); x += 2) {
                if (at.x() + x >= 0 && at.x() + x < other.width()) {
                    sum += std::abs(qGray(other_line[at.x() + x]) - qGray(part_line[x]));
                    ++count;
                }
            }
        }
        return count > 0 ? sum / count : 0.0;
    };
    const int text_page = 8;
    ASSERT_TRUE(pdf.getAllText(text_page).text().contains(QStringLiteral("Десятичный разделитель")));
    for (const double zoom : {2.5, 4.0}) {
        const QSize size = (pdf.pagePointSize(text_page) * 96.0 / 72.0 * zoom).toSize();
        ASSERT_GT(static_cast<qint64>(size.width()) * size.height(), kWholePagePixels);
        const QImage whole = DrawPagePicture(pdf, {text_page, size, QRect(QPoint(0, 0), size)});
        ASSERT_EQ(whole.size(), size);
        const std::vector<QRect> parts = PictureParts(size, pdf.pagePointSize(text_page), QRect(QPoint(0, 0), size));
        ASSERT_GT(parts.size(), 5u);
        int inked = 0;
        for (const QRect& part : parts) {
            SCOPED_TRACE(std::to_string(zoom) + " at " + std::to_string(part.x()) + ", " + std::to_string(part.y()));
            const QImage drawn = DrawPagePicture(pdf, {text_page, size, part});
            ASSERT_EQ(drawn.size(), part.size());
            const double in_place = difference(whole, drawn, part.topLeft());
            double off = std::numeric_limits<double>::max();
            for (const QPoint shift : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                off = std::min(off, difference(whole, drawn, part.topLeft() + shift));
            }
            // A part with letters on it; a blank one is white only.
            if (off > 0.5) {
                ++inked;
                EXPECT_LT(in_place, off / 2.0);
            } else {
                EXPECT_LT(in_place, 0.5);
            }
        }
        EXPECT_GT(inked, 3);
    }
    const int picture_page = 19;
    const QSize size = (pdf.pagePointSize(picture_page) * 96.0 / 72.0 * 4.0).toSize();
    for (const QRect& part : PictureParts(size, pdf.pagePointSize(picture_page), QRect(QPoint(0, 0), size))) {
        SCOPED_TRACE("overlapping the part at " + std::to_string(part.x()) + ", " + std::to_string(part.y()));
        const QRect overlapping = part.translated(part.width() / 3, part.height() / 5);
        const QImage drawn = DrawPagePicture(pdf, {picture_page, size, part});
        const QImage other = DrawPagePicture(pdf, {picture_page, size, overlapping});
        const QPoint at = overlapping.topLeft() - part.topLeft();
        double off = std::numeric_limits<double>::max();
        for (const QPoint shift : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            off = std::min(off, difference(drawn, other, at + shift));
        }
        EXPECT_LT(difference(drawn, other, at), std::max(off / 10.0, 0.1));
    }
}

// Pages of different sizes are laid out each at its own size, as soon as the reading thread has read the sizes
// (until then every page is laid out at the first page's size); a page turned to meanwhile stays at the top.
// Fitted to the width, each page is as wide as the view; at a zoom, each page is at the same scale.
TEST_F(THelpFormTest, PagesOfDifferentSizesAreLaidOutAtTheirOwnSizes)
{
    MakeWindows();
    const auto path = scratch_.Path() / "pages.pdf";
    const std::vector<QPageSize::PageSizeId> sizes = {QPageSize::A4, QPageSize::A5, QPageSize::A3, QPageSize::A4};
    const std::vector<QPageLayout::Orientation> orientations = {QPageLayout::Portrait, QPageLayout::Portrait,
                                                                QPageLayout::Landscape, QPageLayout::Portrait};
    {
        QPdfWriter writer(QString::fromStdString(path.string()));
        writer.setPageLayout(QPageLayout(QPageSize(sizes[0]), orientations[0], QMarginsF()));
        QPainter painter(&writer);
        for (std::size_t page = 0; page < sizes.size(); ++page) {
            if (page > 0) {
                writer.setPageLayout(QPageLayout(QPageSize(sizes[page]), orientations[page], QMarginsF()));
                writer.newPage();
            }
            painter.drawText(QPointF(200.0, 400.0), QStringLiteral("Страница ") + QString::number(page + 1));
        }
    }
    THelpForm& help = Windows().HelpForm();
    ASSERT_TRUE(help.Navigate(path));
    TPdfReaderView& view = *help.pdf_view;
    view.GoToPage(3);
    ASSERT_EQ(help.pdf_document->pageCount(), 4);
    // Pixels per point across and down.
    const auto scales = [&](int page) {
        const QSizeF points = help.pdf_document->pagePointSize(page);
        const QRect rect = view.PageRect(page);
        return std::pair(rect.width() / points.width(), rect.height() / points.height());
    };
    const auto laid_out = [&] {
        for (int page = 0; page < 4; ++page) {
            if (std::abs(scales(page).first - scales(page).second) > 0.01) {
                return false;
            }
        }
        return true;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!laid_out() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(laid_out());
    EXPECT_EQ(view.PageRect(3).top(), 0);
    EXPECT_EQ(view.CurrentPage(), 3);
    for (int page = 0; page < 4; ++page) {
        EXPECT_EQ(view.PageRect(page).width(), view.PageRect(0).width()) << page;
    }
    help.zoom_out->trigger();
    for (int page = 0; page < 4; ++page) {
        EXPECT_NEAR(scales(page).first, scales(0).first, 0.01) << page;
        EXPECT_NEAR(scales(page).second, scales(0).first, 0.01) << page;
    }
    EXPECT_GT(view.PageRect(2).width(), view.PageRect(0).width());
}

// The text selected on a page and copied: a word double-clicked, a phrase dragged over from its first letter to its
// last over a line break, a word that the layout hyphenated at a line's end (dragged over, or double-clicked on its
// second part). The selection is shown (the page under it tinted), Ctrl+C or the context menu's «Копировать» put it
// on the clipboard as the search reads it (the words parted by a line break with a blank, the hyphenated word
// whole), and a click elsewhere clears it.
TEST_F(THelpFormTest, TextIsSelectedAndCopiedAsPlainText)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QWidget& viewport = *view.viewport();
    const int page = 8;
    const QString text = help.pdf_document->getAllText(page).text();
    // A point on the character at the index, a quarter of its width in from its left or right edge.
    const auto on_letter = [&](int index, bool right) {
        const QRectF box = help.pdf_document->getSelectionAtIndex(page, index, 1).boundingRectangle();
        const QRect page_rect = view.PageRect(page);
        const double scale = page_rect.width() / help.pdf_document->pagePointSize(page).width();
        const double x = right ? box.right() - box.width() / 4.0 : box.left() + box.width() / 4.0;
        return page_rect.topLeft() + (QPointF(x, box.center().y()) * scale).toPoint();
    };
    const auto wait_for_selection = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (view.SelectedText().isEmpty() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ProcessEvents();
    };
    const auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(&viewport, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&viewport, (from + to) / 2);
        QTest::mouseMove(&viewport, to);
        QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::NoModifier, to);
        wait_for_selection();
    };
    // The share of the area's pixels that the selection tints (blue over the page's white); the area in the
    // viewport's coordinates, the grab in device pixels (twice as many each way at twice the pixel density).
    const auto tinted = [&](const QRect& area) {
        const QImage image = viewport.grab().toImage();
        const double ratio = image.devicePixelRatio();
        const QRect pixels = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect();
        int count = 0;
        int all = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                count += colour.blue() > colour.red() + 60 ? 1 : 0;
                ++all;
            }
        }
        return all > 0 ? static_cast<double>(count) / all : 0.0;
    };
    const auto copied_with_keys = [&] {
        QGuiApplication::clipboard()->clear();
        // The window active again after a context menu.
        help.activateWindow();
        view.setFocus();
        ProcessEvents();
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    };
    const auto copied_from_menu = [&](QPoint at) {
        QGuiApplication::clipboard()->clear();
        QString item;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions()) {
                    if (action->text() == QStringLiteral("Копировать") && action->isEnabled()) {
                        item = action->text();
                        action->trigger();
                    }
                }
                menu->close();
            }
        });
        QContextMenuEvent menu_event(QContextMenuEvent::Mouse, at, viewport.mapToGlobal(at));
        QCoreApplication::sendEvent(&viewport, &menu_event);
        EXPECT_EQ(item, QStringLiteral("Копировать"));
        return QGuiApplication::clipboard()->text();
    };

    TypeInto(*help.page_field, QString::number(page + 1));
    const QRegularExpression parted(QStringLiteral(R"((\p{L}{4,})\r?\n(\p{L}{4,}))"));
    const QRegularExpression hyphenated(QStringLiteral(R"((\p{L}{3,})\x{2010}\r?\n(\p{L}{3,}))"));
    const QRegularExpressionMatch phrase = parted.match(text);
    const QRegularExpressionMatch word = hyphenated.match(text);
    const auto single = static_cast<int>(text.indexOf(QStringLiteral("разделителем")));
    ASSERT_TRUE(phrase.hasMatch() && word.hasMatch() && single >= 0) << "the page's words have changed";
    const auto first = [](const QRegularExpressionMatch& m) { return static_cast<int>(m.capturedStart(1)); };
    const auto last = [](const QRegularExpressionMatch& m) { return static_cast<int>(m.capturedEnd(2)) - 1; };
    const QString whole_word = word.captured(1) + word.captured(2);
    struct TCase {
        const char* what;
        std::function<void()> select;
        QString expected;
        int from;  // the index of the first letter selected and of the last
        int to;
    };
    const std::vector<TCase> cases = {
        {"a word double-clicked",
         [&] {
             QTest::mouseDClick(&viewport, Qt::LeftButton, Qt::NoModifier, on_letter(single + 4, false));
             wait_for_selection();
         },
         QStringLiteral("разделителем"), single, single + 11},
        {"a phrase over a line break dragged over",
         [&] { drag(on_letter(first(phrase), false), on_letter(last(phrase), true)); },
         phrase.captured(1) + QStringLiteral(" ") + phrase.captured(2), first(phrase), last(phrase)},
        {"a hyphenated word dragged over", [&] { drag(on_letter(first(word), false), on_letter(last(word), true)); },
         whole_word, first(word), last(word)},
        {"a hyphenated word double-clicked on its second part",
         [&] {
             QTest::mouseDClick(&viewport, Qt::LeftButton, Qt::NoModifier, on_letter(last(word), false));
             wait_for_selection();
         },
         whole_word, first(word), last(word)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        view.ClearSelection();
        EXPECT_FALSE(view.copy_action->isEnabled());
        c.select();
        EXPECT_EQ(view.SelectedText().toStdString(), c.expected.toStdString());
        EXPECT_TRUE(view.copy_action->isEnabled());
        EXPECT_EQ(copied_with_keys().toStdString(), c.expected.toStdString());
        EXPECT_EQ(copied_from_menu(on_letter(c.from, false)).toStdString(), c.expected.toStdString());
        // Shown: the first and the last letter selected tinted, a line far below not.
        for (const int index : {c.from, c.to}) {
            EXPECT_GT(tinted(QRect(on_letter(index, false), on_letter(index, true)).adjusted(0, -3, 0, 3)), 0.3);
        }
        EXPECT_EQ(tinted(QRect(on_letter(single, false), on_letter(single + 11, true)).translated(0, 200)), 0.0);
    }
    // A click elsewhere clears the selection.
    Click(viewport, on_letter(first(phrase), false) + QPoint(0, 120));
    EXPECT_TRUE(view.SelectedText().isEmpty());
    EXPECT_FALSE(view.copy_action->isEnabled());
    EXPECT_EQ(tinted(QRect(on_letter(first(word), false), on_letter(last(word), true))), 0.0);
}

// Ctrl+wheel zooms about the pointer, as a browser's PDF view does: the place under the pointer stays under it, down
// and across (across while the page is wider than the view). Ctrl+= zooms in as Ctrl+plus does.
TEST_F(THelpFormTest, CtrlWheelZoomsAboutThePointerAndCtrlEqualsZoomsIn)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    const int page = 11;
    TypeInto(*help.page_field, QString::number(page + 1));
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + view.PageRect(page).height() / 4);
    ProcessEvents();
    const auto notches = [&](QPoint at, int count) {
        QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * count), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &wheel);
        ProcessEvents();
    };
    // The pointer in the lower right of the view, then in its upper left.
    for (const QPoint pointer : {QPoint(view.viewport()->width() * 3 / 4, view.viewport()->height() * 2 / 3),
                                 QPoint(view.viewport()->width() / 5, view.viewport()->height() / 6)}) {
        for (const int count : {2, 1, -1, -2}) {
            SCOPED_TRACE(std::to_string(count) + " notches at " + std::to_string(pointer.x()) + ", " +
                         std::to_string(pointer.y()));
            const QPointF place = PlaceOnPage(help, page, pointer);
            const double zoom = view.Zoom();
            notches(pointer, count);
            EXPECT_NE(view.Zoom(), zoom);
            EXPECT_EQ(count > 0, view.Zoom() > zoom);
            const QPoint now = ViewportPoint(help, page, place);
            EXPECT_NEAR(now.y(), pointer.y(), 2);
            if (view.PageRect(page).width() > view.viewport()->width()) {
                EXPECT_NEAR(now.x(), pointer.x(), 2);
            }
        }
    }

    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Equal, Qt::CTRL | Qt::Key_Plus}) {
        help.fit_width->trigger();
        const double fitted = view.Zoom();
        view.setFocus();
        QTest::keyClick(&view, keys.key(), keys.keyboardModifiers());
        EXPECT_GT(view.Zoom(), fitted) << QKeySequence(keys).toString().toStdString();
        EXPECT_EQ(view.zoomMode(), TPdfReaderView::ZoomMode::Custom);
    }
}

// What the reader costs the program, also run with twice the pixel density (QT_SCALE_FACTOR=2): the memory it keeps
// while the manual is read at the largest zoom and after the window is closed, the work it does when left alone, and
// the stops of the window's thread when the manual is loaded anew or the window goes while a page is drawn.
class THelpReaderResourcesTest : public THelpFormTest {
protected:
    // The device pixels for a pixel of the window: 1, or 2 with QT_SCALE_FACTOR=2.
    static double PixelRatio(const THelpForm& help) { return help.pdf_view->devicePixelRatioF(); }

    static void ZoomToTheLargest(THelpForm& help)
    {
        while (help.zoom_in->isEnabled()) {
            help.zoom_in->trigger();
        }
        ASSERT_EQ(help.zoom_label->text(), QStringLiteral("400 %"));
    }
};

constexpr double kMegabyte = 1024.0 * 1024.0;

// Read page by page at 400 %, the manual grows the program by at most 200 MB (400 MB at twice the pixel density);
// closed, the window keeps at most 30 MB more than the program held before it was first opened.
TEST_F(THelpReaderResourcesTest, ReadingAtTheLargestZoomKeepsTheMemoryBoundedAndClosingFreesIt)
{
    MakeWindows();
    ProcessEvents();
    const double before = static_cast<double>(HeapInUse());
    THelpForm& help = ShowManual(Windows().HelpForm());
    ZoomToTheLargest(help);
    double most = 0.0;
    for (int page = 1; page <= help.pdf_document->pageCount(); ++page) {
        TypeInto(*help.page_field, QString::number(page));
        WaitForPictures(help);
        most = std::max(most, static_cast<double>(HeapInUse()) - before);
    }
    const double ratio = PixelRatio(help);
    RecordProperty("grown_mb", std::to_string(most / kMegabyte));
    EXPECT_LT(most, (ratio > 1.5 ? 400.0 : 200.0) * kMegabyte) << "at a pixel ratio of " << ratio;
    help.close();
    ProcessEvents();
    const double kept = static_cast<double>(HeapInUse()) - before;
    RecordProperty("kept_mb", std::to_string(kept / kMegabyte));
    EXPECT_LT(kept, 30.0 * kMegabyte) << "at a pixel ratio of " << ratio;
}

// Once the pages in sight (and those near it, as far as the room kept allows) are drawn, a window left alone draws
// nothing more and its reading thread rests: no picture comes, the view is not drawn again, the program takes no
// time. At 400 % with a page's foot just above the view's foot, after pages enough have been read for pictures to
// be dropped, the pictures of the page being read, of the next one and of those near sight are all kept (at twice
// the pixel density they took more than the room kept for all pictures once, and threw each other out without end;
// and pictures near sight, once drawn, have thrown each other out too).
TEST_F(THelpReaderResourcesTest, AWindowLeftAloneDoesNoWork)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    struct TState {
        const char* what;
        std::function<void()> set;
    };
    const std::vector<TState> states = {
        {"fitted to the width", [&] { help.fit_width->trigger(); }},
        {"at 400 %, after reading fifteen pages, a page's foot just above the view's foot",
         [&] {
             // The pages read fill the room kept for pictures: pictures are dropped from now on.
             ZoomToTheLargest(help);
             for (int page = 5; page <= 20; ++page) {
                 TypeInto(*help.page_field, QString::number(page));
                 WaitForPictures(help);
             }
             TypeInto(*help.page_field, QStringLiteral("21"));
             QScrollBar& bar = *view.verticalScrollBar();
             bar.setValue(bar.value() + view.PageRect(20).bottom() - view.viewport()->height() + 12);
         }},
        {"at 400 %, scrolled across to the page's right edge",
         [&] { view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum()); }},
    };
    int paints = 0;
    TPaintCounter counter(*view.viewport(), paints);
    for (const TState& state : states) {
        SCOPED_TRACE(state.what);
        state.set();
        WaitForPictures(help);
        // What was asked for near sight comes in too: the window is left until a whole second passes without a
        // picture drawn (on a loaded machine the pictures near sight take several seconds). A window that never
        // rests runs this out and is caught below.
        for (int second = 0; second < 20; ++second) {
            paints = 0;
            QTest::qWait(1000);
            if (paints == 0) {
                break;
            }
        }
        paints = 0;
        const std::clock_t start = std::clock();
        QEventLoop idle;
        QTimer::singleShot(1500, &idle, &QEventLoop::quit);
        idle.exec();
        const double busy_s = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        EXPECT_EQ(paints, 0);
        EXPECT_LT(busy_s, 0.1);
        EXPECT_TRUE(view.PicturesComplete());
    }
}

// A reload of a changed manual (the help command) or the window going, while a page is drawn at 400 %, stops the
// window's thread no longer than when nothing is drawn but for one part of a page (tens of milliseconds in this
// build): it never waits for a whole page's drawing (the reading thread draws a large page in parts, and closes its
// document when it has done with the part in hand, or after the window has gone). Without the sanitizers the stop is
// under 0.1 s; their build makes the library's own loading several times slower (its every allocation checked), so
// that there the stop is held against the same call with nothing drawn, give or take 0.15 s for the freeing of the
// pictures and the other tests that share the machine (a whole page drawn at 400 % takes 0.35 s and more). The best
// of five of each.
TEST_F(THelpReaderResourcesTest, AReloadOrTheWindowGoingWhileAPageIsDrawnDoesNotStopTheWindow)
{
    THelpForm& help = OpenManual();
    const auto copy = scratch_.Path() / kManualName;
    std::filesystem::copy_file(services_.folders.program / kManualName, copy);
    ASSERT_TRUE(help.Navigate(copy));
    ZoomToTheLargest(help);
    WaitForPictures(help);
    // Turns to a page not drawn yet and lets the view ask for its parts: the reading thread starts on them; or lets
    // the reading thread finish whatever it was asked.
    const auto turn_to = [](THelpForm& form, int page, bool drawing) {
        form.pdf_view->GoToPage(page);
        ProcessEvents();
        if (drawing) {
            EXPECT_FALSE(form.pdf_view->PicturesComplete());
            QTest::qSleep(5);
        } else {
            WaitForPictures(form);
            QTest::qWait(500);
        }
    };
    // The longest stop of the window's thread while the call runs and for a while after it.
    const auto longest_stop_ms = [](const std::function<void()>& call) {
        QElapsedTimer clock;
        clock.start();
        call();
        double longest = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longest = std::max(longest, static_cast<double>(clock.nsecsElapsed()) / 1e6);
            clock.restart();
        });
        ticks.start();
        QTest::qWait(300);
        return longest;
    };
    constexpr int kAttempts = 5;
    struct TStops {
        std::vector<double> drawing;
        std::vector<double> idle;
    };
    TStops reloads;
    for (int attempt = 0; attempt < 2 * kAttempts; ++attempt) {
        const bool drawing = attempt % 2 == 0;
        turn_to(help, 20 + attempt, drawing);
        std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) + std::chrono::seconds(5));
        bool shown = false;
        (drawing ? reloads.drawing : reloads.idle).push_back(longest_stop_ms([&] { shown = help.Navigate(copy); }));
        EXPECT_TRUE(shown);
        EXPECT_EQ(help.zoom_label->text(), QStringLiteral("400 %"));
        EXPECT_EQ(help.pdf_view->CurrentPage(), 20 + attempt);
        WaitForPictures(help);
    }
    TStops endings;
    for (int attempt = 0; attempt < 2 * kAttempts; ++attempt) {
        const bool drawing = attempt % 2 == 0;
        auto own = std::make_unique<THelpForm>(services_);
        ShowManual(*own);
        ZoomToTheLargest(*own);
        turn_to(*own, 30 + attempt, drawing);
        (drawing ? endings.drawing : endings.idle).push_back(longest_stop_ms([&] { own.reset(); }));
    }
    for (const auto& [what, stops] : {std::pair{"a reload", reloads}, std::pair{"the window going", endings}}) {
        std::string all;
        for (const auto* times : {&stops.drawing, &stops.idle}) {
            all += times == &stops.drawing ? "while drawing: " : "; with nothing drawn: ";
            for (const double stop : *times) {
                all += std::to_string(stop) + " ms ";
            }
        }
        RecordProperty(what, all);
        const double drawing = *std::min_element(stops.drawing.begin(), stops.drawing.end());
        const double idle = *std::min_element(stops.idle.begin(), stops.idle.end());
        EXPECT_LT(drawing, idle + 150.0) << what << ": " << all;
#if !defined(__SANITIZE_ADDRESS__)
        EXPECT_LT(drawing, 100.0) << what << ": " << all;
#endif
    }
}

}  // namespace
}  // namespace dorvant
