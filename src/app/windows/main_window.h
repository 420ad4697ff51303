#pragma once
// The program's main window: the beam's inputs, the five choice buttons, the diagram, the geometry and results
// grids, the file commands and the report. Its handlers are wiring only: reading and checking the inputs, the
// calculation, the texts of the grids and the drawings are the library's.
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/calculation.h"
#include "app/core/field_reader.h"
#include "model/cntrls_state.h"
#include "platform/message_service.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QDialog;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace dorvant {

struct TServices;
class TInputDialog;
class TPictureView;
class TWindowSet;

class TDorvantMainForm final : public QMainWindow {
    Q_OBJECT
public:
    TDorvantMainForm(TWindowSet& windows, TServices& services, std::string command_line);
    ~TDorvantMainForm() override;

    // Joins the window to the five choice dialogs once they exist: their panels follow what they hold, and a
    // dialog closed after its record or its name changed throws the shown results away. The additional-impacts
    // window becomes the main window's own, so that it stays above it.
    void ConnectDialogs();

    // The window's size for an area of the screen (the screen less its task bars): as large as its contents where
    // the area leaves room for them and a window frame, else the area less the frame, its pages scrolling. Its least
    // size keeps the bottom bar and a usable part of a page in sight, within the area. Larger (maximized, say), its
    // pages keep their natural layout at their top left. The first showing fits the window to its screen.
    void FitToArea(const QRect& available);

    // --- inputs ---
    const TMainCntrlsState& State() const { return state_; }
    // A main input record read from a model file; SetControlsFromModel shows it.
    void LoadState(const TMainCntrlsState& record) { state_ = record; }
    // Main input record -> controls (every edit's change event runs as the user's would).
    void SetControlsFromModel();
    // Controls -> main input record, checking each field in a fixed order; throws InputRejected at the first bad one,
    // the fields before it stored.
    void ReadControlsToModel();
    // Throws the shown results away and marks the inputs modified.
    void OnControlsChange();
    // The five choice panels' texts from the dialogs' records.
    void UpdateChoicePanels();
    bool Modified() const { return modified_; }

    // --- code switch ---
    // The controls, the dialogs' lists and the results grid's captions for the code of the main record.
    void ApplyCode();

    // --- calculation and results ---
    // Both checks of the code in the main record; their results replace that code's pair.
    void RunCalculation();
    // The display from the pair of the code in the main record, the page "Расчётная схема" in front with its diagram
    // in sight.
    void ShowResults();
    bool ResultsShown() const;
    // Throws the shown results away: report commands disabled, results page hidden, diagram white, value columns
    // empty. The held results and the modified mark stay as they are.
    void ClearResultsDisplay();

