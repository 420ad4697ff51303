// The help window as a reader of the built user manual, offscreen: its outline, page turning, zoom, search and the
// links of the manual's table of contents.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPolygonF>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/windows/dialogs/help_form.h"
#include "app/windows/views/pdf_reader_view.h"
#include "app/windows/support/window_fixture.h"

namespace dorvant {
namespace {

const char* const kManualName = "Руководство Пользователя Dorvant v.2.2.pdf";

class THelpFormTest : public TWindowTest {
protected:
    // The help window with the built manual loaded and shown.
    THelpForm& OpenManual()
    {
        MakeWindows();
        THelpForm& help = Windows().HelpForm();
        EXPECT_TRUE(help.Navigate(services_.folders.program / kManualName));
        ProcessEvents();
        return help;
    }

    // The page the window names in its page field (from 1), 0 when the field holds no number.
    static int ShownPage(const THelpForm& help) { return help.page_field->text().toInt(); }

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
        return entry.data(static_cast<int>(QPdfBookmarkModel::Role::Page)).toInt();
    }

    // The view's top edge in points from the top of the page the view shows there.
    static double TopOfViewOnPage(THelpForm& help, int page)
    {
        const QRect page_rect = help.pdf_view->PageRect(page);
        const double scale = page_rect.width() / help.pdf_document->pagePointSize(page).width();
        return -page_rect.top() / scale;
    }

