#pragma once
// The steel beam's cross-section: a rolled I-profile from the catalogue (series, profile, its main sizes and a
// scaled outline) or a welded I-section of three plates (six sizes and a drawing). The page shown is the kind of
// section that the calculation builds; it is stored as soon as the user switches pages.
#include <array>
#include <string>
#include <vector>

#include "app/windows/dialogs/input_dialog.h"
#include "model/cntrls_state.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QShowEvent;
class QTabWidget;
class QTableWidget;

namespace dorvant {

class TPictureView;

class TSteelSectionForm final : public TInputDialog {
    Q_OBJECT
public:
    explicit TSteelSectionForm(TServices& services);
    ~TSteelSectionForm() override;

    const TSteelSectionCntrlsState& State() const { return record_; }
    // A record read from a model file; shown by ShowState.
    void LoadState(const TSteelSectionCntrlsState& record) { record_ = record; }
    // The record into the controls and both pictures. A profile without catalogue sizes or plates that make no
    // section show an empty grid or a blank picture, without a box.
    void ShowState() override;
    // The page, the series and the profile stored, with the six plates checked (in the order b_f2, t_f2, b_f1,
    // t_f1, h_w, t_w) when the welded page is shown; all or nothing. A rolled profile keeps the stored plates.
    // Throws InputRejected (its box shown).
    void StoreInput() override;

    // The section of the stored record, as the main window's panel shows it.
    std::string GetSectionName() const;

protected:
    void showEvent(QShowEvent* event) override;
    // "Применить" also draws the welded section of the stored plates.
    void ApplyClick() override;

private:
    // b_f2, t_f2, b_f1, t_f1, h_w, t_w, mm: the record's order and the order of the checks.
    using TPlates = std::array<double, 6>;

    QWidget* CreateRolledPage();
    QWidget* CreateWeldedPage();

    // The six plate fields read and checked in their order; throws InputRejected at the first refused.
    TPlates ReadPlates();
    // The series' names into the profile list; no item selected afterwards.
    void FillProfileList(int series);
    // The grid's values and the outline of a profile; a profile the catalogue holds no sizes for empties the
    // values and blanks the picture, with the catalogue's message as a warning when `report` is set.
    void ShowProfile(int series, int index, bool report);
    void DrawWeldedSection(const TPlates& plates);

    // Handlers.
    void rd_grp_rolled_sect_typeClick(int series);
    void cmb_bx_rolled_sect_numChange(int index);
    void pg_cntrl_sect_typeChange(int page);
    // Leaving a plate edit for another control of this dialog: the checks, then the welded drawing from their
    // values. Focus going to a box, another window or nowhere (the dialog hidden) is not leaving.
    void FocusChanged(QWidget* old_widget, QWidget* new_widget);

    TSteelSectionCntrlsState record_;
    QMetaObject::Connection focus_connection_;
    bool showing_state_ = false;  // the controls are being set from the record: no leaving handler
    int listed_series_ = -1;      // the series whose profiles the list holds

    QTabWidget* pg_cntrl_sect_type = nullptr;
    QGroupBox* rd_grp_rolled_sect_type = nullptr;
    QButtonGroup* rolled_sect_type_buttons = nullptr;
    QComboBox* cmb_bx_rolled_sect_num = nullptr;
    QTableWidget* StringGrid_B = nullptr;
    TPictureView* Image_stand = nullptr;
    TPictureView* img_weld_sect = nullptr;
    // b_f2, t_f2, b_f1, t_f1, h_w, t_w: the order of the checks.
    std::array<QLabel*, 6> plate_labels_{};
    std::array<QLineEdit*, 6> plate_edits_{};
};

}  // namespace dorvant
