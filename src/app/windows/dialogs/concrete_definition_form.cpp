/*
 * A dialog for choosing concrete, built on the input dialog: a grade list and a box of
 * characteristics whose rows change with the design code. SetCodeSP266 or SetCodeSP35 must come
 * first: they fill the list and set code_, on which the grade's properties, the visible rows and
 * the checked fields depend. ShowState puts record_ into the controls, and StoreInput reads the
 * fields back into record_. Picking a grade shows its resistances, modulus and creep deformation
 * at once.
 */
#include "app/windows/dialogs/concrete_definition_form.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/material_dialog_texts.h"
#include "app/windows/adapters/qt_text.h"
#include "foundations/units.h"
#include "model/model_fields.h"

namespace dorvant {

TConcreteDefinitionForm::TConcreteDefinitionForm(TServices& services)
    : TInputDialog(services, QStringLiteral(" Выбор бетона"))
{
    // The fields go into the panel the base dialog provides, and the button row is laid out under
    // them at the end.
    QWidget* const fields = &FieldsPanel();
    auto* layout = new QVBoxLayout(fields);

    pnl_concrete_grade = new QFrame(fields);
    pnl_concrete_grade->setObjectName(QStringLiteral("pnl_concrete_grade"));
    pnl_concrete_grade->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* grade_row = new QHBoxLayout(pnl_concrete_grade);
    lbl_concrete_grade =
        MakeLabel(pnl_concrete_grade, "lbl_concrete_grade", QStringLiteral("Класс бетона по прочности на сжатие"));
    cmb_bx_concrete_grade_list = MakeList(pnl_concrete_grade, "cmb_bx_concrete_grade_list");
    cmb_bx_concrete_grade_list->setMinimumWidth(100);
    grade_row->addWidget(lbl_concrete_grade);
    // The stretch pushes the list to the row's right edge.
    grade_row->addStretch(1);
    grade_row->addWidget(cmb_bx_concrete_grade_list);
    layout->addWidget(pnl_concrete_grade);

    grp_bx_characteristics = new QGroupBox(QStringLiteral(" Характеристики "), fields);
    grp_bx_characteristics->setObjectName(QStringLiteral("grp_bx_characteristics"));
    auto* grid = MakeFieldGrid(grp_bx_characteristics);
    // Captured by the holder lambda below, which parents every holder to the box.
    QWidget* const box = grp_bx_characteristics;
    // The normative (SP 266) and design (SP 35) captions share row 0; SetCodeSP266 and SetCodeSP35
    // show one and hide the other.
    lbl_R_bn = MakeLabel(box, "lbl_R_bn", QStringLiteral("Нормативное сопротивление бетона при сжатии Rbn, МПа:"));
    lbl_R_b = MakeLabel(box, "lbl_R_b", QStringLiteral("Расчётное сопротивление бетона при сжатии Rb, МПа:"));
    edt_comp_strength = MakeEdit(box, "edt_comp_strength", true);
    lbl_R_btn =
        MakeLabel(box, "lbl_R_btn", QStringLiteral("Нормативное сопротивление бетона при растяжении Rbtn, МПа:"));
    lbl_R_bt = MakeLabel(box, "lbl_R_bt", QStringLiteral("Расчётное сопротивление бетона при растяжении Rbt, МПа:"));
    edt_tens_strength = MakeEdit(box, "edt_tens_strength", true);
    lbl_E_b = MakeLabel(box, "lbl_E_b", QStringLiteral("Начальный модуль упругости Eb, МПа:"));
    edt_E_b = MakeEdit(box, "edt_E_b", true);
    lbl_density = MakeLabel(box, "lbl_density", QStringLiteral("Удельный вес бетонной смеси, кг/м3:"));
    edt_density = MakeEdit(box, "edt_density");
    lbl_phi_b_cr = MakeLabel(box, "lbl_phi_b_cr", QStringLiteral("Коэффициент ползучести бетона:"));
    edt_phi_b_cr = MakeEdit(box, "edt_phi_b_cr");
    // Creep deformation: shown only under SP 35, in the place of the creep coefficient.
    lbl_c_n = MakeLabel(box, "lbl_c_n", QStringLiteral("Нормативная деформация ползучести бетона"));
    edt_c_n = MakeEdit(box, "edt_c_n", true);
    // The symbols follow the words: gamma (U+03B3) with "b" or "bt", epsilon (U+03B5) with "lim". These full
    // captions name the fields in the check boxes.
    lbl_gamma_b = MakeLabel(box, "lbl_gamma_b",
                            QStringLiteral("Коэффициент надёжности по бетону при сжатии ") + QChar(0x03B3) +
                                QStringLiteral("b"));
    edt_gamma_b = MakeEdit(box, "edt_gamma_b");
    lbl_gamma_bt = MakeLabel(box, "lbl_gamma_bt",
                             QStringLiteral("Коэффициент надёжности по бетону при растяжении ") + QChar(0x03B3) +
                                 QStringLiteral("bt"));
    edt_gamma_bt = MakeEdit(box, "edt_gamma_bt");
    lbl_epsilon_b_lim = MakeLabel(box, "lbl_epsilon_b_lim",
                                  QStringLiteral("Предельная относительная деформация бетона ") + QChar(0x03B5) +
                                      QStringLiteral("lim"));
    edt_epsilon_b_lim = MakeEdit(box, "edt_epsilon_b_lim");

    // Controls that share a place stand in one holder: only the code's one is visible, and the rows below keep
    // their places.
    const auto shared = [box](QWidget* first, QWidget* second) {
        auto* holder = new QWidget(box);
        auto* holder_layout = new QHBoxLayout(holder);
        // No margins, so a shared cell lines up with the single ones.
        holder_layout->setContentsMargins(0, 0, 0, 0);
        holder_layout->addWidget(first);
        holder_layout->addWidget(second);
        // A hidden widget in a layout gives up its room, so the visible one of the pair takes the
        // holder's whole place.
        return holder;
    };
    const auto row = [grid](int r, QWidget* label, QWidget* edit) {
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
    };
    // Rows 0, 1 and 4 hold pairs; the other rows hold one label and one edit.
    row(0, shared(lbl_R_bn, lbl_R_b), edt_comp_strength);
    row(1, shared(lbl_R_btn, lbl_R_bt), edt_tens_strength);
    row(2, lbl_E_b, edt_E_b);
    row(3, lbl_density, edt_density);
    // Both the labels and the edits are paired here: the creep coefficient for SP 266, the creep
    // deformation for SP 35.
    row(4, shared(lbl_phi_b_cr, lbl_c_n), shared(edt_phi_b_cr, edt_c_n));
    row(5, lbl_gamma_b, edt_gamma_b);
    row(6, lbl_gamma_bt, edt_gamma_bt);
    row(7, lbl_epsilon_b_lim, edt_epsilon_b_lim);
    // One width under both codes: the labels' column is as wide as the longest caption of either.
    int label_width = 0;
    // findChildren searches the holders too, and size hints count hidden labels, so both codes'
    // captions are measured.
    for (const QLabel* label : grp_bx_characteristics->findChildren<QLabel*>()) {
        label_width = std::max(label_width, label->sizeHint().width());
    }
    // Without this minimum the column would change width when the code swaps the captions.
    grid->setColumnMinimumWidth(0, label_width);
    layout->addWidget(grp_bx_characteristics);

    LayOut(*layout, MakeButtonRow("btn_OK", "btn_cancel", "btn_close"));

    // activated fires only on the user's choice, not when the list is filled or selected from
    // code, so FillGradeList and ShowState do not run this handler.
    connect(cmb_bx_concrete_grade_list, &QComboBox::activated, this, &TConcreteDefinitionForm::GradeListActivated);
    // The list stays empty until the main window sets the code.
}

void TConcreteDefinitionForm::SetCodeSP266()
{
    // SP 266 shows the creep coefficient and the normative resistances.
    edt_phi_b_cr->show();
    lbl_phi_b_cr->show();
    edt_c_n->hide();
    lbl_c_n->hide();
    lbl_R_bn->show();
    lbl_R_btn->show();
    lbl_R_b->hide();
    lbl_R_bt->hide();
    // Refilling puts the list back on its first grade; record_.grade_index is left alone until
    // StoreInput.
    FillGradeList(kCodeSP266);
    code_ = kCodeSP266;
}

void TConcreteDefinitionForm::SetCodeSP35()
{
    // SP 35 shows the creep deformation and the design resistances.
    edt_phi_b_cr->hide();
    lbl_phi_b_cr->hide();
    edt_c_n->show();
    lbl_c_n->show();
    lbl_R_bn->hide();
    lbl_R_btn->hide();
    lbl_R_b->show();
    lbl_R_bt->show();
    FillGradeList(kCodeSP35);
    code_ = kCodeSP35;
}

// The next ShowState then selects the first grade.
void TConcreteDefinitionForm::ResetGradeIndex()
{
    record_.grade_index = 0;
}

// Replaces the list's items with the code's grades, selects the first and shows its properties at
// once.
void TConcreteDefinitionForm::FillGradeList(int code)
{
    cmb_bx_concrete_grade_list->clear();
    for (const auto& name : ConcreteGradeNames(code)) {
        cmb_bx_concrete_grade_list->addItem(ToQString(name));
    }
    SelectItem(*cmb_bx_concrete_grade_list, 0);
    ShowGradeProperties(code, cmb_bx_concrete_grade_list->currentIndex());
}

void TConcreteDefinitionForm::ShowGradeProperties(int code, int index)
{
    // -1 is the combo box's index with nothing chosen, as with an empty list; the edits then keep
    // their texts.
    if (index < 0) {
        return;
    }
    // The texts come already formatted with the user's decimal separator.
    const auto texts = ConcreteGradeTexts(code, static_cast<unsigned>(index), DecimalSeparator());
    edt_comp_strength->setText(ToQString(texts.compressive));
    edt_tens_strength->setText(ToQString(texts.tensile));
    edt_E_b->setText(ToQString(texts.E_b));
    // c_n is filled under either code, though its edit is visible only under SP 35.
    edt_c_n->setText(ToQString(texts.c_n));
}

void TConcreteDefinitionForm::GradeListActivated(int index)
{
    // Uses code_, so the list's items must be those of the code last set.
    Guarded([this, index] { ShowGradeProperties(code_, index); });
}

void TConcreteDefinitionForm::ShowState()
{
    // An index outside the list (a hand-made record) selects the first grade.
    SelectItem(*cmb_bx_concrete_grade_list, static_cast<int>(record_.grade_index));
    // The properties follow the list's actual selection, not record_, so an index that fell back
    // shows the first grade's values.
    ShowGradeProperties(code_, cmb_bx_concrete_grade_list->currentIndex());
    // These edits show the record's own numbers; the four edits filled from the grade are never
    // stored in it.
    ShowNumber(*edt_density, record_.density);
    ShowNumber(*edt_phi_b_cr, record_.phi_b_cr);
    ShowNumber(*edt_gamma_b, record_.gamma_b);
    ShowNumber(*edt_gamma_bt, record_.gamma_bt);
    ShowNumber(*edt_epsilon_b_lim, record_.epsilon_b_lim);
}

void TConcreteDefinitionForm::StoreInput()
{
    // The creep coefficient is an input of SP 266 only: under SP 35 its row is hidden, it is not checked and the
    // record keeps its value.
    const bool with_creep = CreepCoefficientShown(code_);
    // The fields are pushed in the order their values are taken below.
    std::vector<TFieldControl> fields;
    if (with_creep) {
        fields.push_back(Field(*lbl_phi_b_cr, *edt_phi_b_cr, FieldCheck::non_negative));
    }
    fields.push_back(Field(*lbl_density, *edt_density, FieldCheck::non_negative));
    fields.push_back(Field(*lbl_gamma_b, *edt_gamma_b, FieldCheck::positive));
    fields.push_back(Field(*lbl_gamma_bt, *edt_gamma_bt, FieldCheck::positive));
    fields.push_back(Field(*lbl_epsilon_b_lim, *edt_epsilon_b_lim, FieldCheck::positive));
    const std::vector<double> values = ReadFields(fields);
    // Under SP 266 the values are creep coefficient, density, gamma b, gamma bt and epsilon lim;
    // under SP 35 density comes first, because the creep coefficient is not read.
    std::size_t next = 0;
    // record_ changes in a single assignment at the end, and a value not read here, such as the
    // creep coefficient under SP 35, keeps record_'s own.
    TConcreteCntrlsState record = record_;
    // With no grade selected (-1), the stored index stays as it was.
    if (const int index = cmb_bx_concrete_grade_list->currentIndex(); index >= 0) {
        record.grade_index = static_cast<unsigned>(index);
    }
    if (with_creep) {
        record.phi_b_cr = values[next++];
    }
    record.density = values[next++];
    record.gamma_b = values[next++];
    record.gamma_bt = values[next++];
    record.epsilon_b_lim = values[next++];
    record_ = record;
}

// The grade the list shows, which may differ from record_'s index until StoreInput runs; empty
// when nothing is selected.
std::string TConcreteDefinitionForm::GetGradeName() const
{
    return ToUtf8(cmb_bx_concrete_grade_list->currentText());
}

}  // namespace dorvant
