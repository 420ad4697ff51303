#pragma once
// Every control is known by the name its window gives it: tests and the screenshots find it by that name.
#include <QString>

namespace dorvant {

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace dorvant
