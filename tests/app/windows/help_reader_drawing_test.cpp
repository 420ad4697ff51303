// The help window's reader as it draws the pages, offscreen: a page drawn in parts as the page drawn whole, at the
// parts' borders too; the small first picture of a tall page; the pictures and the memory kept once the window is
// closed, however large it was; a jump to a heading after the view was scrolled across. Also run with twice the pixel
// density (QT_SCALE_FACTOR=2).
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfWriter>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/windows/dialogs/help_form.h"
#include "app/windows/views/pdf_page_worker.h"
#include "app/windows/views/pdf_picture_cache.h"
#include "app/windows/views/pdf_reader_view.h"
#include "app/windows/support/help_test_support.h"
#include "app/windows/support/window_fixture.h"

namespace dorvant {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

class THelpReaderDrawingTest : public TWindowTest {
protected:
    // The help window with the file loaded and shown at the size it is made for, its pages' texts read.
    THelpForm& Open(const std::filesystem::path& file) { return ShowLoaded(Windows().HelpForm(), file); }

    THelpForm& OpenManual()
    {
        MakeWindows();
        return Open(services_.folders.program / kManualName);
    }

    // Lets the window draw the pages in sight.
    static void WaitForPictures(THelpForm& help)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!help.pdf_view->PicturesComplete() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_TRUE(help.pdf_view->PicturesComplete());
    }

    // Zooms in step by step to the zoom named ("200 %").
    static void ZoomTo(THelpForm& help, const QString& zoom)
    {
        while (help.zoom_label->text() != zoom && help.zoom_in->isEnabled()) {
            help.zoom_in->trigger();
        }
        ASSERT_EQ(help.zoom_label->text(), zoom);
    }

    // The page as the view shows it (device pixels), its parts drawn: taken in views across it and down it.
    static QImage PageShown(THelpForm& help, int page)
    {
        TPdfReaderView& view = *help.pdf_view;
        const double ratio = view.devicePixelRatioF();
        // Laid out at the zoom, its scroll bars shown.
        ProcessEvents();
        view.GoToPage(page);
        const QRect first = view.PageRect(page);
        const QPoint origin = first.topLeft() + QPoint(view.horizontalScrollBar()->value(),
                                                       view.verticalScrollBar()->value());
        QImage shown(QSize(static_cast<int>(std::lround(first.width() * ratio)),
                           static_cast<int>(std::lround(first.height() * ratio))),
                     QImage::Format_RGB32);
        QPainter painter(&shown);
        const QSize step = view.viewport()->size() - QSize(8, 8);
        for (int y = 0; y < first.height(); y += step.height()) {
            for (int x = 0; x < first.width(); x += step.width()) {
                view.horizontalScrollBar()->setValue(origin.x() + x);
                view.verticalScrollBar()->setValue(origin.y() + y);
                WaitForPictures(help);
                QImage grab = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
                grab.setDevicePixelRatio(1.0);
                const QRect on_page = view.PageRect(page);
                painter.drawImage(QPoint(static_cast<int>(std::lround(-on_page.x() * ratio)),
                                         static_cast<int>(std::lround(-on_page.y() * ratio))),
                                  grab);
            }
        }
        painter.end();
        return shown;
    }
};

