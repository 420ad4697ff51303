#include "app/windows/dialogs/form_logger.h"

namespace dorvant {

TFormLogger::TFormLogger(TServices& services) : QWidget(nullptr), services_(services)
{
    setWindowTitle(QStringLiteral("Лог"));
}


}  // namespace dorvant
