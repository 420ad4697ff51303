#pragma once
#include <string>

#include "app/windows/dialogs/input_dialog.h"
#include "model/cntrls_state.h"

namespace dorvant {

class TRebarDefinitionForm final : public TInputDialog {
    Q_OBJECT
public:
    explicit TRebarDefinitionForm(TServices& services);

    const TRebarCntrlsState& State() const { return record_; }
    // A record read from a model file; shown by ShowState.
    void LoadState(const TRebarCntrlsState& record) { record_ = record; }
    void ShowState() override;
    void StoreInput() override;

    // The rebar class of the stored record, as the main window's panel shows it.
    std::string GetGradeName() const;

private:
    TRebarCntrlsState record_;
};

}  // namespace dorvant
