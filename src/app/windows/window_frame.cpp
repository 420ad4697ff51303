#include "app/windows/window_frame.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <vector>

namespace dorvant {

namespace {

// A usual frame: a title bar and thin borders, in device pixels (a window manager draws its frames in the screen's
// own pixels, whatever the scale the program draws at).
constexpr TFrameMargins kUsualFrame{4, 36, 4, 4};

bool ScreenPlaced(const QWidget& window)
{
    return window.isMaximized() || window.isFullScreen();
}

// The frame the window manager has drawn round the window, in the window's pixels, rounded up; none while the window
// is not framed (hidden, not mapped yet, undecorated: a menu, a tool tip) or takes its place from the screen
// (maximized or full-screen: no borders, and a title bar that may be cut).
std::optional<TFrameMargins> OwnFrame(const QWidget& window)
{
    if (!window.isVisible() || window.isMinimized() || ScreenPlaced(window) || window.windowHandle() == nullptr ||
        (window.windowType() != Qt::Window && window.windowType() != Qt::Dialog)) {
        return std::nullopt;
    }
    const QMargins margins = window.windowHandle()->frameMargins();
    if (margins.isNull()) {
        return std::nullopt;
    }
    return FrameRoundedUp({margins.left(), margins.top(), margins.right(), margins.bottom()},
                          window.windowHandle()->devicePixelRatio());
}

// The window's own frame where it has one, else the program's window frame.
TFrameMargins FrameOf(const QWidget& window)
{
    const std::optional<TFrameMargins> own = OwnFrame(window);
    return own ? *own : ProgramWindowFrame(&window);
}

TPixelSize PixelSize(QSize size)
{
    return {size.width(), size.height()};
}

// Works the client size out again with the window's own frame once the window manager has framed it (the frame
// comes some events after the showing), as long as the window has the size it was given then; it goes then.
class TRefitWhenFramed final : public QObject {
public:
    TRefitWhenFramed(QWidget& window, QSize wanted, QSize least, const QRect& available, QSize given)
        : QObject(&window), window_(window), wanted_(wanted), least_(least), available_(available), given_(given)
    {
        setObjectName(kName);
    }

    static constexpr const char* kName = "refit_when_framed";

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_) {
            return QObject::eventFilter(watched, event);
        }
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose || type == QEvent::Show) {
            if (const std::optional<TFrameMargins> frame = OwnFrame(window_)) {
                // Taken off before the new size, whose events must not come back here.
                window_.removeEventFilter(this);
                deleteLater();
                if (window_.size() == given_) {
                    const TPixelSize size =
                        FirstClientSize(PixelSize(wanted_), PixelSize(least_), *frame, PixelSize(available_.size()));
                    window_.resize(size.width, size.height);
                    KeepOnScreens(window_);
                }
            }
        } else if (type == QEvent::Hide || type == QEvent::WindowStateChange) {
            // Hidden before it was framed, or maximized: the next showing fits it anew.
            window_.removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QSize wanted_;
    QSize least_;
    QRect available_;
    QSize given_;  // the size given when the window was fitted
};

// Keeps the place of a window's client area when the window is hidden (not minimized), and gives it back before the
// window is shown again, before the toolkit would place it anew, onto the screens where they have changed since. A
// window maximized or full-screen takes its place from the screen: none is kept or given back for it.
class TPlaceKeeper final : public QObject {
public:
    explicit TPlaceKeeper(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && !event->spontaneous()) {
            const bool screen_placed = ScreenPlaced(window_);
            if (event->type() == QEvent::Hide && !window_.isMinimized()) {
                place_ = screen_placed ? std::nullopt : std::optional(window_.geometry().topLeft());
            } else if (event->type() == QEvent::Show && place_ && !screen_placed) {
                window_.setGeometry(QRect(*place_, window_.size()));
                KeepOnScreens(window_);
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
        if (window == except) {
            continue;
        }
        if (const std::optional<TFrameMargins> frame = OwnFrame(*window)) {
            return *frame;
        }
    }
    const QScreen* screen = except != nullptr ? except->screen() : QGuiApplication::primaryScreen();
    return FrameInWindowPixels(kUsualFrame, screen != nullptr ? screen->devicePixelRatio() : 1.0);
}

QSize FittedClientSize(const QWidget& window, QSize wanted, QSize least, const QRect& available)
{
    const TPixelSize size =
        FirstClientSize(PixelSize(wanted), PixelSize(least), FrameOf(window), PixelSize(available.size()));
    return {size.width, size.height};
}

void FitClientSize(QWidget& window, QSize wanted, QSize least, const QRect& available)
{
    // One refit waits at a time: the last fitting's.
    for (QObject* waiting :
         window.findChildren<QObject*>(QString::fromLatin1(TRefitWhenFramed::kName), Qt::FindDirectChildrenOnly)) {
        window.removeEventFilter(waiting);
        delete waiting;
    }
    const QSize size = FittedClientSize(window, wanted, least, available);
    window.resize(size);
    if (!OwnFrame(window)) {
        window.installEventFilter(new TRefitWhenFramed(window, wanted, least, available, window.size()));
    }
}

QSize FittedLeastSize(const QWidget& window, QSize controls, int least_height, const QRect& available)
{
    const TPixelSize size =
        LeastClientSize(PixelSize(controls), least_height, FrameOf(window), PixelSize(available.size()));
    return {size.width, size.height};
}

void KeepOnScreens(QWidget& window)
{
    if (ScreenPlaced(window) || window.isMinimized()) {
        return;
    }
    std::vector<TPixelRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        areas.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    const TFrameMargins frame = FrameOf(window);
    const QRect client = window.geometry();
    const TPixelRect framed{client.x() - frame.left, client.y() - frame.top, client.width() + frame.left + frame.right,
                            client.height() + frame.top + frame.bottom};
    // A window of a fixed size keeps it; another may be cut to the area down to its least size.
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint()).boundedTo(client.size());
    const TPixelSize framed_least{least.width() + frame.left + frame.right, least.height() + frame.top + frame.bottom};
    const TPixelRect placed = PlaceOnAreas(framed, framed_least, areas);
    if (placed != framed) {
        window.setGeometry(QRect(placed.x + frame.left, placed.y + frame.top, placed.width - frame.left - frame.right,
                                 placed.height - frame.top - frame.bottom));
    }
}

void KeepPlaceWhenHidden(QWidget& window)
{
    window.installEventFilter(new TPlaceKeeper(window));
}

}  // namespace dorvant
