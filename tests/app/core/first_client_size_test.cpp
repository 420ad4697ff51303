// The first and the least size of a window against the screen's available area.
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

}  // namespace
}  // namespace dorvant
