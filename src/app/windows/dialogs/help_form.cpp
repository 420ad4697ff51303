#include "app/windows/dialogs/help_form.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QHideEvent>
#include <QResizeEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPdfDocument>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStandardItemModel>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "app/core/pdf_outline.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/named_widget.h"
#include "app/windows/services.h"
#include "app/windows/window_frame.h"
#include "app/windows/views/pdf_reader_view.h"
#include "app/windows/views/wrapping_bar.h"
#include "platform/message_service.h"

namespace dorvant {
namespace {

// The outline's width beside the pages at first (pixels): the title page's and the chapters' titles read whole,
// and most sections'.
constexpr int kOutlineWidth_px = 285;

// The pictures of the tool bar's buttons, drawn as lines on a grid of 16 × 16.
enum class TGlyph { up, down, zoom_in, zoom_out, fit_width };

void DrawGlyph(QPainter& painter, TGlyph glyph)
{
    QPen pen(QColor(0x33, 0x33, 0x33), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (glyph) {
    case TGlyph::up:
        painter.drawPolyline(QPolygonF({{3.5, 10.5}, {8.0, 6.0}, {12.5, 10.5}}));
        break;
    case TGlyph::down:
        painter.drawPolyline(QPolygonF({{3.5, 5.5}, {8.0, 10.0}, {12.5, 5.5}}));
        break;
    case TGlyph::zoom_in:
    case TGlyph::zoom_out:
        // A magnifier with a plus or a minus in its glass.
        painter.drawEllipse(QPointF(6.5, 6.5), 4.8, 4.8);
        painter.drawLine(QPointF(4.3, 6.5), QPointF(8.7, 6.5));
        if (glyph == TGlyph::zoom_in) {
            painter.drawLine(QPointF(6.5, 4.3), QPointF(6.5, 8.7));
        }
        pen.setWidthF(2.4);
        painter.setPen(pen);
        painter.drawLine(QPointF(10.2, 10.2), QPointF(14.2, 14.2));
        break;
    case TGlyph::fit_width: {
        // Two page edges and a two-headed arrow between them.
        painter.drawLine(QPointF(1.5, 3.0), QPointF(1.5, 13.0));
        painter.drawLine(QPointF(14.5, 3.0), QPointF(14.5, 13.0));
        painter.drawLine(QPointF(4.5, 8.0), QPointF(11.5, 8.0));
        painter.drawPolyline(QPolygonF({{6.5, 5.8}, {4.3, 8.0}, {6.5, 10.2}}));
        painter.drawPolyline(QPolygonF({{9.5, 5.8}, {11.7, 8.0}, {9.5, 10.2}}));
        break;
    }
    }
}

QIcon GlyphIcon(TGlyph glyph)
{
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        DrawGlyph(painter, glyph);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

THelpForm::THelpForm(TServices& services) : QWidget(nullptr), services_(services)
{
    setWindowTitle(QString::fromUtf8(kHelpCaption));
    // Left open, it does not keep the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Closed and opened again, it comes back exactly where it was (its saved geometry alone puts it lower by the
    // title bar's height at some scales).
    KeepPlaceWhenHidden(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pdf_view = Named(new TPdfReaderView(this), "pdf_view");
    pdf_document = pdf_view->document();

    MakeToolBar();
    MakeOutline();
    // The search at the right of the pages' and zoom's controls; below them on a narrow window.
    layout->addWidget(Named(new TWrappingBar(tool_bar, search_bar, this), "tool_bars"));
    splitter = Named(new QSplitter(Qt::Horizontal, this), "splitter");
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(outline_view);
    splitter->addWidget(pdf_view);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kOutlineWidth_px, sizeHint().width() - kOutlineWidth_px});
    outline_width_ = kOutlineWidth_px;
    connect(splitter, &QSplitter::splitterMoved, this, [this] { outline_width_ = splitter->sizes().front(); });
    layout->addWidget(splitter, 1);

    connect(pdf_view, &TPdfReaderView::CurrentPageChanged, this, [this] { ShowPage(); });
    connect(pdf_view, &TPdfReaderView::ZoomChanged, this, [this] { ShowZoom(); });
    connect(pdf_view, &TPdfReaderView::HitsChanged, this, [this] { ShowHits(); });
    connect(pdf_view, &TPdfReaderView::ReadingPlaceChanged, this, [this] { FollowReading(); });
    connect(pdf_document, &QPdfDocument::pageCountChanged, this, [this] { ShowPage(); });
    pdf_view->setFocus();
    ShowPage();
    ShowZoom();
    ShowHits();
    resize(sizeHint());
}

void THelpForm::MakeToolBar()
{
    const auto make_bar = [this](const char* name) {
        auto* bar = Named(new QToolBar(this), name);
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(QSize(16, 16));
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        return bar;
    };
    tool_bar = make_bar("tool_bar");
    search_bar = make_bar("search_bar");
    const auto action = [this](const char* name, TGlyph glyph, const QString& hint) {
        auto* a = Named(new QAction(GlyphIcon(glyph), hint, this), name);
        a->setToolTip(hint);
        return a;
    };

    // Pages: previous, next, the page's number of the page count.
    previous_page = action("previous_page", TGlyph::up, QStringLiteral("Предыдущая страница"));
    next_page = action("next_page", TGlyph::down, QStringLiteral("Следующая страница"));
    connect(previous_page, &QAction::triggered, this, [this] { pdf_view->GoToPage(pdf_view->CurrentPage() - 1); });
    connect(next_page, &QAction::triggered, this, [this] { pdf_view->GoToPage(pdf_view->CurrentPage() + 1); });
    tool_bar->addAction(previous_page);
    tool_bar->addAction(next_page);
    page_field = Named(new QLineEdit(tool_bar), "page_field");
    page_field->setToolTip(QStringLiteral("Номер страницы"));
    page_field->setAlignment(Qt::AlignCenter);
    page_field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), page_field));
    page_field->setFixedWidth(page_field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    connect(page_field, &QLineEdit::returnPressed, this, [this] {
        // A number past the last page turns to the last one, below the first to the first.
        bool number = false;
        const int page = page_field->text().toInt(&number);
        if (number && pdf_document->pageCount() > 0) {
            pdf_view->GoToPage(std::clamp(page, 1, pdf_document->pageCount()) - 1);
            pdf_view->setFocus();
        }
        ShowPage();
    });
    // Left without Enter, the field shows the current page again.
    connect(page_field, &QLineEdit::editingFinished, this, [this] { ShowPage(); });
    tool_bar->addWidget(page_field);
    page_count = Named(new QLabel(tool_bar), "page_count");
    page_count->setContentsMargins(6, 0, 6, 0);
    // Room for any page count, so that the tool bar keeps its width.
    page_count->setFixedWidth(page_count->fontMetrics().horizontalAdvance(QStringLiteral("из 0000")) + 12);
    tool_bar->addWidget(page_count);
    tool_bar->addSeparator();

    // Zoom: out, in, the zoom as a percentage, the page width fitted to the view.
    zoom_out = action("zoom_out", TGlyph::zoom_out, QStringLiteral("Уменьшить"));
    zoom_in = action("zoom_in", TGlyph::zoom_in, QStringLiteral("Увеличить"));
    fit_width = action("fit_width", TGlyph::fit_width, QStringLiteral("По ширине страницы"));
    fit_width->setCheckable(true);
    zoom_out->setShortcut(QKeySequence::ZoomOut);
    // Ctrl+plus, and Ctrl+= (the plus's key without Shift), as in a browser.
    QList<QKeySequence> zoom_in_keys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    zoom_in_keys.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    zoom_in->setShortcuts(zoom_in_keys);
    connect(zoom_out, &QAction::triggered, this, [this] { pdf_view->ZoomOut(); });
    connect(zoom_in, &QAction::triggered, this, [this] { pdf_view->ZoomIn(); });
    connect(fit_width, &QAction::triggered, this, [this] { pdf_view->FitWidth(); });
    tool_bar->addAction(zoom_out);
    zoom_label = Named(new QLabel(tool_bar), "zoom_label");
    zoom_label->setToolTip(QStringLiteral("Масштаб"));
    zoom_label->setAlignment(Qt::AlignCenter);
    zoom_label->setFixedWidth(zoom_label->fontMetrics().horizontalAdvance(QStringLiteral("400 %")) + 12);
    tool_bar->addWidget(zoom_label);
    tool_bar->addAction(zoom_in);
    tool_bar->addAction(fit_width);

    // The search, a bar of its own: the word, previous and next place, which place of how many.
    search_field = Named(new QLineEdit(search_bar), "search_field");
    search_field->setPlaceholderText(QStringLiteral("Найти"));
    search_field->setToolTip(QStringLiteral("Найти"));
    search_field->setClearButtonEnabled(true);
    search_field->setFixedWidth(200);
    // The places are marked as the word is typed, as in a browser; Enter steps to the next place, Shift+Enter
    // back, Escape clears the word and its marks.
    connect(search_field, &QLineEdit::textEdited, this, [this](const QString& word) { pdf_view->Find(word); });
    connect(search_field, &QLineEdit::returnPressed, this, [this] { SearchOrStep(false); });
    for (const QKeyCombination key : {Qt::SHIFT | Qt::Key_Return, Qt::SHIFT | Qt::Key_Enter}) {
        auto* back = new QShortcut(QKeySequence(key), search_field);
        back->setContext(Qt::WidgetShortcut);
        connect(back, &QShortcut::activated, this, [this] { SearchOrStep(true); });
    }
    auto* clear = new QShortcut(QKeySequence(Qt::Key_Escape), search_field);
    clear->setContext(Qt::WidgetShortcut);
    connect(clear, &QShortcut::activated, this, [this] {
        search_field->clear();
        pdf_view->Find(QString());
    });
    search_bar->addWidget(search_field);
    search_previous = action("search_previous", TGlyph::up, QStringLiteral("Предыдущее совпадение"));
    search_next = action("search_next", TGlyph::down, QStringLiteral("Следующее совпадение"));
    search_previous->setShortcut(QKeySequence::FindPrevious);
    search_next->setShortcut(QKeySequence::FindNext);
    connect(search_previous, &QAction::triggered, this, [this] { SearchOrStep(true); });
    connect(search_next, &QAction::triggered, this, [this] { SearchOrStep(false); });
    search_bar->addAction(search_previous);
    search_bar->addAction(search_next);
    search_status = Named(new QLabel(search_bar), "search_status");
    search_status->setContentsMargins(6, 0, 8, 0);
    // Room for the longest count ("12345 из 12345…", a one-letter word's places) and the longest word, so that the
    // bar, and with it the window's least width, keeps its width as the count grows.
    const QFontMetrics metrics = search_status->fontMetrics();
    search_status->setFixedWidth(std::max({metrics.horizontalAdvance(QStringLiteral("00000 из 00000…")),
                                           metrics.horizontalAdvance(QStringLiteral("Не найдено")),
                                           metrics.horizontalAdvance(QStringLiteral("Поиск…"))}) +
                                 16);
    search_bar->addWidget(search_status);

    find = Named(new QAction(QStringLiteral("Найти"), this), "find");
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, [this] {
        search_field->setFocus(Qt::ShortcutFocusReason);
        search_field->selectAll();
    });
    addAction(find);

