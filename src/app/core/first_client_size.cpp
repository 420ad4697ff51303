#include "app/core/first_client_size.h"

#include <algorithm>

namespace dorvant {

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
