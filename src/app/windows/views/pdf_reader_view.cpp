#include "app/windows/views/pdf_reader_view.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPdfDocument>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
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
// A zoom step changes the scale by this ratio at least, so that the step is seen (from a fitted 68 % the next step
// down is 50 %, not 67 %).
constexpr double kVisibleZoomStep = 1.05;
// A place this near the top of its page (points) shows the page from its top edge.
constexpr double kPageHead_pt = 72.0;
// Pixels left above a place brought to the top of the view.
constexpr int kPlaceGap_px = 12;
// A press and a release farther apart than this (pixels) are a drag, not a click.
constexpr int kClickSlop_px = 4;
// The room between pages and around them (pixels), as a browser's PDF view has it.
constexpr int kPageSpacing_px = 3;
constexpr int kDocumentMargin_px = 6;
// What the arrow keys and a notch of the wheel scroll (pixels).
constexpr int kScrollStep_px = 20;
// The pages' pictures kept (bytes): those in sight and near it, and the pictures at earlier sizes that stand in for
// them until they are drawn at a new size (a page at 400 % takes some 57 MB).
constexpr qsizetype kKeptPictureBytes = 320LL * 1024 * 1024;
// A page in sight that has no picture yet at any size is first drawn this wide (device pixels), some tens of
// milliseconds, to stand in for it while it is drawn large (at 400 % some tenths of a second).
constexpr int kPreviewWidth_px = 600;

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
    : QAbstractScrollArea(parent),
      screen_resolution_(QGuiApplication::primaryScreen()->logicalDotsPerInch() / 72.0),
      worker_(*this, {[this](const TPagePicture& page, const QImage& picture) { PageDrawn(page, picture); },
                      [this](int page, const QString& text, const QList<QPolygonF>& runs) {
                          TextRead(page, text, runs);
                      },
                      [this](quint64 ticket, int page, const std::vector<TPdfTextSpan>& places,
                             const std::vector<QList<QRectF>>& rectangles) {
                          RectanglesRead(ticket, page, places, rectangles);
                      }})
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setSingleStep(kScrollStep_px);
    horizontalScrollBar()->setSingleStep(kScrollStep_px);
    // Scrolled by the reader: the page at the reading line becomes the current one.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!scrolling_) {
            SetCurrentPage(PageAtReadingLine());
        }
        Q_EMIT ReadingPlaceChanged();
    });
}

TPdfReaderView::~TPdfReaderView()
{
    worker_.SetDocument(nullptr);
}

void TPdfReaderView::setDocument(QPdfDocument* document)
{
    // A document loaded anew or closed: what was read from its pages, found in them or marked on them is forgotten.
    // Once loaded, its pages' texts are read.
    disconnect(status_connection_);
    document_ = document;
    if (document != nullptr) {
        status_connection_ = connect(document, &QPdfDocument::statusChanged, this, [this] { DocumentStatusChanged(); });
    }
    DocumentStatusChanged();
}

QMargins TPdfReaderView::documentMargins() const
{
    return {kDocumentMargin_px, kDocumentMargin_px, kDocumentMargin_px, kDocumentMargin_px};
}

int TPdfReaderView::pageSpacing() const
{
    return kPageSpacing_px;
}

void TPdfReaderView::UpdateScrollBars()
{
    // The whole document's size: the pages with the spacing after each one, within the margins.
    const std::vector<QRect> pages = Layout();
    int width = 0;
    int height = 0;
    for (const QRect& page : pages) {
        width = std::max(width, page.width() + documentMargins().left() + documentMargins().right());
        height = page.bottom() + 1 + pageSpacing() + documentMargins().bottom();
    }
    const QSize view = viewport()->size();
    verticalScrollBar()->setRange(0, std::max(height - view.height(), 0));
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setRange(0, std::max(width - view.width(), 0));
    horizontalScrollBar()->setPageStep(view.width());
}