    // --- model files ---
    // Reads the model file whole and loads it into the windows; a file that cannot be read changes nothing.
    // Returns false when it could not be read (its box shown).
    bool OpenModelFile(const std::string& path);
    const std::string& ProjectName() const { return project_name_; }
    const std::string& ModelPath() const { return model_path_; }
    // The recent-files list, entry 0 the oldest.
    const std::vector<std::string>& RecentFiles() const { return mru_paths_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Closing the window (the exit commands or its title bar) first asks to save a modified project.
    void closeEvent(QCloseEvent* event) override;

private:
    // A typed field of the window, read and checked. A refused one is first brought into sight (its page to the
    // front, its text selected), then its box is shown and InputRejected thrown; a quiet reading throws at once.
    double ReadField(const QLabel& label, QLineEdit& edit, FieldCheck check, bool quiet = false);
    // The controls into a main input record in ReadControlsToModel's order and checks; a quiet reading shows no box
    // and leaves the controls as they are.
    void ReadControlsInto(TMainCntrlsState& record, bool quiet);

    // Construction of the controls, page by page.
    void CreateMenusAndToolBar();
    QWidget* CreateStaticSchemePage();
    QWidget* CreateSectionMaterialsPage();
    QWidget* CreateResultsPage();
    QWidget* CreateBottomBar();
    void ConnectInputEvents();
    void InitCompositeGeomGrid();
    void InitSteelGeomGrid();
    void InitConcreteGeomGrid();
    void InitResultsGridSP266();
    void InitResultsGridSP35();
    void InitImpactList();
    void InitCorrugatedSheetList();

    // The first showing: the command-line model, the code, the dialogs' records into their controls, the first
    // calculation and its results.
    void FormShow();
    // The records into every window's controls: the code's set-up, the dialogs' ShowState, SetControlsFromModel.
    void ShowRecordsInControls();
    // The records into every window's controls (ShowRecordsInControls), read back checked, then calculated and
    // shown: ReadControlsToModel, StoreDialogInputs, RunCalculation, ShowResults. Throws what they throw.
    void LoadingSequence();
    // Runs a command of the window; what it throws ends in its box (RunGuarded). Every handler below is connected
    // through it, so a handler itself lets what it throws pass. The keyboard focus stays where the command means it
    // to be (KeepFocus).
    void Guarded(const std::function<void()>& command);
    // After a command: a control that had the focus before it and lost it because the command disabled or hid it
    // (not because the command put the focus elsewhere) gets it back, or, where it cannot take it now, the first field
    // in sight of the page in front does (its first field, brought into sight, where none is in sight).
    void KeepFocus(QWidget* focused);

    // Code switch: the main window's part of each code, and the user's switch with its warning.
    void SetCodeSP266Controls();
    void SetCodeSP35Controls();
    void SwitchCode(int code);
    // The main window and the concrete and stud dialogs set up for the code, which becomes the current one; false
    // (nothing set up) for a value that names no code.
    bool SetUpCode(int code);

    // Handlers of the inputs.
    void chck_bx_end_beamClick();
    void rdgrp_slab_typeClick();
    void cmb_bx_corrugated_sheeting_part_numberChange();
    void rd_grp_codeClick();
    void BtBtnSteelChoiceClick();
    void BtnConcreteChoiceClick();
    void BtBtnRebarsChoiceClick();
    void BtBtnShearStudsChoiceClick();
    void BtnSteelSectionChoiceClick();
    void btn_add_impactsClick();
    void N8Click();
    void HelpClick();
    // Opens a choice dialog modally; ChoiceDialogClosed then writes the panels.
    void RunChoiceDialog(QDialog& dialog);
    // A choice dialog was shown: what it may change is noted. It was closed: the five panels written, and the
    // shown results thrown away when a record or a panel's name changed while it was open.
    void ChoiceDialogShown();
    void ChoiceDialogClosed();
    // The five panels' texts, in the order steel section, rebar, concrete, steel, studs.
    std::vector<QString> PanelTexts() const;
    // The five choice dialogs in that order, which is also the order they show and store their records in.
    std::array<TInputDialog*, 5> ChoiceDialogs() const;

    // Calculation, results, diagram and report.
    void BtnCalculateClick();
    void DrawStaticScheme();
    // The diagram scrolled into sight on its page, with its choices where there is room.
    void BringDiagramIntoSight();
    void ReportClick();
    // The redraw of the diagram on the impact list and the quantity group, the heading rows on the code group.
    void ConnectResultsEvents();

    // File commands and recent files.
    void NNewClick();
    void NOpenClick();
    void NSaveClick();
    void NSaveAsClick();
    void MRUClick(int index);
    void UpdateMRUMenu();
    void LoadMRUFromRegistry();
    void SaveMRUToRegistry();
    void SetProjectNameFromPath(const std::string& path);
    // Before a command that replaces the inputs or leaves the project's file (new, open, a recent file, closing
    // the window): a project whose save would write other records than it last opened, saved or started with, or
    // than "Новый проект" kept, is offered to be saved, yes, no or cancel (Esc and the box's title bar). False
    // when the command must not go on: cancelled, or the save did not complete.
    bool ConfirmReplace();
    // The question "Сохранить текущий проект?" with Да, Нет and Отмена; yes saves. False when the command that
    // asked must end.
    bool OfferSave();
    // What a save would write now, read without a box and changing nothing: the main window's fields and the
    // dialogs' states as a save takes them over, unapplied texts included. Nothing when a field would be refused.
    std::optional<TModelRecords> RecordsToSave();
    // The records a save would write are now those of the project's file (or of its start): no question until
    // they change.
    void MarkSaved(const std::optional<TModelRecords>& records);
    // The six records of the model file at the path, read whole; nothing when it cannot be read, and then the text
    // of its box (the path and the reason) in `failure`.
    std::optional<TModelRecords> ReadModelFileOf(const std::string& path, std::string& failure) const;
    // A model file read whole becomes the project's: its records into the windows' records (the shown results
    // thrown away), its path, name and caption.
    void TakeModelFile(const std::string& path, const TModelRecords& records);
    // The loading sequence after a model file was read whole; `modified` cleared when it completes.
    void LoadOpenedModel();
    // Open and a recent file: the file read whole (OpenModelFile), then the loading sequence; `add_to_recent` puts
    // a file that was read into the recent-files list.
    void OpenProject(const std::string& path, bool add_to_recent);
    // Reads and stores the inputs, asks for a file when `ask_path` (or when the project has none), calculates and
    // writes the file. True when the file was written; a refused field or the flat-slab condition throw.
    bool SaveModel(bool ask_path);

    // The dialogs' state taken over (TInputDialog::TakeOver), in the order steel section, rebar, concrete, steel,
    // studs; then the five panels name what was taken over.
    void StoreDialogInputs();
    // The six records as the windows hold them now.
    TModelRecords CurrentRecords() const;
    // The six records into the windows' records (not their controls), the panels written from them.
    void LoadRecords(const TModelRecords& records);

    TWindowSet& windows_;
    TServices& services_;
    std::string command_line_;
    bool first_show_done_ = false;
    bool command_running_ = false;  // a command runs through Guarded
    bool focus_placed_ = false;     // the running command put the keyboard focus on a control of its choice

    int current_code_ = 0;
    TMainCntrlsState state_;
    std::vector<std::string> mru_paths_;  // entry 0 the oldest
    bool modified_ = false;
    std::string project_name_;
    std::string model_path_;
    bool project_has_file_ = false;  // a save writes to model_path_ without asking

    // Results of each code's last successful run, and the records the shown results came from.
    TResultsSP266 results_sp266_;
    TResultsSP35 results_sp35_;
    std::optional<TModelRecords> shown_records_;
    // The records last opened, saved or started with, or kept by a new project.
    std::optional<TModelRecords> saved_records_;

    // What a choice dialog may change, noted when it is shown.
    struct TDialogSnapshot {
        TModelRecords records;
        std::vector<QString> panels;
    };
    std::optional<TDialogSnapshot> dialog_snapshot_;

    // Menus and tool bar.
    QAction* NNew = nullptr;
    QAction* NOpen = nullptr;
    QAction* NSave = nullptr;
    QAction* NSaveAs = nullptr;
    QAction* NOutReport = nullptr;
    QAction* mru_separ_begin = nullptr;
    std::vector<QAction*> mru_items;  // mru4 (top) ... mru0
    QAction* mru_separ_end = nullptr;
    QAction* NExit = nullptr;
    QAction* N8 = nullptr;
    QAction* Help = nullptr;

    QTabWidget* pg_cntrl_main = nullptr;
    QWidget* TbShtStaticScheme = nullptr;
    QWidget* TbShtSectionMaterials = nullptr;
    QWidget* tb_results = nullptr;

    // Page "Расчётная схема".
    QLabel* lbl_span = nullptr;
    QLineEdit* edt_span = nullptr;
    QLabel* lbl_trib_width_left = nullptr;
    QLineEdit* edt_width_left = nullptr;
    QLabel* lbl_trib_width_right = nullptr;
    QLineEdit* edt_width_right = nullptr;
    QCheckBox* chck_bx_end_beam = nullptr;
    QComboBox* cmb_bx_number_propping_supports = nullptr;
    QLineEdit* edt_SW_steel_beam = nullptr;
    QLineEdit* edt_SW_conc = nullptr;
    QLabel* lbl_SW_add_concrete = nullptr;
    QLineEdit* edt_SW_add_concrete = nullptr;
    QLabel* lbl_dead_load_first_stage = nullptr;
    QLineEdit* edt_dead_load_first_stage = nullptr;
    QLabel* lbl_dead_load_second_stage = nullptr;
    QLineEdit* edt_dead_load_second_stage = nullptr;
    QLabel* lbl_live_load = nullptr;
    QLineEdit* edt_live_load = nullptr;
    QPushButton* btn_add_impacts = nullptr;
    QLabel* lbl_gamma_f_st_SW = nullptr;
    QLineEdit* edt_gamma_f_st_SW = nullptr;
    QLabel* lbl_gamma_f_concrete_SW = nullptr;
    QLineEdit* edt_gamma_f_concrete_SW = nullptr;
    QLabel* lbl_gamma_f_add_concrete_SW = nullptr;
    QLineEdit* edt_gamma_f_add_concrete_SW = nullptr;
    QLabel* lbl_gamma_f_DL_I = nullptr;
    QLineEdit* edt_gamma_f_DL_I = nullptr;
    QLabel* lbl_gamma_f_DL_II = nullptr;
    QLineEdit* edt_gamma_f_DL_II = nullptr;
    QLabel* lbl_gamma_f_LL = nullptr;
    QLineEdit* edt_gamma_f_LL = nullptr;
    QLabel* lbl_gamma_c = nullptr;
    QLineEdit* edt_gamma_c = nullptr;
    QLabel* lbl_gamma_bi = nullptr;
    QLineEdit* edt_gamma_bi = nullptr;
    QLabel* lbl_gamma_si = nullptr;
    QLineEdit* edt_gamma_si = nullptr;
    QFormLayout* other_coeff_layout = nullptr;
    QLabel* lbl_sheeting_continuity_coefficient = nullptr;
    QLineEdit* edt_sheeting_continuity_coefficient = nullptr;
    QLabel* lbl_fact_quasi_perm_load = nullptr;
    QLineEdit* edt_fact_quasi_perm_load = nullptr;
    QComboBox* cmb_bx_impact = nullptr;
    QGroupBox* rd_grp_internal_forces_type = nullptr;
    QButtonGroup* internal_forces_type_buttons = nullptr;
    TPictureView* img_static_scheme = nullptr;

    // Page "Сечение и материалы".
    QLabel* pnl_steel = nullptr;
    QLabel* pnl_concrete_grade = nullptr;
    QLabel* pnl_rebar_viewer = nullptr;
    QLabel* pnl_shear_stud_viewer = nullptr;
    QLabel* pnl_steel_section_viewer = nullptr;
    QGroupBox* rdgrp_slab_type = nullptr;
    QButtonGroup* slab_type_buttons = nullptr;
    QGroupBox* grp_bx_flat_slab = nullptr;
    QLabel* lbl_h_f_flat = nullptr;
    QLineEdit* edt_h_f_flat = nullptr;
    QLabel* lbl_h_n = nullptr;
    QLineEdit* edt_h_n = nullptr;
    QGroupBox* grp_bx_corrugated_slab = nullptr;
    QComboBox* cmb_bx_corrugated_sheeting_part_number = nullptr;
    QLabel* lbl_h_f = nullptr;
    QLineEdit* edt_h_f = nullptr;
    QCheckBox* chck_bx_wider_flange_up = nullptr;
    QCheckBox* chck_bx_sheet_orient_along = nullptr;
    TPictureView* Image1 = nullptr;
    TPictureView* Image2 = nullptr;
    QTabWidget* pg_ctrl_geom_char = nullptr;
    QTableWidget* strng_grd_compos_sect_geom_character = nullptr;
    QTableWidget* strng_grd_steel_sect_geom_character = nullptr;
    QTableWidget* strng_grd_concrete_sect_geom_character = nullptr;

    // Page "Результаты расчёта".
    QTableWidget* strng_grd_results = nullptr;

    // Below the pages.
    QPushButton* BtnCalculate = nullptr;
    QPushButton* btn_report = nullptr;
    QPushButton* BtBtnExit = nullptr;
    QPushButton* btn_logger = nullptr;
    QGroupBox* rd_grp_code = nullptr;
    QButtonGroup* code_buttons = nullptr;
    QLabel* lbl_max_elem_length = nullptr;
    QLineEdit* edt_max_elem_length = nullptr;
};

}  // namespace dorvant
