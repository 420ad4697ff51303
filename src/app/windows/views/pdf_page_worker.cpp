#include "app/windows/views/pdf_page_worker.h"

#include <QMetaObject>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfLink>
#include <QPdfSearchModel>
#include <QPdfSelection>
#include <QThread>
#include <algorithm>
#include <set>
#include <utility>

namespace dorvant {
namespace {

// A character whose place needs no rectangle of its own: the mark of a line spans the blanks between its letters.
bool IsBlank(QChar c)
{
    return c.isSpace() || c == QChar(0x00AD);
}

}  // namespace

// The rectangles of the places on a page, read in steps of one reading of the page's letters each. Reading one
// place's rectangles costs a reading of the page's letters (some milliseconds, tens on a dense page); a short word
// has hundreds of places on a page. The library's search, though, gives the rectangles of every place of a text on a
// page from one reading: each letter that the places hold is searched for once, which gives every letter of that
// kind on the page its box, and a place is marked over its letters' boxes, line by line. The places are read one by
// one instead when they are fewer than their kinds of letters, and so is a place whose letters the search does not
// count as the text does.
struct TPdfPageWorker::TRectanglesJob {
    quint64 ticket = 0;
    int page = 0;
    QString text;
    std::vector<TPdfTextSpan> places;
    std::vector<QChar> letters;                  // the kinds of letters still to search for (case folded)
    std::vector<std::optional<QRectF>> boxes;    // by character of the text, where searched
    std::vector<std::optional<QList<QRectF>>> rectangles;  // by place
    std::size_t next_place = 0;                  // the next place to read on its own
    bool planned = false;
};

struct TPdfPageWorker::TJob {
    enum class Kind { picture, text, rectangles };
    Kind kind = Kind::picture;
    TPagePicture picture;
    int page = 0;
    std::shared_ptr<TRectanglesJob> rectangles;
};

TPdfPageWorker::TPdfPageWorker(QObject& context, THandlers handlers)
    : context_(context), handlers_(std::move(handlers))
{
    // A thread of the toolkit's own: the library's search model made in it may set timers (which never fire here).
    thread_ = QThread::create([this] { Run(); });
    thread_->start();
}

TPdfPageWorker::~TPdfPageWorker()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_->wait();
    delete thread_;
}

void TPdfPageWorker::SetDocument(QPdfDocument* document)
{
    std::unique_lock lock(mutex_);
    pictures_in_sight_.clear();
    pictures_near_.clear();
    texts_.clear();
    rectangles_.clear();
    document_ = document;
    ++generation_;
    handed_generation_ = generation_;
    idle_.wait(lock, [this] { return !working_; });
    lock.unlock();
    wake_.notify_all();
}

void TPdfPageWorker::WantPictures(std::vector<TPagePicture> in_sight, std::vector<TPagePicture> near)
{
    {
        const std::lock_guard lock(mutex_);
        const auto in_hand = [this](const TPagePicture& page) { return picture_in_hand_ && *picture_in_hand_ == page; };
        pictures_in_sight_.assign(in_sight.begin(), std::remove_if(in_sight.begin(), in_sight.end(), in_hand));
        pictures_near_.assign(near.begin(), std::remove_if(near.begin(), near.end(), in_hand));
    }
    wake_.notify_all();
}

void TPdfPageWorker::WantTexts(std::vector<int> pages)
{
    {
        const std::lock_guard lock(mutex_);
        texts_.assign(pages.begin(), pages.end());
    }
    wake_.notify_all();
}

void TPdfPageWorker::WantRectangles(quint64 ticket, int page, const QString& text, std::vector<TPdfTextSpan> places,
                                    bool first)
{
    auto job = std::make_shared<TRectanglesJob>();
    job->ticket = ticket;
    job->page = page;
    job->text = text;
    job->places = std::move(places);
    {
        const std::lock_guard lock(mutex_);
        if (first) {
            rectangles_.push_front(std::move(job));
        } else {
            rectangles_.push_back(std::move(job));
        }
    }
    wake_.notify_all();
}

void TPdfPageWorker::ForgetRectangles()
{
    const std::lock_guard lock(mutex_);
    rectangles_.clear();
}

std::optional<TPdfPageWorker::TJob> TPdfPageWorker::TakeJob()
{
    TJob job;
    if (!pictures_in_sight_.empty()) {
        job.picture = pictures_in_sight_.front();
        pictures_in_sight_.pop_front();
    } else if (!rectangles_.empty()) {
        job.kind = TJob::Kind::rectangles;
        job.rectangles = rectangles_.front();
        rectangles_.pop_front();
    } else if (!texts_.empty()) {
        job.kind = TJob::Kind::text;
        job.page = texts_.front();
        texts_.pop_front();
    } else if (!pictures_near_.empty()) {
        job.picture = pictures_near_.front();
        pictures_near_.pop_front();
    } else {
        return std::nullopt;
    }
    return job;
}

void TPdfPageWorker::Hand(quint64 generation, std::function<void()> call)
{
    // Handed over in the context's thread, unless another document has been set by then.
    QMetaObject::invokeMethod(
        &context_,
        [this, generation, call = std::move(call)] {
            if (generation == handed_generation_) {
                call();
            }
        },
        Qt::QueuedConnection);
}

