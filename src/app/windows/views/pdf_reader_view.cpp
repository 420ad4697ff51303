#include "app/windows/views/pdf_reader_view.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace dorvant {
namespace {

// The zoom steps of the zoom-in and zoom-out commands, as a browser's PDF view has them.
constexpr std::array<double, 16> kZoomSteps = {0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1.0,
                                               1.1,  1.25, 1.5, 1.75, 2.0,  2.5, 3.0, 4.0};
// Two zooms closer than this ratio count as one step.
constexpr double kSameZoom = 1.01;
// A place this near the top of its page (points) shows the page from its top edge.
constexpr double kPageHead_pt = 72.0;
// Pixels left above a place brought to the top of the view.
constexpr int kPlaceGap_px = 12;
// A press and a release farther apart than this (pixels) are a drag, not a click.
constexpr int kClickSlop_px = 4;
// Pages' texts are read for at most this long at a time (but at least one page: some milliseconds, a few tens on a
// dense page), then the events that came meanwhile are handled: the window answers within a tenth of a second
// while the texts come in.
constexpr qint64 kReadingSlice_ms = 30;

const QColor kHitColour(255, 236, 96);
const QColor kCurrentHitColour(255, 150, 40);

// Calls the visitor with every entry of the outline below the parent, depth first.
void VisitOutline(const QAbstractItemModel& outline, const QModelIndex& parent,
                  const std::function<void(const QModelIndex&)>& visit)
{
    for (int row = 0; row < outline.rowCount(parent); ++row) {
        const QModelIndex entry = outline.index(row, 0, parent);
        visit(entry);
        VisitOutline(outline, entry, visit);
    }
}

}  // namespace

TPdfReaderView::TPdfReaderView(QWidget* parent)
    : QPdfView(parent), screen_resolution_(QGuiApplication::primaryScreen()->logicalDotsPerInch() / 72.0)
{
    setPageMode(PageMode::MultiPage);
    viewport()->setMouseTracking(true);
    reading_.setSingleShot(true);
    reading_.setInterval(0);
    connect(&reading_, &QTimer::timeout, this, [this] { ReadPages(); });
    // A document loaded anew or closed: what was read from its pages, found in them or marked on them is forgotten.
    // Once loaded, its pages' texts are read.
    connect(this, &QPdfView::documentChanged, this, [this](QPdfDocument* document) {
        Forget();
        texts_ = document != nullptr ? std::make_unique<TPdfPageTexts>(*document) : nullptr;
        disconnect(status_connection_);
        if (document != nullptr) {
            status_connection_ =
                connect(document, &QPdfDocument::statusChanged, this, [this](QPdfDocument::Status status) {
                    Forget();
                    if (status == QPdfDocument::Status::Ready) {
                        reading_.start();
                    }
                });
            if (document->status() == QPdfDocument::Status::Ready) {
                reading_.start();
            }
        }
    });
    // Scrolled by the reader: the page at the reading line becomes the current one. (The toolkit's page navigator
    // names the first page at a gap, which the view may not show at all.)
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!scrolling_) {
            SetCurrentPage(PageAtReadingLine());
        }
    });
}

TPdfReaderView::~TPdfReaderView() = default;

void TPdfReaderView::Forget()
{
    reading_.stop();
    if (texts_) {
        texts_->Clear();
    }
    links_.clear();
    const bool had_hits = !hits_.empty() || !searched_word_.isEmpty();
    hits_.clear();
    searched_word_.clear();
    searched_pages_.clear();
    choosing_hit_ = false;
    current_hit_ = -1;
    const int pages = document() != nullptr ? document()->pageCount() : 0;
    if (current_page_ >= pages) {
        SetCurrentPage(std::max(pages - 1, 0));
    }
    if (had_hits) {
        Q_EMIT HitsChanged();
    }
    viewport()->update();
}

void TPdfReaderView::SetCurrentPage(int page)
{
    if (page != current_page_) {
        current_page_ = page;
        Q_EMIT CurrentPageChanged(page);
    }
}

