#include "app/windows/dialogs/form_logger.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorvant {

TFormLogger::TFormLogger(TServices& services) : QWidget(nullptr), services_(services)
{
    setWindowTitle(QStringLiteral("Лог"));
    // Left open, it does not keep the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The memo fills the window above the button row and follows its size.
    mm_logger = new QPlainTextEdit(this);
    mm_logger->setObjectName(QStringLiteral("mm_logger"));
    mm_logger->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(16);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    mm_logger->setFont(font);
    layout->addWidget(mm_logger, 1);

    // The button keeps to the bottom right corner.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 6, 8, 6);
    row->addStretch(1);
    btn_clean = new QPushButton(QStringLiteral("Очистить"), this);
    btn_clean->setObjectName(QStringLiteral("btn_clean"));
    btn_clean->setAutoDefault(false);
    btn_clean->setMinimumWidth(75);
    connect(btn_clean, &QPushButton::clicked, this, [this] { btn_cleanClick(); });
    row->addWidget(btn_clean);
    layout->addLayout(row);

    setTabOrder(mm_logger, btn_clean);
    resize(sizeHint());
}

QSize TFormLogger::sizeHint() const
{
    return QSize(505, 265);
}

void TFormLogger::btn_cleanClick()
{
    mm_logger->clear();
}

}  // namespace dorvant
