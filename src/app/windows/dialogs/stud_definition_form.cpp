#include "app/windows/dialogs/stud_definition_form.h"

#include <QVBoxLayout>

#include "foundations/studs_gost_r_55738.h"

namespace dorvant {

TStudDefinitionForm::TStudDefinitionForm(TServices& services) : TInputDialog(services, QStringLiteral(" Гибкие упоры "))
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeButtonRow("btn_ok", "btn_cancel", "btn_close"));
}

void TStudDefinitionForm::ShowState() {}

void TStudDefinitionForm::StoreInput() {}

std::string TStudDefinitionForm::GetStudName() const
{
    const auto names = GetStudNames();
    return record_.stud_index >= 0 && static_cast<std::size_t>(record_.stud_index) < names.size()
               ? names[static_cast<std::size_t>(record_.stud_index)]
               : std::string();
}

void TStudDefinitionForm::ShowCorrugationOptions() {}
void TStudDefinitionForm::HideCorrugationOptions() {}

}  // namespace dorvant
