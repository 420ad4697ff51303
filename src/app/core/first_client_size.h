#pragma once
// The size a window is first shown at, and the least size it may be made, fitted to the screen it opens on; the
// window's frame in the window's own pixels; the place of a window kept on the screens.
#include <vector>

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

// A rectangle on the desktop: its top left corner and its size, in pixels.
struct TPixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TPixelRect&) const = default;
};

// A frame measured in device pixels (a window manager draws its title bar and borders in the screen's own pixels)
// in the pixels of the windows at that device pixel ratio: each side rounded up, so that no border shrinks to
// nothing and the window with its frame never takes more room than was reckoned.
TFrameMargins FrameInWindowPixels(TFrameMargins device_frame, double ratio);

// A frame as the toolkit reports it in the windows' pixels, each side rounded to the nearest whole pixel from the
// device pixels: at a whole device pixel ratio that is the frame rounded up already; at a fractional one (125 %,
// 150 %) a side may have lost up to half a pixel, and each side is taken one pixel wider.
TFrameMargins FrameRoundedUp(TFrameMargins reported, double ratio);

// Where a window with its frame (`framed`) is to stand on the screens, given their available areas (each screen
// less its task bars): where it lies wholly on them, where it is; else moved into the area of the screen it
// overlaps most (the nearest, where it overlaps none), wholly where it fits. A window larger than that area is cut
// to it, but not below `least` (its least size with the frame; its own size where it cannot be resized), and what
// still does not fit stands with its top left corner, the title bar, at the area's top left. No area: where it is.
// Returns the framed window at its place and size.
TPixelRect PlaceOnAreas(TPixelRect framed, TPixelSize least, const std::vector<TPixelRect>& areas);

// The size of a window's client area when it is first shown: the size it is made for, cut down in each direction
// where the window with its frame would not fit the screen's available area (the screen less its task bars), but
// never below the least size its controls need.
TPixelSize FirstClientSize(TPixelSize wanted, TPixelSize least, TFrameMargins frame, TPixelSize available);

// The least client size a window may be made: what its controls need, and at least `least_height` high (room for a
// usable part of what it shows), but in neither direction more than the available area leaves beside its frame.
TPixelSize LeastClientSize(TPixelSize controls, int least_height, TFrameMargins frame, TPixelSize available);

}  // namespace dorvant
