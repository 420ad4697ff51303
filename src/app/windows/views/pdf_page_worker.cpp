#include "app/windows/views/pdf_page_worker.h"

#include <QMetaObject>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfLink>
#include <QPdfSearchModel>
#include <QPdfSelection>
#include <QThread>
#include <algorithm>
#include <iterator>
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

    // One step: a kind of letter searched for, or one place read on its own. Whether every place is read.
    bool Step(QPdfDocument& document, QPdfSearchModel& search);
    // The places' rectangles, once every place is read.
    std::vector<QList<QRectF>> TakeRectangles();

private:
    // The kinds of letters to search for, when they are fewer than the places.
    void Plan();
    void SearchLetter(QPdfSearchModel& search);
    // The marks of the places whose letters all have boxes, a rectangle for each line.
    void MarkSearchedPlaces();
    void ReadNextPlace(QPdfDocument& document);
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
    rectangles_in_hand_.reset();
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
        // A page asked for again in the same search (first, for one of its places to be shown) is read once: the
        // job in hand goes on before the other rectangles anyway, a waiting one is moved to the front.
        const auto same = [&job](const std::shared_ptr<TRectanglesJob>& asked) {
            return asked->ticket == job->ticket && asked->page == job->page;
        };
        if (rectangles_in_hand_ != nullptr && same(rectangles_in_hand_)) {
            return;
        }
        if (const auto waiting = std::find_if(rectangles_.begin(), rectangles_.end(), same);
            waiting != rectangles_.end()) {
            if (first) {
                std::rotate(rectangles_.begin(), waiting, std::next(waiting));
            }
            return;
        }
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
    rectangles_in_hand_.reset();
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

void TPdfPageWorker::TRectanglesJob::Plan()
{
    planned = true;
    rectangles.assign(places.size(), std::nullopt);
    std::set<QChar> kinds;
    for (const TPdfTextSpan& place : places) {
        for (int i = place.index; i < place.index + place.length && i < text.size(); ++i) {
            if (!IsBlank(text[i])) {
                kinds.insert(text[i].toCaseFolded());
            }
        }
    }
    if (kinds.size() < places.size()) {
        letters.assign(kinds.begin(), kinds.end());
        boxes.assign(static_cast<std::size_t>(text.size()), std::nullopt);
    }
}

void TPdfPageWorker::TRectanglesJob::SearchLetter(QPdfSearchModel& search)
{
    // Every letter of this kind on the page, in the order of the text; taken only when the search finds as many as
    // the text holds.
    const QChar letter = letters.back();
    letters.pop_back();
    search.setSearchString(QString(letter));
    const QList<QPdfLink> found = search.resultsOnPage(page);
    std::vector<std::size_t> at;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].toCaseFolded() == letter) {
            at.push_back(static_cast<std::size_t>(i));
        }
    }
    if (static_cast<std::size_t>(found.size()) != at.size()) {
        return;
    }
    for (std::size_t k = 0; k < at.size(); ++k) {
        QRectF box;
        for (const QRectF& piece : found[static_cast<qsizetype>(k)].rectangles()) {
            box |= piece;
        }
        boxes[at[k]] = box;
    }
}

void TPdfPageWorker::TRectanglesJob::MarkSearchedPlaces()
{
    for (std::size_t p = 0; p < places.size(); ++p) {
        const TPdfTextSpan& place = places[p];
        QList<QRectF> lines;
        bool whole = true;
        for (int i = place.index; whole && i < place.index + place.length && i < text.size(); ++i) {
            if (IsBlank(text[i])) {
                continue;
            }
            const std::optional<QRectF>& box = boxes[static_cast<std::size_t>(i)];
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
            rectangles[p] = lines;
        }
    }
}

void TPdfPageWorker::TRectanglesJob::ReadNextPlace(QPdfDocument& document)
{
    while (next_place < places.size() && rectangles[next_place]) {
        ++next_place;
    }
    if (next_place < places.size()) {
        const TPdfTextSpan& place = places[next_place];
        QList<QRectF> lines;
        for (const QPolygonF& polygon : document.getSelectionAtIndex(place.page, place.index, place.length).bounds()) {
            lines.push_back(polygon.boundingRect());
        }
        rectangles[next_place++] = lines;
    }
}

bool TPdfPageWorker::TRectanglesJob::Step(QPdfDocument& document, QPdfSearchModel& search)
{
    if (!planned) {
        Plan();
    }
    if (!letters.empty()) {
        SearchLetter(search);
        if (letters.empty()) {
            MarkSearchedPlaces();
        }
    } else {
        ReadNextPlace(document);
    }
    return letters.empty() && std::all_of(rectangles.begin(), rectangles.end(),
                                          [](const std::optional<QList<QRectF>>& r) { return r.has_value(); });
}

std::vector<QList<QRectF>> TPdfPageWorker::TRectanglesJob::TakeRectangles()
{
    std::vector<QList<QRectF>> read;
    for (std::optional<QList<QRectF>>& r : rectangles) {
        read.push_back(std::move(*r));
    }
    return read;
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
        rectangles_in_hand_ = job->rectangles;
        lock.unlock();
        bool unfinished = false;
        switch (job->kind) {
        case TJob::Kind::picture: {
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
            break;
        }
        case TJob::Kind::text: {
            const QPdfSelection all = document.getAllText(job->page);
            Hand(generation, [this, page = job->page, text = all.text(), runs = all.bounds()] {
                handlers_.text_read(page, text, runs);
            });
            break;
        }
        case TJob::Kind::rectangles:
            if (searched_document != &document || searched_generation != generation) {
                search = std::make_unique<QPdfSearchModel>();
                search->setDocument(&document);
                searched_document = &document;
                searched_generation = generation;
            }
            if (job->rectangles->Step(document, *search)) {
                Hand(generation, [this, work = job->rectangles, rectangles = job->rectangles->TakeRectangles()] {
                    handlers_.rectangles_read(work->ticket, work->page, work->places, rectangles);
                });
            } else {
                unfinished = true;
            }
            break;
        }
        lock.lock();
        if (unfinished && rectangles_in_hand_ != nullptr) {
            // Its next step before other rectangles, after the pictures in sight (unless it was dropped meanwhile).
            rectangles_.push_front(std::move(rectangles_in_hand_));
        }
        picture_in_hand_.reset();
        rectangles_in_hand_.reset();
        working_ = false;
        idle_.notify_all();
    }
}

}  // namespace dorvant
