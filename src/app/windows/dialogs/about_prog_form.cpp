#include "app/windows/dialogs/about_prog_form.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/version_line.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/window_frame.h"
#include "platform/program_path.h"

namespace dorvant {

QStringList AboutDescriptionLines()
{
    return {
        QStringLiteral("Программа предназначена для выполнения расчёта "),
        QStringLiteral("Dorvant на действие положительного "),
        QStringLiteral("изгибающего момента в соответствии с документами:"),
        QStringLiteral(" -   СП 266.1325800.2016  с Изменениями №1 и №2  "),
        QStringLiteral(" -   СП 35.13330.2011 с  Изменениями №1, №2 и №3 "),
        QString(),
    };
}

TAboutProgForm::TAboutProgForm(TServices& services) : QDialog(nullptr), services_(services)
{
    setWindowTitle(QStringLiteral(" О программе"));
    // Left open, it does not keep the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    KeepPlaceWhenHidden(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 12);
    layout->setSpacing(8);

    Label4 = new QLabel(QStringLiteral("Программа «Dorvant»"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    layout->addWidget(Label4);

    Label_Prog = new QLabel(QStringLiteral("Версия "), this);
    Label_Prog->setObjectName(QStringLiteral("Label_Prog"));
    layout->addWidget(Label_Prog);

    // The description: read-only text without a frame, in the window's colour, each line as written.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    Memo1->setPalette(palette);
    // The lines start where the labels above them start.
    Memo1->document()->setDocumentMargin(0);
    const QStringList lines = AboutDescriptionLines();
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    layout->addWidget(Memo1);

    // Every line of the description shows whole, without scrolling, and the widest version line fits: the window
    // keeps one size whatever date the program file carries.
    const QFontMetrics metrics = Memo1->fontMetrics();
    int text_width = 0;
    for (const QString& line : lines) {
        text_width = std::max(text_width, metrics.horizontalAdvance(line));
    }
    const int document_margin = static_cast<int>(Memo1->document()->documentMargin());
    Memo1->setFixedSize(text_width + 2 * document_margin + 4,
                        static_cast<int>(lines.size()) * metrics.lineSpacing() + 2 * document_margin + 2);
    const QFontMetrics label_metrics = Label_Prog->fontMetrics();
    Label_Prog->setMinimumWidth(
        label_metrics.horizontalAdvance(ToQString(FormatVersionLine(30, 9, 2000, 23, 59))) + 4);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::string TAboutProgForm::GetVersion()
{
    return VersionLine(ProgramPath());
}

void TAboutProgForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        Label_Prog->setText(ToQString(GetVersion()));
    }
    QDialog::showEvent(event);
}

}  // namespace dorvant
