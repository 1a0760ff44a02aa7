#pragma once
// The application object of a program in the browser: the shared part (title, error policy,
// decimal separator) with the browser's error box and the browser language's separator. The
// program's main creates it and its window and returns; the page's events call back in.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "controls.h"
#include "platform/layout/application.h"

namespace webforms {

class Application : public layout::Application {
public:
    Application();
    ~Application() override;

    template <class TForm>
    TForm& CreateForm()
    {
        auto form = std::make_unique<TForm>();
        TForm& created = *form;
        mainForm_ = std::move(form);
        return created;
    }

    // The decimal separator of the browser's language.
    static char ReadBrowserDecimalSeparator();

protected:
    void ShowErrorBox(const std::string& caption, const std::string& text) override;

private:
    std::unique_ptr<Form> mainForm_;
};

// What the page's picture box runs at each new minute while it is open (a page has one box).
void SetPictureMinute(std::function<void()> minute);

}  // namespace webforms
