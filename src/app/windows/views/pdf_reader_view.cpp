#include "app/windows/views/pdf_reader_view.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPdfDocument>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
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
// A drag held past the view's edge scrolls the view every so many milliseconds, by a step of a few pixels and half
// the pixels that the pointer is past the edge, up to a largest step.
constexpr int kAutoscrollTick_ms = 25;
constexpr int kAutoscrollLeastStep_px = 2;
constexpr int kAutoscrollMostStep_px = 80;
// Held there, the step grows by its first size every so many milliseconds.
constexpr double kAutoscrollGrowth_ms = 250.0;
// Where the view's edge is the screen's, the pixels inside it that count as past it.
constexpr int kAutoscrollEdge_px = 3;

const QColor kHitColour(255, 236, 96);
const QColor kCurrentHitColour(255, 150, 40);
// The selected text's background, multiplied into the page: the letters stay black.
const QColor kSelectionColour(150, 195, 255);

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
      document_(new QPdfDocument(this)),
      worker_(*this, {[this](const TPagePicture& page, QImage picture) { PageDrawn(page, std::move(picture)); },
                      [this](const std::vector<QSizeF>& sizes) { SizesRead(sizes); },
                      [this](std::optional<std::vector<TPdfPageTexts::TPage>> pages) {
                          LayerRead(std::move(pages));
                      },
                      [this](int page, TPdfPageTexts::TPage read) { TextRead(page, std::move(read)); },
                      [this](int page, const std::vector<std::optional<QRectF>>& boxes) { BoxesRead(page, boxes); }})
{
    document_->setObjectName(QStringLiteral("pdf_document"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setSingleStep(kScrollStep_px);
    horizontalScrollBar()->setSingleStep(kScrollStep_px);
    // Scrolled by the reader: the page at the reading line becomes the current one.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!scrolling_) {
            SetCurrentPage(PageAtReadingLine());
        }
        FollowDrag();
        Q_EMIT ReadingPlaceChanged();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { FollowDrag(); });
    copy_action = new QAction(QStringLiteral("Копировать"), this);
    copy_action->setObjectName(QStringLiteral("copy_action"));
    copy_action->setShortcut(QKeySequence::Copy);
    copy_action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    copy_action->setEnabled(false);
    connect(copy_action, &QAction::triggered, this, [this] { CopySelection(); });
    addAction(copy_action);
    select_all_action = new QAction(QStringLiteral("Выделить всё"), this);
    select_all_action->setObjectName(QStringLiteral("select_all_action"));
    select_all_action->setShortcut(QKeySequence::SelectAll);
    select_all_action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(select_all_action, &QAction::triggered, this, [this] { SelectAll(); });
    addAction(select_all_action);
    autoscroll_timer_.setInterval(kAutoscrollTick_ms);
    connect(&autoscroll_timer_, &QTimer::timeout, this, [this] { Autoscroll(); });
}

TPdfReaderView::~TPdfReaderView()
{
    // The reading thread drops what was asked of it first: the library is this thread's once the piece of work in
    // hand is done. Closed before the bytes it is read from go.
    worker_.Drop();
    document_->close();
}

bool TPdfReaderView::Load(const QByteArray& file, const QByteArray& text_layer)
{
    // What was read from the pages before, found in them or marked on them is forgotten. The reading thread drops
    // what was asked of it (and, done with the piece of work in hand, leaves the library to this thread: it closes
    // its copy of the old document, and opens the new one, once this thread has read the new document's pages).
    worker_.Drop();
    Forget();
    document_->close();
    file_.close();
    file_.setData(file);
    file_.open(QIODevice::ReadOnly);
    document_->load(&file_);
    if (document_->status() != QPdfDocument::Status::Ready) {
        Close();
        return false;
    }
    // The pages at the first page's size until the reading thread has read their own.
    page_sizes_.assign(static_cast<std::size_t>(document_->pageCount()), document_->pagePointSize(0));
    layout_width_ = -1;
    UpdateScrollBars();
    texts_.Clear(document_->pageCount());
    if (current_page_ >= document_->pageCount()) {
        SetCurrentPage(std::max(document_->pageCount() - 1, 0));
    }
    // The pages' texts and letters' boxes come from the text layer, or are read one by one when it is not the file's.
    worker_.SetDocument(file, text_layer);
    return true;
}

