#pragma once
// The concrete dialog: the strength class from the grade table of the design code, its tabulated values read-only,
// and the typed density, creep coefficient (SP 266), reliability factors and ultimate strain.
#include <string>

#include "app/windows/dialogs/input_dialog.h"
#include "model/cntrls_state.h"

class QFrame;
class QGroupBox;

namespace dorvant {

class TConcreteDefinitionForm final : public TInputDialog {
    Q_OBJECT
public:
    explicit TConcreteDefinitionForm(TServices& services);

    const TConcreteCntrlsState& State() const { return record_; }
    // A record read from a model file; shown by ShowState.
    void LoadState(const TConcreteCntrlsState& record) { record_ = record; }
    void ShowState() override;
    // The typed fields checked in their order (the creep coefficient under SP 266 only), then the grade and the
    // values stored together.
    void StoreInput() override;

    // The grade name shown in the main window's panel: the list's selected text, however the dialog was left.
    std::string GetGradeName() const;
    // The grade list and the visible fields of a design code; the list selects its first grade, the typed texts and
    // the record stay.
    void SetCodeSP266();
    void SetCodeSP35();
    // The user switched the code: the record takes the first grade of the new list.
    void ResetGradeIndex();

private:
    void FillGradeList(int code);
    void ShowGradeProperties(int code, int index);
    void GradeListActivated(int index);

    TConcreteCntrlsState record_;
    int code_ = 0;  // 0 SP 266, 1 SP 35

    QFrame* pnl_concrete_grade = nullptr;
    QLabel* lbl_concrete_grade = nullptr;
    QComboBox* cmb_bx_concrete_grade_list = nullptr;
    QGroupBox* grp_bx_characteristics = nullptr;
    QLabel* lbl_R_bn = nullptr;
    QLabel* lbl_R_b = nullptr;
    QLineEdit* edt_comp_strength = nullptr;
    QLabel* lbl_R_btn = nullptr;
    QLabel* lbl_R_bt = nullptr;
    QLineEdit* edt_tens_strength = nullptr;
    QLabel* lbl_E_b = nullptr;
    QLineEdit* edt_E_b = nullptr;
    QLabel* lbl_density = nullptr;
    QLineEdit* edt_density = nullptr;
    QLabel* lbl_phi_b_cr = nullptr;
    QLineEdit* edt_phi_b_cr = nullptr;
    QLabel* lbl_c_n = nullptr;
    QLineEdit* edt_c_n = nullptr;
    QLabel* lbl_gamma_b = nullptr;
    QLineEdit* edt_gamma_b = nullptr;
    QLabel* lbl_gamma_bt = nullptr;
    QLineEdit* edt_gamma_bt = nullptr;
    QLabel* lbl_epsilon_b_lim = nullptr;
    QLineEdit* edt_epsilon_b_lim = nullptr;
};

}  // namespace dorvant
