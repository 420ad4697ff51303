// The first size of a window against the screen's available area.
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

}  // namespace
}  // namespace dorvant
