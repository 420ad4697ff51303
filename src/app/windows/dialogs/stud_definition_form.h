#pragma once
// The headed studs of the shear connection: the stud from the catalogue (its diameter and height shown), the stud
// steel's yield strength, the working-condition factor, the row spacings and studs per row of the end thirds and of
// the middle third, the per-rib options of SP 266, and a picture of the rows along the span.
#include <string>

#include "app/windows/dialogs/input_dialog.h"
#include "model/cntrls_state.h"

class QCheckBox;
class QEvent;
class QShowEvent;

namespace dorvant {

class TPictureView;

class TStudDefinitionForm final : public TInputDialog {
    Q_OBJECT
public:
    explicit TStudDefinitionForm(TServices& services);

    const TStudCntrlsState& State() const { return record_; }
    // A record read from a model file; shown by ShowState.
    void LoadState(const TStudCntrlsState& record) { record_ = record; }
    // The stored record into the controls, then the picture drawn again.
    void ShowState() override;
    // The checked controls into the record, all or nothing; the per-rib options also while hidden.
    void StoreInput() override;

    // The stud designation of the stored record, as the main window's panel shows it.
    std::string GetStudName() const;
    // The span of the layout picture, mm (the main window's checked span).
    void SetLayoutSpan(double span) { layout_span_ = span; }
    // The per-rib options (SP 266 only): shown or hidden, their states kept.
    void ShowCorrugationOptions();
    void HideCorrugationOptions();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // "Применить" also draws the picture of the stored record again.
    void ApplyClick() override;

private:
    // The diameter and height of the stud selected in the list.
    void ShowStudDimensions();
    // Draws the layout into the picture's image: the spacings and studs per row as typed when both spacings pass
    // their checks, else those of the stored record. Shows no box and throws nothing.
    void DrawPicture() noexcept;

    TStudCntrlsState record_;
    double layout_span_ = 17885;  // mm

    QComboBox* cmb_bx_stud_part_number = nullptr;
    QLineEdit* edt_stud_diameter = nullptr;
    QLineEdit* edt_stud_height = nullptr;
    QLabel* lbl_stud_yield_strength = nullptr;
    QLineEdit* edt_stud_yield_strength = nullptr;
    QLabel* lbl_stud_safety_factor = nullptr;
    QLineEdit* edt_stud_safety_factor = nullptr;
    QLabel* lbl_edge_studs_dist = nullptr;
    QLineEdit* edt_edge_studs_dist = nullptr;
    QComboBox* cmb_bx_edge_studs_rows_num = nullptr;
    QLabel* lbl_middle_studs_dist = nullptr;
    QLineEdit* edt_middle_studs_dist = nullptr;
    QComboBox* cmb_bx_middle_studs_rows_num = nullptr;
    QCheckBox* chck_bx_more_than_one_stud_per_corrugation_middle = nullptr;
    QCheckBox* chck_bx_more_than_one_stud_per_corrugation_edge = nullptr;
    TPictureView* picture_ = nullptr;
};

}  // namespace dorvant