void TPdfReaderView::DocumentStatusChanged()
{
    // The reading stops before the document is closed or loaded anew (it waits for the piece of work in hand).
    worker_.SetDocument(nullptr);
    Forget();
    ++document_generation_;
    QPdfDocument* const pdf = document();
    if (pdf == nullptr || pdf->status() != QPdfDocument::Status::Ready) {
        UpdateScrollBars();
        return;
    }
    // The pages' sizes, read once here: the layout is worked out for every drawing and every scrolling.
    for (int page = 0; page < pdf->pageCount(); ++page) {
        page_sizes_.push_back(pdf->pagePointSize(page));
    }
    UpdateScrollBars();
    texts_.Clear(pdf->pageCount());
    if (current_page_ >= pdf->pageCount()) {
        SetCurrentPage(std::max(pdf->pageCount() - 1, 0));
    }
    // The reading starts once the loading has ended: the loading goes on with calls to the library after it
    // tells that the document is ready, and a reading begun at once would keep the library from it.
    QMetaObject::invokeMethod(
        this,
        [this, pdf, generation = document_generation_] {
            if (generation == document_generation_ && document() == pdf) {
                worker_.SetDocument(pdf);
                WantTexts(choosing_hit_ ? search_start_page_ : current_page_);
                viewport()->update();
            }
        },
        Qt::QueuedConnection);
    viewport()->update();
}

void TPdfReaderView::Forget()
{
    page_sizes_.clear();
    texts_.Clear(0);
    links_.clear();
    pictures_.clear();
    const bool had_hits = !hits_.empty() || !searched_word_.isEmpty();
    hits_.clear();
    searched_word_.clear();
    searched_pages_.clear();
    rectangles_asked_.clear();
    ++search_;
    choosing_hit_ = false;
    place_pending_ = false;
    current_hit_ = -1;
    if (had_hits) {
        Q_EMIT HitsChanged();
    }
    viewport()->update();
}

void TPdfReaderView::WantTexts(int from)
{
    worker_.WantTexts(texts_.Unread(from));
}

void TPdfReaderView::SetCurrentPage(int page)
{
    if (page != current_page_) {
        current_page_ = page;
        Q_EMIT CurrentPageChanged(page);
    }
}