// The toolkit's view (6.4) has no call that tells where it draws a page; its layout is reproduced here. In the
// multi-page mode each page has its size in points times the screen's resolution and the zoom factor, rounded to
// whole pixels; fitted to the width, the size at zoom 1 is scaled (and rounded again) to the viewport's width less
// the document's side margins. The pages stand one under another from the top margin, the page spacing between
// them, each centred in the wider of the document and the viewport. A test holds this against the drawn pages.
std::vector<QRect> TPdfReaderView::Layout(int viewport_width) const
{
    std::vector<QRect> pages;
    const QPdfDocument* const pdf = document();
    if (pdf == nullptr || pdf->status() != QPdfDocument::Status::Ready) {
        return pages;
    }
    const QMargins margins = documentMargins();
    int widest = 0;
    for (int page = 0; page < pdf->pageCount(); ++page) {
        QSize size;
        if (zoomMode() == ZoomMode::FitToWidth) {
            size = QSizeF(pdf->pagePointSize(page) * screen_resolution_).toSize();
            const double factor = static_cast<double>(viewport_width - margins.left() - margins.right()) /
                                  static_cast<double>(size.width());
            size *= factor;
        } else {
            size = QSizeF(pdf->pagePointSize(page) * screen_resolution_ * zoomFactor()).toSize();
        }
        widest = std::max(widest, size.width());
        pages.emplace_back(QPoint(0, 0), size);
    }
    const int document_width = widest + margins.left() + margins.right();
    int y = margins.top();
    for (QRect& page : pages) {
        page.moveTopLeft(QPoint((std::max(document_width, viewport_width) - page.width()) / 2, y));
        y += page.height() + pageSpacing();
    }
    return pages;
}

double TPdfReaderView::Scale(int page, const QRect& rectangle) const
{
    const double width_pt = document()->pagePointSize(page).width();
    return width_pt > 0.0 ? rectangle.width() / width_pt : 1.0;
}

QRect TPdfReaderView::PageRect(int page) const
{
    const std::vector<QRect> pages = Layout();
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return {};
    }
    return pages[static_cast<std::size_t>(page)].translated(-horizontalScrollBar()->value(),
                                                            -verticalScrollBar()->value());
}

int TPdfReaderView::PageAtReadingLine() const
{
    const std::vector<QRect> pages = Layout();
    const int line = verticalScrollBar()->value() + viewport()->height() * 2 / 5;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (pages[page].bottom() < line) {
            continue;
        }
        // The line on this page, or in the gap above it (nearer to which of the two pages).
        if (pages[page].top() <= line || page == 0 || pages[page].top() - line < line - pages[page - 1].bottom()) {
            return static_cast<int>(page);
        }
        return static_cast<int>(page - 1);
    }
    return std::max(static_cast<int>(pages.size()) - 1, 0);
}

std::optional<std::pair<int, QPointF>> TPdfReaderView::PagePoint(QPoint viewport_point) const
{
    const std::vector<QRect> pages = Layout();
    const QPoint point = viewport_point + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (pages[page].contains(point)) {
            const double scale = Scale(static_cast<int>(page), pages[page]);
            return std::pair{static_cast<int>(page), QPointF(point - pages[page].topLeft()) / scale};
        }
    }
    return std::nullopt;
}

void TPdfReaderView::ScrollTo(int x, int y)
{
    scrolling_ = true;
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    scrolling_ = false;
}

void TPdfReaderView::GoToPage(int page)
{
    const std::vector<QRect> pages = Layout();
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return;
    }
    ScrollTo(horizontalScrollBar()->value(), pages[static_cast<std::size_t>(page)].top());
    SetCurrentPage(page);
}

