#pragma once
// "This must fail with that error and that message": the run-time's errors are checked by
// class and by the exact text the user reads in the error box.

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/errors.h"

namespace testsupport {

// The message of the error `action` raises, or "no error".
template <class Action>
std::string ErrorMessageOf(Action&& action)
{
    try {
        action();
    } catch (const runtime::Exception& e) {
        return e.Message();
    }
    return "no error";
}

template <class Error, class Action>
void ExpectError(Action&& action, const std::string& message, const std::string& context = {})
{
    try {
        action();
        ADD_FAILURE() << "expected \"" << message << "\" " << context;
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), message) << context;
    } catch (const runtime::Exception& e) {
        ADD_FAILURE() << "expected \"" << message << "\", got another error: \"" << e.Message() << "\" " << context;
    }
}

}  // namespace testsupport