    actual_size = Named(new QAction(QStringLiteral("Реальный размер"), this), "actual_size");
    actual_size->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(actual_size, &QAction::triggered, this, [this] { pdf_view->ZoomToActualSize(); });
    addAction(actual_size);
}

void THelpForm::MakeOutline()
{
    outline = Named(new QStandardItemModel(this), "outline");
    outline_view = Named(new QTreeView(this), "outline_view");
    outline_view->setModel(outline);
    outline_view->setHeaderHidden(true);
    outline_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    outline_view->setUniformRowHeights(true);
    outline_view->setMinimumWidth(120);
    pdf_view->SetOutline(outline);
    // An entry clicked (or chosen with the keyboard) turns to its heading, and the keys read on in the pages, as
    // after a page number typed. The entry stays highlighted (a heading brought to the top may have a short
    // section's end and the next heading above the reading line) until the reader reads on.
    const auto turn = [this](const QModelIndex& entry) {
        following_reading_ = false;
        pdf_view->GoToPlace(entry.data(kOutlinePageRole).toInt(), entry.data(kOutlinePlaceRole).toPointF());
        following_reading_ = true;
        pdf_view->setFocus(Qt::OtherFocusReason);
    };
    connect(outline_view, &QTreeView::activated, this, turn);
    connect(outline_view, &QTreeView::clicked, this, turn);
    // A document without an outline has no panel for it.
    outline_view->setVisible(false);
}

