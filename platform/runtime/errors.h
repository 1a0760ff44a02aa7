#pragma once
// The error classes of the run-time layer. Every failure that can reach the user is one of
// these; the window's application object shows its message in the error box.

#include <exception>
#include <string>
#include <string_view>

namespace runtime {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a number of the kind asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point faults: raised by explicit checks, never left as NaN or infinity.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// A control that cannot take more data, such as a list refusing another row.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

inline constexpr std::string_view kListInsertFailed = "Unable to insert a line";

// The text the error box shows: the message, with a full stop added when the message's
// last character sorts after "." in character code order.
std::string ErrorBoxText(std::string_view message);

}  // namespace runtime
