#include "app/windows/dialogs/define_steel_form.h"

#include <QVBoxLayout>

#include "foundations/steel_table.h"

namespace dorvant {

TDefineSteelForm::TDefineSteelForm(TServices& services) : TInputDialog(services, QStringLiteral("Выбор стали"))
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeButtonRow("btn_ok", "btn_cancel", "btn_close"));
}

void TDefineSteelForm::ShowState() {}

void TDefineSteelForm::StoreInput() {}

std::string TDefineSteelForm::GetGradeName() const
{
    return GetSteelTable(record_.standard_index).GetGrade(record_.grade_index).GetName();
}

}  // namespace dorvant