void THelpForm::ReadOutline(const QByteArray& file)
{
    const std::vector<TPdfOutlineEntry> entries =
        ReadPdfOutline(std::string_view(file.constData(), static_cast<std::size_t>(file.size())));
    // The entries under their parents: the last entry of each depth so far is the parent of the next one deeper.
    outline->clear();
    std::vector<QStandardItem*> parents{outline->invisibleRootItem()};
    for (const TPdfOutlineEntry& entry : entries) {
        const auto depth = std::min(static_cast<std::size_t>(entry.level), parents.size() - 1);
        parents.resize(depth + 1);
        const QString title = QString::fromStdU16String(entry.title).simplified();
        auto* item = new QStandardItem(title);
        // The whole title as the tool tip: a long one is cut short in the panel.
        item->setToolTip(title);
        item->setData(entry.page, kOutlinePageRole);
        item->setData(QPointF(entry.x_pt, entry.y_pt), kOutlinePlaceRole);
        parents.back()->appendRow(item);
        parents.push_back(item);
    }
    outline_view->setVisible(outline->rowCount() > 0);
}

void THelpForm::FollowReading()
{
    const std::optional<std::pair<int, double>> reading = pdf_view->ReadingPlace();
    if (!following_reading_ || !reading || outline->rowCount() == 0) {
        return;
    }
    // The last entry, in reading order, whose heading lies at or above the reading line (where the page named is
    // looked for); within a closed chapter, the chapter; above every heading, the first entry. Of entries at one
    // place, the one highlighted stays.
    QModelIndex read;
    QPointF read_place;
    int read_page = -1;
    const QModelIndex highlighted = outline_view->currentIndex();
    std::vector<QModelIndex> entries;
    const auto visit = [&](const auto& self, const QModelIndex& parent) -> void {
        for (int row = 0; row < outline->rowCount(parent); ++row) {
            const QModelIndex entry = outline->index(row, 0, parent);
            entries.push_back(entry);
            if (outline_view->isExpanded(entry)) {
                self(self, entry);
            }
        }
    };
    visit(visit, {});
    for (const QModelIndex& entry : entries) {
        const int page = entry.data(kOutlinePageRole).toInt();
        const QPointF place = entry.data(kOutlinePlaceRole).toPointF();
        if (page < 0 || !TPdfReaderView::PlaceIsRead(page, place, *reading)) {
            continue;
        }
        const bool later =
            !read.isValid() || page > read_page ||
            (page == read_page && !TPdfReaderView::PlaceIsRead(page, place, {read_page, read_place.y()}));
        const bool same = read.isValid() && page == read_page &&
                          TPdfReaderView::PlaceIsRead(page, place, {read_page, read_place.y()}) &&
                          TPdfReaderView::PlaceIsRead(read_page, read_place, {page, place.y()});
        if (later || (same && read != highlighted)) {
            read = entry;
            read_page = page;
            read_place = place;
        }
    }
    if (!read.isValid()) {
        read = outline->index(0, 0);
    }
    if (read != highlighted) {
        outline_view->setCurrentIndex(read);
        outline_view->scrollTo(read);
    }
}

