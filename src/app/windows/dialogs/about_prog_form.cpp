#include "app/windows/dialogs/about_prog_form.h"

namespace dorvant {

TAboutProgForm::TAboutProgForm(TServices& services) : QDialog(nullptr), services_(services)
{
    setWindowTitle(QStringLiteral(" О программе"));
}


}  // namespace dorvant
