#pragma once
// What the help window's tests share: the manual's file name, a count of a widget's drawings, and the heap in use.
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstddef>

namespace dorvant {

// The user manual the build writes beside the test program.
inline const char* const kManualName = "Руководство Пользователя Dorvant v.2.2.pdf";

// Counts the widget's drawings.
class TPaintCounter : public QObject {
public:
    TPaintCounter(QWidget& widget, int& paints) : paints_(paints) { widget.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        paints_ += event->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }

private:
    int& paints_;
};

// The bytes the program holds on its heap now (those the sanitizer counts in its build).
std::size_t HeapInUse();

}  // namespace dorvant