THelpForm::~THelpForm()
{
    // The controls and models go after this window's own part: what they signal on their way out (a closed
    // document, an emptied outline) must not reach it.
    for (QObject* child : findChildren<QObject*>()) {
        child->disconnect(this);
    }
}

QSize THelpForm::sizeHint() const
{
    return QSize(858, 679);
}

void THelpForm::FitToArea(const QRect& available)
{
    const QSize least = minimumSizeHint().expandedTo(minimumSize());
    FitClientSize(*this, sizeHint(), least, available);
}

void THelpForm::resizeEvent(QResizeEvent* event)
{
    // The layout has given the splitter its new width by now; the splitter gave the change to the page.
    QWidget::resizeEvent(event);
    const int room = splitter->width() - splitter->handleWidth();
    const int page_room = sizeHint().width() - kOutlineWidth_px - splitter->handleWidth();
    const int least = outline_view->minimumWidth();
    const int outline_now = std::max(least, std::min(outline_width_, room - page_room));
    if (room > 0 && splitter->sizes().front() != outline_now) {
        splitter->setSizes({outline_now, room - outline_now});
    }
}

void THelpForm::hideEvent(QHideEvent* event)
{
    // Closed (by its title bar too) or hidden, not minimized: its place, size and state come back with it.
    if (!event->spontaneous() && !isMinimized()) {
        geometry_ = saveGeometry();
    }
    QWidget::hideEvent(event);
}

