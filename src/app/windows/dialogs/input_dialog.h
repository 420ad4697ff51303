#pragma once
// What the five input dialogs share: a modal dialog made once and kept until exit, with the buttons "Применить"
// (check and store), "Отменить" (show the stored record again) and "Закрыть" (check, store and close). The title
// bar and Esc only hide it. Each dialog reads its typed fields in one go, so a refused field stores nothing.
// Each showing makes the dialog as large as its contents, and fixes it there, where the screen's available area
// leaves room for it; on a smaller area it is cut to the area, its fields scrolling above the row of buttons.
#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "app/core/field_reader.h"

class QBoxLayout;
class QComboBox;
class QEvent;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace dorvant {

struct TServices;
class TPageScrollArea;

class TInputDialog : public QDialog {
    Q_OBJECT
public:
    TInputDialog(TServices& services, const QString& title);

    // The stored record into the controls.
    virtual void ShowState() = 0;
    // The controls, checked, into the stored record: all or nothing. Throws InputRejected (its box shown).
    virtual void StoreInput() = 0;

    // The main window takes the dialog's state over before a calculation or a save: StoreInput. Texts typed into a
    // dialog that was then closed by its title bar are taken over too; when one of them would be refused, the
    // dialog is first shown again (modal, without waiting) with those texts and the refused field selected, so that
    // its box stands over the field it names. Throws InputRejected then, the dialog left open.
    void TakeOver();
    // The controls into the stored record as a take-over reads them, without a box: false, and nothing stored, when
    // a field would be refused.
    bool StoreInputQuietly();

    // The dialog's size for an area of the screen (the screen less its task bars): as large as its contents where
    // the area leaves room for them and a window frame, else cut to the area, its fields scrolling above the
    // buttons (with room for the one scroll bar that a cut in one direction brings). Every showing fits the dialog
    // to its screen; the user cannot resize it.
    void FitToArea(const QRect& available);

Q_SIGNALS:
    // The dialog was shown (by its choice button, or again by TakeOver).
    void Shown();

protected:
    // A typed field: its label (whose caption names it in a box), its edit and the check of its value.
    struct TFieldControl {
        const QLabel* label;
        QLineEdit* edit;
        FieldCheck check;
    };

    // Every showing sends Shown; a dialog's own show handler writes its record into the controls only when this
    // says so (not when TakeOver shows the texts the user left in it).
    void showEvent(QShowEvent* event) override;
    // The contents asking for another size while the dialog is shown (the buttons' row taking two rows at the width
    // the dialog was cut to, a list grown with its items): the dialog fitted again to the same area.
    bool event(QEvent* event) override;
    bool ShowsStoredRecord(const QShowEvent& event) const;

    TServices& Services() { return services_; }

    // The panel of the dialog's fields, groups and pictures: everything but the row of buttons, which stays below
    // it. The dialog makes its controls on the panel before the buttons, so that Tab goes through the fields first.
    QWidget& FieldsPanel() { return *fields_; }
    // Lays the dialog out: the panel, laid out by `fields` (a layout made on it, whose margins are cleared: the
    // dialog's own stand round it), above the row of buttons, `spacing` pixels apart as the panel's items are
    // (-1: the style's spacing).
    void LayOut(QBoxLayout& fields, QLayout* buttons, int spacing = -1);
    // The row of the three buttons, named as the dialog names them, right-aligned. No button is a default button:
    // Enter in an edit does nothing.
    QHBoxLayout* MakeButtonRow(const char* apply_name, const char* cancel_name, const char* close_name);

    // "Применить": check and store; a refused field keeps the dialog open.
    virtual void ApplyClick();
    // "Отменить": the stored record shown again.
    virtual void CancelClick();
    // "Закрыть": check, store and close.
    virtual void CloseClick();

    // A typed field named by its label's caption as shown.
    static TFieldControl Field(const QLabel& label, QLineEdit& edit, FieldCheck check);
    // Reads the fields in their order; throws InputRejected at the first one refused (its box shown, or no box
    // while TakeOver looks for a refused field).
    std::vector<double> ReadFields(const std::vector<TFieldControl>& fields);
    // The fields' values when every one passes its check; nothing otherwise. Shows no box.
    static std::optional<std::vector<double>> TryReadFields(const std::vector<TFieldControl>& fields);
    // Runs a handler's work; nothing is thrown to the event loop.
    void Guarded(const std::function<void()>& work);

    // A read-only edit, in the cream colour of output fields.
    static void MakeReadOnly(QLineEdit& edit);
    // Selects the list item; an index outside the list selects item 0. Raises no handler.
    static void SelectItem(QComboBox& list, int index);

    // Controls named as the dialog names them. A label with its caption; an edit wide enough for the numbers the
    // dialogs write (read-only ones in cream); a drop-down list that takes no typing and grows to its longest item.
    static QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption);
    static QLineEdit* MakeEdit(QWidget* parent, const char* name, bool read_only = false);
    static QComboBox* MakeList(QWidget* parent, const char* name);
    // A grid of (label, edit) rows: the labels' column takes the spare width, the edits stand on the right at a
    // distance that keeps a long caption clear of its edit.
    static QGridLayout* MakeFieldGrid(QWidget* parent);
    // The gap between a caption and its edit, pixels.
    static int FieldSpacing() { return 12; }
    // A number into an edit in the windows' general number text, which the field reader reads back.
    static void ShowNumber(QLineEdit& edit, double value);

private:
    // The field as the typed-number reader takes it: its caption as shown and its text.
    static TTypedField Typed(const TFieldControl& field);

    TServices& services_;
    QWidget* fields_ = nullptr;           // the panel of the fields, owned by the scroll area
    TPageScrollArea* scroll_ = nullptr;   // scrolls the panel above the buttons
    QRect fitted_area_;                   // the area the dialog was last fitted to
    QSize fitted_natural_;                // its natural size then
    bool quiet_ = false;                  // TakeOver's first reading: no box, the refused field kept
    QLineEdit* refused_edit_ = nullptr;   // the field that stopped the last reading
    bool keep_typed_texts_ = false;       // TakeOver shows the dialog with the texts the user left in it
};

// The background of read-only fields (clCream).
inline constexpr const char* kReadOnlyFieldStyle = "background-color: #FFFBF0;";

}  // namespace dorvant
