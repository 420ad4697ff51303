#pragma once
// The program's ten windows, made once in this order and kept until exit: the main window first (it is the one the
// user closes to end the program), then the concrete, rebar, stud, log, steel, additional-impacts, help,
// steel-section and about windows. The main window reaches the others through this set.
#include <memory>
#include <string>

namespace dorvant {

struct TServices;
class TDorvantMainForm;
class TConcreteDefinitionForm;
class TRebarDefinitionForm;
class TStudDefinitionForm;
class TFormLogger;
class TDefineSteelForm;
class TFrmAddImpacts;
class THelpForm;
class TSteelSectionForm;
class TAboutProgForm;

class TWindowSet {
public:
    // `command_line` names the model file to open when the main window is first shown (empty: none).
    TWindowSet(TServices& services, std::string command_line);
    ~TWindowSet();
    TWindowSet(const TWindowSet&) = delete;
    TWindowSet& operator=(const TWindowSet&) = delete;

    TDorvantMainForm& MainForm() { return *main_form_; }
    TConcreteDefinitionForm& ConcreteForm() { return *concrete_form_; }
    TRebarDefinitionForm& RebarForm() { return *rebar_form_; }
    TStudDefinitionForm& StudForm() { return *stud_form_; }
    TFormLogger& LoggerForm() { return *logger_form_; }
    TDefineSteelForm& SteelForm() { return *steel_form_; }
    TFrmAddImpacts& AddImpactsForm() { return *add_impacts_form_; }
    THelpForm& HelpForm() { return *help_form_; }
    TSteelSectionForm& SteelSectionForm() { return *steel_section_form_; }
    TAboutProgForm& AboutForm() { return *about_form_; }

private:
    // Destroyed in the reverse order: the main window last, when it writes the recent-files list.
    std::unique_ptr<TDorvantMainForm> main_form_;
    std::unique_ptr<TConcreteDefinitionForm> concrete_form_;
    std::unique_ptr<TRebarDefinitionForm> rebar_form_;
    std::unique_ptr<TStudDefinitionForm> stud_form_;
    std::unique_ptr<TFormLogger> logger_form_;
    std::unique_ptr<TDefineSteelForm> steel_form_;
    std::unique_ptr<TFrmAddImpacts> add_impacts_form_;
    std::unique_ptr<THelpForm> help_form_;
    std::unique_ptr<TSteelSectionForm> steel_section_form_;
    std::unique_ptr<TAboutProgForm> about_form_;
};

}  // namespace dorvant