void TPdfPageWorker::Run()
{
    // The library's search model, made in this thread and used only here (see TRectanglesJob).
    std::unique_ptr<QPdfSearchModel> search;
    QPdfDocument* searched_document = nullptr;
    quint64 searched_generation = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        std::optional<TJob> job;
        wake_.wait(lock, [&] { return stopping_ || (document_ != nullptr && (job = TakeJob())); });
        if (stopping_) {
            return;
        }
        QPdfDocument& document = *document_;
        const quint64 generation = generation_;
        working_ = true;
        if (job->kind == TJob::Kind::picture) {
            picture_in_hand_ = job->picture;
        }
        lock.unlock();
        if (job->kind == TJob::Kind::rectangles && (searched_document != &document || searched_generation != generation)) {
            search = std::make_unique<QPdfSearchModel>();
            search->setDocument(&document);
            searched_document = &document;
            searched_generation = generation;
        }
        if (job->kind == TJob::Kind::rectangles) {
            TRectanglesJob& work = *job->rectangles;
            if (!work.planned) {
                work.planned = true;
                work.rectangles.assign(work.places.size(), std::nullopt);
                std::set<QChar> letters;
                for (const TPdfTextSpan& place : work.places) {
                    for (int i = place.index; i < place.index + place.length && i < work.text.size(); ++i) {
                        if (!IsBlank(work.text[i])) {
                            letters.insert(work.text[i].toCaseFolded());
                        }
                    }
                }
                if (letters.size() < work.places.size()) {
                    work.letters.assign(letters.begin(), letters.end());
                    work.boxes.assign(static_cast<std::size_t>(work.text.size()), std::nullopt);
                }
            }
            if (!work.letters.empty()) {
                // Every letter of this kind on the page, in the order of the text; taken only when the search
                // finds as many as the text holds.
                const QChar letter = work.letters.back();
                work.letters.pop_back();
                search->setSearchString(QString(letter));
                const QList<QPdfLink> found = search->resultsOnPage(work.page);
                std::vector<std::size_t> at;
                for (qsizetype i = 0; i < work.text.size(); ++i) {
                    if (work.text[i].toCaseFolded() == letter) {
                        at.push_back(static_cast<std::size_t>(i));
                    }
                }
                if (static_cast<std::size_t>(found.size()) == at.size()) {
                    for (std::size_t k = 0; k < at.size(); ++k) {
                        QRectF box;
                        for (const QRectF& piece : found[static_cast<qsizetype>(k)].rectangles()) {
                            box |= piece;
                        }
                        work.boxes[at[k]] = box;
                    }
                }
                if (work.letters.empty()) {
                    // The places whose letters all have boxes: their marks, a rectangle for each line.
                    for (std::size_t p = 0; p < work.places.size(); ++p) {
                        const TPdfTextSpan& place = work.places[p];
                        QList<QRectF> lines;
                        bool whole = true;
                        for (int i = place.index; whole && i < place.index + place.length && i < work.text.size();
                             ++i) {
                            if (IsBlank(work.text[i])) {
                                continue;
                            }
                            const std::optional<QRectF>& box = work.boxes[static_cast<std::size_t>(i)];
                            if (!box) {
                                whole = false;
                            } else if (lines.isEmpty() || box->center().y() < lines.back().top() ||
                                       box->center().y() > lines.back().bottom()) {
                                lines.push_back(*box);
                            } else {
                                lines.back() |= *box;
                            }
                        }
                        if (whole) {
                            work.rectangles[p] = lines;
                        }
                    }
                }
            } else {
                // One place on its own.
                while (work.next_place < work.places.size() && work.rectangles[work.next_place]) {
                    ++work.next_place;
                }
                if (work.next_place < work.places.size()) {
                    const TPdfTextSpan& place = work.places[work.next_place];
                    QList<QRectF> lines;
                    for (const QPolygonF& polygon :
                         document.getSelectionAtIndex(place.page, place.index, place.length).bounds()) {
                        lines.push_back(polygon.boundingRect());
                    }
                    work.rectangles[work.next_place++] = lines;
                }
            }
            const bool done = work.letters.empty() &&
                              std::all_of(work.rectangles.begin(), work.rectangles.end(),
                                          [](const std::optional<QList<QRectF>>& r) { return r.has_value(); });
            if (done) {
                std::vector<QList<QRectF>> rectangles;
                for (std::optional<QList<QRectF>>& r : work.rectangles) {
                    rectangles.push_back(std::move(*r));
                }
                Hand(generation, [this, job = job->rectangles, rectangles = std::move(rectangles)] {
                    handlers_.rectangles_read(job->ticket, job->page, job->places, rectangles);
                });
            }
            lock.lock();
            if (!done && generation == generation_) {
                // Its next step before other rectangles, after the pictures in sight.
                rectangles_.push_front(job->rectangles);
            }
        } else if (job->kind == TJob::Kind::text) {
            const QPdfSelection all = document.getAllText(job->page);
            Hand(generation, [this, page = job->page, text = all.text(), runs = all.bounds()] {
                handlers_.text_read(page, text, runs);
            });
            lock.lock();
        } else {
            // The library leaves the paper transparent: the picture is laid on white, so that it covers whatever
            // stood in for it.
            QImage picture(job->picture.size, QImage::Format_RGB32);
            picture.fill(Qt::white);
            {
                QPainter painter(&picture);
                painter.drawImage(0, 0, document.render(job->picture.page, job->picture.size));
            }
            Hand(generation, [this, page = job->picture, picture = std::move(picture)] {
                handlers_.page_drawn(page, picture);
            });
            lock.lock();
            picture_in_hand_.reset();
        }
        working_ = false;
        idle_.notify_all();
    }
}

}  // namespace dorvant
