#include "app/windows/views/pdf_page_worker.h"

#include <QBuffer>
#include <QCoreApplication>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <QMetaObject>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace dorvant {

namespace {

// The scale (pixels across the whole page) at which the library is asked for a part of the page `part_px` pixels
// wide, so that it draws the part at the scale of the whole page `pixels` wide. The library draws a part of a page
// W points wide, asked for at S pixels across the page in a picture w pixels wide, at S / W × ⌊W⌋ / W × w / (w + 1)
// pixels a point (measured on the manual's pages against the whole page's drawing), and likewise down.
double AskedScale(int pixels, double page_pt, int part_px)
{
    return pixels * page_pt / std::floor(page_pt) * (part_px + 1.0) / part_px;
}

// The margin drawn to the left of a part and above it (pixels), then cut off: wider than a letter drawn from a small
// picture of it (at most some 50 pixels, at 300 %).
constexpr int kPartMargin_px = 64;

// The side of a page's parts, across or down: the one from 384 to 768 pixels whose asked scale (of the part drawn
// with its margin) is nearest a whole number of pixels (the library takes a whole number), of those as near as 512
// pixels. (The range holds a whole number for any page drawn in parts, 1 000 pixels wide at least.)
int PartSide(int pixels, double page_pt)
{
    constexpr int kLeast = 384;
    constexpr int kMost = 768;
    constexpr int kUsual = 512;
    int best = kUsual;
    double best_error = 1.0;
    for (int side = kLeast; side <= kMost; ++side) {
        const double asked = AskedScale(pixels, page_pt, side + kPartMargin_px);
        const double error = std::abs(asked - std::round(asked));
        if (error < best_error - 1e-9 ||
            (error < best_error + 1e-9 && std::abs(side - kUsual) < std::abs(best - kUsual))) {
            best = side;
            best_error = error;
        }
    }
    return best;
}

}  // namespace

std::vector<QRect> PictureParts(QSize size, QSizeF page_pt, const QRect& area)
{
    const QRect whole(QPoint(0, 0), size);
    const QRect wanted = area.intersected(whole);
    if (wanted.isEmpty()) {
        return {};
    }
    if (static_cast<qint64>(size.width()) * size.height() <= kWholePagePixels || page_pt.width() < 1.0 ||
        page_pt.height() < 1.0) {
        return {whole};
    }
    const int across = PartSide(size.width(), page_pt.width());
    const int down = PartSide(size.height(), page_pt.height());
    std::vector<QRect> parts;
    for (int y = wanted.top() / down * down; y <= wanted.bottom(); y += down) {
        for (int x = wanted.left() / across * across; x <= wanted.right(); x += across) {
            parts.emplace_back(x, y, across, down);
        }
    }
    return parts;
}

QSize PreviewSize(QSize size)
{
    // As wide as an A4 page's at 600 pixels across, a tall page as many pixels.
    constexpr int kWidest = 600;
    constexpr double kMostPixels = 600.0 * 850.0;
    if (size.isEmpty()) {
        return {};
    }
    const double scale =
        std::min({1.0, static_cast<double>(kWidest) / size.width(),
                  std::sqrt(kMostPixels / (static_cast<double>(size.width()) * size.height()))});
    return {std::max(static_cast<int>(std::lround(size.width() * scale)), 1),
            std::max(static_cast<int>(std::lround(size.height() * scale)), 1)};
}