void TPdfReaderView::GoToPlace(int page, QPointF location)
{
    const std::vector<QRect> pages = Layout();
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return;
    }
    if (location.y() <= kPageHead_pt) {
        GoToPage(page);
        return;
    }
    const QRect& rectangle = pages[static_cast<std::size_t>(page)];
    const double scale = Scale(page, rectangle);
    int x = horizontalScrollBar()->value();
    const int place_x = rectangle.left() + static_cast<int>(std::lround(location.x() * scale));
    if (place_x < x || place_x >= x + viewport()->width()) {
        x = place_x - kPlaceGap_px;
    }
    ScrollTo(x, rectangle.top() + static_cast<int>(std::lround(location.y() * scale)) - kPlaceGap_px);
    SetCurrentPage(page);
}

double TPdfReaderView::Zoom() const
{
    if (zoomMode() != ZoomMode::FitToWidth) {
        return zoomFactor();
    }
    const std::vector<QRect> pages = Layout();
    if (pages.empty()) {
        return zoomFactor();
    }
    return Scale(0, pages.front()) / screen_resolution_;
}

bool TPdfReaderView::CanZoomIn() const
{
    return Zoom() * kSameZoom < kZoomSteps.back();
}

bool TPdfReaderView::CanZoomOut() const
{
    return Zoom() > kZoomSteps.front() * kSameZoom;
}

void TPdfReaderView::ZoomIn()
{
    const double zoom = Zoom();
    const auto step =
        std::find_if(kZoomSteps.begin(), kZoomSteps.end(), [zoom](double s) { return s > zoom * kSameZoom; });
    if (step != kZoomSteps.end()) {
        SetZoom(ZoomMode::Custom, *step);
    }
}

void TPdfReaderView::ZoomOut()
{
    const double zoom = Zoom();
    const auto step = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                   [zoom](double s) { return s * kSameZoom < zoom; });
    if (step != kZoomSteps.rend()) {
        SetZoom(ZoomMode::Custom, *step);
    }
}

void TPdfReaderView::FitWidth()
{
    SetZoom(ZoomMode::FitToWidth, zoomFactor());
}

std::optional<TPdfReaderView::TPlace> TPdfReaderView::TopPlace(const std::vector<QRect>& pages) const
{
    const QPoint top(horizontalScrollBar()->value() + viewport()->width() / 2, verticalScrollBar()->value());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // The first page reaching below the top edge (the edge may run in the gap above it).
        if (pages[page].bottom() >= top.y()) {
            const double scale = Scale(static_cast<int>(page), pages[page]);
            return TPlace{static_cast<int>(page), QPointF(top - pages[page].topLeft()) / scale};
        }
    }
    return std::nullopt;
}

void TPdfReaderView::PutAtTop(const TPlace& place)
{
    const std::vector<QRect> pages = Layout();
    if (place.page >= static_cast<int>(pages.size())) {
        return;
    }
    const QRect& rectangle = pages[static_cast<std::size_t>(place.page)];
    const QPoint point = rectangle.topLeft() + (place.location * Scale(place.page, rectangle)).toPoint();
    ScrollTo(point.x() - viewport()->width() / 2, point.y());
}

void TPdfReaderView::SetZoom(ZoomMode mode, double factor)
{
    const std::optional<TPlace> top = TopPlace(Layout());
    const int page = current_page_;
    // The new layout moves the scroll bars: the reader has not scrolled, the current page stays.
    scrolling_ = true;
    setZoomFactor(factor);
    setZoomMode(mode);
    scrolling_ = false;
    if (top) {
        // The view has laid the pages out anew: the same place goes to the middle of the top edge again.
        PutAtTop(*top);
        SetCurrentPage(page);
    }
    viewport()->update();
    Q_EMIT ZoomChanged();
}

int TPdfReaderView::Find(const QString& word)
{
    hits_.clear();
    current_hit_ = -1;
    searched_word_ = word;
    const int pages = texts_ && document()->status() == QPdfDocument::Status::Ready ? document()->pageCount() : 0;
    // Text of blanks only is found nowhere: nothing to search.
    searched_pages_.assign(static_cast<std::size_t>(pages), word.trimmed().isEmpty());
    search_start_page_ = current_page_;
    choosing_hit_ = !word.trimmed().isEmpty();
    SearchReadPages();
    ChooseCurrentHit();
    if (!SearchComplete()) {
        reading_.start();
    }
    viewport()->update();
    Q_EMIT HitsChanged();
    return HitCount();
}

