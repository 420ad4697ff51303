#include "app/windows/window_frame.h"

#include <QApplication>
#include <QMargins>
#include <QWidget>
#include <QWindow>

namespace dorvant {

namespace {

// A usual frame: a title bar and thin borders, in pixels.
constexpr TFrameMargins kUsualFrame{4, 36, 4, 4};

}  // namespace

TFrameMargins ProgramWindowFrame(const QWidget* except)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A framed window (no menu, tool tip or other undecorated one) that the window manager has framed.
        if (window == except || !window->isVisible() || window->windowHandle() == nullptr ||
            (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog)) {
            continue;
        }
        const QMargins margins = window->windowHandle()->frameMargins();
        if (!margins.isNull()) {
            return {margins.left(), margins.top(), margins.right(), margins.bottom()};
        }
    }
    return kUsualFrame;
}

QSize FittedClientSize(const QWidget& window, QSize wanted, QSize least, const QRect& available)
{
    const TPixelSize size = FirstClientSize({wanted.width(), wanted.height()}, {least.width(), least.height()},
                                            ProgramWindowFrame(&window), {available.width(), available.height()});
    return {size.width, size.height};
}

QSize FittedLeastSize(const QWidget& window, QSize controls, int least_height, const QRect& available)
{
    const TPixelSize size = LeastClientSize({controls.width(), controls.height()}, least_height,
                                            ProgramWindowFrame(&window), {available.width(), available.height()});
    return {size.width, size.height};
}

}  // namespace dorvant