QImage DrawPagePicture(QPdfDocument& document, const TPagePicture& picture)
{
    QImage drawn;
    // Where the picture lies in the drawing, and its size.
    QPoint at(0, 0);
    QSize size = picture.size;
    const QSizeF points = document.pagePointSize(picture.page);
    if (picture.part == QRect(QPoint(0, 0), picture.size) || points.width() < 1.0 || points.height() < 1.0) {
        drawn = document.render(picture.page, picture.size);
    } else {
        // The part with its margin (of the same size for every part: a part at the page's left or top edge has it on
        // its other side, past the page's edge).
        const QRect with_margin(std::max(picture.part.x() - kPartMargin_px, 0),
                                std::max(picture.part.y() - kPartMargin_px, 0), picture.part.width() + kPartMargin_px,
                                picture.part.height() + kPartMargin_px);
        at = picture.part.topLeft() - with_margin.topLeft();
        size = picture.part.size();
        QPdfDocumentRenderOptions options;
        options.setScaledSize(
            QSize(static_cast<int>(std::lround(AskedScale(picture.size.width(), points.width(), with_margin.width()))),
                  static_cast<int>(
                      std::lround(AskedScale(picture.size.height(), points.height(), with_margin.height())))));
        options.setScaledClipRect(with_margin);
        drawn = document.render(picture.page, with_margin.size(), options);
    }
    if (drawn.isNull() || drawn.width() < at.x() + size.width() || drawn.height() < at.y() + size.height()) {
        return {};
    }
    // Laid on white here, pixel by pixel: the toolkit's painter would convert a large picture with the threads of
    // the toolkit's pool, which may be going when this thread ends after the application.
    if (drawn.format() != QImage::Format_ARGB32) {
        drawn.convertTo(QImage::Format_ARGB32);
    }
    QImage on_paper(size, QImage::Format_RGB32);
    const auto over_white = [](int colour, int alpha) { return (colour * alpha + 255 * (255 - alpha) + 127) / 255; };
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(at.y() + y)) + at.x();
        auto* to = reinterpret_cast<QRgb*>(on_paper.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = qAlpha(from[x]);
            to[x] = qRgb(over_white(qRed(from[x]), alpha), over_white(qGreen(from[x]), alpha),
                         over_white(qBlue(from[x]), alpha));
        }
    }
    return on_paper;
}

// The reading of a page's letters' boxes, a kind of letter at a time.
struct TPdfPageWorker::TBoxesJob {
    TPdfLetterBoxesReading reading;
};

struct TPdfPageWorker::TJob {
    enum class Kind { picture, text, boxes };
    Kind kind = Kind::picture;
    TPagePicture picture;
    int page = 0;
    std::shared_ptr<TBoxesJob> boxes;
};

struct TPdfPageWorker::TState {
    TState(QObject& owner, THandlers with) : context(owner), handlers(std::move(with)) {}

    // The next piece of work by need: pictures in sight, texts, boxes, pictures near sight. Under the lock.
    std::optional<TJob> TakeJob();
    // Does the piece of work on the document: its result, none when it has steps left (or gave nothing).
    std::function<void()> Do(TJob& job, QPdfDocument& document);
    // Hands the result over to the context's thread, unless another document has been set (or what was asked
    // dropped) by then, or the worker has gone. Under the lock.
    void Hand(const std::shared_ptr<TState>& self, quint64 of_generation, std::function<void()> result);
    // Drops whatever was asked, and the results not yet handed over. Under the lock.
    void DropAll();

    QObject& context;
    const THandlers handlers;
    // The generation whose results are handed over, as the context's thread knows it (0 once the worker has gone).
    // Read and written in the context's thread only.
    quint64 handed_generation = 1;

    std::mutex mutex;
    std::condition_variable wake;
    QByteArray file;         // the document to read
    QByteArray text_layer;   // and its text layer, if it has one (until the reading thread takes it)
    quint64 documents = 0;   // counts the documents set: the reading thread opens each
    quint64 generation = 1;  // counts the documents set and the drops: results of an earlier one are dropped
    bool stopping = false;
    bool give_back = false;  // the heap's free memory is to be given back to the system
    std::optional<TPagePicture> picture_in_hand;
    std::shared_ptr<TBoxesJob> boxes_in_hand;  // dropped ones are not taken up again
    std::deque<TPagePicture> pictures_in_sight;
    std::deque<TPagePicture> pictures_near;
    std::deque<int> texts;
    std::deque<std::shared_ptr<TBoxesJob>> boxes;
};

namespace {

// Keeps a reading thread that its worker has left until the thread ends, then deletes it; a child of the
// application, which waits for the thread when the application goes first.
class TThreadReaper final : public QObject {
public:
    TThreadReaper(QThread* thread, QObject* application) : QObject(application), thread_(thread)
    {
        connect(thread, &QThread::finished, this, [this] { deleteLater(); });
        if (thread->isFinished()) {
            deleteLater();
        }
    }
    ~TThreadReaper() override
    {
        thread_->wait();
        delete thread_;
    }
    TThreadReaper(const TThreadReaper&) = delete;
    TThreadReaper& operator=(const TThreadReaper&) = delete;

private:
    QThread* thread_;
};

}  // namespace