void TPdfReaderView::Close()
{
    worker_.Drop();
    Forget();
    document_->close();
    file_.close();
    file_.setData(QByteArray());
    worker_.SetDocument({});
    UpdateScrollBars();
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
    int width = 0;
    int height = 0;
    for (const QRect& page : Pages()) {
        width = std::max(width, page.width() + documentMargins().left() + documentMargins().right());
        height = page.bottom() + 1 + pageSpacing() + documentMargins().bottom();
    }
    const QSize view = viewport()->size();
    verticalScrollBar()->setRange(0, std::max(height - view.height(), 0));
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setRange(0, std::max(width - view.width(), 0));
    horizontalScrollBar()->setPageStep(view.width());
}

void TPdfReaderView::SizesRead(const std::vector<QSizeF>& sizes)
{
    if (sizes.size() != page_sizes_.size() || sizes == page_sizes_) {
        return;
    }
    const QPoint top(viewport()->width() / 2, 0);
    const std::optional<TPlace> place = PlaceAt(Pages(), top);
    scrolling_ = true;
    page_sizes_ = sizes;
    layout_width_ = -1;
    UpdateScrollBars();
    scrolling_ = false;
    if (place) {
        PutAt(*place, top);
    }
    viewport()->update();
    Q_EMIT ZoomChanged();
    Q_EMIT ReadingPlaceChanged();
}

void TPdfReaderView::Forget()
{
    page_sizes_.clear();
    layout_width_ = -1;
    texts_.Clear(0);
    links_.clear();
    pictures_.Clear();
    boxes_asked_.clear();
    layer_read_ = false;
    FollowSelection(selection_.Clear());
    const bool had_hits = !hits_.empty() || !searched_word_.isEmpty();
    hits_.clear();
    searched_word_.clear();
    searched_pages_.clear();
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
    // Only without a text layer: with one, every page's text is at hand once it is read.
    if (layer_read_ && !texts_.Unread(from).empty()) {
        worker_.WantTexts(texts_.Unread(from));
    }
}

void TPdfReaderView::SetCurrentPage(int page)
{
    if (page != current_page_) {
        current_page_ = page;
        Q_EMIT CurrentPageChanged(page);
    }
}

const std::vector<QRect>& TPdfReaderView::Pages() const
{
    if (layout_width_ != viewport()->width()) {
        layout_ = Layout(viewport()->width());
        layout_width_ = viewport()->width();
    }
    return layout_;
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

QPoint TPdfReaderView::Scroll() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QRect TPdfReaderView::VisibleArea() const
{
    return {Scroll(), viewport()->size()};
}

double TPdfReaderView::Scale(int page, const QRect& rectangle) const
{
    const double width_pt = page_sizes_.at(static_cast<std::size_t>(page)).width();
    return width_pt > 0.0 ? rectangle.width() / width_pt : 1.0;
}

QRect TPdfReaderView::PageRect(int page) const
{
    const std::vector<QRect>& pages = Pages();
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return {};
    }
    return pages[static_cast<std::size_t>(page)].translated(-Scroll());
}

int TPdfReaderView::PageAtReadingLine() const
{
    const std::vector<QRect>& pages = Pages();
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
    const std::vector<QRect>& pages = Pages();
    const QPoint point = viewport_point + Scroll();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (pages[page].contains(point)) {
            const double scale = Scale(static_cast<int>(page), pages[page]);
            return std::pair{static_cast<int>(page), QPointF(point - pages[page].topLeft()) / scale};
        }
    }
    return std::nullopt;
}

std::optional<TPdfReaderView::TPlace> TPdfReaderView::PlaceNear(QPoint viewport_point) const
{
    const std::vector<QRect>& pages = Pages();
    const QPoint point = viewport_point + Scroll();
    std::optional<TPlace> nearest;
    int nearest_distance = 0;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const int distance = std::max({pages[page].top() - point.y(), point.y() - pages[page].bottom(), 0});
        if (!nearest || distance < nearest_distance) {
            const double scale = Scale(static_cast<int>(page), pages[page]);
            nearest = TPlace{static_cast<int>(page), QPointF(point - pages[page].topLeft()) / scale};
            nearest_distance = distance;
        }
    }
    return nearest;
}

