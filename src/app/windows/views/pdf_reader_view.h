#pragma once
// The pages of a PDF document under one another, read as in a web browser: a page or a place on a page brought to
// the top, the zoom in steps or fitted to the width (the text at the top of the view staying there when the zoom or
// the view's width changes; the place under the pointer staying under it when the wheel zooms), the places of a
// searched text marked (the current one stronger) and stepped through, a part of the text selected and copied, and
// the lines of the document's printed table of contents followed on a click. Whatever is read from the document
// (the pages' pictures, its text layer: every page's text and letters' boxes) is read away from the window's thread
// (TPdfPageWorker), and the layout of the pages comes from their sizes read once at loading, so that the window
// never waits for a drawing: a page's picture comes when it is drawn (until then the page's picture at another size,
// or a small first one, stands scaled in its place), the texts and boxes with the document's opening in that thread,
// before any picture. A large page is drawn in parts, only those in sight and near it, and the pictures kept take a
// bounded room. (The toolkit's PDF view of this version asks the library for every page's size at each new zoom or
// width, and so waits for any drawing in hand: it is not used.)
#include <QAbstractScrollArea>
#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPdfDocument>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTimer>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/windows/views/pdf_page_texts.h"
#include "app/windows/views/pdf_page_worker.h"
#include "app/windows/views/pdf_picture_cache.h"
#include "app/windows/views/pdf_text_selection.h"

class QAbstractItemModel;
class QAction;
class QContextMenuEvent;
class QHideEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QWheelEvent;

namespace dorvant {

// The roles of an outline's entries that the view reads: the destination's page (int, from 0) and its place on the
// page (QPointF, in points from the page's top-left corner).
inline constexpr int kOutlinePageRole = Qt::UserRole + 1;
inline constexpr int kOutlinePlaceRole = Qt::UserRole + 2;

class TPdfReaderView final : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { Custom, FitToWidth };

    explicit TPdfReaderView(QWidget* parent = nullptr);
    ~TPdfReaderView() override;

    // Loads the document from the bytes of its file (kept while it is shown), with its text layer's bytes (see
    // pdf_text_layer.h: a layer not of this file is not taken, and the pages' texts and letters' boxes are read one
    // by one in the reading thread instead, some tenths of a second a page), forgetting what was read of the one
    // before; whether it could be read. The document is read in the window's thread only for its page count and
    // its first page's size: every page is laid out at that size until the reading thread has read each page's
    // (reading them here would take tens of milliseconds).
    bool Load(const QByteArray& file, const QByteArray& text_layer = {});
    // Closes the document: no pages.
    void Close();
    // The document shown (closed when there is none).
    QPdfDocument* document() const { return document_; }
    // The page width fitted to the view (the default), or the pages at a zoom factor.
    ZoomMode zoomMode() const { return zoom_mode_; }
    double zoomFactor() const { return zoom_factor_; }
    // The room around the pages and between them (pixels).
    QMargins documentMargins() const;
    int pageSpacing() const;

    // The document's outline (entries with the roles above): a contents line leads to the place of the outline
    // entry with its title and page. Without an entry it leads to the top of its page.
    void SetOutline(const QAbstractItemModel* outline) { outline_ = outline; }

    // The page being read (from 0): the one a command brought to the top, or, once the reader scrolls, zooms or the
    // view's width changes, the page under a line at 40 % of the view's height (where the toolkit's page navigator
    // looks); when that line runs in the gap between two pages, the nearer of the two. 0 without a document.
    int CurrentPage() const { return current_page_; }
    // The page's top edge to the top of the view; a page outside the document is ignored.
    void GoToPage(int page);
    // A place on a page, in points from its top-left corner, to the top of the view (a place in the page's top
    // band shows the page from its top edge, as a chapter heading is best read with the page's head).
    void GoToPlace(int page, QPointF location);
    // Where reading stands: the page at the reading line (CurrentPage's after a scrolling) and the place down it
    // (points) where the line crosses it (its top or bottom edge when the line runs in a gap); nothing without a
    // document.
    std::optional<std::pair<int, double>> ReadingPlace() const;
    // Whether a place on a page lies at or above where reading stands (a place in the page's top band counting as
    // the page's top edge), as a heading of the text being read does.
    static bool PlaceIsRead(int page, QPointF location, std::pair<int, double> reading);

