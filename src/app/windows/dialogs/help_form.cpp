#include "app/windows/dialogs/help_form.h"

#include <QAction>
#include <QHeaderView>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSplitter>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/windows/adapters/qt_text.h"
#include "app/windows/named_widget.h"
#include "app/windows/services.h"
#include "app/windows/views/pdf_reader_view.h"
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

// The outline as the toolkit reads it from the document, each entry's whole title as its tool tip (a long one is
// cut short in the panel).
class TOutlineWithTips final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        return QIdentityProxyModel::data(index, role == Qt::ToolTipRole ? Qt::DisplayRole : role);
    }
};

}  // namespace

THelpForm::THelpForm(TServices& services) : QWidget(nullptr), services_(services)
{
    setWindowTitle(QString::fromUtf8(kHelpCaption));
    // Left open, it does not keep the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pdf_document = Named(new QPdfDocument(this), "pdf_document");
    pdf_view = Named(new TPdfReaderView(this), "pdf_view");
    pdf_view->setPageMode(QPdfView::PageMode::MultiPage);
    pdf_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    pdf_view->setDocument(pdf_document);

    MakeToolBar();
    MakeOutline();
    layout->addWidget(tool_bar);
    splitter = Named(new QSplitter(Qt::Horizontal, this), "splitter");
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(outline_view);
    splitter->addWidget(pdf_view);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kOutlineWidth_px, sizeHint().width() - kOutlineWidth_px});
    layout->addWidget(splitter, 1);

    connect(pdf_view, &TPdfReaderView::CurrentPageChanged, this, [this] { ShowPage(); });
    connect(pdf_view, &TPdfReaderView::ZoomChanged, this, [this] { ShowZoom(); });
    connect(pdf_view, &TPdfReaderView::HitsChanged, this, [this] { ShowHits(); });
    connect(pdf_document, &QPdfDocument::pageCountChanged, this, [this] { ShowPage(); });
    pdf_view->setFocus();
    ShowPage();
    ShowZoom();
    ShowHits();
    resize(sizeHint());
}

void THelpForm::FitToolBar()
{
    tool_bar->ensurePolished();
    tool_bar->setMinimumWidth(tool_bar->sizeHint().width());
}

void THelpForm::MakeToolBar()
{
    tool_bar = Named(new QToolBar(this), "tool_bar");
    tool_bar->setMovable(false);
    tool_bar->setFloatable(false);
    tool_bar->setIconSize(QSize(16, 16));
    tool_bar->setContextMenuPolicy(Qt::PreventContextMenu);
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
    tool_bar->addWidget(page_count);
    tool_bar->addSeparator();

    // Zoom: out, in, the zoom as a percentage, the page width fitted to the view.
    zoom_out = action("zoom_out", TGlyph::zoom_out, QStringLiteral("Уменьшить"));
    zoom_in = action("zoom_in", TGlyph::zoom_in, QStringLiteral("Увеличить"));
    fit_width = action("fit_width", TGlyph::fit_width, QStringLiteral("По ширине страницы"));
    fit_width->setCheckable(true);
    zoom_out->setShortcut(QKeySequence::ZoomOut);
    zoom_in->setShortcut(QKeySequence::ZoomIn);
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

    // The search at the right end: the word, previous and next place, which place of how many.
    auto* gap = new QWidget(tool_bar);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tool_bar->addWidget(gap);
    search_field = Named(new QLineEdit(tool_bar), "search_field");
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
    tool_bar->addWidget(search_field);
    search_previous = action("search_previous", TGlyph::up, QStringLiteral("Предыдущее совпадение"));
    search_next = action("search_next", TGlyph::down, QStringLiteral("Следующее совпадение"));
    search_previous->setShortcut(QKeySequence::FindPrevious);
    search_next->setShortcut(QKeySequence::FindNext);
    connect(search_previous, &QAction::triggered, this, [this] { SearchOrStep(true); });
    connect(search_next, &QAction::triggered, this, [this] { SearchOrStep(false); });
    tool_bar->addAction(search_previous);
    tool_bar->addAction(search_next);
    search_status = Named(new QLabel(tool_bar), "search_status");
    search_status->setContentsMargins(6, 0, 8, 0);
    search_status->setMinimumWidth(search_status->fontMetrics().horizontalAdvance(QStringLiteral("Не найдено")) +
                                   14);
    tool_bar->addWidget(search_status);

    find = Named(new QAction(QStringLiteral("Найти"), this), "find");
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, [this] {
        search_field->setFocus(Qt::ShortcutFocusReason);
        search_field->selectAll();
    });
    addAction(find);
}

void THelpForm::MakeOutline()
{
    outline_document = Named(new QPdfDocument(this), "outline_document");
    outline = Named(new QPdfBookmarkModel(this), "outline");
    outline->setDocument(outline_document);
    auto* tips = new TOutlineWithTips(this);
    tips->setSourceModel(outline);
    outline_view = Named(new QTreeView(this), "outline_view");
    outline_view->setModel(tips);
    outline_view->setHeaderHidden(true);
    outline_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    outline_view->setUniformRowHeights(true);
    outline_view->setMinimumWidth(120);
    pdf_view->SetOutline(tips);
    // An entry clicked (or chosen with the keyboard) turns to its heading.
    connect(outline_view, &QTreeView::activated, this, [this](const QModelIndex& entry) {
        pdf_view->GoToPlace(entry.data(static_cast<int>(QPdfBookmarkModel::Role::Page)).toInt(),
                            entry.data(static_cast<int>(QPdfBookmarkModel::Role::Location)).toPointF());
    });
    connect(outline_view, &QTreeView::clicked, this, [this](const QModelIndex& entry) {
        pdf_view->GoToPlace(entry.data(static_cast<int>(QPdfBookmarkModel::Role::Page)).toInt(),
                            entry.data(static_cast<int>(QPdfBookmarkModel::Role::Location)).toPointF());
    });
    // A document without an outline has no panel for it.
    connect(tips, &QAbstractItemModel::modelReset, this,
            [this, tips] { outline_view->setVisible(tips->rowCount() > 0); });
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
    FitToolBar();
}

void THelpForm::ShowZoom()
{
    zoom_label->setText(QString::number(static_cast<int>(std::lround(pdf_view->Zoom() * 100.0))) +
                        QStringLiteral(" %"));
    zoom_in->setEnabled(pdf_view->CanZoomIn());
    zoom_out->setEnabled(pdf_view->CanZoomOut());
    fit_width->setChecked(pdf_view->zoomMode() == QPdfView::ZoomMode::FitToWidth);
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
    FitToolBar();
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
        const QPdfDocument::Error error = pdf_document->load(ToQString(path.string()));
        if (error != QPdfDocument::Error::None || pdf_document->pageCount() < 1) {
            // An empty view would look as if the manual had nothing to say: the user is told instead.
            pdf_document->close();
            hide();
            services_.messages.Show(kHelpCaption, kManualMissingText + path.string(), MessageIcon::error);
            return false;
        }
        pages_stamp_ = stamp;
        // The outline comes from a document of its own, read again only when the file is another one or has
        // changed: the toolkit's bookmark model (6.4) never frees what it reads (some megabytes for the manual), so
        // it reads the same file once, however often the pages are loaded.
        if (stamp.path.empty() || stamp != outline_stamp_) {
            outline_document->load(ToQString(path.string()));
            outline_stamp_ = stamp;
        }
        pdf_view->GoToPage(std::min(page, pdf_document->pageCount() - 1));
    }
    // Shown as it was left; a minimized window comes back at its size.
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
