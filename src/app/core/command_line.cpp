/*
 * Joins the arguments with single blanks and removes one pair of double quotes enclosing the whole
 * joined text.
 */
#include "app/core/command_line.h"

namespace dorvant {

std::string CommandLineText(const std::vector<std::string>& arguments)
{
    std::string text;
    for (const auto& argument : arguments) {
        if (!text.empty()) {
            text += ' ';
        }
        text += argument;
    }
    // At least two characters are required, so a single lone quote is kept.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

}  // namespace dorvant