bool TPdfReaderView::SearchComplete() const
{
    return std::find(searched_pages_.begin(), searched_pages_.end(), false) == searched_pages_.end();
}

bool TPdfReaderView::SearchReadPages()
{
    bool searched = false;
    for (std::size_t page = 0; page < searched_pages_.size(); ++page) {
        if (searched_pages_[page] || !texts_->IsRead(static_cast<int>(page))) {
            continue;
        }
        searched_pages_[page] = true;
        searched = true;
        const std::vector<TPdfTextSpan> found = texts_->Find(static_cast<int>(page), searched_word_);
        if (found.empty()) {
            continue;
        }
        // The page's places go among the others in reading order; the current place stays the same place.
        const auto at = std::find_if(hits_.begin(), hits_.end(),
                                     [page](const THit& hit) { return hit.span.page > static_cast<int>(page); });
        const auto index = static_cast<int>(at - hits_.begin());
        std::vector<THit> added;
        for (const TPdfTextSpan& span : found) {
            added.push_back({span, std::nullopt});
        }
        hits_.insert(at, added.begin(), added.end());
        if (current_hit_ >= index) {
            current_hit_ += static_cast<int>(added.size());
        }
    }
    return searched;
}

void TPdfReaderView::ChooseCurrentHit()
{
    const auto pages = static_cast<int>(searched_pages_.size());
    for (int step = 0; choosing_hit_ && step < pages; ++step) {
        const int page = (search_start_page_ + step) % pages;
        if (!searched_pages_[static_cast<std::size_t>(page)]) {
            return;
        }
        const auto first = std::find_if(hits_.begin(), hits_.end(),
                                        [page](const THit& hit) { return hit.span.page == page; });
        if (first != hits_.end()) {
            current_hit_ = static_cast<int>(first - hits_.begin());
            choosing_hit_ = false;
            ShowHit();
        }
    }
    choosing_hit_ = false;
}

void TPdfReaderView::ReadPages()
{
    if (!texts_ || document()->status() != QPdfDocument::Status::Ready) {
        return;
    }
    // The pages from the one where a search waits for its current place on, else from the current page on.
    const int from = choosing_hit_ ? search_start_page_ : current_page_;
    QElapsedTimer clock;
    clock.start();
    std::optional<int> page = texts_->NextUnread(from);
    while (page) {
        const qint64 start_ms = clock.elapsed();
        texts_->Read(*page);
        slowest_page_ms_ = std::max(slowest_page_ms_, clock.elapsed() - start_ms);
        page = texts_->NextUnread(from);
        // Another page only if it would end within the slice even if it took as long as the slowest one so far.
        if (clock.elapsed() + slowest_page_ms_ > kReadingSlice_ms) {
            break;
        }
    }
    if (SearchReadPages()) {
        ChooseCurrentHit();
        viewport()->update();
        Q_EMIT HitsChanged();
    }
    if (page) {
        reading_.start();
    }
}

void TPdfReaderView::NextHit()
{
    if (hits_.empty()) {
        return;
    }
    if (current_hit_ < 0) {
        // No current place yet (the pages before it are still being read): the first from the current page on.
        const auto next = std::find_if(hits_.begin(), hits_.end(),
                                       [this](const THit& hit) { return hit.span.page >= current_page_; });
        current_hit_ = next != hits_.end() ? static_cast<int>(next - hits_.begin()) : 0;
        choosing_hit_ = false;
    } else {
        current_hit_ = (current_hit_ + 1) % HitCount();
    }
    ShowHit();
    viewport()->update();
    Q_EMIT HitsChanged();
}

void TPdfReaderView::PreviousHit()
{
    if (current_hit_ < 0) {
        NextHit();
        return;
    }
    current_hit_ = (current_hit_ + HitCount() - 1) % HitCount();
    ShowHit();
    viewport()->update();
    Q_EMIT HitsChanged();
}

