#pragma once
// The room a window takes on the screen beyond its client area (the window manager's title bar and borders), the
// first and the least size of a window fitted to the screen with it, and its place kept while it is hidden.
#include <QRect>
#include <QSize>

#include "app/core/first_client_size.h"

class QWidget;

namespace dorvant {

// The frame round the program's framed windows as the window manager draws it round one already on the screen
// (other than `except`) that is neither maximized nor full-screen (those have no borders); before any is shown, room
// for a usual title bar and borders. In the windows' pixels, each side rounded up.
TFrameMargins ProgramWindowFrame(const QWidget* except = nullptr);

// The client size a window is first shown at: `wanted`, cut down where the window with its frame (its own where the
// window manager has framed it, else the program's window frame) would not fit the available area (the screen less
// its task bars), never below `least`.
QSize FittedClientSize(const QWidget& window, QSize wanted, QSize least, const QRect& available);

// Gives the window the client size FittedClientSize works out. Where the window is not framed yet (the frame was
// reckoned from another window's or a usual one), the size is worked out again with its own frame once the window
// manager has framed it, as long as the window still has the size given here; the window is then kept on the
// screens (KeepOnScreens).
void FitClientSize(QWidget& window, QSize wanted, QSize least, const QRect& available);

// The least client size a window may be made on the available area: what its controls need (`controls`), at least
// `least_height` high, but never more than the area leaves beside the program's window frame.
QSize FittedLeastSize(const QWidget& window, QSize controls, int least_height, const QRect& available);

// Where the window with its frame no longer lies wholly on the screens' available areas (a screen gone or made
// smaller, or the window grown), it is moved into the area of the screen it overlaps most (or the nearest), wholly
// where it fits; larger than the area, it is cut to it down to its least size (a window of a fixed size keeps its
// size), and what still does not fit has its title bar at the area's top left. A maximized or full-screen window is
// left alone.
void KeepOnScreens(QWidget& window);

// The window, shown again after it was closed or hidden, comes back exactly where it was then, moved by the user or
// not: the place of its client area is kept and given back as such (a place given with the frame, as the toolkit
// gives a dialog's or restores a window's saved geometry, is put back lower by the title bar's height on some desktops
// and scales), where it then lies on the screens; else it is kept on them (KeepOnScreens). Its first showing places
// it as the toolkit does; a maximized or full-screen window is left to its state.
void KeepPlaceWhenHidden(QWidget& window);

}  // namespace dorvant
