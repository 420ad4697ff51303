#pragma once
#include <string>

#include "app/windows/dialogs/input_dialog.h"
#include "model/cntrls_state.h"

namespace dorvant {

class TSteelSectionForm final : public TInputDialog {
    Q_OBJECT
public:
    explicit TSteelSectionForm(TServices& services);

    const TSteelSectionCntrlsState& State() const { return record_; }
    // A record read from a model file; shown by ShowState.
    void LoadState(const TSteelSectionCntrlsState& record) { record_ = record; }
    void ShowState() override;
    void StoreInput() override;

    // The section of the stored record, as the main window's panel shows it.
    std::string GetSectionName() const;

private:
    TSteelSectionCntrlsState record_;
};

}  // namespace dorvant
