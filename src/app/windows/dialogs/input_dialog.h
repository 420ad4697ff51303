#pragma once
// What the five input dialogs share: a modal dialog made once and kept until exit, with the buttons "Применить"
// (check and store), "Отменить" (show the stored record again) and "Закрыть" (check, store and close). The title
// bar and Esc only hide it. Each dialog reads its typed fields in one go, so a refused field stores nothing.
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "app/core/field_reader.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvant {

struct TServices;

class TInputDialog : public QDialog {
    Q_OBJECT
public:
    TInputDialog(TServices& services, const QString& title);

    // The stored record into the controls.
    virtual void ShowState() = 0;
    // The controls, checked, into the stored record: all or nothing. Throws InputRejected (its box shown).
    virtual void StoreInput() = 0;

protected:
    TServices& Services() { return services_; }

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
    static TTypedField Field(const QLabel& label, const QLineEdit& edit, FieldCheck check);
    // Reads the fields in their order; throws InputRejected at the first one refused.
    std::vector<double> ReadFields(const std::vector<TTypedField>& fields);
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
    // The dialog's layout is final: the window takes its size from it and cannot be resized.
    static void FixSize(QLayout& layout);

private:
    TServices& services_;
};

// The background of read-only fields (clCream).
inline constexpr const char* kReadOnlyFieldStyle = "background-color: #FFFBF0;";

}  // namespace dorvant
