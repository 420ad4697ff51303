#include "app/windows/dialogs/rebar_definition_form.h"

#include <QVBoxLayout>

#include "foundations/rebar.h"

namespace dorvant {

TRebarDefinitionForm::TRebarDefinitionForm(TServices& services) : TInputDialog(services, QStringLiteral("Выбор арматуры"))
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeButtonRow("bt_btn_Ok", "bt_btn_cancel", "btn_close"));
}

void TRebarDefinitionForm::ShowState() {}

void TRebarDefinitionForm::StoreInput() {}

std::string TRebarDefinitionForm::GetGradeName() const
{
    const auto names = GetRebarClassNames();
    return record_.class_index >= 0 && static_cast<std::size_t>(record_.class_index) < names.size()
               ? names[static_cast<std::size_t>(record_.class_index)]
               : std::string();
}

}  // namespace dorvant
