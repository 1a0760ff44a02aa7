#include "announcer.h"

#include <oleacc.h>

#include "text.h"

#ifndef EVENT_OBJECT_LIVEREGIONCHANGED
#define EVENT_OBJECT_LIVEREGIONCHANGED 0x8019
#endif

namespace winforms {

namespace {

// UI Automation's LiveSetting property (c12bcd8e-2a8e-4950-8ae7-3625111d58eb), its value
// Polite, and the class that sets properties of a window's accessible object.
constexpr GUID kLiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long kPolite = 1;
constexpr CLSID kAccPropServices = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
// IAccPropServices (6e26e776-04f0-495d-80e4-3330352e3169): MinGW's headers declare no
// identifier for it, and libuuid's would clash with IAccessible's.
constexpr IID kIAccPropServices = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};

// UI Automation's NotificationKind_ActionCompleted and NotificationProcessing_MostRecent.
constexpr int kActionCompleted = 2;
constexpr int kMostRecent = 3;

void MarkAsPoliteLiveRegion(HWND label)
{
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIAccPropServices,
                                reinterpret_cast<void**>(&services))) ||
        !services)
        return;
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    // Not every system has it (Wine answers E_NOTIMPL); the events below go out anyway.
    services->SetHwndProp(label, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, polite);
    services->Release();
}

// UiaRaiseNotificationEvent, looked up at run time: a program that imports it does not
// start on a system without it.
void RaiseUiaNotification(HWND label, const std::wstring& text)
{
    using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
    using RaiseNotification = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
    HMODULE uia = LoadLibraryW(L"uiautomationcore.dll");
    if (!uia)
        return;
    const auto hostProvider =
        reinterpret_cast<HostProviderFromHwnd>(reinterpret_cast<void*>(GetProcAddress(uia, "UiaHostProviderFromHwnd")));
    const auto raise = reinterpret_cast<RaiseNotification>(
        reinterpret_cast<void*>(GetProcAddress(uia, "UiaRaiseNotificationEvent")));
    IUnknown* provider = nullptr;
    if (hostProvider && raise && SUCCEEDED(hostProvider(label, &provider)) && provider) {
        BSTR display = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        BSTR activity = SysAllocString(L"Calculate");
        raise(provider, kActionCompleted, kMostRecent, display, activity);
        SysFreeString(activity);
        SysFreeString(display);
        provider->Release();
    }
    FreeLibrary(uia);
}

}  // namespace

void Announcer::Create(HWND form)
{
    label_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, form, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    if (label_)
        MarkAsPoliteLiveRegion(label_);
}

void Announcer::Say(const std::string& utf8)
{
    if (!label_)
        return;
    const std::wstring text = WideFromUtf8(utf8);
    SetWindowTextW(label_, text.c_str());
    // The system's label sends no name change of its own.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, label_, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, label_, OBJID_CLIENT, CHILDID_SELF);
    RaiseUiaNotification(label_, text);
}

}  // namespace winforms
