#include "app/windows/dialogs/frm_add_impacts.h"

namespace dorvant {

TFrmAddImpacts::TFrmAddImpacts(TServices& services) : QDialog(nullptr), services_(services)
{
    setWindowTitle(QStringLiteral(" Дополнительные воздействия"));
}


}  // namespace dorvant
