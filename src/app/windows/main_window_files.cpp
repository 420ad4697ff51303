// The main window's file commands: new, open, save, save as, and the recent-files list.
//
// A project's name, path and caption change only when its file was read whole or written whole; a file that cannot
// be read or written is reported and changes nothing. Paths are kept as UTF-8 texts (what the menu and the caption
// show) and handed to the library in the file system's own encoding.
#include "app/windows/main_window.h"

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <exception>

#include "app/core/project_file.h"
#include "app/core/project_name.h"
#include "app/core/recent_files.h"
#include "app/windows/adapters/qt_file_dialogs.h"
#include "app/windows/adapters/qt_text.h"
#include "app/windows/dialogs/concrete_definition_form.h"
#include "app/windows/dialogs/define_steel_form.h"
#include "app/windows/dialogs/input_dialog.h"
#include "app/windows/dialogs/rebar_definition_form.h"
#include "app/windows/dialogs/steel_section_form.h"
#include "app/windows/dialogs/stud_definition_form.h"
#include "app/windows/guarded_command.h"
#include "app/windows/services.h"
#include "app/windows/window_set.h"
#include "model/model_file.h"
#include "platform/calculation_errors.h"
#include "platform/file_dialogs.h"
#include "platform/message_service.h"

namespace dorvant {

namespace {

// A path from a file dialog as the menu and the caption show it.
std::string PathText(const std::filesystem::path& path)
{
    return ToUtf8(QFile::decodeName(QByteArray::fromStdString(path.string())));
}

// A shown path as the library opens it.
std::filesystem::path FileSystemPath(const std::string& text)
{
    return ToFileSystemPath(ToQString(text));
}

}  // namespace

std::optional<TModelRecords> TDorvantMainForm::ReadModelFileOf(const std::string& path, std::string& failure) const
{
    try {
        return ReadProjectFile(FileSystemPath(path));
    } catch (const std::exception& error) {
        failure = OpenErrorText(path, error.what());
    }
    return std::nullopt;
}

bool TDorvantMainForm::OpenModelFile(const std::string& path)
{
    std::string failure;
    const std::optional<TModelRecords> records = ReadModelFileOf(path, failure);
    if (!records) {
        services_.messages.Show(kOpenErrorCaption, failure, MessageIcon::error);
        return false;
    }
    TakeModelFile(path, *records);
    return true;
}

void TDorvantMainForm::TakeModelFile(const std::string& path, const TModelRecords& records)
{
    LoadRecords(records);
    // Results shown until now came from other records.
    OnControlsChange();

    // The file is the project's from here on, also when the window then refuses one of its values: a save writes
    // the corrected values back into it.
    model_path_ = path;
    SetProjectNameFromPath(path);
    project_has_file_ = true;
    setWindowTitle(ToQString(ProjectCaption(project_name_)));
}

void TDorvantMainForm::OpenProject(const std::string& path, bool add_to_recent)
{
    if (!OpenModelFile(path)) {
        return;
    }
    if (add_to_recent) {
        AddToMRU(mru_paths_, path);
    }
    LoadOpenedModel();
}

void TDorvantMainForm::LoadOpenedModel()
{
    // A refused value or the flat-slab condition stop the loading: no results, the inputs stay modified. A
    // calculation message does not: the loading completes without results.
    const bool loaded = RunGuarded(services_.messages, [this] {
        try {
            LoadingSequence();
        } catch (const CalculationError& error) {
            ShowCalculationMessage(services_.messages, error.what());
        }
    });
    if (loaded) {
        modified_ = false;
    }
    // The file's records as the windows now hold them (texts written back and read again) are the project's
    // saved state; a value the windows refused makes every later save differ from it.
    MarkSaved(RecordsToSave());
}

bool TDorvantMainForm::SaveModel(bool ask_path)
{
    // The inputs are taken over as a calculation takes them: the main window's fields and the dialogs' states,
    // texts left unapplied in a closed dialog included.
    const TModelRecords before = CurrentRecords();
    // Shown results stay unless the save took over an input that differs from the one they were calculated for
    // (the diagram's impact and quantity are display choices, not inputs).
    const auto clear_stale_results = [this] {
        if (shown_records_ && !SameCalculationInput(*shown_records_, CurrentRecords())) {
            OnControlsChange();
        }
    };
    try {
        ReadControlsToModel();
        StoreDialogInputs();
    } catch (...) {
        clear_stale_results();
        throw;
    }

    const bool asked = ask_path || !project_has_file_;
    std::string target = model_path_;
    if (asked) {
        const auto chosen = services_.file_dialogs.AskSavePath();
        if (!chosen) {
            // Cancelled: nothing changes, the records are as before the command.
            LoadRecords(before);
            return false;
        }
        target = PathText(*chosen);
    }
    clear_stale_results();

    // The flat-slab condition ends the command before the file is touched; a calculation message does not.
    try {
        RunCalculation();
    } catch (const CalculationError& error) {
        ShowCalculationMessage(services_.messages, error.what());
    }

    try {
        WriteModelFile(FileSystemPath(target), CurrentRecords());
    } catch (const TModelFileError& error) {
        services_.messages.Show(kSaveErrorCaption, error.what(), MessageIcon::error);
        // Nothing saved: the records are as before the command, as after a cancelled dialog.
        LoadRecords(before);
        return false;
    }

    if (asked) {
        model_path_ = target;
        SetProjectNameFromPath(target);
        project_has_file_ = true;
    }
    setWindowTitle(ToQString(ProjectCaption(project_name_)));
    modified_ = false;
    MarkSaved(CurrentRecords());
    return true;
}

std::optional<TModelRecords> TDorvantMainForm::RecordsToSave()
{
    TMainCntrlsState main = state_;
    try {
        ReadControlsInto(main, true);
    } catch (const InputRejected&) {
        return std::nullopt;
    }
    // The dialogs' states are read into their records and then put back as they were.
    const TModelRecords held = CurrentRecords();
    bool read = true;
    for (TInputDialog* dialog : ChoiceDialogs()) {
        if (!dialog->StoreInputQuietly()) {
            read = false;
            break;
        }
    }
    TModelRecords records = CurrentRecords();
    LoadRecords(held);
    if (!read) {
        return std::nullopt;
    }
    records.main = main;
    return records;
}

void TDorvantMainForm::MarkSaved(const std::optional<TModelRecords>& records)
{
    saved_records_ = records;
}

bool TDorvantMainForm::OfferSave()
{
    const MessageAnswer answer = services_.messages.Show(kSaveQuestionCaption, kSaveQuestionText,
                                                         MessageIcon::question, MessageButtons::yes_no_cancel);
    if (answer == MessageAnswer::no) {
        return true;
    }
    if (answer != MessageAnswer::yes) {
        return false;
    }
    bool saved = false;
    RunGuarded(services_.messages, [this, &saved] { saved = SaveModel(false); });
    // A save that did not complete keeps the project as it was.
    return saved;
}

bool TDorvantMainForm::ConfirmReplace()
{
    if (!ProjectChangedSince(saved_records_, RecordsToSave())) {
        return true;
    }
    return OfferSave();
}

void TDorvantMainForm::NNewClick()
{
    // Asked by the same rule as before open and exit: the file name goes, so work that no file holds is offered to
    // be saved, and Отмена (Esc, the box's title bar) keeps the project as it was.
    if (!ConfirmReplace()) {
        return;
    }
    // The inputs, the dialogs' records, the path and the shown results stay: a new project starts from them.
    project_name_ = kUntitledProjectName;
    project_has_file_ = false;
    modified_ = false;
    setWindowTitle(ToQString(kNewProjectCaption));
    MarkSaved(RecordsToSave());
}

void TDorvantMainForm::NOpenClick()
{
    const auto chosen = services_.file_dialogs.AskOpenPath();
    if (!chosen || !ConfirmReplace()) {
        return;
    }
    OpenProject(PathText(*chosen), true);
}

void TDorvantMainForm::NSaveClick()
{
    SaveModel(false);
}

void TDorvantMainForm::NSaveAsClick()
{
    SaveModel(true);
}

void TDorvantMainForm::MRUClick(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= mru_paths_.size() ||
        mru_paths_[static_cast<std::size_t>(index)].empty()) {
        return;
    }
    // A copy: the list may change while the file is being loaded (or saved first).
    const std::string path = mru_paths_[static_cast<std::size_t>(index)];
    if (!ConfirmReplace()) {
        return;
    }
    OpenProject(path, false);
}

void TDorvantMainForm::UpdateMRUMenu()
{
    mru_separ_begin->setVisible(true);
    // mru_items runs from mru4 (the newest, at the top) down to mru0.
    for (int entry = 0; entry < kMRUMax && static_cast<std::size_t>(entry) < mru_paths_.size(); ++entry) {
        const std::string& path = mru_paths_[static_cast<std::size_t>(entry)];
        if (path.empty()) {
            continue;
        }
        QAction* item = mru_items[static_cast<std::size_t>(kMRUMax - 1 - entry)];
        item->setText(ToQString(MRUItemText(path)));
        item->setVisible(true);
    }
}

void TDorvantMainForm::LoadMRUFromRegistry()
{
    mru_paths_ = LoadMRUList(services_.settings);
}

void TDorvantMainForm::SaveMRUToRegistry()
{
    // Runs in the destructor: nothing may be thrown out of it.
    RunGuarded(services_.messages, [this] { SaveMRUList(services_.settings, mru_paths_); });
}

void TDorvantMainForm::SetProjectNameFromPath(const std::string& path)
{
    project_name_ = ProjectNameFromPath(path);
}

}  // namespace dorvant