std::optional<std::pair<int, double>> TPdfReaderView::ReadingPlace() const
{
    const std::vector<QRect>& pages = Pages();
    if (pages.empty()) {
        return std::nullopt;
    }
    const int page = PageAtReadingLine();
    const QRect& rectangle = pages[static_cast<std::size_t>(page)];
    const int line = verticalScrollBar()->value() + viewport()->height() * 2 / 5;
    const double y =
        (std::clamp(line, rectangle.top(), rectangle.bottom() + 1) - rectangle.top()) / Scale(page, rectangle);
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
    const std::vector<QRect>& pages = Pages();
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return;
    }
    ScrollTo(horizontalScrollBar()->value(), pages[static_cast<std::size_t>(page)].top());
    SetCurrentPage(page);
}

void TPdfReaderView::GoToPlace(int page, QPointF location)
{
    const std::vector<QRect>& pages = Pages();
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return;
    }
    const QRect& rectangle = pages[static_cast<std::size_t>(page)];
    const double scale = Scale(page, rectangle);
    // Across, the place comes into sight when it is not (a place in the page's head too: the view may have been
    // scrolled across the page).
    int x = horizontalScrollBar()->value();
    const int place_x = rectangle.left() + static_cast<int>(std::lround(location.x() * scale));
    if (place_x < x || place_x >= x + viewport()->width()) {
        x = place_x - kPlaceGap_px;
    }
    ScrollTo(x, location.y() <= kPageHead_pt
                    ? rectangle.top()
                    : rectangle.top() + static_cast<int>(std::lround(location.y() * scale)) - kPlaceGap_px);
    SetCurrentPage(page);
}

double TPdfReaderView::Zoom() const
{
    if (zoomMode() != ZoomMode::FitToWidth) {
        return zoomFactor();
    }
    const std::vector<QRect>& pages = Pages();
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

void TPdfReaderView::ZoomIn(std::optional<QPoint> about)
{
    const double zoom = Zoom();
    const auto step = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                   [zoom](double s) { return s >= zoom * kVisibleZoomStep; });
    if (step != kZoomSteps.end()) {
        SetZoom(ZoomMode::Custom, *step, about);
    }
}

void TPdfReaderView::ZoomOut(std::optional<QPoint> about)
{
    const double zoom = Zoom();
    const auto step = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                   [zoom](double s) { return s * kVisibleZoomStep <= zoom; });
    if (step != kZoomSteps.rend()) {
        SetZoom(ZoomMode::Custom, *step, about);
    }
}

void TPdfReaderView::FitWidth()
{
    SetZoom(ZoomMode::FitToWidth, zoomFactor());
}

void TPdfReaderView::ZoomToActualSize()
{
    SetZoom(ZoomMode::Custom, 1.0);
}

std::optional<TPdfReaderView::TPlace> TPdfReaderView::PlaceAt(const std::vector<QRect>& pages,
                                                              QPoint viewport_point) const
{
    const QPoint point = viewport_point + Scroll();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // The first page reaching below the point (the point may lie in the gap above it).
        if (pages[page].bottom() >= point.y()) {
            const double scale = Scale(static_cast<int>(page), pages[page]);
            return TPlace{static_cast<int>(page), QPointF(point - pages[page].topLeft()) / scale};
        }
    }
    return std::nullopt;
}

void TPdfReaderView::PutAt(const TPlace& place, QPoint viewport_point)
{
    const std::vector<QRect>& pages = Pages();
    if (place.page >= static_cast<int>(pages.size())) {
        return;
    }
    const QRect& rectangle = pages[static_cast<std::size_t>(place.page)];
    const QPoint point = rectangle.topLeft() + (place.location * Scale(place.page, rectangle)).toPoint();
    ScrollTo(point.x() - viewport_point.x(), point.y() - viewport_point.y());
    // The page named is one in sight in the new layout: the page at the reading line, as after a scrolling (the
    // page named before may have gone below the view, or above it).
    SetCurrentPage(PageAtReadingLine());
}

