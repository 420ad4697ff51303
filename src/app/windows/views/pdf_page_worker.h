#pragma once
// The reading of a PDF document away from the window's thread: the pages' pictures, the pages' texts and the
// rectangles of found places. The toolkit's PDF library does one thing at a time for the whole program (it holds a
// lock while it draws or reads a page: a page at 400 % takes 0.3–0.4 s to draw); everything the reader view asks of
// the document is done here, so that the window's thread never waits for it. (The library's drawing of a part of a
// page places the letters a few pixels off the whole page's drawing, so that pieces drawn apart do not join: a
// page is drawn whole.) The results are handed to the view in its own thread, in the order they are done.
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "app/windows/views/pdf_page_texts.h"

class QObject;
class QPdfDocument;
class QThread;

namespace dorvant {

// A page's picture: the page drawn at a size (device pixels).
struct TPagePicture {
    int page = 0;
    QSize size;
    bool operator==(const TPagePicture&) const = default;
};

class TPdfPageWorker {
public:
    // What the results are handed to, in the thread of the context object.
    struct THandlers {
        std::function<void(const TPagePicture& page, const QImage& picture)> page_drawn;
        // The page's text as the document's selection calls index it, and the areas of its runs of text.
        std::function<void(int page, const QString& text, const QList<QPolygonF>& runs)> text_read;
        // The rectangles of the places on the page (in points from its top-left corner), in the order asked for.
        std::function<void(quint64 ticket, int page, const std::vector<TPdfTextSpan>& places,
                           const std::vector<QList<QRectF>>& rectangles)>
            rectangles_read;
    };

    TPdfPageWorker(QObject& context, THandlers handlers);
    ~TPdfPageWorker();
    TPdfPageWorker(const TPdfPageWorker&) = delete;
    TPdfPageWorker& operator=(const TPdfPageWorker&) = delete;

    // The document to read (none: nullptr). Whatever was asked is dropped, and the call waits for the piece of work
    // in hand (a page's picture, a page's text, one reading of letters), so that the old document can be closed at
    // once; results of the old document that were not yet handed over never are.
    void SetDocument(QPdfDocument* document);

    // The pages to draw: those in sight first, then those near it; replaces the pages asked for before.
    void WantPictures(std::vector<TPagePicture> in_sight, std::vector<TPagePicture> near);
    // The pages whose texts to read, in this order; replaces the pages asked for before.
    void WantTexts(std::vector<int> pages);
    // The rectangles of the places on the page, whose text is given, after those asked for before (or before them:
    // first). The ticket comes back with them. A page asked for again with the same ticket is read once.
    void WantRectangles(quint64 ticket, int page, const QString& text, std::vector<TPdfTextSpan> places,
                        bool first = false);
    // Drops the rectangles asked for (their places are gone), those in hand too: their steps left are not done.
    void ForgetRectangles();

private:
    struct TRectanglesJob;
    struct TJob;

    void Run();
    // The next piece of work by need: pictures in sight, rectangles, texts, pictures near sight. Under the lock.
    std::optional<TJob> TakeJob();
    void Hand(quint64 generation, std::function<void()> call);

    QObject& context_;
    THandlers handlers_;
    QThread* thread_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    QPdfDocument* document_ = nullptr;
    quint64 generation_ = 0;       // counts the documents set: results of an earlier one are dropped
    quint64 handed_generation_ = 0;  // the generation as the context's thread knows it
    bool stopping_ = false;
    bool working_ = false;
    std::optional<TPagePicture> picture_in_hand_;
    std::shared_ptr<TRectanglesJob> rectangles_in_hand_;  // dropped with those asked for: not taken up again
    std::deque<TPagePicture> pictures_in_sight_;
    std::deque<TPagePicture> pictures_near_;
    std::deque<int> texts_;
    std::deque<std::shared_ptr<TRectanglesJob>> rectangles_;
};

}  // namespace dorvant
