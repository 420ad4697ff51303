#include "app/windows/dialogs/help_form.h"

namespace dorvant {

THelpForm::THelpForm(TServices& services) : QWidget(nullptr), services_(services)
{
    setWindowTitle(QStringLiteral(" Справка"));
}

void THelpForm::Navigate(const std::filesystem::path&)
{
    show();
    raise();
    activateWindow();
}

}  // namespace dorvant
