#pragma once
// The command line's application object: the error box becomes a message kept for standard
// error, and the decimal separator is the one the command line settled on.

#include <string>
#include <utility>

#include "platform/layout/application.h"

namespace cli {

class Application : public layout::Application {
public:
    explicit Application(char decimalSeparator)
    {
        SetSeparatorReader([decimalSeparator] { return decimalSeparator; });
    }

    // The error box's text of the last click that ended in one, taken once.
    std::string TakeError() { return std::exchange(error_, {}); }

protected:
    void ShowErrorBox(const std::string&, const std::string& text) override { error_ = text; }

private:
    std::string error_;
};

}  // namespace cli
