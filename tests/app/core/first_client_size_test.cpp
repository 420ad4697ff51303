// The first and the least size of a window against the screen's available area, its frame in its own pixels, and
// its place kept on the screens.
#include <vector>

#include <gtest/gtest.h>

#include "app/core/first_client_size.h"

namespace dorvant {
namespace {

TEST(FirstClientSizeTest, CutDownToTheAvailableAreaButNotBelowTheLeastSize)
{
    const TPixelSize help{858, 679};
    const TPixelSize least{626, 200};
    const TFrameMargins frame{1, 24, 1, 5};  // a title bar and thin borders
    const struct {
        const char* what;
        TPixelSize available;
        TPixelSize first;
    } cases[] = {
        {"a large screen", {1920, 1040}, {858, 679}},
        {"just room for it", {860, 708}, {858, 679}},
        {"a 1280 × 720 screen less a task bar", {1280, 680}, {858, 651}},
        {"too narrow as well", {800, 600}, {798, 571}},
        {"narrower than the least width", {600, 150}, {626, 200}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstClientSize(help, least, frame, c.available), c.first) << c.what;
    }
    EXPECT_EQ(FirstClientSize(help, least, {}, {858, 679}), help);
}

// The least size: what the controls need, at least the least height, within the area beside the frame.
TEST(FirstClientSizeTest, LeastSizeHasTheLeastHeightWithinTheAvailableArea)
{
    const TPixelSize controls{1061, 160};
    const TFrameMargins frame{1, 24, 1, 5};
    const struct {
        const char* what;
        TPixelSize controls;
        TPixelSize available;
        TPixelSize least;
    } cases[] = {
        {"a 1280 × 720 screen less a task bar", controls, {1280, 680}, {1061, 400}},
        {"controls taller than the least height", {1061, 450}, {1280, 680}, {1061, 450}},
        {"a low screen", controls, {1280, 400}, {1061, 371}},
        {"a narrow screen", controls, {1024, 600}, {1022, 400}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeastClientSize(c.controls, 400, frame, c.available), c.least) << c.what;
    }
}

// A frame in device pixels in the windows' pixels, rounded up: no border shrinks to nothing.
TEST(FirstClientSizeTest, FrameInWindowPixelsRoundsEachSideUp)
{
    const TFrameMargins usual{4, 36, 4, 4};
    EXPECT_EQ(FrameInWindowPixels(usual, 1.0).top, 36);
    const TFrameMargins half = FrameInWindowPixels(usual, 2.0);
    EXPECT_EQ((std::vector{half.left, half.top, half.right, half.bottom}), (std::vector{2, 18, 2, 2}));
    const TFrameMargins thin = FrameInWindowPixels({1, 25, 1, 5}, 2.0);
    EXPECT_EQ((std::vector{thin.left, thin.top, thin.right, thin.bottom}), (std::vector{1, 13, 1, 3}));
    const TFrameMargins odd = FrameInWindowPixels({1, 20, 1, 5}, 1.5);
    EXPECT_EQ((std::vector{odd.left, odd.top, odd.right, odd.bottom}), (std::vector{1, 14, 1, 4}));
    // As the toolkit reports a frame (each side to the nearest pixel): a fractional ratio may have cut a side.
    const TFrameMargins reported{1, 13, 1, 3};
    EXPECT_EQ(FrameRoundedUp(reported, 2.0).top, 13);
    const TFrameMargins up = FrameRoundedUp(reported, 1.5);
    EXPECT_EQ((std::vector{up.left, up.top, up.right, up.bottom}), (std::vector{2, 14, 2, 4}));
}

// A window with its frame stays where it lies on the screens' areas; else it goes to the area it overlaps most (or
// the nearest), wholly where it fits; larger than the area, it is cut to it down to its least size, and what still
// does not fit has its top left corner at the area's top left.
TEST(FirstClientSizeTest, PlaceOnAreasKeepsAWindowOnTheScreens)
{
    const TPixelRect small{0, 0, 1024, 560};
    const TPixelRect desktop{0, 0, 1920, 1160};
    const TPixelRect right{1920, 0, 1280, 984};
    const TPixelRect left{-1280, 100, 1280, 984};
    const struct {
        const char* what;
        TPixelRect framed;
        std::vector<TPixelRect> areas;
        TPixelRect placed;
        TPixelSize least;  // none: the window's size cannot change
    } cases[] = {
        {"wholly on the screen", {100, 80, 500, 400}, {small}, {100, 80, 500, 400}, {}},
        {"at the area's very corner", {524, 160, 500, 400}, {small}, {524, 160, 500, 400}, {}},
        {"off the smaller screen at its bottom right", {1300, 700, 500, 400}, {small}, {524, 160, 500, 400}, {}},
        {"past the right edge only", {800, 100, 500, 400}, {small}, {524, 100, 500, 400}, {}},
        {"above and left of the area", {-40, -10, 500, 400}, {small}, {0, 0, 500, 400}, {}},
        {"higher than the area", {300, 200, 500, 700}, {small}, {300, 0, 500, 700}, {}},
        {"larger than the area both ways", {300, 200, 1100, 700}, {small}, {0, 0, 1100, 700}, {}},
        {"larger than the area, cut to it", {300, 200, 1100, 700}, {small}, {0, 0, 1024, 560}, {400, 300}},
        {"cut down to its least size", {300, 200, 1100, 700}, {small}, {0, 0, 1050, 600}, {1050, 600}},
        {"across two screens side by side", {1700, 100, 500, 400}, {desktop, right}, {1700, 100, 500, 400}, {}},
        {"below the right screen's lower end, mostly on that screen", {1800, 800, 500, 400}, {desktop, right},
         {1920, 584, 500, 400}, {}},
        {"on a right screen unplugged", {2300, 300, 500, 400}, {desktop}, {1420, 300, 500, 400}, {}},
        {"on a left screen unplugged", {-900, 500, 500, 400}, {desktop}, {0, 500, 500, 400}, {}},
        {"nearer the left of two screens", {-1500, 1200, 400, 300}, {desktop, left}, {-1280, 784, 400, 300}, {}},
        {"no screen", {-900, 500, 500, 400}, {}, {-900, 500, 500, 400}, {}},
    };
    for (const auto& c : cases) {
        const TPixelSize least = c.least == TPixelSize{} ? TPixelSize{c.framed.width, c.framed.height} : c.least;
        const TPixelRect placed = PlaceOnAreas(c.framed, least, c.areas);
        EXPECT_EQ(placed, c.placed) << c.what << ": " << placed.x << ", " << placed.y << ", " << placed.width << " x "
                                     << placed.height;
    }
}

}  // namespace
}  // namespace dorvant
