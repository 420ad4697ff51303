#pragma once
// The reading of a PDF document away from the window's thread: the pages' pictures, the document's text layer (every
// page's text and letters' boxes, see pdf_text_layer.h) and, for a document without one, the pages' texts and their
// letters' boxes. The toolkit's PDF library does one thing at a time
// for the whole program (it holds a lock while it draws or reads a page); everything the reader view asks of the
// document is done here, on a copy of the document opened in this thread from the file's bytes, so that the
// window's thread never waits for a drawing: a page is drawn whole only while its picture is small, else in parts,
// each in some milliseconds, and the window's own calls to the library (loading a file anew) wait for one such
// piece of work at most. The results are handed to the view in its own thread, in the order they are done.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "app/windows/views/pdf_page_texts.h"
#include "app/windows/views/pdf_text_layer.h"

class QObject;
class QPdfDocument;
class QThread;

namespace dorvant {

// A picture of a page: the page drawn at a size (device pixels), whole or a part of it. A part is a rectangle of the
// grid of parts of that size (see PictureParts), and may reach past the page's right or bottom edge (the paper's
// white there).
struct TPagePicture {
    int page = 0;
    QSize size;  // the whole page's size at this scale
    QRect part;  // the part drawn, in the whole page's pixels: the whole page, or a rectangle of the grid

    bool operator==(const TPagePicture&) const = default;
    // By page, then size, then part: a page's pictures lie together.
    bool operator<(const TPagePicture& other) const
    {
        const auto key = [](const TPagePicture& p) {
            return std::tuple(p.page, p.size.width(), p.size.height(), p.part.y(), p.part.x(), p.part.width(),
                              p.part.height());
        };
        return key(*this) < key(other);
    }
};

// A page whose picture has no more pixels than this is drawn whole (in a few tens of milliseconds at most); a
// larger one in parts of some 500 × 500 pixels (some 1 MB, each drawn in some milliseconds), those in sight and
// near it (at 400 % a whole page takes some tenths of a second, and 57 MB, or 228 MB on a screen
// of twice the pixel density).
inline constexpr qint64 kWholePagePixels = 2LL * 1024 * 1024;

// The parts of the picture of a page (of the size in points) at the size (pixels) that cover the area (the page's
// pixels at that size): the whole page when it is small enough, else the rectangles of the page's grid of parts
// that the area touches. The parts are all of one size, from 384 to 768 pixels a side: the one at which the
// library's drawing of a part comes nearest to the whole page's scale (see DrawPagePicture).
std::vector<QRect> PictureParts(QSize size, QSizeF page_pt, const QRect& area);

// The size of the small first picture of a page drawn in parts at the size (pixels), which stands in for its parts
// while they are drawn: the page at most 600 pixels wide and of at most some half a million pixels (600 × 850: a
// tall page narrower), so that it is drawn in some milliseconds.
QSize PreviewSize(QSize size);

// The picture on white paper (the library leaves the paper transparent, so that the picture would not cover what
// stood in for it). The library's drawing of a part of a page (its clip) lays the page out at another scale than the
// whole page's drawing, which depends on the page's size in points and on the part's size: the part is asked for at
// the scale that puts its letters where the whole page's drawing puts them (within a tenth of a pixel, for a part
// of the grid of PictureParts); a picture on the page lies within a pixel of its place on the whole page. The part
// is drawn with a margin above it and to its left, cut off then: the library places a letter drawn from a small
// picture of it (at some zooms) a pixel off when the letter begins left of the drawing's edge or above it, so that
// a letter across a part's border would be parted.
QImage DrawPagePicture(QPdfDocument& document, const TPagePicture& picture);

class TPdfPageWorker {
public:
    // What the results are handed to, in the thread of the context object.
    struct THandlers {
        std::function<void(const TPagePicture& page, QImage picture)> page_drawn;
        // The sizes of the document's pages (points), read as soon as it is opened.
        std::function<void(const std::vector<QSizeF>& sizes)> sizes_read;
        // Right after the sizes: every page's text and letters' boxes, by page, from the document's text layer, made
        // ready to be kept (in reading order); or nothing, when the document has no layer or its layer is not this
        // file's, or cannot be read whole (the pages' texts and boxes are then asked for).
        std::function<void(std::optional<std::vector<TPdfPageTexts::TPage>> pages)> layer_read;
        // A page's text as the document's selection calls index it, and the areas of its runs of text (no boxes),
        // made ready to be kept.
        std::function<void(int page, TPdfPageTexts::TPage read)> text_read;
        // The box of every character of the page's text that has one (in points from its top-left corner).
        std::function<void(int page, const std::vector<std::optional<QRectF>>& boxes)> boxes_read;
    };

    TPdfPageWorker(QObject& context, THandlers handlers);
    // The reading thread ends once it has done with the piece of work in hand (some tens of milliseconds at most)
    // and has closed its document: it is handed to an object of the application's that deletes it then (or waits
    // for it when the application itself goes). The call does not wait.
    ~TPdfPageWorker();
    TPdfPageWorker(const TPdfPageWorker&) = delete;
    TPdfPageWorker& operator=(const TPdfPageWorker&) = delete;

    // The document to read, as the bytes of its file (none: empty), and its text layer's bytes (none: empty).
    // Whatever was asked is dropped; the old document is closed, and the new one opened (its pages' sizes and its
    // layer read and handed over), in the reading thread once it is done with the piece of work in hand: the call
    // does not wait. Results of the old document that were not yet handed over never are.
    void SetDocument(const QByteArray& file, const QByteArray& text_layer = {});
    // Drops whatever was asked, and the results not yet handed over; the document stays open until another is set.
    // (The window's thread then has the library to itself once the piece of work in hand is done, the reading
    // thread closing no document meanwhile.)
    void Drop();

    // The pictures to draw: those in sight first, then those near it; replaces the pictures asked for before.
    void WantPictures(std::vector<TPagePicture> in_sight, std::vector<TPagePicture> near);
    // The pages whose texts to read, in this order; replaces the pages asked for before.
    void WantTexts(std::vector<int> pages);
    // Once done with the piece of work in hand, the reading thread has the heap give the memory it holds free back
    // to the system (the pictures were drawn in that thread's part of the heap, which keeps what is freed), before
    // any other work: called when the view has dropped its pictures, so that the window's thread does not wait for
    // it (some milliseconds, tenths of a second on a loaded machine).
    void GiveBackMemory();
    // The boxes of the letters of the page, whose text is given (some tenths of a second a page, read a kind of
    // letter at a time between the pictures in sight), after the pages asked for before and before the pictures near
    // sight. A page asked for again is read once.
    void WantBoxes(int page, const QString& text);

private:
    struct TBoxesJob;

    struct TJob;
    // What the reading thread shares with this object, and keeps while it ends after it.
    struct TState;

    // The reading thread's loop.
    static void Run(const std::shared_ptr<TState>& state);

    std::shared_ptr<TState> state_;
    QThread* thread_ = nullptr;
};

}  // namespace dorvant
