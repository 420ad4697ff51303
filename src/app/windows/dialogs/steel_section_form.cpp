#include "app/windows/dialogs/steel_section_form.h"

#include <QVBoxLayout>

#include "foundations/standart_profil.h"

namespace dorvant {

TSteelSectionForm::TSteelSectionForm(TServices& services) : TInputDialog(services, QStringLiteral("Выбор стального сечения"))
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeButtonRow("btk_ok", "btn_cancel", "btn_close"));
}

void TSteelSectionForm::ShowState() {}

void TSteelSectionForm::StoreInput() {}

std::string TSteelSectionForm::GetSectionName() const
{
    const auto names = GetProfilNames(record_.profile_type);
    return record_.profile_index >= 0 && static_cast<std::size_t>(record_.profile_index) < names.size()
               ? names[static_cast<std::size_t>(record_.profile_index)]
               : std::string();
}

}  // namespace dorvant
