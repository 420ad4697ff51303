/*
 * Helpers the help window's tests share. ShowLoaded loads a file and pumps events until the PDF
 * view reports its texts read. WriteSmallPdf paints an A6 document page by page. HeapInUse counts
 * live heap bytes, taken from the sanitizer or from glibc's mallinfo2.
 */
#include "app/windows/support/help_test_support.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <chrono>

#include <gtest/gtest.h>

#include "app/windows/dialogs/help_form.h"
#include "app/windows/views/pdf_reader_view.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's count of the bytes allocated and not freed (its allocator interface).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace dorvant {

THelpForm& ShowLoaded(THelpForm& help, const std::filesystem::path& file)
{
    EXPECT_TRUE(help.Navigate(file));
    help.resize(help.sizeHint());
    // The wait is bounded so that a view that never finishes reading fails the expectation below
    // instead of hanging the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!help.pdf_view->TextsRead() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(help.pdf_view->TextsRead());
    // A few more passes let events posted once the texts are read run before the test looks.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    return help;
}

void WriteSmallPdf(const std::filesystem::path& path, const std::vector<std::vector<TDrawnText>>& pages,
                   int point_size)
{
    QPdfWriter writer(QString::fromStdString(path.string()));
    writer.setPageSize(QPageSize(QPageSize::A6));
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSize(point_size);
    painter.setFont(font);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // The writer starts with one page, so only the pages after the first call newPage.
        if (page > 0) {
            writer.newPage();
        }
        // A page with no text still draws a rectangle.
        if (pages[page].empty()) {
            painter.drawRect(QRectF(600.0, 1200.0, 3000.0, 2000.0));
        }
        for (const TDrawnText& text : pages[page]) {
            painter.drawText(text.at, text.text);
        }
    }
}

std::size_t HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // uordblks counts bytes in use in the arena's chunks, and hblkhd counts the mmapped blocks
    // that uordblks leaves out.
    return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace dorvant
