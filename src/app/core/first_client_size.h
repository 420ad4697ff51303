#pragma once
// The size a window is first shown at, and the least size it may be made, fitted to the screen it opens on.

namespace dorvant {

struct TPixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const TPixelSize&) const = default;
};

// The widths of a window's frame (title bar and borders) around its client area, in pixels.
struct TFrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The size of a window's client area when it is first shown: the size it is made for, cut down in each direction
// where the window with its frame would not fit the screen's available area (the screen less its task bars), but
// never below the least size its controls need.
TPixelSize FirstClientSize(TPixelSize wanted, TPixelSize least, TFrameMargins frame, TPixelSize available);

// The least client size a window may be made: what its controls need, and at least `least_height` high (room for a
// usable part of what it shows), but in neither direction more than the available area leaves beside its frame.
TPixelSize LeastClientSize(TPixelSize controls, int least_height, TFrameMargins frame, TPixelSize available);

}  // namespace dorvant
