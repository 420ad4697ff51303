#pragma once
// The one place where a command's exceptions end. Every handler of a window runs its work through RunGuarded, so
// nothing is thrown into the toolkit's event loop:
// - InputRejected (a refused field, its box already shown): the command ends quietly;
// - FlatSlabConditionFailed: the warning box on the flat-slab condition of SP 35;
// - CalculationError: a plain message window with its text;
// - any other exception: an error box with its text, or "Неизвестная ошибка" when it carries none.
#include <functional>
#include <string>

namespace dorvant {

class TMessageService;

inline constexpr const char* kFlatSlabWarningCaption = "Предупреждение!";
inline constexpr const char* kFlatSlabWarningText =
    "Условие применимости метода плоской плиты:\n"
    "Eb * Ib <= 0.2 Est * Is не выполняется.\n"
    "Необходимо изменить исходные данные!";

void ShowFlatSlabWarning(TMessageService& messages);
void ShowCalculationMessage(TMessageService& messages, const std::string& text);
// The application's exception display: an error box captioned "Dorvant".
void ShowException(TMessageService& messages, const std::string& text);

// Runs the command; returns true when it ended normally, false when it was stopped by an exception (already shown).
bool RunGuarded(TMessageService& messages, const std::function<void()>& command) noexcept;

}  // namespace dorvant