void THelpForm::SearchOrStep(bool backwards)
{
    if (search_field->text() != pdf_view->SearchedWord()) {
        pdf_view->Find(search_field->text());
    } else if (backwards) {
        pdf_view->PreviousHit();
    } else {
        pdf_view->NextHit();
    }
}

void THelpForm::ShowPage()
{
    const int pages = pdf_document->pageCount();
    const int page = pdf_view->CurrentPage();
    page_field->setText(pages > 0 ? QString::number(page + 1) : QString());
    page_count->setText(QStringLiteral("из ") + QString::number(pages));
    previous_page->setEnabled(page > 0);
    next_page->setEnabled(page + 1 < pages);
}

void THelpForm::ShowZoom()
{
    zoom_label->setText(QString::number(static_cast<int>(std::lround(pdf_view->Zoom() * 100.0))) +
                        QStringLiteral(" %"));
    zoom_in->setEnabled(pdf_view->CanZoomIn());
    zoom_out->setEnabled(pdf_view->CanZoomOut());
    fit_width->setChecked(pdf_view->zoomMode() == TPdfReaderView::ZoomMode::FitToWidth);
}

void THelpForm::ShowHits()
{
    // While pages are still being searched, the count grows and ends in an ellipsis.
    const int hits = pdf_view->HitCount();
    const bool complete = pdf_view->SearchComplete();
    if (pdf_view->SearchedWord().trimmed().isEmpty()) {
        search_status->clear();
    } else if (hits == 0) {
        search_status->setText(complete ? QStringLiteral("Не найдено") : QStringLiteral("Поиск…"));
    } else {
        const int current = pdf_view->CurrentHit();
        search_status->setText((current >= 0 ? QString::number(current + 1) : QStringLiteral("–")) +
                               QStringLiteral(" из ") + QString::number(hits) +
                               (complete ? QString() : QStringLiteral("…")));
    }
    search_previous->setEnabled(hits > 0);
    search_next->setEnabled(hits > 0);
}

THelpForm::TFileStamp THelpForm::Stamp(const std::filesystem::path& path)
{
    // A file that cannot be read for its size or time has a stamp of its own each time: it is loaded anew.
    std::error_code no_size;
    std::error_code no_time;
    TFileStamp stamp{path, std::filesystem::file_size(path, no_size), std::filesystem::last_write_time(path, no_time)};
    if (no_size || no_time) {
        stamp.path.clear();
    }
    return stamp;
}

bool THelpForm::Navigate(const std::filesystem::path& path)
{
    const TFileStamp stamp = Stamp(path);
    if (stamp.path.empty() || stamp != pages_stamp_ || pdf_document->status() != QPdfDocument::Status::Ready) {
        // Loaded anew, the manual opens where it was read; a search is not carried over (its places were those of
        // another text).
        const int page = pdf_view->CurrentPage();
        search_field->clear();
        pages_stamp_ = {};
        // The file is read once: the pages and the outline from the same bytes; its text layer beside it.
        QFile file(ToQString(path.string()));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QFile layer(ToQString(path.string() + kTextLayerSuffix));
        const QByteArray layer_bytes = layer.open(QIODevice::ReadOnly) ? layer.readAll() : QByteArray();
        if (bytes.isEmpty() || !pdf_view->Load(bytes, layer_bytes) || pdf_document->pageCount() < 1) {
            // An empty view would look as if the manual had nothing to say: the user is told instead.
            pdf_view->Close();
            hide();
            services_.messages.Show(kHelpCaption, kManualMissingText + path.string(), MessageIcon::error);
            return false;
        }
        pages_stamp_ = stamp;
        ReadOutline(bytes);
        pdf_view->GoToPage(std::min(page, pdf_document->pageCount() - 1));
    }
    // Shown as it was left; a minimized window comes back at its size, a closed one at its place and size (and
    // maximized if it was, its size before kept for its restoring); the first showing fits the screen.
    if (!isVisible()) {
        if (!shown_before_) {
            // On the screen of the program's window the user works in.
            const QWidget* beside = QApplication::activeWindow();
            const QScreen* screen = beside != nullptr ? beside->screen() : QGuiApplication::primaryScreen();
            FitToArea(screen->availableGeometry());
        } else if (!geometry_.isEmpty()) {
            restoreGeometry(geometry_);
        }
    }
    shown_before_ = true;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    ShowPage();
    ShowZoom();
    ShowHits();
    return true;
}

}  // namespace dorvant