    // The scale the pages are drawn at: 1 shows a page at its printed size on the screen (1 pt = 1/72 in).
    double Zoom() const;
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    // The next step of the zoom scale (25 % … 400 %) up or down from the present zoom that differs from it visibly
    // (by 5 % at least), or the page width fitted to the view; the text at the middle of the view's top edge stays
    // there, as it does when the view's width changes while the page width is fitted (the place at a point of the
    // viewport stays at that point instead, when one is given: the wheel zooms about the pointer).
    void ZoomIn(std::optional<QPoint> about = std::nullopt);
    void ZoomOut(std::optional<QPoint> about = std::nullopt);
    void FitWidth();
    // The pages at their printed size (100 %), the text at the middle of the view's top edge staying there.
    void ZoomToActualSize();

    // Looks the typed text up in the whole document and marks its places: letter case ignored, a blank matching any
    // run of blanks, no-break spaces and line breaks, е matching ё (TPdfPageTexts::Find). The pages already read
    // are searched at once, the others as they are read; the places come in as they are found (HitsChanged). The
    // first place on the current page or after it becomes the current one and is shown as soon as it is known (the
    // first in the document when none follows). An empty text clears the marks. Returns the number of places found
    // so far.
    int Find(const QString& word);
    const QString& SearchedWord() const { return searched_word_; }
    // Whether every page has been searched for the text (true without one).
    bool SearchComplete() const;
    // Whether every page's text has been read (the texts are read from the moment the document is loaded).
    bool TextsRead() const { return texts_.PageCount() > 0 && texts_.Unread(0).empty(); }
    int HitCount() const { return static_cast<int>(hits_.size()); }
    // The current place (from 0), -1 when there is none (or it is not known yet).
    int CurrentHit() const { return current_hit_; }
    // The place's text on its page, and its page (from 0).
    const TPdfTextSpan& HitSpan(int hit) const { return hits_.at(static_cast<std::size_t>(hit)).span; }
    int HitPage(int hit) const { return HitSpan(hit).page; }
    // The place's area in the viewport's coordinates (it may lie outside the viewport); empty while its rectangles
    // are not known (they are read for the places on the pages in sight).
    QRect HitArea(int hit) const;
    // The next or previous place becomes current and is shown; past the last comes the first, and back again. With
    // no current place yet, the first place on the current page or after it. A place is shown once its rectangles
    // have been read (at once when they are known).
    void NextHit();
    void PreviousHit();
    // Whether the current place waits for its rectangles to be shown.
    bool PlacePending() const { return place_pending_; }

    // Whether every page in sight is drawn at its present size and every mark in sight is known (they are asked for
    // as the view is drawn).
    bool PicturesComplete() const;
    // The pages' pictures kept (drawn lately).
    const TPdfPictureCache& Pictures() const { return pictures_; }

    // The text selected (a drag over the text, a double-click on a word, a triple-click on a line, a Shift+click
    // extending it, Ctrl+A) as plain text, as the search reads it: words hyphenated at a line's end whole, the lines'
    // breaks blanks (see PlainText), in reading order (see TPdfPageTexts); empty without a selection. A press of the
    // left button drops the selection; a drag selects from there to the pointer (see TPdfTextSelection), the view
    // scrolling while the pointer is held past its edge, faster the longer it is held, and the selection following
    // the wheel.
    QString SelectedText() const;
    // Whether text is selected (what is marked is what is copied).
    bool HasSelection() const { return !selection_.IsEmpty(); }
    // Whether the boxes of the page's letters are at hand (a selection on the page is resolved on them).
    bool HasLetterBoxes(int page) const { return texts_.HasBoxes(page); }
    // The selection's marks on the page (points on the page).
    QList<QRectF> SelectionMarks(int page) const { return selection_.Marks(page); }
    // The selected text to the clipboard (Ctrl+C and the context menu's «Копировать» do it); nothing without a
    // selection.
    void CopySelection() const;
    void ClearSelection();
    // Every page's text selected (Ctrl+A).
    void SelectAll();

    // The page's rectangle in the viewport's coordinates as the view lays it out; empty without a document.
    QRect PageRect(int page) const;
    // The point of the viewport on a page in points from its top-left corner, or nothing off the pages.
    std::optional<std::pair<int, QPointF>> PagePoint(QPoint viewport_point) const;
    // Whether a click at the point of the viewport follows a link.
    bool LinkAt(QPoint viewport_point);