void TPdfReaderView::SetZoom(ZoomMode mode, double factor, std::optional<QPoint> about)
{
    // The place at the middle of the view's top edge, or at the point given, stays there.
    const QPoint point = about.value_or(QPoint(viewport()->width() / 2, 0));
    const std::optional<TPlace> place = PlaceAt(Pages(), point);
    // The new layout moves the scroll bars: the reader has not scrolled.
    scrolling_ = true;
    zoom_factor_ = factor;
    zoom_mode_ = mode;
    layout_width_ = -1;
    UpdateScrollBars();
    scrolling_ = false;
    if (place) {
        PutAt(*place, point);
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
        added.push_back({span, texts_.PlaceMarks(span)});
    }
    hits_.insert(at, added.begin(), added.end());
    if (current_hit_ >= index) {
        current_hit_ += static_cast<int>(added.size());
    }
}

void TPdfReaderView::LayerRead(std::optional<std::vector<TPdfPageTexts::TPage>> pages)
{
    layer_read_ = true;
    if (!pages || static_cast<int>(pages->size()) != texts_.PageCount()) {
        // No layer of this file: the pages' texts are read from the current page on, then their letters' boxes.
        WantTexts(current_page_);
        return;
    }
    for (std::size_t page = 0; page < pages->size(); ++page) {
        texts_.Store(static_cast<int>(page), std::move((*pages)[page]));
    }
    links_.clear();
    FollowSelection(selection_.Resolve());
    if (!searched_word_.isEmpty()) {
        for (int page = 0; page < texts_.PageCount(); ++page) {
            if (!searched_pages_[static_cast<std::size_t>(page)]) {
                SearchPage(page);
            }
        }
        ChooseCurrentHit();
        if (place_pending_) {
            ShowHit();
        }
        Q_EMIT HitsChanged();
    }
    viewport()->update();
}