const QList<QRectF>& TPdfReaderView::HitRectangles(std::size_t hit)
{
    THit& found = hits_.at(hit);
    if (!found.rectangles) {
        found.rectangles = texts_->Rectangles(found.span);
    }
    return *found.rectangles;
}

QRect TPdfReaderView::HitAreaInDocument(std::size_t hit, const std::vector<QRect>& pages)
{
    const int page = hits_.at(hit).span.page;
    if (page >= static_cast<int>(pages.size())) {
        return {};
    }
    const QRect& rectangle = pages[static_cast<std::size_t>(page)];
    const double scale = Scale(page, rectangle);
    QRectF area;
    for (const QRectF& piece : HitRectangles(hit)) {
        area |= piece;
    }
    return QRectF(rectangle.topLeft() + area.topLeft() * scale, area.size() * scale).toAlignedRect();
}

QRect TPdfReaderView::HitArea(int hit)
{
    return HitAreaInDocument(static_cast<std::size_t>(hit), Layout())
        .translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

void TPdfReaderView::ShowHit()
{
    const auto hit = static_cast<std::size_t>(current_hit_);
    const QRect shown = HitAreaInDocument(hit, Layout());
    if (shown.isNull()) {
        return;
    }
    // A place in sight stays where it is; one out of sight comes to a third of the view's height (and into the
    // middle across when the page is wider than the view).
    const QRect visible(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), viewport()->size());
    int x = visible.left();
    int y = visible.top();
    if (shown.left() < visible.left() || shown.right() > visible.right()) {
        x = shown.center().x() - visible.width() / 2;
    }
    if (shown.top() < visible.top() || shown.bottom() > visible.bottom()) {
        y = shown.top() - visible.height() / 3;
    }
    ScrollTo(x, y);
    SetCurrentPage(hits_[hit].span.page);
}

const std::vector<TPdfReaderView::TLink>& TPdfReaderView::Links(int page)
{
    const auto pages = static_cast<std::size_t>(document()->pageCount());
    if (links_.size() != pages) {
        links_.assign(pages, std::nullopt);
    }
    auto& links = links_.at(static_cast<std::size_t>(page));
    if (links) {
        return *links;
    }
    links.emplace();
    for (const TPdfContentsLine& line : texts_->ContentsLines(page)) {
        const int target = line.printed_page - 1;
        if (target < 0 || target >= static_cast<int>(pages)) {
            continue;
        }
        TLink link{line.area, target, QPointF(0.0, 0.0)};
        // The heading's own place from the outline: the entry of the line's title on the line's page.
        if (outline_ != nullptr) {
            bool found = false;
            VisitOutline(*outline_, {}, [&](const QModelIndex& entry) {
                if (!found &&
                    entry.data(static_cast<int>(QPdfBookmarkModel::Role::Page)).toInt() == target &&
                    entry.data(static_cast<int>(QPdfBookmarkModel::Role::Title)).toString().simplified() ==
                        line.title.simplified()) {
                    link.location = entry.data(static_cast<int>(QPdfBookmarkModel::Role::Location)).toPointF();
                    found = true;
                }
            });
        }
        links->push_back(link);
    }
    return *links;
}

std::optional<TPdfReaderView::TLink> TPdfReaderView::LinkUnder(QPoint viewport_point)
{
    if (!texts_) {
        return std::nullopt;
    }
    const auto point = PagePoint(viewport_point);
    if (!point) {
        return std::nullopt;
    }
    for (const TLink& link : Links(point->first)) {
        if (link.area.contains(point->second)) {
            return link;
        }
    }
    return std::nullopt;
}

bool TPdfReaderView::LinkAt(QPoint viewport_point)
{
    return LinkUnder(viewport_point).has_value();
}

