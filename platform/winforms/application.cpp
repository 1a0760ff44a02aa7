/*
 * Drives one main form through a Win32 message loop. AdoptMainForm hooks up the form's callbacks
 * before showing it, and closing that form ends Run. Run and ProcessMessages both hand their
 * messages to Dispatch, so keys act the same in either.
 */
#include "application.h"

#include <ole2.h>

#include "dpi.h"
#include "platform/layout/decimal_symbol.h"
#include "text.h"

namespace winforms {

Application::Application()
{
    SetSeparatorReader(ReadSystemDecimalSeparator);
    DeclareDpiAwareness();
    // Screen readers reach the controls' accessible objects through COM.
    comReady_ = SUCCEEDED(OleInitialize(nullptr));
}

Application::~Application()
{
    // The form goes before COM does: left to the member's own destruction, it would outlive
    // OleUninitialize.
    mainForm_.reset();
    if (comReady_)
        OleUninitialize();
}

char Application::ReadSystemDecimalSeparator()
{
    wchar_t symbol[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) <= 0)
        return '.';
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return layout::DecimalSeparatorFromSymbol(reinterpret_cast<const char16_t*>(symbol));
}

void Application::AdoptMainForm(std::unique_ptr<Form> form)
{
    mainForm_ = std::move(form);
    mainForm_->OnRegionalSettingsChanged = [this] { RegionalSettingsChanged(); };
    mainForm_->QuitWhenClosed();
    mainForm_->Show();
}

void Application::Dispatch(MSG& message)
{
    // The dialog manager moves the focus on Tab and Shift+Tab and presses a focused button
    // on Enter; with no default button, Enter in a field presses nothing.
    HWND main = mainForm_ ? mainForm_->Handle() : nullptr;
    // A true result means the message has already been translated and dispatched, so passing it on
    // would handle it twice.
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
            // PM_REMOVE has taken the quit message off the queue. Posting it again with its exit
            // code lets the outer Run see it and end.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Dispatch(message);
    }
}

void Application::ShowErrorBox(const std::string& caption, const std::string& text)
{
    MessageBoxW(mainForm_ ? mainForm_->Handle() : nullptr, WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(),
                MB_ICONSTOP | MB_OK | MB_SETFOREGROUND);
}

}  // namespace winforms