void TPdfReaderView::TextRead(int page, TPdfPageTexts::TPage read)
{
    texts_.Store(page, std::move(read));
    if (page < static_cast<int>(links_.size())) {
        links_[static_cast<std::size_t>(page)].reset();
    }
    // A selection begun on the page waits for its text (and asks for its letters' boxes).
    FollowSelection(selection_.Resolve());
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

QRect TPdfReaderView::HitAreaInDocument(std::size_t hit) const
{
    const THit& found = hits_.at(hit);
    const int page = found.span.page;
    const std::vector<QRect>& pages = Pages();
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

QRect TPdfReaderView::HitArea(int hit) const
{
    const QRect area = HitAreaInDocument(static_cast<std::size_t>(hit));
    return area.isNull() ? area : area.translated(-Scroll());
}

void TPdfReaderView::ShowHit()
{
    if (current_hit_ < 0) {
        place_pending_ = false;
        return;
    }
    const auto hit = static_cast<std::size_t>(current_hit_);
    if (!hits_[hit].rectangles) {
        // Shown when its page's letters' boxes come; they are read before those of other pages.
        place_pending_ = true;
        WantBoxes(hits_[hit].span.page);
        return;
    }
    place_pending_ = false;
    const QRect shown = HitAreaInDocument(hit);
    if (shown.isNull()) {
        return;
    }
    // A place in sight stays where it is; one out of sight comes to a third of the view's height (and into the
    // middle across when the page is wider than the view).
    const QRect visible = VisibleArea();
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

TPdfReaderView::TSight TPdfReaderView::Sight() const
{
    TSight sight;
    const std::vector<QRect>& pages = Pages();
    const QPoint scroll = Scroll();
    const QRect visible = VisibleArea();
    // The pages half a view's height above and below the view are drawn next, so that the pages paged to are there.
    const QRect near = visible.adjusted(0, -visible.height() / 2, 0, visible.height() / 2);
    // The room that the pictures in sight and those near it take, kept or wanted.
    qsizetype room = 0;
    std::vector<TPagePicture> near_wanted;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const QRect& page = pages[index];
        if (!page.intersects(near)) {
            continue;
        }
        const auto number = static_cast<int>(index);
        const QSize size = PictureSize(page);
        // From the page's rectangle in the scrolled area to its picture's pixels at its present size, and back.
        const double across = static_cast<double>(size.width()) / page.width();
        const double down = static_cast<double>(size.height()) / page.height();
        const auto to_picture = [&](const QRect& area) {
            const QRect on_page = area.intersected(page).translated(-page.topLeft());
            return QRectF(on_page.x() * across, on_page.y() * down, on_page.width() * across, on_page.height() * down)
                .toAlignedRect();
        };
        const auto from_picture = [&](QSize picture_size, const QRectF& part) {
            const double x = static_cast<double>(page.width()) / picture_size.width();
            const double y = static_cast<double>(page.height()) / picture_size.height();
            return QRectF(page.left() + part.x() * x, page.top() + part.y() * y, part.width() * x,
                          part.height() * y);
        };
        const QSizeF points = page_sizes_[index];
        const std::vector<QRect> in_sight =
            page.intersects(visible) ? PictureParts(size, points, to_picture(visible)) : std::vector<QRect>{};
        QRegion missing;
        for (const QRect& part : in_sight) {
            const TPagePicture key{number, size, part};
            const QRect drawn = part.intersected(QRect(QPoint(0, 0), size));
            room += PictureBytes(part);
            if (const QImage* const own = pictures_.Find(key)) {
                sight.own.push_back(
                    {own, QRectF(QPointF(0.0, 0.0), drawn.size()), from_picture(size, drawn).translated(-scroll)});
                sight.shown.push_back(key);
            } else {
                sight.in_sight.push_back(key);
                missing += from_picture(size, drawn).toAlignedRect().intersected(visible);
                sight.complete = false;
            }
        }
        for (const QRect& part : PictureParts(size, points, to_picture(near))) {
            if (std::find(in_sight.begin(), in_sight.end(), part) == in_sight.end()) {
                const TPagePicture key{number, size, part};
                if (pictures_.Contains(key)) {
                    room += PictureBytes(part);
                    sight.near_kept.push_back(key);
                } else {
                    near_wanted.push_back(key);
                }
            }
        }
        if (missing.isEmpty()) {
            continue;
        }
        // The page's other pictures stand in where it is not drawn yet, scaled, the nearest size first, each where
        // no nearer one does. A large page with no picture of the whole page is first drawn small.
        std::vector<std::pair<double, TPdfPictureCache::TEntry>> others;
        bool whole_page = false;
        for (const TPdfPictureCache::TEntry& other : pictures_.OfPage(number)) {
            if (other.key->size != size) {
                whole_page = whole_page || other.key->part == QRect(QPoint(0, 0), other.key->size);
                others.emplace_back(std::abs(std::log(static_cast<double>(other.key->size.width()) / size.width())),
                                    other);
            }
        }
        if (const QSize preview = PreviewSize(size); !whole_page && size.width() > 2 * preview.width()) {
            const auto first = sight.in_sight.end() - static_cast<std::ptrdiff_t>(std::count_if(
                                   in_sight.begin(), in_sight.end(), [&](const QRect& part) {
                                       return !pictures_.Contains(TPagePicture{number, size, part});
                                   }));
            sight.in_sight.insert(first, TPagePicture{number, preview, QRect(QPoint(0, 0), preview)});
            room += PictureBytes(QRect(QPoint(0, 0), preview));
        }
        std::sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [nearness, other] : others) {
            const TPagePicture& key = *other.key;
            const QRectF area = from_picture(key.size, key.part.intersected(QRect(QPoint(0, 0), key.size)));
            const QRegion covered = missing.intersected(area.toAlignedRect());
            if (covered.isEmpty()) {
                continue;
            }
            const double x = key.size.width() / static_cast<double>(page.width());
            const double y = key.size.height() / static_cast<double>(page.height());
            for (const QRect& piece : covered) {
                const QRectF source((piece.left() - page.left()) * x - key.part.left(),
                                    (piece.top() - page.top()) * y - key.part.top(), piece.width() * x,
                                    piece.height() * y);
                sight.stand_ins.push_back({other.image, source, QRectF(piece.translated(-scroll))});
            }
            sight.shown.push_back(key);
            missing -= covered;
            if (missing.isEmpty()) {
                break;
            }
        }
        for (const QRect& blank : missing) {
            sight.blanks.push_back(blank.translated(-scroll));
        }
    }
    // The pictures near sight as far as the room kept allows.
    sight.near = pictures_.NearWanted(room, near_wanted);
    return sight;
}

QSize TPdfReaderView::PictureSize(const QRect& page) const
{
    const double ratio = devicePixelRatioF();
    return {static_cast<int>(std::lround(page.width() * ratio)), static_cast<int>(std::lround(page.height() * ratio))};
}

void TPdfReaderView::PageDrawn(const TPagePicture& page, QImage picture)
{
    if (!pictures_.Add(page, std::move(picture))) {
        // Drawn before the view was hidden: dropped (freed by now), and its memory given back too.
        worker_.GiveBackMemory();
        return;
    }
    viewport()->update();
}

bool TPdfReaderView::PicturesComplete() const
{
    if (!Sight().complete || place_pending_) {
        return false;
    }
    const std::vector<QRect>& pages = Pages();
    const QRect visible = VisibleArea();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (!pages[page].intersects(visible)) {
            continue;
        }
        const auto [first, last] = HitsOnPage(static_cast<int>(page));
        for (std::size_t hit = first; hit < last; ++hit) {
            if (!hits_[hit].rectangles) {
                return false;
            }
        }
    }
    return true;
}

