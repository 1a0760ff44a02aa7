#pragma once
// The application object on Win32: declares the display scaling, creates and shows the main
// form, runs the message loop (Tab moves between the controls, Enter in a field presses
// nothing), and shows the error box. The title, the decimal separator and the click's error
// policy are the shared part's (platform/layout/application.h).

#include <windows.h>

#include <memory>
#include <string>

#include "form.h"
#include "platform/layout/application.h"

namespace winforms {

class Application : public layout::Application {
public:
    Application();
    ~Application() override;

    static Application& Instance() { return static_cast<Application&>(layout::Application::Instance()); }

    // Creates the main form and shows it.
    template <class FormClass>
    FormClass& CreateForm()
    {
        auto form = std::make_unique<FormClass>();
        FormClass& ref = *form;
        AdoptMainForm(std::move(form));
        return ref;
    }
    Form* MainForm() const { return mainForm_.get(); }
    // Closes the main form without ending the program object (tests).
    void DestroyMainForm() { mainForm_.reset(); }

    int Run();
    // Handles what is waiting in the message queue as the loop would, then returns.
    void ProcessMessages();

    // Reads the decimal symbol of the user's regional settings.
    static char ReadSystemDecimalSeparator();

protected:
    void ShowErrorBox(const std::string& caption, const std::string& text) override;

private:
    void AdoptMainForm(std::unique_ptr<Form> form);
    void Dispatch(MSG& message);

    std::unique_ptr<Form> mainForm_;
    bool comReady_ = false;
};

}  // namespace winforms
