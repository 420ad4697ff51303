/*
 * Keeps two stresses, one for the concrete and one for the reinforcement, in a small non-modal
 * window whose edits are refilled from the stored values each time the program shows it. Apply
 * reads both edits, stores them and hides the window. Cancel puts the stored values back into the
 * edits, and Close hides the window without reading anything.
 */
#include "app/windows/dialogs/frm_add_impacts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/core/field_reader.h"
#include "app/core/float_to_str.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/guarded_command.h"
#include "app/windows/services.h"
#include "app/windows/window_frame.h"

namespace dorvant {
namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // No default button: Enter in an edit does nothing.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

// A top-level window with no parent; its buttons hide it and never destroy it.
TFrmAddImpacts::TFrmAddImpacts(TServices& services) : QDialog(nullptr), services_(services)
{
    setWindowTitle(QStringLiteral(" Дополнительные воздействия"));
    // Left open, it does not keep the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    // A title bar and close button only, with the fixed-size hint; the layout's SetFixedSize below
    // keeps the window at its layout's size hint.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    KeepPlaceWhenHidden(*this);
    auto* layout = new QVBoxLayout(this);

    GroupBox1 = new QGroupBox(QStringLiteral("Максимальные уравновешенные напряжения"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* fields = new QGridLayout(GroupBox1);
    // The label's text is also the name ReadValues gives the field when it refuses the input; each
    // edit is 72 px wide.
    const auto add_field = [&](int row, const char* label_name, const QString& caption, const char* edit_name,
                               QLabel*& label, QLineEdit*& edit) {
        label = new QLabel(caption, GroupBox1);
        label->setObjectName(QString::fromLatin1(label_name));
        edit = new QLineEdit(GroupBox1);
        edit->setObjectName(QString::fromLatin1(edit_name));
        edit->setFixedWidth(72);
        label->setBuddy(edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
    };
    add_field(0, "lbl_sigma_bi", QStringLiteral("Бетон, МПа"), "edt_sigma_bi", lbl_sigma_bi, edt_sigma_bi);
    add_field(1, "lbl_sigma_si", QStringLiteral("Арматура, МПа"), "edt_sigma_si", lbl_sigma_si, edt_sigma_si);
    fields->setColumnStretch(0, 1);
    fields->setColumnMinimumWidth(0, 120);
    layout->addWidget(GroupBox1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btn_ok = MakeButton(this, "btn_ok", QStringLiteral("Применить"));
    btn_cancel = MakeButton(this, "btn_cancel", QStringLiteral("Отменить"));
    btn_close = MakeButton(this, "btn_close", QStringLiteral("Закрыть"));
    buttons->addWidget(btn_ok);
    buttons->addWidget(btn_cancel);
    buttons->addWidget(btn_close);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btn_ok, &QPushButton::clicked, this, [this] { btn_okClick(); });
    connect(btn_cancel, &QPushButton::clicked, this, [this] { btn_cancelClick(); });
    connect(btn_close, &QPushButton::clicked, this, [this] { btn_closeClick(); });

    // Tab order: "Закрыть", "Отменить", "Применить", then the two edits.
    setTabOrder(btn_close, btn_cancel);
    setTabOrder(btn_cancel, btn_ok);
    setTabOrder(btn_ok, edt_sigma_bi);
    setTabOrder(edt_sigma_bi, edt_sigma_si);
}

void TFrmAddImpacts::ShowValues()
{
    edt_sigma_bi->setText(ToQString(FloatToStr(sigma_bi_)));
    edt_sigma_si->setText(ToQString(FloatToStr(sigma_si_)));
}

void TFrmAddImpacts::ReadValues()
{
    // Both values are taken from the returned vector only after ReadTypedFields returns, so a
    // refused field leaves the stored pair as it was.
    const std::vector<double> values = ReadTypedFields(
        services_.messages,
        {TTypedField{ToUtf8(lbl_sigma_bi->text()), ToUtf8(edt_sigma_bi->text()), FieldCheck::any_number},
         TTypedField{ToUtf8(lbl_sigma_si->text()), ToUtf8(edt_sigma_si->text()), FieldCheck::any_number}});
    sigma_bi_ = values[0];
    sigma_si_ = values[1];
}

void TFrmAddImpacts::btn_okClick()
{
    // ReadValues runs before hide, so a refused field leaves the window shown.
    RunGuarded(services_.messages, [this] {
        ReadValues();
        hide();
    });
}

void TFrmAddImpacts::btn_cancelClick()
{
    // The window stays open; whatever was typed is replaced by the stored values.
    ShowValues();
}

void TFrmAddImpacts::btn_closeClick()
{
    // Text typed here stays in the edits while the window is hidden, but the next showing by the
    // program replaces it.
    hide();
}

void TFrmAddImpacts::showEvent(QShowEvent* event)
{
    // Becoming visible, not a window system's repeated showing (restored from minimised).
    if (!event->spontaneous()) {
        ShowValues();
    }
    QDialog::showEvent(event);
}

}  // namespace dorvant
