#pragma once
#include <string>

#include "app/windows/dialogs/input_dialog.h"
#include "model/cntrls_state.h"

namespace dorvant {

class TStudDefinitionForm final : public TInputDialog {
    Q_OBJECT
public:
    explicit TStudDefinitionForm(TServices& services);

    const TStudCntrlsState& State() const { return record_; }
    // A record read from a model file; shown by ShowState.
    void LoadState(const TStudCntrlsState& record) { record_ = record; }
    void ShowState() override;
    void StoreInput() override;

    // The stud designation of the stored record, as the main window's panel shows it.
    std::string GetStudName() const;
    // The span of the layout picture, mm (the main window's checked span).
    void SetLayoutSpan(double span) { layout_span_ = span; }
    // The per-rib options (SP 266 only).
    void ShowCorrugationOptions();
    void HideCorrugationOptions();

private:
    TStudCntrlsState record_;
    double layout_span_ = 17885;  // mm
};

}  // namespace dorvant