    QAction* copy_action = nullptr;  // «Копировать», Ctrl+C: the selected text to the clipboard
    QAction* select_all_action = nullptr;  // «Выделить всё», Ctrl+A: every page's text selected

Q_SIGNALS:
    void CurrentPageChanged(int page);
    // The zoom changed: by a command, or by a new width of the view while the page width is fitted.
    void ZoomChanged();
    // The places found or the current one changed.
    void HitsChanged();
    // The view shows another part of the document (scrolled, zoomed or laid out anew).
    void ReadingPlaceChanged();
    // Text was selected, or the selection was cleared.
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct THit {
        TPdfTextSpan span;
        std::optional<QList<QRectF>> rectangles;  // in points on the page, once the page's letters' boxes are known
    };
    struct TLink {
        QRectF area;  // in points on the page
        int page = 0;
        QPointF location;
    };
    // A point of the document: a page and a place on it in points.
    struct TPlace {
        int page = 0;
        QPointF location;
    };
    // The pages in sight as the view shows them, and the pictures it wants drawn.
    struct TSight {
        // A piece of a picture drawn: from the picture's pixels to the viewport's.
        struct TPiece {
            const QImage* image = nullptr;
            QRectF source;
            QRectF target;
        };
        std::vector<QRect> blanks;          // parts of pages in sight that nothing shows yet: white
        std::vector<TPiece> stand_ins;      // pictures of another size standing in, over the blanks
        std::vector<TPiece> own;            // pictures at the present size, over the stand-ins
        std::vector<TPagePicture> shown;    // the pictures drawn
        std::vector<TPagePicture> near_kept;  // the pictures near sight drawn already
        std::vector<TPagePicture> in_sight; // wanted: those in sight first, a page's small first picture before
        std::vector<TPagePicture> near;     // its parts, then those near sight, as far as the room kept allows
        bool complete = true;               // every page in sight is drawn at its present size
    };
    // The pages' rectangles in the coordinates of the whole scrolled area, as laid out for the viewport's width (kept
    // until the zoom, the width or the document changes), or for another width of it.
    const std::vector<QRect>& Pages() const;
    std::vector<QRect> Layout(int viewport_width) const;
    // The scroll bars' values: the viewport's top-left corner in the whole scrolled area.
    QPoint Scroll() const;
    // The viewport's area in the whole scrolled area.
    QRect VisibleArea() const;
    // Pixels per point of the page as laid out.
    double Scale(int page, const QRect& rectangle) const;
    // The scroll bars' ranges for the pages as laid out.
    void UpdateScrollBars();
    void Forget();
    void SetCurrentPage(int page);
    // Scrolls without the scrolling naming the current page.
    void ScrollTo(int x, int y);
    // The page under the line at 40 % of the view's height, or the nearer page when the line runs in a gap.
    int PageAtReadingLine() const;
    // The place at the point of the viewport on the pages as laid out (on the first page reaching below the point;
    // the place may lie off the page, in the gap above it or beside it).
    std::optional<TPlace> PlaceAt(const std::vector<QRect>& pages, QPoint viewport_point) const;
    // Scrolls the place to the point of the viewport; then names the page at the reading line.
    void PutAt(const TPlace& place, QPoint viewport_point);
    void SetZoom(ZoomMode mode, double factor, std::optional<QPoint> about = std::nullopt);
    // The range of places on the page (places are kept in reading order).
    std::pair<std::size_t, std::size_t> HitsOnPage(int page) const;
    // The place's area in the coordinates of the whole scrolled area; empty while its rectangles are unknown.
    QRect HitAreaInDocument(std::size_t hit) const;
    // Brings the current place into sight once its rectangles are known (its page's letters' boxes read); until then
    // it waits (PlacePending).
    void ShowHit();
    void SelectHit(int hit);
    // The text layer read: every page's text and boxes kept and searched; or none, and the pages are read one by one.
    void LayerRead(std::optional<std::vector<TPdfPageTexts::TPage>> pages);
    // A page's text read (without a layer): kept, searched, its places placed among the others.
    void TextRead(int page, TPdfPageTexts::TPage read);
    void PageDrawn(const TPagePicture& page, QImage picture);
    // A page's letters' boxes read (without a layer): its places' rectangles known, the selection resolved.
    void BoxesRead(int page, const std::vector<std::optional<QRectF>>& boxes);
    // The pages' sizes as the reading thread read them: the pages laid out anew where they differ from the first
    // page's, which they were taken to have, the place at the top of the view kept there.
    void SizesRead(const std::vector<QSizeF>& sizes);
    // The size of a page's picture as laid out (device pixels).
    QSize PictureSize(const QRect& page) const;
    // Asks for the texts not read yet, from the page on (without a text layer; with one, nothing).
    void WantTexts(int from);
    // Searches the page for the searched text and puts its places among the others.
    void SearchPage(int page);
    // Makes the first place from the page where the search started on the current one, once the pages up to it
    // have been searched.
    void ChooseCurrentHit();
    const std::vector<TLink>& Links(int page);
    std::optional<TLink> LinkUnder(QPoint viewport_point);
    // What the pages in sight show, and the pictures wanted.
    TSight Sight() const;
    // The page at the point of the viewport, or the nearest page above or below it, and the point on it in points
    // (off the page when the point is); nothing without pages.
    std::optional<TPlace> PlaceNear(QPoint viewport_point) const;
    // Asks the reading thread for what the selection waits for (the boxes of its pages' letters, without a text
    // layer); shows the selection when it changed.
    void FollowSelection(bool changed);
    // The selection dragged to the point of the viewport.
    void DragTo(QPoint viewport_point);
    // A drag held while the view scrolls under it (the wheel): dragged on to the pointer.
    void FollowDrag();
    // How far the point of the viewport lies past the view's edges, across and down (pixels, negative above or to
    // the left); an edge at the screen's edge counts its last pixels inside as one past.
    QPoint PastEdge(QPoint viewport_point) const;
    // While a drag is held past the view's edge: scrolls by a step the longer the farther past and the longer held,
    // and drags on.
    void Autoscroll();
    // Asks for the boxes of the page's letters (without a text layer), unless they are known or asked for.
    void WantBoxes(int page);

