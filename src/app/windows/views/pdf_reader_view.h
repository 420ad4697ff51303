#pragma once
// The pages of a PDF document under one another, read as in a web browser: a page or a place on a page brought to
// the top, the zoom in steps or fitted to the width, the places of a searched word marked (the current one stronger)
// and stepped through, and the lines of the document's printed table of contents followed on a click. The toolkit's
// view of this version only draws the pages; all the rest is done here on the view's page layout (see PageRect),
// which is that of its multi-page mode: the view keeps that mode.
#include <QList>
#include <QMetaObject>
#include <QPdfView>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/windows/views/pdf_page_texts.h"

class QAbstractItemModel;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QWheelEvent;

namespace dorvant {

class TPdfReaderView final : public QPdfView {
    Q_OBJECT
public:
    explicit TPdfReaderView(QWidget* parent = nullptr);
    ~TPdfReaderView() override;

    // The document's outline (the toolkit's bookmark model of the same document): a contents line leads to the
    // place of the outline entry with its title and page. Without an entry it leads to the top of its page.
    void SetOutline(const QAbstractItemModel* outline) { outline_ = outline; }

    // The page being read (from 0): the one a command brought to the top, or, once the reader scrolls, the one the
    // view's page navigator names (the page under a line at 40 % of the view's height). 0 without a document.
    int CurrentPage() const { return current_page_; }
    // The page's top edge to the top of the view; a page outside the document is ignored.
    void GoToPage(int page);
    // A place on a page, in points from its top-left corner, to the top of the view (a place in the page's top
    // band shows the page from its top edge, as a chapter heading is best read with the page's head).
    void GoToPlace(int page, QPointF location);

    // The scale the pages are drawn at: 1 shows a page at its printed size on the screen (1 pt = 1/72 in).
    double Zoom() const;
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    // The next step of the zoom scale (25 % … 400 %) up or down from the present zoom, or the page width fitted to
    // the view; the text at the view's top stays there.
    void ZoomIn();
    void ZoomOut();
    void FitWidth();

    // Looks the word up in the whole document (letter case ignored) and marks its places; the first place on the
    // current page or after it becomes the current one and is shown (the first in the document when none follows).
    // An empty word clears the marks. Returns the number of places.
    int Find(const QString& word);
    const QString& SearchedWord() const { return searched_word_; }
    int HitCount() const { return static_cast<int>(hits_.size()); }
    // The current place (from 0), -1 when there is none.
    int CurrentHit() const { return current_hit_; }
    // The page of a place (from 0).
    int HitPage(int hit) const { return hits_.at(static_cast<std::size_t>(hit)).span.page; }
    // The place's area in the viewport's coordinates (it may lie outside the viewport).
    QRect HitArea(int hit);
    // The next or previous place becomes current and is shown; past the last comes the first, and back again.
    void NextHit();
    void PreviousHit();

    // The page's rectangle in the viewport's coordinates as the view lays it out; empty without a document.
    QRect PageRect(int page) const;
    // The point of the viewport on a page in points from its top-left corner, or nothing off the pages.
    std::optional<std::pair<int, QPointF>> PagePoint(QPoint viewport_point) const;
    // Whether a click at the point of the viewport follows a link.
    bool LinkAt(QPoint viewport_point);

Q_SIGNALS:
    void CurrentPageChanged(int page);
    // The zoom changed: by a command, or by a new width of the view while the page width is fitted.
    void ZoomChanged();
    // The places found or the current one changed.
    void HitsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct THit {
        TPdfTextSpan span;
        std::optional<QList<QRectF>> rectangles;  // in points on the page, read when first drawn or shown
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

    // The pages' rectangles in the coordinates of the whole scrolled area.
    std::vector<QRect> Layout() const;
    // Pixels per point of the page as laid out.
    double Scale(int page, const QRect& rectangle) const;
    void Forget();
    void SetCurrentPage(int page);
    // Scrolls without the scrolling naming the current page.
    void ScrollTo(int x, int y);
    // The place at the middle of the view's top edge.
    std::optional<TPlace> TopPlace() const;
    void SetZoom(ZoomMode mode, double factor);
    const QList<QRectF>& HitRectangles(std::size_t hit);
    // The place's area in the coordinates of the whole scrolled area.
    QRect HitAreaInDocument(std::size_t hit, const std::vector<QRect>& pages);
    void ShowHit();
    const std::vector<TLink>& Links(int page);
    std::optional<TLink> LinkUnder(QPoint viewport_point);

    double screen_resolution_;  // device-independent pixels per point at zoom 1, as the toolkit's view takes it
    const QAbstractItemModel* outline_ = nullptr;
    std::unique_ptr<TPdfPageTexts> texts_;
    QMetaObject::Connection status_connection_;  // to the document's status
    std::vector<std::optional<std::vector<TLink>>> links_;  // by page, found when first needed
    QString searched_word_;
    std::vector<THit> hits_;  // in reading order
    int current_hit_ = -1;
    int current_page_ = 0;
    bool scrolling_ = false;       // a command scrolls: the view's own current page does not count
    QPoint press_point_;           // where the left button went down
    bool pressed_ = false;
    int wheel_delta_ = 0;          // eighths of a degree of the zoom wheel not yet used up by a whole step
};

}  // namespace dorvant
