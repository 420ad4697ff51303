// The main window's calculation command, its results display, the diagram and the report command.
#include "app/windows/main_window.h"

#include <QTableWidget>

#include "app/windows/guarded_command.h"
#include "app/windows/services.h"

namespace dorvant {

void TDorvantMainForm::InitCompositeGeomGrid() {}
void TDorvantMainForm::InitSteelGeomGrid() {}
void TDorvantMainForm::InitConcreteGeomGrid() {}
void TDorvantMainForm::InitResultsGridSP266() {}
void TDorvantMainForm::InitResultsGridSP35() {}

void TDorvantMainForm::BtnCalculateClick() {}
void TDorvantMainForm::RunCalculation() {}
void TDorvantMainForm::ShowResults() {}

bool TDorvantMainForm::ResultsShown() const
{
    return false;
}

void TDorvantMainForm::ShowSelfWeightsSP266() {}
void TDorvantMainForm::ShowSelfWeightsSP35() {}
void TDorvantMainForm::DrawStaticScheme() {}
void TDorvantMainForm::ReportClick() {}

}  // namespace dorvant
