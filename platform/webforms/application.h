#pragma once
// The application object of a program in the browser: the shared part (title, error policy,
// decimal separator) with the browser's error box and the browser language's separator. The
// program's main creates it and its window and returns; the page's events call back in.

#include <functional>
#include <memory>
#include <optional>
#include <span>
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

// A file of the program's own site fetched, and `arrived` called with its bytes, or with
// none when it could not come (no network, and no stored copy of the site).
using FetchedBytes = std::optional<std::span<const std::byte>>;
void Fetch(const char* fileName, std::function<void(FetchedBytes)> arrived);

// What the page's picture box runs at each new minute while it is open (a page has one box).
void SetPictureMinute(std::function<void()> minute);

}  // namespace webforms