void TPdfReaderView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().brush(QPalette::Dark));
    // The pages in sight: what is not drawn yet white, the pictures standing in over it, the pictures at the present
    // size over them. The pictures missing are asked for, and those shown are kept.
    const TSight sight = Sight();
    for (const QRect& blank : sight.blanks) {
        painter.fillRect(blank, Qt::white);
    }
    for (const std::vector<TSight::TPiece>* pieces : {&sight.stand_ins, &sight.own}) {
        for (const TSight::TPiece& piece : *pieces) {
            if (piece.target.intersects(event->rect())) {
                painter.drawImage(piece.target, *piece.image, piece.source);
            }
        }
    }
    std::set<TPagePicture> kept;
    for (const std::vector<TPagePicture>* pictures : {&sight.shown, &sight.near_kept, &sight.in_sight, &sight.near}) {
        kept.insert(pictures->begin(), pictures->end());
    }
    pictures_.Drawn(sight.shown, std::move(kept));
    worker_.WantPictures(sight.in_sight, sight.near);

    // The found places and the selection over the drawn pages, multiplied into them as a marker pen would: the
    // letters stay black. The places' rectangles, and the boxes of the selected letters, are read a page at a time as
    // the pages come into sight.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setPen(Qt::NoPen);
    const std::vector<QRect>& pages = Pages();
    const QPoint scroll = Scroll();
    const QRect visible = VisibleArea();
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const QRect& rectangle = pages[index];
        if (!rectangle.intersects(visible)) {
            continue;
        }
        const auto page = static_cast<int>(index);
        const double scale = Scale(page, rectangle);
        const auto mark = [&](const QRectF& piece) {
            const QRectF area(rectangle.topLeft() - scroll + piece.topLeft() * scale, piece.size() * scale);
            painter.drawRect(area.adjusted(-1.0, -1.0, 1.0, 1.0));
        };
        const auto [first, last] = HitsOnPage(page);
        for (std::size_t hit = first; hit < last; ++hit) {
            if (!hits_[hit].rectangles) {
                WantBoxes(page);
                continue;
            }
            painter.setBrush(static_cast<int>(hit) == current_hit_ ? kCurrentHitColour : kHitColour);
            for (const QRectF& piece : *hits_[hit].rectangles) {
                mark(piece);
            }
        }
        if (const std::optional<std::pair<int, int>> selected = selection_.Pages();
            selected && selected->first <= page && page <= selected->second) {
            painter.setBrush(kSelectionColour);
            for (const QRectF& piece : selection_.Marks(page)) {
                mark(piece);
            }
        }
    }
}

void TPdfReaderView::resizeEvent(QResizeEvent* event)
{
    // With the page width fitted, a new width scales the pages while the scroll bar keeps its pixels: the place at
    // the top of the view (read on the pages as laid out for the old width) is brought back there.
    const int width = viewport()->width();
    const QPoint top(width / 2, 0);
    std::optional<TPlace> place;
    if (zoomMode() == ZoomMode::FitToWidth && laid_out_width_ > 0 && width != laid_out_width_) {
        place = PlaceAt(Layout(laid_out_width_), QPoint(laid_out_width_ / 2, 0));
    }
    scrolling_ = true;
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    scrolling_ = false;
    laid_out_width_ = width;
    if (place) {
        PutAt(*place, top);
    } else if (!page_sizes_.empty()) {
        // Another height moves the reading line.
        SetCurrentPage(PageAtReadingLine());
    }
    if (zoomMode() == ZoomMode::FitToWidth) {
        Q_EMIT ZoomChanged();
    }
    Q_EMIT ReadingPlaceChanged();
}

