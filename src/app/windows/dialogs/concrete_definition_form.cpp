#include "app/windows/dialogs/concrete_definition_form.h"

#include <QVBoxLayout>

#include "foundations/concrete_sp266.h"
#include "foundations/concrete_sp35.h"

namespace dorvant {

TConcreteDefinitionForm::TConcreteDefinitionForm(TServices& services) : TInputDialog(services, QStringLiteral(" Выбор бетона"))
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeButtonRow("btn_ok", "btn_cancel", "btn_close"));
}

void TConcreteDefinitionForm::ShowState() {}

void TConcreteDefinitionForm::StoreInput() {}

std::string TConcreteDefinitionForm::GetGradeName() const
{
    const auto grades = code_ == 0 ? GetConcreteGradesSP266() : GetConcreteGradesSP35();
    return record_.grade_index < grades.size() ? grades[record_.grade_index] : std::string();
}

void TConcreteDefinitionForm::SetCodeSP266() { code_ = 0; }
void TConcreteDefinitionForm::SetCodeSP35() { code_ = 1; }
void TConcreteDefinitionForm::ResetGradeIndex() { record_.grade_index = 0; }

}  // namespace dorvant