TPdfPageWorker::TPdfPageWorker(QObject& context, THandlers handlers)
    : state_(std::make_shared<TState>(context, std::move(handlers)))
{
    thread_ = QThread::create([state = state_] { Run(state); });
    thread_->start();
}

TPdfPageWorker::~TPdfPageWorker()
{
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->handed_generation = 0;
    state_->wake.notify_all();
    if (QObject* const application = QCoreApplication::instance()) {
        new TThreadReaper(thread_, application);
    } else {
        thread_->wait();
        delete thread_;
    }
}

void TPdfPageWorker::TState::DropAll()
{
    pictures_in_sight.clear();
    pictures_near.clear();
    texts.clear();
    boxes.clear();
    boxes_in_hand.reset();
    ++generation;
    handed_generation = generation;
}

void TPdfPageWorker::SetDocument(const QByteArray& file, const QByteArray& text_layer)
{
    {
        const std::lock_guard lock(state_->mutex);
        state_->DropAll();
        state_->file = file;
        state_->text_layer = text_layer;
        ++state_->documents;
    }
    state_->wake.notify_all();
}

void TPdfPageWorker::Drop()
{
    const std::lock_guard lock(state_->mutex);
    state_->DropAll();
}

void TPdfPageWorker::WantPictures(std::vector<TPagePicture> in_sight, std::vector<TPagePicture> near)
{
    TState& state = *state_;
    {
        const std::lock_guard lock(state.mutex);
        const auto in_hand = [&state](const TPagePicture& page) {
            return state.picture_in_hand && *state.picture_in_hand == page;
        };
        state.pictures_in_sight.assign(in_sight.begin(), std::remove_if(in_sight.begin(), in_sight.end(), in_hand));
        state.pictures_near.assign(near.begin(), std::remove_if(near.begin(), near.end(), in_hand));
    }
    state.wake.notify_all();
}

void TPdfPageWorker::WantTexts(std::vector<int> pages)
{
    {
        const std::lock_guard lock(state_->mutex);
        state_->texts.assign(pages.begin(), pages.end());
    }
    state_->wake.notify_all();
}

void TPdfPageWorker::GiveBackMemory()
{
    {
        const std::lock_guard lock(state_->mutex);
        state_->give_back = true;
    }
    state_->wake.notify_all();
}

void TPdfPageWorker::WantBoxes(int page, const QString& text)
{
    {
        const std::lock_guard lock(state_->mutex);
        TState& state = *state_;
        const auto same = [page](const std::shared_ptr<TBoxesJob>& job) { return job->reading.Page() == page; };
        if ((state.boxes_in_hand != nullptr && same(state.boxes_in_hand)) ||
            std::any_of(state.boxes.begin(), state.boxes.end(), same)) {
            return;
        }
        state.boxes.push_back(std::make_shared<TBoxesJob>(TBoxesJob{TPdfLetterBoxesReading(page, text)}));
    }
    state_->wake.notify_all();
}

std::optional<TPdfPageWorker::TJob> TPdfPageWorker::TState::TakeJob()
{
    TJob job;
    if (!pictures_in_sight.empty()) {
        job.picture = pictures_in_sight.front();
        pictures_in_sight.pop_front();
    } else if (!texts.empty()) {
        job.kind = TJob::Kind::text;
        job.page = texts.front();
        texts.pop_front();
    } else if (!boxes.empty()) {
        job.kind = TJob::Kind::boxes;
        job.boxes = boxes.front();
        boxes.pop_front();
    } else if (!pictures_near.empty()) {
        job.picture = pictures_near.front();
        pictures_near.pop_front();
    } else {
        return std::nullopt;
    }
    return job;
}

void TPdfPageWorker::TState::Hand(const std::shared_ptr<TState>& self, quint64 of_generation,
                                  std::function<void()> result)
{
    if (stopping || of_generation != generation) {
        return;
    }
    // Called in the context's thread, where handed_generation changes; the context's going drops the call.
    QMetaObject::invokeMethod(
        &context,
        [self, of_generation, result = std::move(result)] {
            if (of_generation == self->handed_generation) {
                result();
            }
        },
        Qt::QueuedConnection);
}

