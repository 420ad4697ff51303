/*
 * Builds the program's windows in member order and keeps them for the set's lifetime. Each window
 * gets the shared services, and the main window also gets the set and the command line. Once every
 * window exists, the main window's dialogs are connected, and each window's radio groups get their
 * Tab stops.
 */
#include "app/windows/window_set.h"

#include <initializer_list>

#include "app/windows/dialogs/about_prog_form.h"
#include "app/windows/dialogs/concrete_definition_form.h"
#include "app/windows/dialogs/define_steel_form.h"
#include "app/windows/dialogs/form_logger.h"
#include "app/windows/dialogs/frm_add_impacts.h"
#include "app/windows/dialogs/help_form.h"
#include "app/windows/dialogs/rebar_definition_form.h"
#include "app/windows/dialogs/steel_section_form.h"
#include "app/windows/dialogs/stud_definition_form.h"
#include "app/windows/main_window.h"
#include "app/windows/radio_group_keys.h"

namespace dorvant {

// Members are built in declaration order, so the other windows do not exist yet while the main
// window's constructor runs.
TWindowSet::TWindowSet(TServices& services, std::string command_line)
    : main_form_(std::make_unique<TDorvantMainForm>(*this, services, std::move(command_line))),
      concrete_form_(std::make_unique<TConcreteDefinitionForm>(services)),
      rebar_form_(std::make_unique<TRebarDefinitionForm>(services)),
      stud_form_(std::make_unique<TStudDefinitionForm>(services)),
      logger_form_(std::make_unique<TFormLogger>(services)),
      steel_form_(std::make_unique<TDefineSteelForm>(services)),
      add_impacts_form_(std::make_unique<TFrmAddImpacts>(services)),
      help_form_(std::make_unique<THelpForm>(services)),
      steel_section_form_(std::make_unique<TSteelSectionForm>(services)),
      about_form_(std::make_unique<TAboutProgForm>(services))
{
    // Called here, only after every window has been made.
    main_form_->ConnectDialogs();
    // Every radio group of the program: Tab reaches its checked button, an arrow at its edge stays in it.
    const std::initializer_list<QWidget*> windows = {
        main_form_.get(),       concrete_form_.get(),    rebar_form_.get(), stud_form_.get(),
        logger_form_.get(),     steel_form_.get(),       add_impacts_form_.get(), help_form_.get(),
        steel_section_form_.get(), about_form_.get()};
    for (QWidget* window : windows) {
        KeepTabStopsOnCheckedButtons(*window);
    }
}

// Defaulted here, where the forward-declared window types are complete, as the unique_ptr members
// require.
TWindowSet::~TWindowSet() = default;

}  // namespace dorvant
