#pragma once
// What the help window's tests share: the manual's file name, the window shown with a file read, a count of a
// widget's drawings, and the heap in use.
#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace dorvant {

class THelpForm;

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

// Loads the file into the help window and shows it at the size it is made for (the test platform's screen, narrower,
// cuts its first width), then lets it read the pages' texts (read from the moment the file is loaded, their links
// with them).
THelpForm& ShowLoaded(THelpForm& help, const std::filesystem::path& file);

// A text drawn on a page of a small test document: where its baseline starts (the writer's units, 1/1200 inch), and
// the text.
struct TDrawnText {
    QPointF at;
    QString text;
};

// Writes a document of A6 pages, each with the texts given in a font of the size (points); a page given no text holds
// a drawing only (a rectangle).
void WriteSmallPdf(const std::filesystem::path& path, const std::vector<std::vector<TDrawnText>>& pages,
                   int point_size);

// The bytes the program holds on its heap now (those the sanitizer counts in its build).
std::size_t HeapInUse();

}  // namespace dorvant
