#include "app/windows/window_frame.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace dorvant {

namespace {

// A usual frame: a title bar and thin borders, in pixels.
constexpr TFrameMargins kUsualFrame{4, 36, 4, 4};

// Keeps the place of a window's client area when the window is hidden (not minimized), and gives it back before the
// window is shown again, before the toolkit would place it anew. A window maximized or full-screen takes its place
// from the screen: none is kept or given back for it.
class TPlaceKeeper final : public QObject {
public:
    explicit TPlaceKeeper(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && !event->spontaneous()) {
            const bool screen_placed = window_.isMaximized() || window_.isFullScreen();
            if (event->type() == QEvent::Hide && !window_.isMinimized()) {
                place_ = screen_placed ? std::nullopt : std::optional(window_.geometry().topLeft());
            } else if (event->type() == QEvent::Show && place_ && !screen_placed) {
                window_.setGeometry(QRect(*place_, window_.size()));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    std::optional<QPoint> place_;  // the client area's top left on the screen when last hidden
};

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

void KeepPlaceWhenHidden(QWidget& window)
{
    window.installEventFilter(new TPlaceKeeper(window));
}

}  // namespace dorvant