// Each page has its size in points times the screen's resolution and the zoom factor, rounded to whole pixels;
// fitted to the width, the size at zoom 1 is scaled (and rounded again) to the viewport's width less the document's
// side margins. The pages stand one under another from the top margin, the page spacing between them, each centred
// in the wider of the document and the viewport.
std::vector<QRect> TPdfReaderView::Layout(int viewport_width) const
{
    std::vector<QRect> pages;
    const QMargins margins = documentMargins();
    int widest = 0;
    for (const QSizeF& points : page_sizes_) {
        QSize size;
        if (zoomMode() == ZoomMode::FitToWidth) {
            size = QSizeF(points * screen_resolution_).toSize();
            const double factor = static_cast<double>(viewport_width - margins.left() - margins.right()) /
                                  static_cast<double>(size.width());
            size *= factor;
        } else {
            size = QSizeF(points * screen_resolution_ * zoomFactor()).toSize();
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
    const double width_pt = page_sizes_.at(static_cast<std::size_t>(page)).width();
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

std::optional<std::pair<int, double>> TPdfReaderView::ReadingPlace() const
{
    const std::vector<QRect> pages = Layout();
    if (pages.empty()) {
        return std::nullopt;
    }
    const int page = PageAtReadingLine();
    const QRect& rectangle = pages[static_cast<std::size_t>(page)];
    const int line = verticalScrollBar()->value() + viewport()->height() * 2 / 5;
    const double y = (std::clamp(line, rectangle.top(), rectangle.bottom() + 1) - rectangle.top()) / Scale(page, rectangle);
    return std::pair{page, y};
}

bool TPdfReaderView::PlaceIsRead(int page, QPointF location, std::pair<int, double> reading)
{
    const double y = location.y() <= kPageHead_pt ? 0.0 : location.y();
    return page < reading.first || (page == reading.first && y <= reading.second);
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
    return kZoomSteps.back() >= Zoom() * kVisibleZoomStep;
}

bool TPdfReaderView::CanZoomOut() const
{
    return kZoomSteps.front() * kVisibleZoomStep <= Zoom();
}

void TPdfReaderView::ZoomIn()
{
    const double zoom = Zoom();
    const auto step = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                   [zoom](double s) { return s >= zoom * kVisibleZoomStep; });
    if (step != kZoomSteps.end()) {
        SetZoom(ZoomMode::Custom, *step);
    }
}

void TPdfReaderView::ZoomOut()
{
    const double zoom = Zoom();
    const auto step = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                   [zoom](double s) { return s * kVisibleZoomStep <= zoom; });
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
    // The page named is one in sight in the new layout: the page at the reading line, as after a scrolling (the
    // page named before may have gone below the view, or above it).
    SetCurrentPage(PageAtReadingLine());
}

void TPdfReaderView::SetZoom(ZoomMode mode, double factor)
{
    const std::optional<TPlace> top = TopPlace(Layout());
    // The new layout moves the scroll bars: the reader has not scrolled.
    scrolling_ = true;
    zoom_factor_ = factor;
    zoom_mode_ = mode;
    UpdateScrollBars();
    scrolling_ = false;
    if (top) {
        // The view has laid the pages out anew: the same place goes to the middle of the top edge again.
        PutAtTop(*top);
    }
    viewport()->update();
    Q_EMIT ZoomChanged();
    Q_EMIT ReadingPlaceChanged();
}

int TPdfReaderView::Find(const QString& word)
{
    hits_.clear();
    current_hit_ = -1;
    place_pending_ = false;
    ++search_;
    rectangles_asked_.clear();
    worker_.ForgetRectangles();
    searched_word_ = word;
    const auto pages = static_cast<int>(page_sizes_.size());
    // Text of blanks only is found nowhere: nothing to search.
    const bool nothing = word.trimmed().isEmpty();
    searched_pages_.assign(static_cast<std::size_t>(pages), nothing);
    search_start_page_ = current_page_;
    choosing_hit_ = !nothing;
    for (int page = 0; !nothing && page < pages; ++page) {
        if (texts_.IsRead(page)) {
            SearchPage(page);
        }
    }
    ChooseCurrentHit();
    if (!SearchComplete()) {
        // The pages not read yet from the current one on, before the others.
        WantTexts(search_start_page_);
    }
    viewport()->update();
    Q_EMIT HitsChanged();
    return HitCount();
}

bool TPdfReaderView::SearchComplete() const
{
    return std::find(searched_pages_.begin(), searched_pages_.end(), false) == searched_pages_.end();
}

void TPdfReaderView::SearchPage(int page)
{
    searched_pages_[static_cast<std::size_t>(page)] = true;
    const std::vector<TPdfTextSpan> found = texts_.Find(page, searched_word_);
    if (found.empty()) {
        return;
    }
    // The page's places go among the others in reading order; the current place stays the same place.
    const auto at = std::find_if(hits_.begin(), hits_.end(), [page](const THit& hit) { return hit.span.page > page; });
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

void TPdfReaderView::TextRead(int page, const QString& text, const QList<QPolygonF>& runs)
{
    texts_.Store(page, text, runs);
    if (page < static_cast<int>(links_.size())) {
        links_[static_cast<std::size_t>(page)].reset();
    }
    if (page < static_cast<int>(searched_pages_.size()) && !searched_pages_[static_cast<std::size_t>(page)]) {
        SearchPage(page);
        ChooseCurrentHit();
        viewport()->update();
        Q_EMIT HitsChanged();
    }
}

void TPdfReaderView::ChooseCurrentHit()
{
    const auto pages = static_cast<int>(searched_pages_.size());
    for (int step = 0; choosing_hit_ && step < pages; ++step) {
        const int page = (search_start_page_ + step) % pages;
        if (!searched_pages_[static_cast<std::size_t>(page)]) {
            return;
        }
        const auto [first, last] = HitsOnPage(page);
        if (first != last) {
            choosing_hit_ = false;
            SelectHit(static_cast<int>(first));
        }
    }
    choosing_hit_ = false;
}

std::pair<std::size_t, std::size_t> TPdfReaderView::HitsOnPage(int page) const
{
    const auto first = std::lower_bound(hits_.begin(), hits_.end(), page,
                                        [](const THit& hit, int p) { return hit.span.page < p; });
    const auto last =
        std::upper_bound(first, hits_.end(), page, [](int p, const THit& hit) { return p < hit.span.page; });
    return {static_cast<std::size_t>(first - hits_.begin()), static_cast<std::size_t>(last - hits_.begin())};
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
        choosing_hit_ = false;
        SelectHit(next != hits_.end() ? static_cast<int>(next - hits_.begin()) : 0);
    } else {
        SelectHit((current_hit_ + 1) % HitCount());
    }
    viewport()->update();
    Q_EMIT HitsChanged();
}

void TPdfReaderView::PreviousHit()
{
    if (current_hit_ < 0) {
        NextHit();
        return;
    }
    SelectHit((current_hit_ + HitCount() - 1) % HitCount());
    viewport()->update();
    Q_EMIT HitsChanged();
}

void TPdfReaderView::SelectHit(int hit)
{
    current_hit_ = hit;
    ShowHit();
}

void TPdfReaderView::WantRectangles(int page, bool urgent)
{
    if (!texts_.IsRead(page) || (!rectangles_asked_.insert(page).second && !urgent)) {
        return;
    }
    const auto [first, last] = HitsOnPage(page);
    std::vector<TPdfTextSpan> places;
    for (std::size_t hit = first; hit < last; ++hit) {
        if (!hits_[hit].rectangles) {
            places.push_back(hits_[hit].span);
        }
    }
    if (!places.empty()) {
        worker_.WantRectangles(search_, page, texts_.Text(page), std::move(places), urgent);
    }
}

void TPdfReaderView::RectanglesRead(quint64 ticket, int page, const std::vector<TPdfTextSpan>& places,
                                    const std::vector<QList<QRectF>>& rectangles)
{
    if (ticket != search_) {
        return;
    }
    const auto [first, last] = HitsOnPage(page);
    std::size_t hit = first;
    for (std::size_t place = 0; place < places.size() && place < rectangles.size(); ++place) {
        while (hit < last && hits_[hit].span.index < places[place].index) {
            ++hit;
        }
        if (hit < last && hits_[hit].span.index == places[place].index) {
            hits_[hit].rectangles = rectangles[place];
        }
    }
    if (place_pending_) {
        ShowHit();
    }
    viewport()->update();
}

QRect TPdfReaderView::HitAreaInDocument(std::size_t hit, const std::vector<QRect>& pages) const
{
    const THit& found = hits_.at(hit);
    const int page = found.span.page;
    if (page >= static_cast<int>(pages.size()) || !found.rectangles) {
        return {};
    }
    const QRect& rectangle = pages[static_cast<std::size_t>(page)];
    const double scale = Scale(page, rectangle);
    QRectF area;
    for (const QRectF& piece : *found.rectangles) {
        area |= piece;
    }
    return QRectF(rectangle.topLeft() + area.topLeft() * scale, area.size() * scale).toAlignedRect();
}

QRect TPdfReaderView::HitArea(int hit)
{
    const auto index = static_cast<std::size_t>(hit);
    if (!hits_.at(index).rectangles) {
        WantRectangles(hits_[index].span.page);
        return {};
    }
    return HitAreaInDocument(index, Layout()).translated(-horizontalScrollBar()->value(),
                                                         -verticalScrollBar()->value());
}

void TPdfReaderView::ShowHit()
{
    if (current_hit_ < 0) {
        place_pending_ = false;
        return;
    }
    const auto hit = static_cast<std::size_t>(current_hit_);
    if (!hits_[hit].rectangles) {
        // Shown when its rectangles come; they are read before those of other pages.
        place_pending_ = true;
        WantRectangles(hits_[hit].span.page, true);
        return;
    }
    place_pending_ = false;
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
    static const std::vector<TLink> kNone;
    // A page whose text is not read yet has no links yet.
    if (!texts_.IsRead(page)) {
        return kNone;
    }
    const auto pages = static_cast<std::size_t>(texts_.PageCount());
    if (links_.size() != pages) {
        links_.assign(pages, std::nullopt);
    }
    auto& links = links_.at(static_cast<std::size_t>(page));
    if (links) {
        return *links;
    }
    links.emplace();
    for (const TPdfContentsLine& line : texts_.ContentsLines(page)) {
        const int target = line.printed_page - 1;
        if (target < 0 || target >= static_cast<int>(pages)) {
            continue;
        }
        TLink link{line.area, target, QPointF(0.0, 0.0)};
        // The heading's own place from the outline: the entry of the line's title on the line's page.
        if (outline_ != nullptr) {
            bool found = false;
            VisitOutline(*outline_, {}, [&](const QModelIndex& entry) {
                if (!found && entry.data(kOutlinePageRole).toInt() == target &&
                    entry.data(Qt::DisplayRole).toString().simplified() == line.title.simplified()) {
                    link.location = entry.data(kOutlinePlaceRole).toPointF();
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

bool TPdfReaderView::DrawPages(QPainter* painter, const QRect& region)
{
    const std::vector<QRect> pages = Layout();
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect visible(scroll, viewport()->size());
    // The pages half a view's height above and below the view are drawn next, so that the pages paged to are there.
    const QRect near = visible.adjusted(0, -visible.height() / 2, 0, visible.height() / 2);
    const QRect drawn = region.translated(scroll);
    std::vector<TPagePicture> in_sight;
    std::vector<TPagePicture> near_sight;
    bool complete = true;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const QRect& page = pages[index];
        if (!page.intersects(near)) {
            continue;
        }
        const auto page_number = static_cast<int>(index);
        const QSize size = PictureSize(page);
        const bool shown = page.intersects(visible);
        const auto own = pictures_.find(TPictureKey{page_number, size.width(), size.height()});
        if (own == pictures_.end()) {
            std::vector<TPagePicture>& wanted = shown ? in_sight : near_sight;
            const auto any = pictures_.lower_bound(TPictureKey{page_number, 0, 0});
            if (size.width() > 2 * kPreviewWidth_px && (any == pictures_.end() || any->first.page != page_number)) {
                const double preview = static_cast<double>(kPreviewWidth_px) / size.width();
                wanted.push_back({page_number, QSize(kPreviewWidth_px, static_cast<int>(std::lround(size.height() * preview)))});
            }
            wanted.push_back({page_number, size});
            complete = complete && !shown;
        } else if (shown) {
            own->second.used = paints_;
        }
        if (painter == nullptr || !shown || !page.intersects(drawn)) {
            continue;
        }
        const QRect on_screen = page.translated(-scroll);
        if (own != pictures_.end()) {
            painter->drawImage(QRectF(on_screen), own->second.picture);
            continue;
        }
        // Until the page is drawn at its present size, its picture at earlier sizes stands in, scaled (the newest
        // over the older).
        painter->fillRect(on_screen, Qt::white);
        std::vector<const TPicture*> stand_ins;
        for (auto picture = pictures_.lower_bound(TPictureKey{page_number, 0, 0});
             picture != pictures_.end() && picture->first.page == page_number; ++picture) {
            stand_ins.push_back(&picture->second);
        }
        std::sort(stand_ins.begin(), stand_ins.end(),
                  [](const TPicture* a, const TPicture* b) { return a->used < b->used; });
        for (const TPicture* stand_in : stand_ins) {
            painter->drawImage(QRectF(on_screen), stand_in->picture);
        }
    }
    worker_.WantPictures(std::move(in_sight), std::move(near_sight));
    return complete;
}

QSize TPdfReaderView::PictureSize(const QRect& page) const
{
    const double ratio = devicePixelRatioF();
    return {static_cast<int>(std::lround(page.width() * ratio)), static_cast<int>(std::lround(page.height() * ratio))};
}

void TPdfReaderView::PageDrawn(const TPagePicture& page, const QImage& picture)
{
    // A picture of another size than the page's present one (a small first one, or one of an earlier zoom) stands in
    // for it until it is drawn at that size.
    const std::vector<QRect> pages = Layout();
    if (page.page >= static_cast<int>(pages.size())) {
        return;
    }
    const QRect& rectangle = pages[static_cast<std::size_t>(page.page)];
    pictures_[TPictureKey{page.page, page.size.width(), page.size.height()}] = TPicture{picture, paints_ + 1};
    // The pictures used longest ago go first, while they take more room than is kept for them.
    qsizetype bytes = 0;
    for (const auto& kept : pictures_) {
        bytes += kept.second.picture.sizeInBytes();
    }
    while (bytes > kKeptPictureBytes && pictures_.size() > 1) {
        const auto oldest = std::min_element(pictures_.begin(), pictures_.end(), [](const auto& a, const auto& b) {
            return a.second.used < b.second.used;
        });
        bytes -= oldest->second.picture.sizeInBytes();
        pictures_.erase(oldest);
    }
    viewport()->update(rectangle.translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value()));
}

bool TPdfReaderView::PicturesComplete()
{
    bool complete = DrawPages(nullptr, {});
    const std::vector<QRect> pages = Layout();
    const QRect visible(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), viewport()->size());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (!pages[page].intersects(visible)) {
            continue;
        }
        const auto [first, last] = HitsOnPage(static_cast<int>(page));
        for (std::size_t hit = first; hit < last; ++hit) {
            if (!hits_[hit].rectangles) {
                WantRectangles(static_cast<int>(page));
                complete = false;
                break;
            }
        }
    }
    return complete && !place_pending_;
}

void TPdfReaderView::paintEvent(QPaintEvent* event)
{
    ++paints_;
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().brush(QPalette::Dark));
    DrawPages(&painter, event->rect());
    if (hits_.empty()) {
        return;
    }
    // The found places over the drawn pages, multiplied into them as a marker pen would: the letters stay black.
    // The places' rectangles are read a page at a time as the pages come into sight.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setPen(Qt::NoPen);
    const std::vector<QRect> pages = Layout();
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect visible(scroll, viewport()->size());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (!pages[page].intersects(visible)) {
            continue;
        }
        const QRect& rectangle = pages[page];
        const double scale = Scale(static_cast<int>(page), rectangle);
        const auto [first, last] = HitsOnPage(static_cast<int>(page));
        for (std::size_t hit = first; hit < last; ++hit) {
            if (!hits_[hit].rectangles) {
                WantRectangles(static_cast<int>(page));
                continue;
            }
            painter.setBrush(static_cast<int>(hit) == current_hit_ ? kCurrentHitColour : kHitColour);
            for (const QRectF& piece : *hits_[hit].rectangles) {
                const QRectF area(rectangle.topLeft() - scroll + piece.topLeft() * scale, piece.size() * scale);
                painter.drawRect(area.adjusted(-1.0, -1.0, 1.0, 1.0));
            }
        }
    }
}

void TPdfReaderView::resizeEvent(QResizeEvent* event)
{
    // With the page width fitted, a new width scales the pages while the scroll bar keeps its pixels: the place at
    // the top of the view (read on the pages as laid out for the old width) is brought back there.
    const int width = viewport()->width();
    std::optional<TPlace> top;
    if (zoomMode() == ZoomMode::FitToWidth && laid_out_width_ > 0 && width != laid_out_width_) {
        top = TopPlace(Layout(laid_out_width_));
    }
    scrolling_ = true;
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    scrolling_ = false;
    laid_out_width_ = width;
    if (top) {
        PutAtTop(*top);
    } else if (!page_sizes_.empty()) {
        // Another height moves the reading line.
        SetCurrentPage(PageAtReadingLine());
    }
    if (zoomMode() == ZoomMode::FitToWidth) {
        Q_EMIT ZoomChanged();
    }
    Q_EMIT ReadingPlaceChanged();
}

void TPdfReaderView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    press_point_ = event->position().toPoint();
    QAbstractScrollArea::mousePressEvent(event);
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
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TPdfReaderView::mouseMoveEvent(QMouseEvent* event)
{
    if (LinkAt(event->position().toPoint())) {
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        viewport()->unsetCursor();
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void TPdfReaderView::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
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
    if (!page_sizes_.empty() && event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Home) {
            GoToPage(0);
            return;
        }
        if (event->key() == Qt::Key_End) {
            GoToPage(static_cast<int>(page_sizes_.size()) - 1);
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace dorvant