    double screen_resolution_;  // device-independent pixels per point at zoom 1, as the toolkit's view takes it
    const QAbstractItemModel* outline_ = nullptr;
    QPdfDocument* document_ = nullptr;  // owned as a child
    QBuffer file_;                      // the bytes the document is read from
    ZoomMode zoom_mode_ = ZoomMode::FitToWidth;
    double zoom_factor_ = 1.0;
    TPdfPageWorker worker_;
    // In points: each page's as the reading thread read it, and until then the first page's.
    std::vector<QSizeF> page_sizes_;
    mutable std::vector<QRect> layout_;  // Pages()
    mutable int layout_width_ = -1;      // the viewport's width the pages were laid out for; -1: not laid out
    TPdfPageTexts texts_;
    std::vector<std::optional<std::vector<TLink>>> links_;  // by page, found when first needed
    TPdfPictureCache pictures_;  // the pages' pictures drawn lately
    QString searched_word_;
    std::vector<THit> hits_;          // in reading order
    std::vector<bool> searched_pages_;  // by page: its places of the searched text are among the hits
    int search_start_page_ = 0;         // the current page when the search started
    bool choosing_hit_ = false;         // the current place waits for the pages up to it to be searched
    int current_hit_ = -1;
    bool place_pending_ = false;        // the current place is shown when its rectangles come
    int current_page_ = 0;
    bool scrolling_ = false;       // a command scrolls: the page at the reading line does not count
    int laid_out_width_ = 0;       // the viewport's width when the pages were last laid out
    QPoint press_point_;           // where the left button went down
    bool pressed_ = false;
    bool dragging_ = false;        // the left button went down and the pointer moved on: a drag selects
    bool extending_ = false;       // the left button went down with Shift: it extends the selection, follows no link
    int clicks_ = 0;               // the presses of the left button in a quick series at one spot (1 to 3)
    QElapsedTimer click_clock_;    // since the last press of the left button
    QPoint click_point_;           // where it was
    bool link_followed_ = false;   // the last click followed a link: the presses of its series select nothing
    QPoint drag_point_;            // where the pointer is while a drag is held
    QTimer autoscroll_timer_;      // a drag held past the view's edge scrolls
    QElapsedTimer autoscroll_clock_;  // since the drag came past the edge
    int wheel_delta_ = 0;          // eighths of a degree of the zoom wheel not yet used up by a whole step
    TPdfTextSelection selection_{texts_};
    std::set<int> boxes_asked_;    // pages whose letters' boxes were asked for (without a text layer)
    bool layer_read_ = false;      // the reading thread has said whether the document has a text layer
};

}  // namespace dorvant