void TPdfReaderView::hideEvent(QHideEvent* event)
{
    // Closed or hidden: the pictures go (but those shown last, on a small view), no more are drawn until the view is
    // shown again, and the reading thread, idle then, gives the freed memory back to the system.
    autoscroll_timer_.stop();
    worker_.WantPictures({}, {});
    const QSize view = PictureSize(viewport()->rect());
    pictures_.Hide(static_cast<qint64>(view.width()) * view.height());
    worker_.GiveBackMemory();
    // Its window closed (not minimized): the window's own picture, which the toolkit keeps while it is hidden (4 bytes
    // a pixel, 35 MB at 3 840 × 2 400), goes as well; the toolkit makes it anew at the window's size when it draws
    // the window again.
    if (!window()->isVisible()) {
        if (QBackingStore* const store = window()->backingStore()) {
            store->resize(QSize(1, 1));
        }
    }
    QAbstractScrollArea::hideEvent(event);
}

void TPdfReaderView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    press_point_ = event->position().toPoint();
    dragging_ = false;
    if (pressed_) {
        // The third press of a quick series at one spot (the second came as a double-click) selects the line.
        const bool third = clicks_ == 2 && click_clock_.isValid() &&
                           click_clock_.elapsed() <= QApplication::doubleClickInterval() &&
                           (press_point_ - click_point_).manhattanLength() <= kClickSlop_px;
        clicks_ = third ? 3 : 1;
        link_followed_ = link_followed_ && third;
        click_clock_.start();
        click_point_ = press_point_;
        // A press drops the selection at once, and a drag from it selects anew; with Shift it extends the selection
        // to the press, and a drag from it goes on extending it.
        const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
        if (extend) {
            clicks_ = 1;
            link_followed_ = false;
        }
        if (const std::optional<TPlace> place = PlaceNear(press_point_); place && !link_followed_) {
            const TPdfPlace at{place->page, place->location};
            FollowSelection(extend ? selection_.Extend(at) : selection_.Press(at, clicks_));
        }
        extending_ = extend;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void TPdfReaderView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (pressed_ && !dragging_ && !extending_ && clicks_ == 1 && event->button() == Qt::LeftButton) {
        // A click: a link followed (the presses of its series, a double-click too, select nothing).
        if (const std::optional<TLink> link = LinkUnder(point)) {
            link_followed_ = true;
            GoToPlace(link->page, link->location);
        }
    }
    pressed_ = false;
    dragging_ = false;
    extending_ = false;
    autoscroll_timer_.stop();
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TPdfReaderView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (pressed_ && clicks_ == 1 && event->buttons().testFlag(Qt::LeftButton) &&
        (dragging_ || (point - press_point_).manhattanLength() > kClickSlop_px)) {
        // A drag selects the text from where it started to the pointer; held past the view's edge (or at an edge
        // that the screen's edge ends), it scrolls.
        dragging_ = true;
        drag_point_ = point;
        DragTo(point);
        if (PastEdge(point) != QPoint(0, 0) && !autoscroll_timer_.isActive()) {
            autoscroll_clock_.start();
            autoscroll_timer_.start();
        }
    } else if (LinkAt(point)) {
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        viewport()->unsetCursor();
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void TPdfReaderView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    // The second press of a series: the word under the pointer is selected (once its page's letters' boxes are
    // known), unless the first click followed a link.
    pressed_ = true;
    dragging_ = false;
    press_point_ = event->position().toPoint();
    clicks_ = 2;
    click_clock_.start();
    click_point_ = press_point_;
    if (const std::optional<TPlace> place = PlaceNear(press_point_); place && !link_followed_) {
        FollowSelection(selection_.Press(TPdfPlace{place->page, place->location}, clicks_));
    }
    event->accept();
}

void TPdfReaderView::DragTo(QPoint viewport_point)
{
    if (const std::optional<TPlace> place = PlaceNear(viewport_point)) {
        FollowSelection(selection_.DragTo(TPdfPlace{place->page, place->location}));
    }
}

QPoint TPdfReaderView::PastEdge(QPoint viewport_point) const
{
    const QRect area = viewport()->rect();
    // Where the view's edge lies at the screen's edge (a maximized window), the pointer cannot go past it: the last
    // pixels inside count as one past.
    const QScreen* const on = screen();
    const QRect screen_area = on != nullptr ? on->geometry() : QRect();
    const QRect global(viewport()->mapToGlobal(area.topLeft()), area.size());
    const auto past = [](int at, int low, int high, bool low_at_screen, bool high_at_screen) {
        if (at < low || (low_at_screen && at < low + kAutoscrollEdge_px)) {
            return std::min(at - low, -1);
        }
        if (at > high || (high_at_screen && at > high - kAutoscrollEdge_px)) {
            return std::max(at - high, 1);
        }
        return 0;
    };
    const bool screen_known = !screen_area.isEmpty();
    return {past(viewport_point.x(), area.left(), area.right(), screen_known && global.left() <= screen_area.left(),
                 screen_known && global.right() >= screen_area.right()),
            past(viewport_point.y(), area.top(), area.bottom(), screen_known && global.top() <= screen_area.top(),
                 screen_known && global.bottom() >= screen_area.bottom())};
}

void TPdfReaderView::Autoscroll()
{
    const QPoint past = PastEdge(drag_point_);
    if (!dragging_ || past == QPoint(0, 0)) {
        autoscroll_timer_.stop();
        return;
    }
    // The step grows with the pixels past the edge, and with the time the drag is held there (as browsers do), so
    // that a pointer held at the screen's edge, which cannot go farther, still reaches a page in a second or two.
    const double held = 1.0 + static_cast<double>(autoscroll_clock_.elapsed()) / kAutoscrollGrowth_ms;
    const auto step = [held](int pixels) {
        if (pixels == 0) {
            return 0;
        }
        const auto grown = std::lround((kAutoscrollLeastStep_px + std::abs(pixels) / 2) * held);
        const int size = static_cast<int>(std::min<long>(grown, kAutoscrollMostStep_px));
        return pixels < 0 ? -size : size;
    };
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + step(past.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + step(past.y()));
    DragTo(drag_point_);
}

void TPdfReaderView::FollowDrag()
{
    // The pages moved under a drag held still (the wheel turned, or the view scrolled while it is held): the
    // selection reaches to the place now under the pointer.
    if (dragging_) {
        DragTo(drag_point_);
    }
}

void TPdfReaderView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(copy_action);
    menu.exec(event->globalPos());
}

