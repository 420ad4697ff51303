#pragma once
// The three ways a command or a calculation stops early.
#include <stdexcept>
#include <string>

namespace dorvant {

// A typed field was refused; its box has already been shown. The command that read the fields ends quietly.
class InputRejected : public std::exception {
public:
    const char* what() const noexcept override { return "input rejected"; }
};

// SP 35: the slab is too stiff against the steel beam (E_b*I_b > 0.2*E*I_s) for the flat-slab method.
// The calculate command answers it with a warning box and keeps the results shown before.
class FlatSlabConditionFailed : public std::exception {
public:
    const char* what() const noexcept override { return "flat-slab condition of SP 35 not met"; }
};

// A calculation cannot go on; the text (UTF-8, Russian, for the user) says why.
class CalculationError : public std::runtime_error {
public:
    explicit CalculationError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace dorvant
