#include "app/windows/dialogs/help_form.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

#include "app/windows/adapters/qt_text.h"
#include "app/windows/services.h"
#include "platform/message_service.h"

namespace dorvant {

THelpForm::THelpForm(TServices& services) : QWidget(nullptr), services_(services)
{
    setWindowTitle(QString::fromUtf8(kHelpCaption));
    // Left open, it does not keep the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pdf_document = new QPdfDocument(this);
    pdf_document->setObjectName(QStringLiteral("pdf_document"));
    pdf_view = new QPdfView(this);
    pdf_view->setObjectName(QStringLiteral("pdf_view"));
    pdf_view->setPageMode(QPdfView::PageMode::MultiPage);
    pdf_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    pdf_view->setDocument(pdf_document);
    layout->addWidget(pdf_view);
    resize(sizeHint());
}

QSize THelpForm::sizeHint() const
{
    return QSize(858, 679);
}

bool THelpForm::Navigate(const std::filesystem::path& path)
{
    const QPdfDocument::Error error = pdf_document->load(ToQString(path.string()));
    if (error != QPdfDocument::Error::None || pdf_document->pageCount() < 1) {
        // An empty view would look as if the manual had nothing to say: the user is told instead.
        pdf_document->close();
        hide();
        services_.messages.Show(kHelpCaption, kManualMissingText + path.string(), MessageIcon::error);
        return false;
    }
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace dorvant
