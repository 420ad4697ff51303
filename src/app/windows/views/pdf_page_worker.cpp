#include "app/windows/views/pdf_page_worker.h"

#include <QBuffer>
#include <QMetaObject>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPdfLink>
#include <QPdfSearchModel>
#include <QPdfSelection>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <utility>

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

// The side of a page's parts, across or down: the one from 640 to 1 408 pixels whose asked scale is nearest a whole
// number of pixels (the library takes a whole number), of those as near as 1 024 pixels.
int PartSide(int pixels, double page_pt)
{
    constexpr int kLeast = 640;
    constexpr int kMost = 1408;
    constexpr int kUsual = 1024;
    int best = kUsual;
    double best_error = 1.0;
    for (int side = kLeast; side <= kMost; ++side) {
        const double asked = AskedScale(pixels, page_pt, side);
        const double error = std::abs(asked - std::round(asked));
        if (error < best_error - 1e-9 || (error < best_error + 1e-9 && std::abs(side - kUsual) < std::abs(best - kUsual))) {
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

QImage DrawPagePicture(QPdfDocument& document, const TPagePicture& picture)
{
    QImage drawn;
    const QSizeF points = document.pagePointSize(picture.page);
    if (picture.part == QRect(QPoint(0, 0), picture.size) || points.width() < 1.0 || points.height() < 1.0) {
        drawn = document.render(picture.page, picture.size);
    } else {
        QPdfDocumentRenderOptions options;
        options.setScaledSize(
            QSize(static_cast<int>(std::lround(AskedScale(picture.size.width(), points.width(), picture.part.width()))),
                  static_cast<int>(
                      std::lround(AskedScale(picture.size.height(), points.height(), picture.part.height())))));
        options.setScaledClipRect(picture.part);
        drawn = document.render(picture.page, picture.part.size(), options);
    }
    if (drawn.isNull()) {
        return {};
    }
    QImage on_paper(picture.part.size(), QImage::Format_RGB32);
    on_paper.fill(Qt::white);
    QPainter painter(&on_paper);
    painter.drawImage(0, 0, drawn);
    return on_paper;
}

// Boxes of a page's letters, read in steps of one reading of the page's letters each. A reading of the page's
// letters costs some milliseconds, tens on a dense page. The library's search gives the box of every letter of one
// kind on a page from one reading: each kind of letter is searched for once.
//
// For the rectangles of found places (a short word has hundreds of places on a page, and reading one place's
// rectangles costs a reading of the page's letters), the kinds of letters that the places hold are searched for,
// and a place is marked over its letters' boxes, line by line; the places are read one by one instead when they are
// fewer than their kinds of letters, and so is a place whose letters the search does not count as the text does.
// For a selection of the page's text, every kind of letter on it is searched for.
struct TPdfPageWorker::TLettersJob {
    enum class Kind { rectangles, boxes };
    Kind kind = Kind::rectangles;
    quint64 ticket = 0;  // of the rectangles
    int page = 0;
    QString text;
    std::vector<TPdfTextSpan> places;                      // whose rectangles are read
    std::vector<QChar> letters;                            // the kinds of letters still to search for (case folded)
    std::vector<std::optional<QRectF>> boxes;              // by character of the text, where searched
    std::vector<std::optional<QList<QRectF>>> rectangles;  // by place
    std::size_t next_place = 0;                            // the next place to read on its own
    bool planned = false;

    // One step: a kind of letter searched for, or one place read on its own. Whether the job is done.
    bool Step(QPdfDocument& document);
    // The places' rectangles, once every place is read.
    std::vector<QList<QRectF>> TakeRectangles();

private:
    // The kinds of letters to search for.
    void Plan();
    void SearchLetter(QPdfDocument& document);
    // The marks of the places whose letters all have boxes.
    void MarkSearchedPlaces();
    void ReadNextPlace(QPdfDocument& document);
};

struct TPdfPageWorker::TJob {
    enum class Kind { picture, text, letters };
    Kind kind = Kind::picture;
    TPagePicture picture;
    int page = 0;
    std::shared_ptr<TLettersJob> letters;
};

TPdfPageWorker::TPdfPageWorker(QObject& context, THandlers handlers)
    : context_(context), handlers_(std::move(handlers))
{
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

void TPdfPageWorker::SetDocument(const QByteArray& file)
{
    {
        const std::lock_guard lock(mutex_);
        pictures_in_sight_.clear();
        pictures_near_.clear();
        texts_.clear();
        rectangles_.clear();
        boxes_.clear();
        letters_in_hand_.reset();
        file_ = file;
        ++generation_;
        handed_generation_ = generation_;
    }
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
    auto job = std::make_shared<TLettersJob>();
    job->ticket = ticket;
    job->page = page;
    job->text = text;
    job->places = std::move(places);
    {
        const std::lock_guard lock(mutex_);
        // A page asked for again in the same search (first, for one of its places to be shown) is read once: the
        // job in hand goes on before the other rectangles anyway, a waiting one is moved to the front.
        const auto same = [&job](const std::shared_ptr<TLettersJob>& asked) {
            return asked->kind == TLettersJob::Kind::rectangles && asked->ticket == job->ticket &&
                   asked->page == job->page;
        };
        if (letters_in_hand_ != nullptr && same(letters_in_hand_)) {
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
    if (letters_in_hand_ != nullptr && letters_in_hand_->kind == TLettersJob::Kind::rectangles) {
        letters_in_hand_.reset();
    }
}

void TPdfPageWorker::WantBoxes(int page, const QString& text, bool first)
{
    auto job = std::make_shared<TLettersJob>();
    job->kind = TLettersJob::Kind::boxes;
    job->page = page;
    job->text = text;
    {
        const std::lock_guard lock(mutex_);
        const auto same = [page](const std::shared_ptr<TLettersJob>& asked) {
            return asked->kind == TLettersJob::Kind::boxes && asked->page == page;
        };
        if (letters_in_hand_ != nullptr && same(letters_in_hand_)) {
            return;
        }
        if (const auto waiting = std::find_if(boxes_.begin(), boxes_.end(), same); waiting != boxes_.end()) {
            if (first) {
                std::rotate(boxes_.begin(), waiting, std::next(waiting));
            }
            return;
        }
        if (first) {
            boxes_.push_front(std::move(job));
        } else {
            boxes_.push_back(std::move(job));
        }
    }
    wake_.notify_all();
}

std::optional<TPdfPageWorker::TJob> TPdfPageWorker::TakeJob()
{
    TJob job;
    if (!pictures_in_sight_.empty()) {
        job.picture = pictures_in_sight_.front();
        pictures_in_sight_.pop_front();
    } else if (!rectangles_.empty() || !boxes_.empty()) {
        std::deque<std::shared_ptr<TLettersJob>>& jobs = rectangles_.empty() ? boxes_ : rectangles_;
        job.kind = TJob::Kind::letters;
        job.letters = jobs.front();
        jobs.pop_front();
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
    if (stopping_ || generation != generation_) {
        return;
    }
    QMetaObject::invokeMethod(
        &context_,
        [this, generation, call = std::move(call)] {
            if (generation == handed_generation_) {
                call();
            }
        },
        Qt::QueuedConnection);
}

void TPdfPageWorker::TLettersJob::Plan()
{
    planned = true;
    std::set<QChar> kinds;
    const auto add = [&](int from, int to) {
        for (int i = from; i < to && i < text.size(); ++i) {
            if (!HasNoBox(text[i])) {
                kinds.insert(text[i].toCaseFolded());
            }
        }
    };
    if (kind == Kind::boxes) {
        add(0, static_cast<int>(text.size()));
    } else {
        rectangles.assign(places.size(), std::nullopt);
        for (const TPdfTextSpan& place : places) {
            add(place.index, place.index + place.length);
        }
        if (kinds.size() >= places.size()) {
            return;
        }
    }
    letters.assign(kinds.begin(), kinds.end());
    boxes.assign(static_cast<std::size_t>(text.size()), std::nullopt);
}

void TPdfPageWorker::TLettersJob::SearchLetter(QPdfDocument& document)
{
    // Every letter of this kind on the page, in the order of the text; taken only when the search finds as many as
    // the text holds. The search model starts a timer at each text searched for, which never fires in this thread
    // (it has no event loop): the model goes, and its timer with it, once it has given its results.
    const QChar letter = letters.back();
    letters.pop_back();
    QPdfSearchModel search;
    search.setDocument(&document);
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

void TPdfPageWorker::TLettersJob::MarkSearchedPlaces()
{
    for (std::size_t p = 0; p < places.size(); ++p) {
        bool whole = false;
        QList<QRectF> lines = LineMarks(text, boxes, places[p].index, places[p].length, &whole);
        if (whole) {
            rectangles[p] = std::move(lines);
        }
    }
}

void TPdfPageWorker::TLettersJob::ReadNextPlace(QPdfDocument& document)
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

bool TPdfPageWorker::TLettersJob::Step(QPdfDocument& document)
{
    if (!planned) {
        Plan();
    }
    if (!letters.empty()) {
        SearchLetter(document);
        if (letters.empty() && kind == Kind::rectangles) {
            MarkSearchedPlaces();
        }
    } else if (kind == Kind::rectangles) {
        ReadNextPlace(document);
    }
    return letters.empty() && std::all_of(rectangles.begin(), rectangles.end(),
                                          [](const std::optional<QList<QRectF>>& r) { return r.has_value(); });
}

std::vector<QList<QRectF>> TPdfPageWorker::TLettersJob::TakeRectangles()
{
    std::vector<QList<QRectF>> read;
    for (std::optional<QList<QRectF>>& r : rectangles) {
        read.push_back(std::move(*r));
    }
    return read;
}

bool TPdfPageWorker::Do(TJob& job, QPdfDocument& document, quint64 generation)
{
    std::function<void()> result;
    bool unfinished = false;
    switch (job.kind) {
    case TJob::Kind::picture: {
        QImage picture = DrawPagePicture(document, job.picture);
        if (!picture.isNull()) {
            result = [this, page = job.picture, picture = std::move(picture)] { handlers_.page_drawn(page, picture); };
        }
        break;
    }
    case TJob::Kind::text: {
        const QPdfSelection all = document.getAllText(job.page);
        result = [this, page = job.page, text = all.text(), runs = all.bounds()] {
            handlers_.text_read(page, text, runs);
        };
        break;
    }
    case TJob::Kind::letters:
        if (!job.letters->Step(document)) {
            unfinished = true;
        } else if (job.letters->kind == TLettersJob::Kind::boxes) {
            result = [this, work = job.letters] { handlers_.boxes_read(work->page, work->boxes); };
        } else {
            result = [this, work = job.letters, rectangles = job.letters->TakeRectangles()] {
                handlers_.rectangles_read(work->ticket, work->page, work->places, rectangles);
            };
        }
        break;
    }
    if (result) {
        const std::lock_guard lock(mutex_);
        // A letters job dropped meanwhile hands nothing over.
        if (job.kind != TJob::Kind::letters || letters_in_hand_ != nullptr) {
            Hand(generation, std::move(result));
        }
    }
    return unfinished;
}

void TPdfPageWorker::Run()
{
    // The document read here: its own copy, opened and closed in this thread.
    std::unique_ptr<QBuffer> file;
    std::unique_ptr<QPdfDocument> document;
    quint64 opened = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        std::optional<TJob> job;
        wake_.wait(lock, [&] { return stopping_ || opened != generation_ || (document != nullptr && (job = TakeJob())); });
        if (stopping_) {
            break;
        }
        const quint64 generation = generation_;
        if (opened != generation) {
            const QByteArray bytes = file_;
            opened = generation;
            lock.unlock();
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
            lock.lock();
            continue;
        }
        if (job->kind == TJob::Kind::picture) {
            picture_in_hand_ = job->picture;
        }
        letters_in_hand_ = job->letters;
        lock.unlock();
        const bool unfinished = Do(*job, *document, generation);
        lock.lock();
        if (unfinished && letters_in_hand_ != nullptr) {
            // Its next step before other jobs of its kind, after the pictures in sight (unless it was dropped
            // meanwhile).
            (letters_in_hand_->kind == TLettersJob::Kind::rectangles ? rectangles_ : boxes_)
                .push_front(std::move(letters_in_hand_));
        }
        picture_in_hand_.reset();
        letters_in_hand_.reset();
    }
    lock.unlock();
    document.reset();
}

}  // namespace dorvant
