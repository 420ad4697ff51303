#pragma once
// The screens of the toolkit's offscreen platform set anew while a test runs: a monitor unplugged, a screen made
// smaller or larger. Each screen's whole area is available (the platform has no task bars). When the object goes,
// the screens of the test program's start come back.
#include <QJsonObject>
#include <QRect>
#include <vector>

namespace dorvant {

class TOffscreenScreens {
public:
    TOffscreenScreens();
    ~TOffscreenScreens();
    TOffscreenScreens(const TOffscreenScreens&) = delete;
    TOffscreenScreens& operator=(const TOffscreenScreens&) = delete;

    // The screens, the first the primary one; their geometries in device pixels (at twice the pixel density a screen
    // of 1280 x 720 is one of 640 x 360 to the windows). False where the platform cannot change its screens (it is
    // not the offscreen one).
    bool Set(const std::vector<QRect>& screens);

private:
    QJsonObject first_;  // the platform's configuration at the start
};

}  // namespace dorvant
