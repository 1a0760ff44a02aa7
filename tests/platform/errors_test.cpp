#include "platform/runtime/errors.h"

#include <gtest/gtest.h>

namespace {

using runtime::ErrorBoxText;

TEST(ErrorBoxText, AddsFullStopOnlyAfterCharactersThatSortAfterIt)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Floating point overflow", "Floating point overflow."},  // letter
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"Already stopped.", "Already stopped."},                 // full stop itself
        {"Too long!", "Too long!"},                               // '!' sorts before '.'
        {"Ends in a comma,", "Ends in a comma,"},                 // ',' sorts before '.'
        {"Ends in a slash/", "Ends in a slash/."},                // '/' sorts after '.'
        {"Ends in 7", "Ends in 7."},                              // digits sort after '.'
        {"Ends in \xC3\xA9", "Ends in \xC3\xA9."},                // bytes above 127 sort after '.'
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

TEST(Errors, FloatingPointFaultsCarryThePlatformMessages)
{
    EXPECT_EQ(runtime::EInvalidOp().Message(), "Invalid floating point operation");
    EXPECT_EQ(runtime::EZeroDivide().Message(), "Floating point division by zero");
    EXPECT_EQ(runtime::EOverflow().Message(), "Floating point overflow");
    EXPECT_EQ(runtime::EOutOfResources(std::string(runtime::kListInsertFailed)).Message(),
              "Unable to insert a line");
    // The faults are math errors, and every error is caught as the one base class.
    const runtime::Exception& e = runtime::EZeroDivide();
    EXPECT_NE(dynamic_cast<const runtime::EMathError*>(&e), nullptr);
    EXPECT_STREQ(e.what(), "Floating point division by zero");
}

}  // namespace
