/*
 * Keeps the one program-wide object behind a file-local pointer and drives the window messages.
 * Run and ProcessMessages both pass what they fetch through Dispatch, which offers it to the
 * dialog manager first. HandleClick hands a click handler the cached decimal separator and turns a
 * returned error into a message box. IsMainForm and RegionalSettingsChanged tolerate there being
 * no object, while Instance throws.
 */
#include "application.h"

#include <stdexcept>

#include "dpi.h"
#include "platform/layout/click_guard.h"
#include "platform/layout/decimal_symbol.h"
#include "platform/runtime/errors.h"
#include "text.h"

namespace winforms {

namespace {
Application* instance = nullptr;
}

Application::Application() : decimalSeparator_(ReadSystemDecimalSeparator())
{
    // A throw here leaves the first object registered, since the destructor of a half-built object
    // never runs.
    if (instance)
        throw std::logic_error("one application object per program");
    // Windows expects this before the process creates its first window.
    DeclareDpiAwareness();
    instance = this;
}

Application::~Application()
{
    // The form goes first, so that code run during its teardown can still call Instance.
    mainForm_.reset();
    instance = nullptr;
}

Application& Application::Instance()
{
    if (!instance)
        throw std::logic_error("no application object");
    return *instance;
}

bool Application::IsMainForm(const Form& form)
{
    return instance && instance->mainForm_.get() == &form;
}

void Application::RegionalSettingsChanged()
{
    if (instance)
        instance->decimalSeparator_ = ReadSystemDecimalSeparator();
}

char Application::ReadSystemDecimalSeparator()
{
    wchar_t symbol[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) <= 0)
        return '.';
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return forms::DecimalSeparatorFromSymbol(reinterpret_cast<const char16_t*>(symbol));
}

void Application::SetTitle(const std::string& utf8Title)
{
    title_ = WideFromUtf8(utf8Title);
}

void Application::Dispatch(MSG& message)
{
    // The dialog manager moves the focus on Tab and Shift+Tab and presses a focused button
    // on Enter; with no default button, Enter in a field presses nothing.
    HWND main = mainForm_ ? mainForm_->Handle() : nullptr;
    if (main && IsDialogMessageW(main, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int Application::Run()
{
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        // GetMessageW gives -1 on failure, which is nonzero too, so without this test the loop
        // would dispatch an unfilled message.
        if (got == -1)
            return 1;
        Dispatch(message);
    }
    return static_cast<int>(message.wParam);
}

void Application::ProcessMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // PM_REMOVE has taken the quit message off the queue, so it is posted again with its
            // exit code for Run to end on.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Dispatch(message);
    }
}

bool Application::HandleClick(const std::function<void(char decimalSeparator)>& handler)
{
    const auto error = forms::RunClickHandler(handler, DecimalSeparator());
    if (error)
        ShowError(*error);
    return !error;
}

void Application::ShowError(const std::string& message)
{
    const std::wstring text = WideFromUtf8(runtime::ErrorBoxText(message));
    MessageBoxW(mainForm_ ? mainForm_->Handle() : nullptr, text.c_str(), title_.c_str(),
                MB_ICONSTOP | MB_OK | MB_SETFOREGROUND);
}

}  // namespace winforms