// A page drawn in parts shows what the page drawn whole shows, at the parts' borders as within them: the library
// draws letters from small pictures of them at some zooms (175–300 %, 100–150 % at twice the pixel density), and a
// letter across a border was parted a pixel apart (some thousand pixels a page differing from the page drawn whole,
// nine in ten of them beside a border). Held on a page of text at 200 % and 300 % (at 150 % with twice the pixel
// density): the pixels that differ from the page drawn whole by more than a quarter of black, in bands 24 pixels wide
// after each border, are no more than in as many bands in the parts' middles (the library's drawing of a part is
// not the whole page's to the last pixel anywhere).
TEST_F(THelpReaderDrawingTest, APagesPartsJoinAsThePageDrawnWhole)
{
    THelpForm& help = OpenManual();
    QPdfDocument& pdf = *help.pdf_document;
    const int page = 8;
    ASSERT_TRUE(pdf.getAllText(page).text().contains(QStringLiteral("Десятичный разделитель")));
    const bool double_density = help.pdf_view->devicePixelRatioF() > 1.5;
    const std::vector<QString> zooms = double_density ? std::vector{QStringLiteral("150 %")}
                                                      : std::vector{QStringLiteral("200 %"), QStringLiteral("300 %")};
    constexpr int kBand = 24;
    for (const QString& zoom : zooms) {
        SCOPED_TRACE(zoom.toStdString());
        ZoomTo(help, zoom);
        const QImage shown = PageShown(help, page);
        const QSize size = shown.size();
        ASSERT_GT(static_cast<qint64>(size.width()) * size.height(), kWholePagePixels);
        const QImage whole = DrawPagePicture(pdf, {page, size, QRect(QPoint(0, 0), size)});
        ASSERT_EQ(whole.size(), size);
        const std::vector<QRect> parts = PictureParts(size, pdf.pagePointSize(page), QRect(QPoint(0, 0), size));
        ASSERT_GT(parts.size(), 4u);
        std::set<int> across;
        std::set<int> down;
        for (const QRect& part : parts) {
            if (part.x() > 0) {
                across.insert(part.x());
            }
            if (part.y() > 0) {
                down.insert(part.y());
            }
        }
        // The pixels that differ, and those inked on the page, in the bands at the distance from the borders.
        const auto count = [&](int from_x, int from_y) {
            std::pair<int, int> differing_inked{0, 0};
            const auto add = [&](int x, int y) {
                if (x < 0 || y < 0 || x >= size.width() || y >= size.height()) {
                    return;
                }
                const int grey = qGray(whole.pixel(x, y));
                differing_inked.first += std::abs(grey - qGray(shown.pixel(x, y))) > 64 ? 1 : 0;
                differing_inked.second += grey < 128 ? 1 : 0;
            };
            for (const int border : across) {
                for (int x = border + from_x; x < border + from_x + kBand; ++x) {
                    for (int y = 0; y < size.height(); ++y) {
                        add(x, y);
                    }
                }
            }
            for (const int border : down) {
                for (int y = border + from_y; y < border + from_y + kBand; ++y) {
                    for (int x = 0; x < size.width(); ++x) {
                        add(x, y);
                    }
                }
            }
            return differing_inked;
        };
        const auto [at_borders, inked_at_borders] = count(0, 0);
        const auto [in_middles, inked_in_middles] = count(parts.front().width() / 2, parts.front().height() / 2);
        RecordProperty(zoom.toStdString(), "beside the borders " + std::to_string(at_borders) + " of " +
                                               std::to_string(inked_at_borders) + " inked, in the middles " +
                                               std::to_string(in_middles) + " of " +
                                               std::to_string(inked_in_middles));
        // Letters across the borders.
        EXPECT_GT(inked_at_borders, 5000);
        EXPECT_LE(at_borders, in_middles + 20) << in_middles << " in the middles";
    }
}

