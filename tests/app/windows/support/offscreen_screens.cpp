/*
 * Replaces the offscreen platform's screens during a test through its native interface, and puts
 * back its starting configuration afterwards. The constructor stores that configuration as JSON,
 * and the destructor writes it back. Set writes a copy whose "screens" array holds one entry per
 * rectangle. Reading and writing both go through function pointers that the platform hands out as
 * named integration resources.
 */
#include "app/windows/support/offscreen_screens.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <qpa/qplatformnativeinterface.h>

namespace dorvant {

namespace {

// The offscreen platform's own functions that read and replace its configuration (its screens among it).
using TReadConfiguration = QJsonObject (*)(QPlatformNativeInterface*);
using TSetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);

QPlatformNativeInterface* Platform()
{
    // Any other platform yields null, so reading gives an empty object and setting reports false.
    return QGuiApplication::platformName() == QStringLiteral("offscreen") ? QGuiApplication::platformNativeInterface()
                                                                           : nullptr;
}

QJsonObject ReadConfiguration()
{
    QPlatformNativeInterface* platform = Platform();
    void* read = platform != nullptr ? platform->nativeResourceForIntegration("configuration") : nullptr;
    // An empty object when either the platform or the resource is missing.
    return read != nullptr ? reinterpret_cast<TReadConfiguration>(read)(platform) : QJsonObject();
}

bool SetConfiguration(const QJsonObject& configuration)
{
    QPlatformNativeInterface* platform = Platform();
    void* set = platform != nullptr ? platform->nativeResourceForIntegration("setConfiguration") : nullptr;
    // An empty configuration is never written. Under another platform the stored start is empty,
    // so the destructor changes nothing.
    if (set == nullptr || configuration.isEmpty()) {
        return false;
    }
    reinterpret_cast<TSetConfiguration>(set)(configuration, platform);
    // The toolkit takes the screens' changes in as window-system events.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    return true;
}

}  // namespace

TOffscreenScreens::TOffscreenScreens() : first_(ReadConfiguration()) {}

TOffscreenScreens::~TOffscreenScreens()
{
    SetConfiguration(first_);
}

bool TOffscreenScreens::Set(const std::vector<QRect>& screens)
{
    // Starting from the stored configuration keeps its other keys, and only "screens" is replaced.
    QJsonObject configuration = first_;
    const QJsonArray first_screens = first_.value(QStringLiteral("screens")).toArray();
    // Each new screen copies the first stored screen's keys, then gets its own name and geometry.
    // For example, with two rectangles the second is named "Screen 2".
    const QJsonObject model = first_screens.isEmpty() ? QJsonObject() : first_screens.first().toObject();
    QJsonArray array;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        QJsonObject screen = model;
        // The first keeps its name: the toolkit changes that screen instead of putting another in its place.
        if (i > 0 || !screen.contains(QStringLiteral("name"))) {
            screen.insert(QStringLiteral("name"), QStringLiteral("Screen %1").arg(i + 1));
        }
        screen.insert(QStringLiteral("x"), screens[i].x());
        screen.insert(QStringLiteral("y"), screens[i].y());
        screen.insert(QStringLiteral("width"), screens[i].width());
        screen.insert(QStringLiteral("height"), screens[i].height());
        array.append(screen);
    }
    configuration.insert(QStringLiteral("screens"), array);
    return SetConfiguration(configuration);
}

}  // namespace dorvant
