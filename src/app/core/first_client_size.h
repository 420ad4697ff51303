#pragma once
// The size a window is first shown at, fitted to the screen it opens on.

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

}  // namespace dorvant
