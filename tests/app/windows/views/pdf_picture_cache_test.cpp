// The pictures a reader view keeps, without a view: which go when they take more than their room, which stay when the
// view is hidden, those near sight that fit, and the size of a page's small first picture.
#include <QImage>
#include <QRect>
#include <QSize>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/windows/views/pdf_picture_cache.h"
#include "app/windows/views/pdf_page_worker.h"

namespace dorvant {
namespace {

// A part of 100 × 100 pixels (40 000 bytes) of page 0 at the grid's place, and its picture.
TPagePicture Part(int column, int row = 0)
{
    return {0, QSize(1000, 1000), QRect(column * 100, row * 100, 100, 100)};
}

QImage Picture()
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

constexpr qsizetype kPart = 100 * 100 * 4;

std::set<TPagePicture> Kept(const std::vector<TPagePicture>& pictures)
{
    return {pictures.begin(), pictures.end()};
}

// Over the room, the picture used longest ago goes: first one drawn and never shown, then the one shown longest ago;
// never one that the last drawing showed, keeps near sight or waits for, whatever they take.
TEST(PdfPictureCacheTest, ThePicturesUsedLongestAgoGoFirstAndThoseKeptNever)
{
    TPdfPictureCache cache({3 * kPart, 0, 0});
    cache.Drawn({}, Kept({Part(0), Part(1)}));
    ASSERT_TRUE(cache.Add(Part(0), Picture()));
    ASSERT_TRUE(cache.Add(Part(1), Picture()));
    cache.Drawn({Part(0), Part(1)}, Kept({Part(0), Part(1)}));
    cache.Drawn({Part(1)}, Kept({Part(1)}));
    // Part 2, asked for by an earlier drawing and wanted no more, comes in: the room holds it.
    EXPECT_TRUE(cache.Add(Part(2), Picture()));
    EXPECT_EQ(cache.Count(), 3u);
    // Part 3 over the room: part 2, never shown, goes first; then part 0, shown longer ago than part 1.
    cache.Drawn({Part(1)}, Kept({Part(1), Part(3), Part(4)}));
    EXPECT_TRUE(cache.Add(Part(3), Picture()));
    EXPECT_FALSE(cache.Contains(Part(2)));
    EXPECT_TRUE(cache.Contains(Part(0)));
    EXPECT_TRUE(cache.Add(Part(4), Picture()));
    EXPECT_FALSE(cache.Contains(Part(0)));
    EXPECT_EQ(cache.Bytes(), 3 * kPart);
    // Everything kept stays past the room.
    cache.Drawn({Part(1), Part(3), Part(4)}, Kept({Part(1), Part(3), Part(4), Part(5)}));
    EXPECT_TRUE(cache.Add(Part(5), Picture()));
    EXPECT_EQ(cache.Count(), 4u);
    for (const int column : {1, 3, 4, 5}) {
        EXPECT_NE(cache.Find(Part(column)), nullptr) << column;
    }
    // A page's pictures lie together, by size, then part.
    const std::vector<TPdfPictureCache::TEntry> page = cache.OfPage(0);
    ASSERT_EQ(page.size(), 4u);
    EXPECT_EQ(*page[0].key, Part(1));
    EXPECT_EQ(*page[3].key, Part(5));
    EXPECT_TRUE(cache.OfPage(1).empty());
}

// Of the pictures wanted near sight, those that fit in the room besides the bytes taken, in their order.
TEST(PdfPictureCacheTest, ThePicturesNearSightAreWantedAsFarAsTheRoomAllows)
{
    const TPdfPictureCache cache({5 * kPart, 0, 0});
    const std::vector<TPagePicture> wanted = {Part(0), Part(1), Part(2), Part(3)};
    EXPECT_EQ(cache.NearWanted(0, wanted), wanted);
    EXPECT_EQ(cache.NearWanted(2 * kPart, wanted), (std::vector<TPagePicture>{Part(0), Part(1), Part(2)}));
    EXPECT_TRUE(cache.NearWanted(5 * kPart, wanted).empty());
}

// Hidden, the view keeps the pictures its last drawing showed when the view is small and they take little, else
// none; a picture drawn while it is hidden is dropped, until the view is drawn again.
TEST(PdfPictureCacheTest, AHiddenViewKeepsTheLastPicturesShownOnlyWhenSmall)
{
    const struct {
        const char* what;
        qsizetype hidden_room;
        qint64 view_pixels;
        std::size_t kept;
    } cases[] = {
        {"a small view", 2 * kPart, 40000, 2},
        {"a small view whose pictures take more than the room", kPart, 40000, 0},
        {"a large view", 2 * kPart, 40001, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TPdfPictureCache cache({10 * kPart, c.hidden_room, 40000});
        cache.Drawn({}, Kept({Part(0), Part(1), Part(2)}));
        for (const int column : {0, 1, 2}) {
            cache.Add(Part(column), Picture());
        }
        cache.Drawn({Part(1), Part(2)}, Kept({Part(1), Part(2), Part(3)}));
        cache.Hide(c.view_pixels);
        EXPECT_EQ(cache.Count(), c.kept);
        EXPECT_FALSE(cache.Contains(Part(0)));
        // The picture asked for before the hiding comes after it.
        EXPECT_FALSE(cache.Add(Part(3), Picture()));
        EXPECT_EQ(cache.Count(), c.kept);
        cache.Drawn({}, Kept({Part(3)}));
        EXPECT_TRUE(cache.Add(Part(3), Picture()));
        cache.Clear();
        EXPECT_EQ(cache.Count(), 0u);
    }
}

// A page's small first picture is at most 600 pixels wide and of at most some half a million pixels (an A4 page's
// at that width), at the page's proportions: a page of 600 × 14 400 points at 100 % was 600 × 14 400 pixels.
TEST(PdfPictureCacheTest, APagesFirstPictureIsBoundedAcrossAndByItsPixels)
{
    const struct {
        QSize page;
        QSize expected;
    } cases[] = {
        {QSize(3174, 4490), QSize(600, 849)},   // A4 at 400 %
        {QSize(800, 19200), QSize(146, 3499)},  // 600 × 14 400 pt at 100 %
        {QSize(19200, 800), QSize(600, 25)},    // and turned
        {QSize(2000, 2000), QSize(600, 600)},
        {QSize(300, 400), QSize(300, 400)},     // no larger than the page
    };
    for (const auto& c : cases) {
        const QSize preview = PreviewSize(c.page);
        EXPECT_EQ(preview, c.expected) << c.page.width() << " × " << c.page.height();
        EXPECT_LE(static_cast<qint64>(preview.width()) * preview.height(), 512000);
    }
}

}  // namespace
}  // namespace dorvant
