#pragma once
// The steel dialog: a standard, a grade of it with its normative strengths by plate thickness, the elastic
// constants and density the record carries (read-only) and the typed reliability factor gamma_m.
#include <string>

#include "app/windows/dialogs/input_dialog.h"
#include "model/cntrls_state.h"

class QGroupBox;
class QShowEvent;
class QTableWidget;

namespace dorvant {

class TDefineSteelForm final : public TInputDialog {
    Q_OBJECT
public:
    explicit TDefineSteelForm(TServices& services);

    const TSteelCntrlsState& State() const { return record_; }
    // A record read from a model file; shown by ShowState.
    void LoadState(const TSteelCntrlsState& record) { record_ = record; }
    void ShowState() override;
    // The five number fields checked in their order, then the choices and the values stored together.
    void StoreInput() override;

    // The steel grade of the stored record, as the main window's panel shows it.
    std::string GetGradeName() const;

protected:
    // Every showing starts from the stored record: unapplied changes are dropped.
    void showEvent(QShowEvent* event) override;

private:
    void FillStandardList();
    void FillGradeList(int standard);
    void ShowStrengthTable(int grade);
    void StandardActivated(int index);
    void GradeActivated(int index);
    void SizeGrid();

    TSteelCntrlsState record_;

    QLabel* Label2 = nullptr;
    QComboBox* cmb_bx_standard = nullptr;
    QComboBox* cmb_bx_steel_grades = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* lbl_E = nullptr;
    QLineEdit* edt_E = nullptr;
    QLabel* lbl_G = nullptr;
    QLineEdit* edt_G = nullptr;
    QLabel* lbl_nu = nullptr;
    QLineEdit* edt_nu = nullptr;
    QLabel* lbl_dens = nullptr;
    QLineEdit* edt_dens = nullptr;
    QGroupBox* GroupBox_Prop = nullptr;
    QTableWidget* StringGrid_Prop = nullptr;
    QLabel* lbl_gamma_m = nullptr;
    QLineEdit* edt_gamma_m = nullptr;
};

}  // namespace dorvant
