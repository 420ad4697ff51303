#pragma once
#include <string>

#include "app/windows/dialogs/input_dialog.h"
#include "model/cntrls_state.h"

namespace dorvant {

class TConcreteDefinitionForm final : public TInputDialog {
    Q_OBJECT
public:
    explicit TConcreteDefinitionForm(TServices& services);

    const TConcreteCntrlsState& State() const { return record_; }
    // A record read from a model file; shown by ShowState.
    void LoadState(const TConcreteCntrlsState& record) { record_ = record; }
    void ShowState() override;
    void StoreInput() override;

    // The grade name shown in the main window's panel: the list's selected text.
    std::string GetGradeName() const;
    // The grade list and the visible fields of a design code; the record keeps its index.
    void SetCodeSP266();
    void SetCodeSP35();
    // The user switched the code: the first grade of the new list.
    void ResetGradeIndex();

private:
    TConcreteCntrlsState record_;
    int code_ = 0;
};

}  // namespace dorvant
