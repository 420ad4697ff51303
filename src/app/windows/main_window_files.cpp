// The main window's file commands: new, open, save, save as, and the recent-files list.
#include "app/windows/main_window.h"

#include "app/windows/guarded_command.h"
#include "app/windows/services.h"

namespace dorvant {

bool TDorvantMainForm::OpenModelFile(const std::string&)
{
    return false;
}

void TDorvantMainForm::NNewClick() {}
void TDorvantMainForm::NOpenClick() {}
void TDorvantMainForm::NSaveClick() {}
void TDorvantMainForm::NSaveAsClick() {}
void TDorvantMainForm::MRUClick(int) {}
void TDorvantMainForm::UpdateMRUMenu() {}
void TDorvantMainForm::LoadMRUFromRegistry() {}
void TDorvantMainForm::SaveMRUToRegistry() {}
void TDorvantMainForm::SetProjectNameFromPath(const std::string&) {}

}  // namespace dorvant