void TPdfReaderView::paintEvent(QPaintEvent* event)
{
    QPdfView::paintEvent(event);
    if (hits_.empty()) {
        return;
    }
    // The found places over the drawn pages, multiplied into them as a marker pen would: the letters stay black.
    // A place's rectangles cost a reading of its page's letters (some milliseconds, tens on a dense page), and a
    // short word has hundreds of places on a page: each drawing reads places for a short while only and draws
    // again soon after for the rest, so that the view goes on answering as the marks come in.
    constexpr qint64 kReadingTime_ms = 25;
    QElapsedTimer clock;
    clock.start();
    bool unread = false;
    QPainter painter(viewport());
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setPen(Qt::NoPen);
    const std::vector<QRect> pages = Layout();
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect visible(scroll, viewport()->size());
    for (std::size_t hit = 0; hit < hits_.size(); ++hit) {
        const int page = hits_[hit].span.page;
        if (page >= static_cast<int>(pages.size()) || !pages[static_cast<std::size_t>(page)].intersects(visible)) {
            continue;
        }
        if (!hits_[hit].rectangles && clock.elapsed() > kReadingTime_ms) {
            unread = true;
            continue;
        }
        const QRect& rectangle = pages[static_cast<std::size_t>(page)];
        const double scale = Scale(page, rectangle);
        painter.setBrush(static_cast<int>(hit) == current_hit_ ? kCurrentHitColour : kHitColour);
        for (const QRectF& piece : HitRectangles(hit)) {
            const QRectF area(rectangle.topLeft() - scroll + piece.topLeft() * scale, piece.size() * scale);
            painter.drawRect(area.adjusted(-1.0, -1.0, 1.0, 1.0));
        }
    }
    if (unread) {
        QTimer::singleShot(0, viewport(), qOverload<>(&QWidget::update));
    }
}

void TPdfReaderView::resizeEvent(QResizeEvent* event)
{
    // With the page width fitted, a new width scales the pages while the scroll bar keeps its pixels: the place at
    // the top of the view (read on the pages as laid out for the old width) is brought back there, on the current
    // page. (Both the view's own resizing and its viewport's come here; the first one lays the pages out anew.)
    const int width = viewport()->width();
    std::optional<TPlace> top;
    if (zoomMode() == ZoomMode::FitToWidth && laid_out_width_ > 0 && width != laid_out_width_) {
        top = TopPlace(Layout(laid_out_width_));
    }
    const int page = current_page_;
    scrolling_ = top.has_value();
    QPdfView::resizeEvent(event);
    scrolling_ = false;
    laid_out_width_ = width;
    if (top) {
        PutAtTop(*top);
        SetCurrentPage(page);
    }
    if (zoomMode() == ZoomMode::FitToWidth) {
        Q_EMIT ZoomChanged();
    }
}

void TPdfReaderView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    press_point_ = event->position().toPoint();
    QPdfView::mousePressEvent(event);
}

void TPdfReaderView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (pressed_ && event->button() == Qt::LeftButton && (point - press_point_).manhattanLength() <= kClickSlop_px) {
        if (const std::optional<TLink> link = LinkUnder(point)) {
            GoToPlace(link->page, link->location);
        }
    }
    pressed_ = false;
    QPdfView::mouseReleaseEvent(event);
}

void TPdfReaderView::mouseMoveEvent(QMouseEvent* event)
{
    if (LinkAt(event->position().toPoint())) {
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        viewport()->unsetCursor();
    }
    QPdfView::mouseMoveEvent(event);
}

void TPdfReaderView::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QPdfView::wheelEvent(event);
        return;
    }
    // The wheel with Ctrl zooms, a step for each notch (120 eighths of a degree).
    constexpr int kNotch = 120;
    wheel_delta_ += event->angleDelta().y();
    for (; wheel_delta_ >= kNotch; wheel_delta_ -= kNotch) {
        ZoomIn();
    }
    for (; wheel_delta_ <= -kNotch; wheel_delta_ += kNotch) {
        ZoomOut();
    }
    event->accept();
}

void TPdfReaderView::keyPressEvent(QKeyEvent* event)
{
    if (document() != nullptr && event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Home) {
            GoToPage(0);
            return;
        }
        if (event->key() == Qt::Key_End) {
            GoToPage(document()->pageCount() - 1);
            return;
        }
    }
    QPdfView::keyPressEvent(event);
}

}  // namespace dorvant
