/*
 * The rebar dialog lays out two group boxes side by side: the class list with the class's
 * read-only normative resistance and three typed characteristics, and the spacing and two covers.
 * ShowState copies record_ into the controls. StoreInput reads all six typed fields with one
 * ReadFields call and assigns record_ only after every field passes, so a refused field leaves the
 * stored record untouched. Picking a class in the list writes that class's resistance at once, and
 * each showing that the base class marks as a stored-record showing fills the controls from
 * record_ again.
 */
#include "app/windows/dialogs/rebar_definition_form.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/core/material_dialog_texts.h"
#include "app/windows/adapters/qt_text.h"
#include "foundations/rebar.h"

namespace dorvant {

TRebarDefinitionForm::TRebarDefinitionForm(TServices& services)
    : TInputDialog(services, QStringLiteral("Выбор арматуры"))
{
    QWidget* const fields = &FieldsPanel();
    auto* layout = new QVBoxLayout(fields);
    auto* columns = new QHBoxLayout;

    grp_bx_characteristics = new QGroupBox(QStringLiteral(" Характеристики "), fields);
    grp_bx_characteristics->setObjectName(QStringLiteral("grp_bx_characteristics"));
    auto* characteristics = MakeFieldGrid(grp_bx_characteristics);
    QWidget* box = grp_bx_characteristics;
    pnl_rebar_grade = new QFrame(box);
    pnl_rebar_grade->setObjectName(QStringLiteral("pnl_rebar_grade"));
    pnl_rebar_grade->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* class_row = new QHBoxLayout(pnl_rebar_grade);
    lbl_rebar_grade = MakeLabel(pnl_rebar_grade, "lbl_rebar_grade", QStringLiteral(" Класс арматуры"));
    cmb_bx_rebar_grade = MakeList(pnl_rebar_grade, "cmb_bx_rebar_grade");
    // Keeps the class list wide enough for its names even when the panel is narrow.
    cmb_bx_rebar_grade->setMinimumWidth(100);
    class_row->addWidget(lbl_rebar_grade);
    // The stretch pushes the list to the panel's right edge, lining it up with the edits below.
    class_row->addStretch(1);
    class_row->addWidget(cmb_bx_rebar_grade);
    lbl_R_s_n = MakeLabel(box, "lbl_R_s_n", QStringLiteral("Нормативное сопротивление растяжению, МПа:"));
    edt_R_s_n = MakeEdit(box, "edt_R_s_n", true);
    lbl_E_s = MakeLabel(box, "lbl_E_s", QStringLiteral("Модуль упругости, МПа:"));
    edt_E_s = MakeEdit(box, "edt_E_s");
    lbl_safety_factor = MakeLabel(box, "lbl_safety_factor", QStringLiteral("Коэффициент надёжности по арматуре:"));
    edt_safety_factor = MakeEdit(box, "edt_safety_factor");
    lbl_diameter = MakeLabel(box, "lbl_diameter", QStringLiteral("Номинальный диаметр арматуры, мм:"));
    edt_diameter = MakeEdit(box, "edt_diameter");
    // The class panel spans both grid columns, so its own label and list do not follow the grid's
    // label/edit columns.
    characteristics->addWidget(pnl_rebar_grade, 0, 0, 1, 2);
    characteristics->addWidget(lbl_R_s_n, 1, 0);
    characteristics->addWidget(edt_R_s_n, 1, 1);
    characteristics->addWidget(lbl_E_s, 2, 0);
    characteristics->addWidget(edt_E_s, 2, 1);
    characteristics->addWidget(lbl_safety_factor, 3, 0);
    characteristics->addWidget(edt_safety_factor, 3, 1);
    characteristics->addWidget(lbl_diameter, 4, 0);
    characteristics->addWidget(edt_diameter, 4, 1);
    // An empty stretching row below the last field keeps the rows at the top when the placement
    // box beside it is taller.
    characteristics->setRowStretch(5, 1);
    columns->addWidget(grp_bx_characteristics);

    grp_bx_placement = new QGroupBox(QStringLiteral(" Расположение  "), fields);
    grp_bx_placement->setObjectName(QStringLiteral("grp_bx_placement"));
    auto* placement = MakeFieldGrid(grp_bx_placement);
    box = grp_bx_placement;
    lbl_b = MakeLabel(box, "lbl_b", QStringLiteral("Шаг арматуры, мм:"));
    edt_b = MakeEdit(box, "edt_b");
    lbl_a_u = MakeLabel(box, "lbl_a_u", QStringLiteral("Защитный слой верхней арматуры, мм:"));
    edt_a_u = MakeEdit(box, "edt_a_u");
    lbl_a_l = MakeLabel(box, "lbl_a_l", QStringLiteral("Защитный слой нижней арматуры, мм:"));
    edt_a_l = MakeEdit(box, "edt_a_l");
    placement->addWidget(lbl_b, 0, 0);
    placement->addWidget(edt_b, 0, 1);
    placement->addWidget(lbl_a_u, 1, 0);
    placement->addWidget(edt_a_u, 1, 1);
    placement->addWidget(lbl_a_l, 2, 0);
    placement->addWidget(edt_a_l, 2, 1);
    placement->setRowStretch(3, 1);
    columns->addWidget(grp_bx_placement);
    layout->addLayout(columns);

    // Called after every field control exists, so Tab goes through the fields before the buttons.
    LayOut(*layout, MakeButtonRow("bt_btn_Ok", "bt_btn_cancel", "btn_close"));

    for (const auto& name : GetRebarClassNames()) {
        cmb_bx_rebar_grade->addItem(ToQString(name));
    }
    // Nothing is selected and no edit written until the record is shown.
    cmb_bx_rebar_grade->setCurrentIndex(-1);
    // activated fires only on a user's choice, never on setCurrentIndex, so ShowState must write
    // the resistance itself.
    connect(cmb_bx_rebar_grade, &QComboBox::activated, this, &TRebarDefinitionForm::ClassListActivated);
}

void TRebarDefinitionForm::ShowClassResistance(int index)
{
    // Index -1, meaning nothing is selected, leaves the resistance edit as it is.
    if (index >= 0) {
        ShowNumber(*edt_R_s_n, GetRebarClassRow(index).R_sn);
    }
}

void TRebarDefinitionForm::ClassListActivated(int index)
{
    // Guarded keeps any exception from the class table lookup out of the event loop.
    Guarded([this, index] { ShowClassResistance(index); });
}

void TRebarDefinitionForm::showEvent(QShowEvent* event)
{
    TInputDialog::showEvent(event);
    if (ShowsStoredRecord(*event)) {
        Guarded([this] { ShowState(); });
    }
}

void TRebarDefinitionForm::ShowState()
{
    // SelectItem selects item 0 for an index outside the list. Reading currentIndex back, rather
    // than using record_.class_index, therefore shows the resistance of the class actually
    // selected.
    SelectItem(*cmb_bx_rebar_grade, record_.class_index);
    ShowClassResistance(cmb_bx_rebar_grade->currentIndex());
    ShowNumber(*edt_E_s, record_.E_s);
    ShowNumber(*edt_safety_factor, record_.safety_factor);
    ShowNumber(*edt_diameter, record_.diameter);
    ShowNumber(*edt_b, record_.spacing);
    ShowNumber(*edt_a_u, record_.a_u);
    ShowNumber(*edt_a_l, record_.a_l);
}

void TRebarDefinitionForm::StoreInput()
{
    // The checks run in this order, and the first refused field throws before anything below runs.
    // For example, a spacing of 0 passes the other five fields and then fails the positive check.
    const auto values = ReadFields({
        Field(*lbl_diameter, *edt_diameter, FieldCheck::non_negative),
        Field(*lbl_E_s, *edt_E_s, FieldCheck::positive),
        Field(*lbl_safety_factor, *edt_safety_factor, FieldCheck::positive),
        Field(*lbl_a_u, *edt_a_u, FieldCheck::non_negative),
        Field(*lbl_a_l, *edt_a_l, FieldCheck::non_negative),
        // The bar area per width of slab divides by the spacing.
        Field(*lbl_b, *edt_b, FieldCheck::positive),
    });
    // The record is built on a copy and assigned in one step, so a failure above leaves record_ as
    // it was.
    TRebarCntrlsState record = record_;
    // With no class selected (-1), the stored class index is kept.
    if (const int index = cmb_bx_rebar_grade->currentIndex(); index >= 0) {
        record.class_index = index;
    }
    record.diameter = values[0];
    record.E_s = values[1];
    record.safety_factor = values[2];
    record.a_u = values[3];
    record.a_l = values[4];
    record.spacing = values[5];
    record_ = record;
}

std::string TRebarDefinitionForm::GetGradeName() const
{
    const auto names = GetRebarClassNames();
    // The stored index is resolved against the current name list. A negative result yields an
    // empty name rather than an out-of-range read.
    const int index = ListIndexOrFirst(record_.class_index, names.size());
    return index < 0 ? std::string() : names[static_cast<std::size_t>(index)];
}

}  // namespace dorvant
