#pragma once
#include <string>

#include "app/windows/dialogs/input_dialog.h"
#include "model/cntrls_state.h"

namespace dorvant {

class TDefineSteelForm final : public TInputDialog {
    Q_OBJECT
public:
    explicit TDefineSteelForm(TServices& services);

    const TSteelCntrlsState& State() const { return record_; }
    // A record read from a model file; shown by ShowState.
    void LoadState(const TSteelCntrlsState& record) { record_ = record; }
    void ShowState() override;
    void StoreInput() override;

    // The steel grade of the stored record, as the main window's panel shows it.
    std::string GetGradeName() const;

private:
    TSteelCntrlsState record_;
};

}  // namespace dorvant