void TPdfReaderView::WantBoxes(int page)
{
    if (texts_.IsRead(page) && !texts_.HasBoxes(page) && boxes_asked_.insert(page).second) {
        worker_.WantBoxes(page, texts_.Text(page));
    }
}

void TPdfReaderView::BoxesRead(int page, const std::vector<std::optional<QRectF>>& boxes)
{
    texts_.StoreBoxes(page, boxes);
    const auto [first, last] = HitsOnPage(page);
    for (std::size_t hit = first; hit < last; ++hit) {
        hits_[hit].rectangles = texts_.PlaceMarks(hits_[hit].span);
    }
    if (place_pending_) {
        ShowHit();
    }
    FollowSelection(selection_.Resolve());
    viewport()->update();
}

void TPdfReaderView::FollowSelection(bool changed)
{
    for (const int page : selection_.WantedBoxes()) {
        WantBoxes(page);
    }
    if (changed) {
        copy_action->setEnabled(!selection_.IsEmpty());
        viewport()->update();
        Q_EMIT SelectionChanged();
    }
}

void TPdfReaderView::ClearSelection()
{
    FollowSelection(selection_.Clear());
}

void TPdfReaderView::SelectAll()
{
    FollowSelection(selection_.SelectAll());
}

QString TPdfReaderView::SelectedText() const
{
    return selection_.Text();
}

void TPdfReaderView::CopySelection() const
{
    if (!selection_.IsEmpty()) {
        QGuiApplication::clipboard()->setText(SelectedText());
    }
}

void TPdfReaderView::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        // Scrolled during a drag, the selection follows (see FollowDrag).
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // The wheel with Ctrl zooms, a step for each notch (120 eighths of a degree), about the pointer.
    constexpr int kNotch = 120;
    const QPoint pointer = event->position().toPoint();
    wheel_delta_ += event->angleDelta().y();
    for (; wheel_delta_ >= kNotch; wheel_delta_ -= kNotch) {
        ZoomIn(pointer);
    }
    for (; wheel_delta_ <= -kNotch; wheel_delta_ += kNotch) {
        ZoomOut(pointer);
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
