#pragma once
// The keyboard on a group of radio buttons: Tab and Shift+Tab from outside the group reach its checked button (the
// toolkit's own way reaches the button that last had the focus, which a choice made by a command or a file leaves
// unchecked); the arrows step through the group's buttons, and an arrow at the group's first or last button does
// nothing (the toolkit's own way hands it to the page, which scrolls).
class QButtonGroup;
class QWidget;

namespace dorvant {

// Gives the group's buttons that keyboard behaviour.
void KeepTabStopOnCheckedButton(QButtonGroup& group);

// Gives it to every radio group in the window.
void KeepTabStopsOnCheckedButtons(QWidget& window);

}  // namespace dorvant