std::function<void()> TPdfPageWorker::TState::Do(TJob& job, QPdfDocument& document)
{
    switch (job.kind) {
    case TJob::Kind::picture: {
        QImage picture = DrawPagePicture(document, job.picture);
        if (picture.isNull()) {
            return {};
        }
        // Handed over: the view holds the only picture, and frees it when it drops it.
        return [this, page = job.picture, picture = std::move(picture)]() mutable {
            handlers.page_drawn(page, std::move(picture));
        };
    }
    case TJob::Kind::text:
        return [this, page = job.page,
                read = TPdfPageTexts::Prepare(ReadPageText(document, job.page))]() mutable {
            handlers.text_read(page, std::move(read));
        };
    case TJob::Kind::boxes:
        if (!job.boxes->reading.Step(document)) {
            return {};
        }
        return [this, work = job.boxes] { handlers.boxes_read(work->reading.Page(), work->reading.Boxes()); };
    }
    return {};
}

void TPdfPageWorker::Run(const std::shared_ptr<TState>& shared)
{
    TState& state = *shared;
    // The document read here: its own copy, opened and closed in this thread.
    std::unique_ptr<QBuffer> file;
    std::unique_ptr<QPdfDocument> document;
    quint64 opened = 0;
    std::unique_lock lock(state.mutex);
    for (;;) {
        std::optional<TJob> job;
        state.wake.wait(lock, [&] {
            return state.stopping || state.give_back || opened != state.documents ||
                   (document != nullptr && (job = state.TakeJob()));
        });
        if (state.stopping) {
            break;
        }
        if (state.give_back) {
            state.give_back = false;
            lock.unlock();
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
            lock.lock();
            continue;
        }
        if (opened != state.documents) {
            const QByteArray bytes = state.file;
            const QByteArray layer_bytes = std::exchange(state.text_layer, QByteArray());
            const quint64 generation = state.generation;
            opened = state.documents;
            lock.unlock();
            // The text layer first, every page made ready: it needs the file's bytes only, not the library, which
            // the window's thread is loading the same file with meanwhile.
            std::optional<std::vector<TPdfPageTexts::TPage>> layer;
            if (std::optional<std::vector<TPdfPageLayer>> pages = LayerOfFile(layer_bytes, bytes)) {
                layer.emplace();
                for (TPdfPageLayer& page : *pages) {
                    layer->push_back(TPdfPageTexts::Prepare(std::move(page)));
                }
            }
            document.reset();
            file.reset();
            if (!bytes.isEmpty()) {
                file = std::make_unique<QBuffer>();
                file->setData(bytes);
                file->open(QIODevice::ReadOnly);
                document = std::make_unique<QPdfDocument>();
                document->load(file.get());
                if (document->status() != QPdfDocument::Status::Ready) {
                    document.reset();
                }
            }
            std::vector<QSizeF> sizes;
            for (int page = 0; document != nullptr && page < document->pageCount(); ++page) {
                sizes.push_back(document->pagePointSize(page));
            }
            // Handed over with the sizes, before any other work: every page's letters at hand from the first pictures
            // on. A layer of another page count is not this file's.
            if (layer && (document == nullptr || static_cast<int>(layer->size()) != document->pageCount())) {
                layer.reset();
            }
            lock.lock();
            if (document != nullptr) {
                state.Hand(shared, generation, [&state, read = std::move(sizes), pages = std::move(layer)]() mutable {
                    state.handlers.sizes_read(read);
                    state.handlers.layer_read(std::move(pages));
                });
            }
            continue;
        }
        const quint64 generation = state.generation;
        if (job->kind == TJob::Kind::picture) {
            state.picture_in_hand = job->picture;
        }
        state.boxes_in_hand = job->boxes;
        lock.unlock();
        std::function<void()> result = state.Do(*job, *document);
        lock.lock();
        if (job->kind == TJob::Kind::boxes && state.boxes_in_hand == nullptr) {
            // Dropped meanwhile: neither handed over nor taken up again.
        } else if (result) {
            state.Hand(shared, generation, std::move(result));
        } else if (job->kind == TJob::Kind::boxes) {
            // Its next step before the other pages' boxes.
            state.boxes.push_front(std::move(state.boxes_in_hand));
        }
        state.picture_in_hand.reset();
        state.boxes_in_hand.reset();
    }
    lock.unlock();
    document.reset();
}

}  // namespace dorvant
