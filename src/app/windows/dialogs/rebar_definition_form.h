#pragma once
// The rebar dialog: the rebar class with its normative resistance (read-only), the modulus, the reliability
// factor, the bar diameter, and the bar spacing and covers of the slab's two layers.
#include <string>

#include "app/windows/dialogs/input_dialog.h"
#include "model/cntrls_state.h"

class QFrame;
class QGroupBox;
class QShowEvent;

namespace dorvant {

class TRebarDefinitionForm final : public TInputDialog {
    Q_OBJECT
public:
    explicit TRebarDefinitionForm(TServices& services);

    const TRebarCntrlsState& State() const { return record_; }
    // A record read from a model file; shown by ShowState.
    void LoadState(const TRebarCntrlsState& record) { record_ = record; }
    void ShowState() override;
    // The six typed fields checked in their order, then the class and the values stored together.
    void StoreInput() override;

    // The rebar class of the stored record, as the main window's panel shows it.
    std::string GetGradeName() const;

protected:
    // Every showing starts from the stored record: unapplied changes are dropped.
    void showEvent(QShowEvent* event) override;

private:
    void ShowClassResistance(int index);
    void ClassListActivated(int index);

    TRebarCntrlsState record_;

    QGroupBox* grp_bx_characteristics = nullptr;
    QFrame* pnl_rebar_grade = nullptr;
    QLabel* lbl_rebar_grade = nullptr;
    QComboBox* cmb_bx_rebar_grade = nullptr;
    QLabel* lbl_R_s_n = nullptr;
    QLineEdit* edt_R_s_n = nullptr;
    QLabel* lbl_E_s = nullptr;
    QLineEdit* edt_E_s = nullptr;
    QLabel* lbl_safety_factor = nullptr;
    QLineEdit* edt_safety_factor = nullptr;
    QLabel* lbl_diameter = nullptr;
    QLineEdit* edt_diameter = nullptr;
    QGroupBox* grp_bx_placement = nullptr;
    QLabel* lbl_b = nullptr;
    QLineEdit* edt_b = nullptr;
    QLabel* lbl_a_u = nullptr;
    QLineEdit* edt_a_u = nullptr;
    QLabel* lbl_a_l = nullptr;
    QLineEdit* edt_a_l = nullptr;
};

}  // namespace dorvant
