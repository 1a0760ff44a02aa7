#include "application.h"

#include <emscripten.h>

#include <cstddef>
#include <map>

#include "controls.h"
#include "glue.h"
#include "platform/layout/decimal_symbol.h"

namespace webforms {

Application::Application()
{
    SetSeparatorReader(ReadBrowserDecimalSeparator);
    webforms_watch_language();
}

Application::~Application() = default;

char Application::ReadBrowserDecimalSeparator()
{
    const char16_t symbol[2] = {static_cast<char16_t>(webforms_decimal_symbol()), u'\0'};
    return layout::DecimalSeparatorFromSymbol(symbol);
}

namespace {

std::function<void()>& PictureMinute()
{
    static std::function<void()> minute;
    return minute;
}

}  // namespace

std::map<int, std::function<void(FetchedBytes)>>& Fetches()
{
    static std::map<int, std::function<void(FetchedBytes)>> waiting;
    return waiting;
}

void Fetch(const char* fileName, std::function<void(FetchedBytes)> arrived)
{
    static int requests = 0;
    const int request = ++requests;
    Fetches()[request] = std::move(arrived);
    webforms_fetch(fileName, request);
}

void SetPictureMinute(std::function<void()> minute)
{
    PictureMinute() = std::move(minute);
}

void Application::ShowErrorBox(const std::string& caption, const std::string& text)
{
    webforms_error_box(caption.c_str(), text.c_str());
}

}  // namespace webforms

// What the page calls back: a button was pressed; the device told where it is, or why not; a list's rows were copied; a list's
// command was chosen; the browser's language changed; a new minute began while the picture box is open. Kept in the program for the page's side, which lists them as its
// library's dependencies.
extern "C" {

EMSCRIPTEN_KEEPALIVE void webforms_click(int handle)
{
    if (webforms::Button* button = webforms::Button::WithHandle(handle); button && button->OnClick)
        button->OnClick();
}

EMSCRIPTEN_KEEPALIVE void webforms_located(int handle, int failure, double latitude, double longitude)
{
    if (webforms::Button* button = webforms::Button::WithHandle(handle); button && button->OnLocated)
        button->OnLocated({static_cast<layout::LocationFailure>(failure), latitude, longitude});
}

EMSCRIPTEN_KEEPALIVE void webforms_list_copied(int handle, int rows)
{
    if (webforms::ListBox* list = webforms::ListBox::WithHandle(handle); list && list->OnCopied)
        list->OnCopied(static_cast<std::size_t>(rows));
}

EMSCRIPTEN_KEEPALIVE void webforms_list_command_chosen(int handle, int index)
{
    if (webforms::ListBox* list = webforms::ListBox::WithHandle(handle))
        list->RunCommand(index);
}

EMSCRIPTEN_KEEPALIVE void webforms_regional_settings_changed()
{
    layout::Application::Instance().RegionalSettingsChanged();
}

EMSCRIPTEN_KEEPALIVE void webforms_fetched(int request, const unsigned char* data, int length)
{
    const auto waiting = webforms::Fetches().find(request);
    if (waiting == webforms::Fetches().end())
        return;
    const auto arrived = std::move(waiting->second);
    webforms::Fetches().erase(waiting);
    if (length < 0 || (length > 0 && !data))
        arrived(std::nullopt);
    else
        arrived(std::span<const std::byte>(reinterpret_cast<const std::byte*>(data), static_cast<std::size_t>(length)));
}

EMSCRIPTEN_KEEPALIVE void webforms_picture_minute()
{
    if (webforms::PictureMinute())
        webforms::PictureMinute()();
}
}
