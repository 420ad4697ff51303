#include "app/core/first_client_size.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dorvant {

namespace {

int Right(const TPixelRect& r)
{
    return r.x + r.width;
}

int Bottom(const TPixelRect& r)
{
    return r.y + r.height;
}

bool Contains(const TPixelRect& area, const TPixelRect& r)
{
    return r.x >= area.x && r.y >= area.y && Right(r) <= Right(area) && Bottom(r) <= Bottom(area);
}

// The area two rectangles share, in square pixels.
std::int64_t Overlap(const TPixelRect& a, const TPixelRect& b)
{
    const std::int64_t width = std::max(0, std::min(Right(a), Right(b)) - std::max(a.x, b.x));
    const std::int64_t height = std::max(0, std::min(Bottom(a), Bottom(b)) - std::max(a.y, b.y));
    return width * height;
}

// The squared distance between two rectangles (0 where they touch or overlap).
std::int64_t Distance2(const TPixelRect& a, const TPixelRect& b)
{
    const std::int64_t dx = std::max({0, b.x - Right(a), a.x - Right(b)});
    const std::int64_t dy = std::max({0, b.y - Bottom(a), a.y - Bottom(b)});
    return dx * dx + dy * dy;
}

// Every pixel of the rectangle lies in one of the areas. The rectangle is cut along the areas' edges into cells,
// each wholly in an area or wholly out of each: a window across two screens side by side lies on them.
bool CoveredBy(const TPixelRect& r, const std::vector<TPixelRect>& areas)
{
    std::vector<int> xs{r.x, Right(r)};
    std::vector<int> ys{r.y, Bottom(r)};
    for (const TPixelRect& area : areas) {
        for (const int x : {area.x, Right(area)}) {
            if (x > r.x && x < Right(r)) {
                xs.push_back(x);
            }
        }
        for (const int y : {area.y, Bottom(area)}) {
            if (y > r.y && y < Bottom(r)) {
                ys.push_back(y);
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const TPixelRect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (cell.width > 0 && cell.height > 0 &&
                std::none_of(areas.begin(), areas.end(), [&](const TPixelRect& a) { return Contains(a, cell); })) {
                return false;
            }
        }
    }
    return true;
}

// The start of a span of `length` moved into [low, low + room): the least move that puts it wholly inside, or the
// span's start at `low` where it is longer than the room.
int IntoSpan(int start, int length, int low, int room)
{
    return length >= room ? low : std::clamp(start, low, low + room - length);
}

}  // namespace

TFrameMargins FrameInWindowPixels(TFrameMargins device_frame, double ratio)
{
    const auto side = [ratio](int device) { return static_cast<int>(std::ceil(device / ratio - 1e-9)); };
    return {side(device_frame.left), side(device_frame.top), side(device_frame.right), side(device_frame.bottom)};
}

TFrameMargins FrameRoundedUp(TFrameMargins reported, double ratio)
{
    if (std::abs(ratio - std::round(ratio)) < 1e-9) {
        return reported;
    }
    return {reported.left + 1, reported.top + 1, reported.right + 1, reported.bottom + 1};
}

TPixelRect PlaceOnAreas(TPixelRect framed, TPixelSize least, const std::vector<TPixelRect>& areas)
{
    if (areas.empty() || CoveredBy(framed, areas)) {
        return framed;
    }
    const TPixelRect* nearest = &areas.front();
    for (const TPixelRect& area : areas) {
        const std::int64_t overlap = Overlap(framed, area);
        const std::int64_t best = Overlap(framed, *nearest);
        if (overlap > best || (overlap == best && best == 0 && Distance2(framed, area) < Distance2(framed, *nearest))) {
            nearest = &area;
        }
    }
    framed.width = std::max(std::min(framed.width, nearest->width), std::min(least.width, framed.width));
    framed.height = std::max(std::min(framed.height, nearest->height), std::min(least.height, framed.height));
    framed.x = IntoSpan(framed.x, framed.width, nearest->x, nearest->width);
    framed.y = IntoSpan(framed.y, framed.height, nearest->y, nearest->height);
    return framed;
}

TPixelSize FirstClientSize(TPixelSize wanted, TPixelSize least, TFrameMargins frame, TPixelSize available)
{
    const int room_width = available.width - frame.left - frame.right;
    const int room_height = available.height - frame.top - frame.bottom;
    return {std::max(std::min(wanted.width, room_width), least.width),
            std::max(std::min(wanted.height, room_height), least.height)};
}

TPixelSize LeastClientSize(TPixelSize controls, int least_height, TFrameMargins frame, TPixelSize available)
{
    const int room_width = available.width - frame.left - frame.right;
    const int room_height = available.height - frame.top - frame.bottom;
    return {std::min(controls.width, room_width), std::min(std::max(controls.height, least_height), room_height)};
}

}  // namespace dorvant
