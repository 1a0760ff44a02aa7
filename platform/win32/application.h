#pragma once
// The application object on Win32: declares the display scaling, holds the title, creates
// and shows the main form, runs the message loop (Tab moves between the controls, Enter in
// a field presses nothing), and shows an error that leaves a click handler in the error
// box before going on. Reads the decimal separator at start and on every change of the
// regional settings.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "form.h"

namespace winforms {

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Instance();
    static bool IsMainForm(const Form& form);
    // Announced by a window when the user changes the regional settings.
    static void RegionalSettingsChanged();

    void SetTitle(const std::string& utf8Title);
    const std::wstring& Title() const { return title_; }

    // Creates the main form and shows it.
    template <class FormClass>
    FormClass& CreateForm()
    {
        auto form = std::make_unique<FormClass>();
        FormClass& ref = *form;
        mainForm_ = std::move(form);
        mainForm_->Show();
        return ref;
    }
    Form* MainForm() const { return mainForm_.get(); }
    // Closes the main form without ending the program object (tests).
    void DestroyMainForm() { mainForm_.reset(); }

    int Run();
    // Handles what is waiting in the message queue as the loop would, then returns.
    void ProcessMessages();

    // Runs one click handler to its end with the full 64-bit significand, handing it the
    // decimal separator in force. Any error that leaves it ends the click and is shown in
    // the error box; the program then goes on running. True when the handler ran to its end.
    bool HandleClick(const std::function<void(char decimalSeparator)>& handler);
    void ShowError(const std::string& message);

    char DecimalSeparator() const { return decimalSeparator_; }
    static char ReadSystemDecimalSeparator();

private:
    void Dispatch(MSG& message);

    std::wstring title_;
    std::unique_ptr<Form> mainForm_;
    char decimalSeparator_;
};

}  // namespace winforms