// After the view was scrolled across, a jump to a heading (from the outline) shows it: a heading near its page's
// top (shown with its page's top edge) as one further down.
TEST_F(THelpReaderDrawingTest, AJumpToAHeadingAfterAScrollAcrossShowsIt)
{
    THelpForm& help = OpenManual();
    TPdfReaderView& view = *help.pdf_view;
    QPdfDocument& pdf = *help.pdf_document;
    ZoomTo(help, QStringLiteral("250 %"));
    const struct {
        const char* title;
        bool near_the_top;
    } cases[] = {{"Главное окно", true}, {"Ввод чисел", false}};
    for (const auto& c : cases) {
        const QString title = QString::fromUtf8(c.title);
        SCOPED_TRACE(c.title);
        const QModelIndexList found =
            help.outline->match(help.outline->index(0, 0), Qt::DisplayRole, title, 1, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        const QModelIndex entry = found.front();
        const int page = entry.data(kOutlinePageRole).toInt();
        const QPointF place = entry.data(kOutlinePlaceRole).toPointF();
        EXPECT_EQ(place.y() <= 72.0, c.near_the_top) << place.y();
        // The heading's letters on the page (points).
        const QString text = pdf.getAllText(page).text();
        const auto at = text.indexOf(title);
        ASSERT_GE(at, 0);
        const QRectF heading = pdf.getSelectionAtIndex(page, static_cast<int>(at), 4).boundingRectangle();
        for (const bool right : {true, false}) {
            SCOPED_TRACE(right ? "scrolled to the right edge" : "scrolled to the left edge");
            view.GoToPage(page + 2);
            view.horizontalScrollBar()->setValue(right ? view.horizontalScrollBar()->maximum() : 0);
            help.outline_view->expand(entry.parent());
            help.outline_view->scrollTo(entry);
            ProcessEvents();
            QTest::mouseClick(help.outline_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              help.outline_view->visualRect(entry).center());
            ProcessEvents();
            EXPECT_EQ(view.CurrentPage(), page);
            const QRect page_rect = view.PageRect(page);
            const double scale = page_rect.width() / pdf.pagePointSize(page).width();
            const QRect shown = QRectF(page_rect.topLeft() + heading.topLeft() * scale, heading.size() * scale)
                                    .toAlignedRect();
            EXPECT_TRUE(view.viewport()->rect().contains(shown))
                << "the heading at " << shown.x() << ", " << shown.y() << " in a view of "
                << view.viewport()->width() << " × " << view.viewport()->height();
            if (c.near_the_top) {
                EXPECT_EQ(page_rect.top(), 0);
            }
        }
    }
}

// A tall page (600 × 14 400 points) drawn in parts is first drawn small, to stand in for its parts: in at most some
// half a million pixels (it took 8.6 million, in one call of up to 2.4 s that the view's going waited for).
TEST_F(THelpReaderDrawingTest, ATallPagesFirstPictureIsSmall)
{
    MakeWindows();
    const auto path = scratch_.Path() / "tall.pdf";
    {
        QPdfWriter writer(QString::fromStdString(path.string()));
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(600.0, 14400.0), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        for (int line = 0; line < 200; ++line) {
            painter.drawText(QPointF(100.0, 200.0 + line * 400.0), QStringLiteral("Строка ") + QString::number(line));
        }
    }
    THelpForm& help = Open(path);
    ASSERT_EQ(help.pdf_document->pageCount(), 1);
    ASSERT_NEAR(help.pdf_document->pagePointSize(0).height(), 14400.0, 1.0);
    ZoomTo(help, QStringLiteral("250 %"));
    WaitForPictures(help);
    const TPdfReaderView& view = *help.pdf_view;
    const QRect page = view.PageRect(0);
    const QSize size(static_cast<int>(std::lround(page.width() * view.devicePixelRatioF())),
                     static_cast<int>(std::lround(page.height() * view.devicePixelRatioF())));
    // The one picture of the whole page is the small first one; every other is a part (at this zoom, or at the
    // fitted width before it, drawn while the window opened).
    int whole = 0;
    for (const TPdfPictureCache::TEntry& picture : view.Pictures().OfPage(0)) {
        if (picture.key->part == QRect(QPoint(0, 0), picture.key->size)) {
            ++whole;
            EXPECT_NE(picture.key->size, size);
            EXPECT_LE(static_cast<qint64>(picture.image->width()) * picture.image->height(), 512000);
        } else {
            EXPECT_LE(static_cast<qint64>(picture.key->part.width()) * picture.key->part.height(), 768 * 768);
        }
    }
    EXPECT_EQ(whole, 1);
}

// Closed, the window keeps at most 30 MB more than the program held before it was first opened, however large it
// was, after the manual was read at 400 %: at its usual size it keeps the pictures it showed last, to show them at
// once when opened again (but with twice the pixel density), maximized on a screen of 1 920 × 1 200 or at 3 840 ×
// 2 400 device pixels none (16 MB of them were kept whatever the size); the toolkit's own picture of the window goes
// too (35 MB at 3 840 × 2 400). Opened again, the window is drawn whole. A picture drawn for it after it was closed
// is not kept.
TEST_F(THelpReaderDrawingTest, ClosedTheWindowKeepsLittleMemoryWhateverItsSize)
{
    const struct {
        const char* what;
        QSize size;  // device pixels; none: maximized
    } cases[] = {
        {"at its usual size", QSize()}, {"maximized", QSize()}, {"at 3 840 × 2 400", QSize(3840, 2400)}};
    MakeWindows();
    ProcessEvents();
    const auto before = static_cast<double>(HeapInUse());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        THelpForm& help = Open(services_.folders.program / kManualName);
        const double ratio = help.devicePixelRatioF();
        if (c.size.isValid()) {
            help.showNormal();
            help.resize((QSizeF(c.size) / ratio).toSize());
        } else if (c.what == cases[1].what) {
            help.showMaximized();
        }
        ProcessEvents();
        ZoomTo(help, QStringLiteral("400 %"));
        for (int page = 20; page <= 24; ++page) {
            help.pdf_view->GoToPage(page);
            WaitForPictures(help);
        }
        help.close();
        ProcessEvents();
        const double kept = static_cast<double>(HeapInUse()) - before;
        const QSize view = help.pdf_view->viewport()->size() * ratio;
        RecordProperty(c.what, std::to_string(kept / kMegabyte) + " MB, of which pictures " +
                                   std::to_string(static_cast<double>(help.pdf_view->Pictures().Bytes()) / kMegabyte) +
                                   " MB; the view " + std::to_string(view.width()) + " × " +
                                   std::to_string(view.height()));
        EXPECT_LT(kept, 30.0 * kMegabyte);
        if (c.size.isValid() || c.what == cases[1].what) {
            EXPECT_EQ(help.pdf_view->Pictures().Count(), 0u);
        } else if (c.what == cases[0].what && ratio < 1.5) {
            EXPECT_GT(help.pdf_view->Pictures().Count(), 0u);
        }

        // Opened again: drawn whole, on the screen as the window draws itself.
        help.show();
        WaitForPictures(help);
        ProcessEvents();
        const QImage on_screen = help.screen()->grabWindow(help.winId()).toImage();
        const QImage drawn = help.grab().toImage();
        // (The platform's picture of the screen comes at the window's size or at its device pixels.)
        const double scale = static_cast<double>(on_screen.width()) / help.width();
        EXPECT_EQ(on_screen.size(), (QSizeF(help.size()) * scale).toSize());
        // The mean grey of the view's area.
        const auto grey = [&](const QImage& image, double image_scale) {
            const QRect area(help.pdf_view->mapTo(&help, QPoint(0, 0)) * image_scale,
                             help.pdf_view->size() * image_scale);
            double sum = 0.0;
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); y += 3) {
                for (int x = area.left(); x <= area.right(); x += 3) {
                    sum += qGray(image.pixel(x, y));
                    ++count;
                }
            }
            return sum / count;
        };
        EXPECT_NEAR(grey(on_screen, scale), grey(drawn, ratio), 8.0);
        // Closed while the next page is drawn: the pictures that come after are dropped.
        help.pdf_view->GoToPage(25);
        ProcessEvents();
        help.close();
        ProcessEvents();
        const std::size_t pictures = help.pdf_view->Pictures().Count();
        QTest::qWait(500);
        EXPECT_EQ(help.pdf_view->Pictures().Count(), pictures);
    }
}

}  // namespace
}  // namespace dorvant
