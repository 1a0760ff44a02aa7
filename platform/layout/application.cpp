/*
 * Keeps a pointer to the single application object and sends click errors to one box:
 * RunClickHandler turns an exception into a message, and ShowError hands it to the presenter if
 * one is set, else to the toolkit's box.
 */
#include "application.h"

#include <stdexcept>

#include "click_guard.h"
#include "platform/runtime/errors.h"

namespace layout {

namespace {
Application* instance = nullptr;
}

Application::Application()
{
    // Throwing here leaves `instance` on the first object, because the destructor does not run for
    // an object whose constructor failed.
    if (instance)
        throw std::logic_error("one application object per program");
    instance = this;
}

Application::~Application()
{
    instance = nullptr;
}

Application& Application::Instance()
{
    if (!instance)
        throw std::logic_error("no application object");
    return *instance;
}

bool Application::HandleClick(const std::function<void(char decimalSeparator)>& handler)
{
    const auto error = RunClickHandler(handler, decimalSeparator_);
    if (error)
        ShowError(*error);
    return !error;
}

void Application::ShowError(const std::string& message)
{
    const std::string text = runtime::ErrorBoxText(message);
    if (presenter_)
        presenter_(title_, text);
    else
        ShowErrorBox(title_, text);
}

void Application::SetSeparatorReader(SeparatorReader reader)
{
    // Stored first, because the next call reads the separator through it.
    reader_ = std::move(reader);
    RegionalSettingsChanged();
}

}  // namespace layout