    // Whether the view shows the outline entry's place at its top: its page from the top edge when the place is
    // in the page's head (a chapter's heading), else the place a little below the view's top edge.
    static void ExpectPlaceAtTop(THelpForm& help, const QModelIndex& entry)
    {
        const int page = EntryPage(entry);
        EXPECT_EQ(help.pdf_view->CurrentPage(), page);
        EXPECT_EQ(ShownPage(help), page + 1);
        const double place_pt = entry.data(static_cast<int>(QPdfBookmarkModel::Role::Location)).toPointF().y();
        const double top_pt = TopOfViewOnPage(help, page);
        if (place_pt <= 72.0) {
            EXPECT_NEAR(top_pt, 0.0, 1.0);
        } else {
            EXPECT_LT(top_pt, place_pt);
            EXPECT_GT(top_pt, place_pt - 30.0);
        }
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
    EXPECT_GT(section.data(static_cast<int>(QPdfBookmarkModel::Role::Location)).toPointF().y(), 100.0);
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

    // The manual loaded anew (the help command again) opens where it was read.
    ASSERT_TRUE(help.Navigate(services_.folders.program / kManualName));
    ProcessEvents();
    EXPECT_EQ(ShownPage(help), pages - 5);
    EXPECT_EQ(help.pdf_view->PageRect(pages - 6).top(), 0);
}

// The toolkit's outline model keeps what it reads for good: the same manual is read for its outline once, however
// often the help command reloads it; another file (or the file changed) is read anew.
TEST_F(THelpFormTest, RepeatedHelpCommandReadsTheOutlineOnlyOfANewFile)
{
    THelpForm& help = OpenManual();
    QSignalSpy outline_reads(help.outline, &QAbstractItemModel::modelReset);
    ASSERT_TRUE(help.Navigate(services_.folders.program / kManualName));
    ASSERT_TRUE(help.Navigate(services_.folders.program / kManualName));
    EXPECT_EQ(outline_reads.count(), 0);
    EXPECT_EQ(help.outline->rowCount(), 11);

    const auto copy = scratch_.Path() / kManualName;
    std::filesystem::copy_file(services_.folders.program / kManualName, copy);
    ASSERT_TRUE(help.Navigate(copy));
    EXPECT_GE(outline_reads.count(), 1);
    EXPECT_EQ(help.outline->rowCount(), 11);
    EXPECT_TRUE(help.outline_view->isVisible());
}

TEST_F(THelpFormTest, ContentsLinesOfTheManualTurnToTheirHeadings)
{
    THelpForm& help = OpenManual();
    QWidget& viewport = *help.pdf_view->viewport();
    struct TCase {
        const char* title;
        int contents_page;  // from 0: the table of contents takes the second and the third page
    };
    const std::vector<TCase> cases = {
        {"Диалоги выбора", 1}, {"Ввод чисел", 1}, {"Сообщения расчёта", 1}, {"Анализ результатов примера", 2}};
    for (const TCase& c : cases) {
        const QString title = QString::fromUtf8(c.title);
        SCOPED_TRACE(c.title);
        const QModelIndex entry = OutlineEntry(help, title);
        ASSERT_TRUE(entry.isValid());
        help.pdf_view->GoToPage(c.contents_page);
        ProcessEvents();
        // The title's line, on its title and on its dot leader (the page's right half).
        const QPoint on_title = TextPoint(help, c.contents_page, title);
        const QPoint on_leader(help.pdf_view->PageRect(c.contents_page).center().x() + 60, on_title.y());
        for (const QPoint point : {on_title, on_leader}) {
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
    const int hits = help.pdf_view->HitCount();
    ASSERT_GT(hits, 20);
    // Every place holds the word, whatever the letter case ("расчёта", "Расчётная").
    for (int hit = 0; hit < hits; ++hit) {
        EXPECT_GE(help.pdf_document->getAllText(help.pdf_view->HitPage(hit)).text().indexOf(
                      QStringLiteral("расчёт"), 0, Qt::CaseInsensitive),
                  0);
    }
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
    EXPECT_EQ(help.pdf_view->HitCount(), hits);

    // A word that is not there, then Escape: the marks go.
    TypeInto(*help.search_field, QStringLiteral("Ъъъ"));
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
    EXPECT_EQ(view.zoomMode(), QPdfView::ZoomMode::Custom);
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
    EXPECT_EQ(view.zoomMode(), QPdfView::ZoomMode::FitToWidth);
    EXPECT_TRUE(help.fit_width->isChecked());
    EXPECT_DOUBLE_EQ(view.Zoom(), fitted);
    EXPECT_EQ(ShownPage(help), 9);
}

// The window's marks and links stand on the page layout that it reproduces from the toolkit's view: held here
// against the pages as the view draws them, at the fitted width and at two zooms, scrolled across as well.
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
    TypeInto(*help.page_field, QStringLiteral("5"));
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + view.PageRect(4).height() - 100);
    check("fitted to the width");
    help.zoom_out->trigger();
    help.zoom_out->trigger();
    check("zoomed out");
    help.zoom_in->trigger();
    help.zoom_in->trigger();
    help.zoom_in->trigger();
    help.zoom_in->trigger();
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 3);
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
    ASSERT_GT(help.pdf_view->HitCount(), 0);
    EXPECT_EQ(help.pdf_view->CurrentPage(), help.pdf_view->HitPage(help.pdf_view->CurrentHit()));
    // Pages are drawn apart from the event that shows them: the letters come in time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const QRect hit = help.pdf_view->HitArea(help.pdf_view->CurrentHit());
    while (std::chrono::steady_clock::now() < deadline) {
        QTest::qWait(50);
        const QImage image = help.pdf_view->viewport()->grab().toImage();
        if (image.pixelColor(hit.center()).value() < 200 &&
            !IsBackground(image.pixelColor(hit.center()), help.pdf_view->palette().color(QPalette::Dark))) {
            break;
        }
    }
    // The mouse rests on the page: the tool bar's buttons show no hover (the offscreen window took the pointer
    // to be over its first button when shown).
    QTest::mouseMove(help.windowHandle(), help.pdf_view->viewport()->mapTo(&help, QPoint(20, 20)));
    SaveScreenshot(help, "help_manual_search");
    EXPECT_EQ(help.size(), QSize(858, 679));
}

}  // namespace
}  // namespace dorvant
