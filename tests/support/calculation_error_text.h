#pragma once
// The text of the CalculationError that a call throws, for tests of the messages the user reads.
#include <gtest/gtest.h>

#include <string>

#include "platform/calculation_errors.h"

namespace dorvant {

// Runs the call; returns the message of the CalculationError it throws, or records a failure and returns an empty
// text when it throws nothing.
template <class Call>
std::string CalculationErrorText(Call call)
{
    try {
        call();
    } catch (const CalculationError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no CalculationError thrown";
    return {};
}

}  // namespace dorvant
