// What a screen reader on Windows gets from the running programs, asked from this process
// as NVDA, JAWS or Narrator ask: each program is started as a process of its own, its
// controls are read through Active Accessibility, and its events arrive through an
// out-of-context event hook (whose thread pumps messages while it waits).

#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sunrise/core/common_hours.h"
#include "sunrise/core/row_speech.h"
#include "tests/support/stations.h"
#include "windows_path.h"

#ifndef EVENT_OBJECT_LIVEREGIONCHANGED
// Some Windows headers define this event only for newer target versions.
#define EVENT_OBJECT_LIVEREGIONCHANGED 0x8019
#endif

namespace {

// Converts UTF-8 to UTF-16 in two calls, the first for the length and the second for the text. A
// length of -1 makes both include the terminator, so "abc" needs four units and the last is
// removed afterwards. An empty string needs one and ends up empty.
std::wstring Wide(const std::string& utf8)
{
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    wide.pop_back();
    return wide;
}

// Handles this thread's messages (the hook's events among them) until `done` or `ms` pass.
bool PumpUntil(const std::function<bool()>& done, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        MSG message;
        // The whole queue is emptied before the condition is tested, because hook events are
        // delivered only while this thread handles messages.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Without a condition the loop runs for the full time, which callers use as a wait that
        // still collects events.
        if (done && done())
            return true;
        // Wakes early for a new message but after 20 ms at the latest, so conditions that depend
        // on no message, such as a window appearing, are tested regularly too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    // One last test catches a condition that came true at the deadline. With no condition the
    // answer is false.
    return done && done();
}

// One event as the hook delivers it. The object and child identifiers, together with the window,
// are what AccessibleObjectFromEvent needs to find the element again.
struct WinEvent {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};

// Every event the program raises, as a screen reader's hook receives it.
class EventLog {
public:
    explicit EventLog(DWORD process) : process_(process)
    {
        // A hook callback has no parameter for user data, so it finds its log through this static
        // pointer. This allows one live EventLog at a time.
        current_ = this;
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, for the events
        // The hook covers all processes and threads, and Receive picks out the wanted process. Out
        // of context means that the callback runs on this thread while it pumps messages, so the
        // vector needs no lock.
        hook_ = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &EventLog::Receive, 0, 0, WINEVENT_OUTOFCONTEXT);
    }
    ~EventLog()
    {
        // The hook goes first, so no event arrives once the pointer has been cleared.
        if (hook_)
            UnhookWinEvent(hook_);
        current_ = nullptr;
    }
    bool Hooked() const { return hook_ != nullptr; }
    // Lists the events for a failure message as event/object/child in decimal. A live-region
    // change on a window's client area reads 32793/-4/0.
    std::string Seen() const
    {
        std::string seen;
        for (const WinEvent& e : events_)
            seen += std::to_string(e.event) + "/" + std::to_string(e.object) + "/" + std::to_string(e.child) + " ";
        return seen;
    }
    // Await and Find return pointers into this vector, so a result obtained earlier must not be
    // used after Clear.
    void Clear() { events_.clear(); }
    const std::vector<WinEvent>& Events() const { return events_; }
    // The first event of `kind` (for `child` unless it is -1), waiting for it up to `ms`.
    const WinEvent* Await(DWORD kind, LONG child = -1, int ms = 5000)
    {
        // The log is searched before any long wait, so an event that has already arrived is
        // returned at once. The result is null if none comes in time.
        const WinEvent* found = nullptr;
        PumpUntil([&] { return (found = Find(kind, child)) != nullptr; }, ms);
        return found;
    }
    // Searches in order of arrival without pumping, so it sees only what has already been
    // received. This makes it fit to check that an event is absent.
    const WinEvent* Find(DWORD kind, LONG child = -1) const
    {
        for (const WinEvent& e : events_)
            if (e.event == kind && (child == -1 || e.child == child))
                return &e;
        return nullptr;
    }

private:
    static void CALLBACK Receive(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
    {
        // The process stays 0 for an event without a window, so such an event matches no running
        // program and is dropped.
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (current_ && process == current_->process_)
            current_->events_.push_back({event, window, object, child});
    }

    DWORD process_;
    HWINEVENTHOOK hook_ = nullptr;
    std::vector<WinEvent> events_;
    static inline EventLog* current_ = nullptr;
};

// An accessible object and one of its children, released when done.
class Accessible {
public:
    Accessible() = default;
    // If the window gives no object, object_ stays null. The bool conversion then reports false
    // and the getters answer with their fallback values.
    explicit Accessible(HWND window)
    {
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object_));
    }
    // Finds the element an event is about. A simple element such as a list row may have no object
    // of its own; the call then returns its container together with the row's child number, which
    // is kept for ChildOfEvent.
    Accessible(const WinEvent& event)
    {
        VARIANT child{};
        if (SUCCEEDED(AccessibleObjectFromEvent(event.window, static_cast<DWORD>(event.object), static_cast<DWORD>(event.child),
                                                &object_, &child)))
            child_ = child.vt == VT_I4 ? child.lVal : CHILDID_SELF;
    }
    ~Accessible()
    {
        if (object_)
            object_->Release();
    }
    // A copy would release the same reference a second time.
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    explicit operator bool() const { return object_ != nullptr; }
    // Pass this to Name, Role or State to ask about the element of the event and not about its
    // container.
    long ChildOfEvent() const { return child_; }

    std::wstring Name(long child = CHILDID_SELF) const { return Text(&IAccessible::get_accName, child); }
    std::wstring Description(long child = CHILDID_SELF) const
    {
        return Text(&IAccessible::get_accDescription, child);
    }
    std::wstring Value(long child = CHILDID_SELF) const { return Text(&IAccessible::get_accValue, child); }
    // The count stays -1 without an object, so it can't be mistaken for an empty container.
    long ChildCount() const
    {
        long count = -1;
        if (object_)
            object_->get_accChildCount(&count);
        return count;
    }
    long Role(long child) const { return Number(&IAccessible::get_accRole, child); }
    long State(long child) const { return Number(&IAccessible::get_accState, child); }

private:
    // Active Accessibility takes child numbers as a VARIANT of type VT_I4. Zero is the object
    // itself and children count from 1.
    static VARIANT Child(long child)
    {
        VARIANT v{};
        v.vt = VT_I4;
        v.lVal = child;
        return v;
    }
    // Name, Description and Value share this call through a pointer to the getter.
    std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), long child) const
    {
        BSTR text = nullptr;
        // Only S_OK counts as an answer, because S_FALSE is a success code that means the element
        // has no such text. The marker "(none)" is what the tests expect for a missing
        // description.
        if (!object_ || (object_->*get)(Child(child), &text) != S_OK || !text)
            return L"(none)";
        // The caller owns the returned BSTR, so its text is copied and the string freed.
        std::wstring answer(text, SysStringLen(text));
        SysFreeString(text);
        return answer;
    }
    // Serves Role and State. A role may also come back as a string, so anything other than VT_I4
    // counts as no answer and gives -1.
    long Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), long child) const
    {
        VARIANT value{};
        if (!object_ || FAILED((object_->*get)(Child(child), &value)) || value.vt != VT_I4)
            return -1;
        return value.lVal;
    }

    IAccessible* object_ = nullptr;
    long child_ = CHILDID_SELF;
};

// One of the programs, started for a test and ended after it.
class RunningProgram {
public:
    RunningProgram(const char* program, const std::wstring& caption)
    {
        std::wstring commandLine = L"\"" + win32test::WindowsPath(program) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // What the program writes on its way out (an abort's reason) goes to the test's log.
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        // Wine now and then fails to start a program while another is starting or ending (seen
        // with two cores busy): such a failure is said, with Windows' error, and the program
        // started once more; a second failure fails the test.
        for (int attempt = 1; !CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                              nullptr, &startup, &process_);
             ++attempt) {
            const DWORD error = GetLastError();
            if (attempt == 2) {
                ADD_FAILURE() << program << " did not start twice (CreateProcessW: error " << error << ")";
                return;
            }
            std::fprintf(stderr, "%s did not start (CreateProcessW: error %lu); starting it once more\n", program,
                         static_cast<unsigned long>(error));
        }
        PumpUntil([&] { return (window_ = FindWindowW(L"TirvaneForm", caption.c_str())) != nullptr; }, 20000);
        if (!window_) {
            DWORD code = 0;
            GetExitCodeProcess(process_.hProcess, &code);
            ADD_FAILURE() << "no window; the program's state: " << code;
        }
        WaitForInputIdle(process_.hProcess, 10000);
    }
    ~RunningProgram()
    {
        if (process_.hProcess) {
            TerminateProcess(process_.hProcess, 0);
            WaitForSingleObject(process_.hProcess, 5000);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Null when the program didn't start or showed no window, so the tests assert it first.
    HWND Window() const { return window_; }
    DWORD Process() const { return process_.dwProcessId; }
    DWORD Thread() const { return process_.dwThreadId; }

    // The window's controls of a class, in the order they were made (the Tab order).
    std::vector<HWND> Controls(const wchar_t* className) const
    {
        std::vector<HWND> found;
        for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t name[32] = {};
            GetClassNameW(child, name, 32);
            if (_wcsicmp(name, className) == 0)
                found.push_back(child);
        }
        return found;
    }
    // The edit field a screen reader names `name`.
    HWND Field(const std::wstring& name) const
    {
        for (HWND edit : Controls(L"Edit"))
            if (Accessible(edit).Name() == name)
                return edit;
        return nullptr;
    }
    // The button whose text is `text` ("&Map" for one with a key).
    HWND Button(const std::wstring& text) const
    {
        for (HWND button : Controls(L"Button")) {
            wchar_t shown[32] = {};
            SendMessageW(button, WM_GETTEXT, 32, reinterpret_cast<LPARAM>(shown));
            if (shown == text)
                return button;
        }
        return nullptr;
    }
    HWND Calculate() const { return Button(L"Calculate"); }
    // The control that has the focus in the program.
    HWND Focus() const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(process_.dwThreadId, &info) ? info.hwndFocus : nullptr;
    }
    // Presses a key in the focused control, as the keyboard would.
    void Press(WORD key) const
    {
        const HWND focus = Focus();
        const LPARAM down = 1 | (static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16);
        PostMessageW(focus, WM_KEYDOWN, key, down);
        PostMessageW(focus, WM_KEYUP, key, down | (static_cast<LPARAM>(3) << 30));
        PumpUntil(nullptr, 150);
    }
    // The program's error box, once it is up.
    HWND ErrorBox(int ms) const
    {
        HWND box = nullptr;
        PumpUntil(
            [&] {
                EnumThreadWindows(
                    process_.dwThreadId,
                    [](HWND window, LPARAM found) {
                        wchar_t name[16] = {};
                        GetClassNameW(window, name, 16);
                        if (std::wstring(name) == L"#32770" && IsWindowVisible(window)) {
                            *reinterpret_cast<HWND*>(found) = window;
                            return FALSE;
                        }
                        return TRUE;
                    },
                    reinterpret_cast<LPARAM>(&box));
                return box != nullptr;
            },
            ms);
        return box;
    }

private:
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

// WM_SETTEXT is carried over to the other process. Sending waits for the answer, so the local
// string lives as long as it is needed.
void SetText(HWND control, const char* utf8)
{
    const std::wstring text = Wide(utf8);
    SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

class ScreenReaderOnWindows : public ::testing::Test {
protected:
    // COM is set up once for the suite, before the first accessible object is requested, on the
    // same thread that later pumps the messages.
    static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    static void TearDownTestSuite() { CoUninitialize(); }
};

// The words the other desktops say for the default table's rows.
std::vector<std::wstring> DefaultRowsInWords()
{
    // The expected words come from the core calculation and not from the window, so they are
    // independent of what the program shows.
    std::vector<std::wstring> words;
    for (const sunrise::SunRow& row : testsupport::CoreSunRows(testsupport::kDefaultTableInput))
        words.push_back(Wide(sunrise::SpokenRowText(row)));
    return words;
}

TEST_F(ScreenReaderOnWindows, AlmanorTableRowsAreReadInWords)
{
    RunningProgram almanor(TIRVANE_ALMANOR_EXE, L"Tirvane Sunrise/Sunset");
    ASSERT_NE(almanor.Window(), nullptr);
    // Sending the click waits until the program has handled it, so the list is already filled when
    // it is read below.
    SendMessageW(almanor.Calculate(), BM_CLICK, 0, 0);
    const std::vector<HWND> lists = almanor.Controls(L"ListBox");
    ASSERT_EQ(lists.size(), 1u);
    const Accessible list(lists.front());
    ASSERT_TRUE(list);
    EXPECT_EQ(list.Name(), L"Sunrise and sunset table");
    // The checks below use the numbers up to 32, so a different count ends the test here. February
    // 15 to 28 gives 14 rows and March 1 to 18 gives 18.
    ASSERT_EQ(list.ChildCount(), 32);
    // The written-out sentence pins the wording itself, which a comparison with the core's own
    // text couldn't do.
    EXPECT_EQ(list.Name(1), L"February 15: station A sunrise 13:13, sunset 00:11; station B sunrise 17:03, "
                            L"sunset 06:58; day 46");
    const std::vector<std::wstring> words = DefaultRowsInWords();
    EXPECT_EQ(list.Name(32), words.back());
    EXPECT_EQ(list.Name(32).rfind(L"March 18: station A sunrise 12:37, sunset 00:39; station B sunrise ", 0), 0u);
    // Child numbers start at 1 and the vector at 0, so child 1 is compared with words[0].
    for (long child = 1; child <= 32; ++child) {
        EXPECT_EQ(list.Name(child), words[static_cast<std::size_t>(child - 1)]) << child;
        EXPECT_EQ(list.Role(child), ROLE_SYSTEM_LISTITEM) << child;
    }
}

TEST_F(ScreenReaderOnWindows, AlmanorCoordinateFieldsSayTheirConvention)
{
    RunningProgram almanor(TIRVANE_ALMANOR_EXE, L"Tirvane Sunrise/Sunset");
    ASSERT_NE(almanor.Window(), nullptr);
    // Month is included as a field without a convention, to show that the description isn't given
    // to every field.
    const std::map<std::wstring, std::wstring> expected{
        {L"Station A latitude", L"degrees, north positive"}, {L"Station A longitude", L"degrees, west positive"},
        {L"Station B latitude", L"degrees, north positive"}, {L"Station B longitude", L"degrees, west positive"},
        {L"Month", L"(none)"},
    };
    for (const auto& [name, description] : expected) {
        const HWND field = almanor.Field(name);
        ASSERT_NE(field, nullptr) << std::string(name.begin(), name.end());
        EXPECT_EQ(Accessible(field).Description(), description);
    }
}

TEST_F(ScreenReaderOnWindows, AlmanorAnnouncesTheTableAndNothingAfterAnError)
{
    RunningProgram almanor(TIRVANE_ALMANOR_EXE, L"Tirvane Sunrise/Sunset");
    ASSERT_NE(almanor.Window(), nullptr);
    // The log has to exist before the click, because a hook doesn't deliver earlier events.
    EventLog log(almanor.Process());
    ASSERT_TRUE(log.Hooked());
    SendMessageW(almanor.Calculate(), BM_CLICK, 0, 0);
    const WinEvent* live = log.Await(EVENT_OBJECT_LIVEREGIONCHANGED);
    ASSERT_NE(live, nullptr) << "no live-region event; seen: " << log.Seen();
    const Accessible announced(*live);
    ASSERT_TRUE(announced);
    // The event may name a child of the announced object, so the text is asked for that child.
    EXPECT_EQ(announced.Name(announced.ChildOfEvent()), L"32 rows, February 15 to March 18");
    EXPECT_EQ(almanor.Focus(), almanor.Calculate());  // the pressed button keeps the focus

    // A click that ends in the error box announces nothing: the box is read by itself.
    log.Clear();
    SetText(almanor.Field(L"Station A latitude"), "abc");
    // This click is posted because the error box keeps the handler from returning. A sent message
    // would block the test before it could look for the box.
    PostMessageW(almanor.Calculate(), BM_CLICK, 0, 0);
    const HWND box = almanor.ErrorBox(10000);
    ASSERT_NE(box, nullptr);
    // An announcement could still arrive after the box, so its absence is checked only after
    // another half second.
    PumpUntil(nullptr, 500);
    EXPECT_EQ(log.Find(EVENT_OBJECT_LIVEREGIONCHANGED), nullptr);
    // The OK click is posted too, so the test doesn't wait for the box to close.
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
}

TEST_F(ScreenReaderOnWindows, AlmanorRowsAreFollowedByTheKeys)
{
    RunningProgram almanor(TIRVANE_ALMANOR_EXE, L"Tirvane Sunrise/Sunset");
    ASSERT_NE(almanor.Window(), nullptr);
    SendMessageW(almanor.Calculate(), BM_CLICK, 0, 0);
    const HWND list = almanor.Controls(L"ListBox").front();
    EventLog log(almanor.Process());
    // Entering the table by Tab, a listener hears row 1.
    for (int tab = 0; tab < 12 && almanor.Focus() != list; ++tab)
        almanor.Press(VK_TAB);
    ASSERT_EQ(almanor.Focus(), list);
    const WinEvent* entered = log.Await(EVENT_OBJECT_FOCUS, 1);
    ASSERT_NE(entered, nullptr) << "no focus event for row 1";
    EXPECT_EQ(Accessible(*entered).Name(1), DefaultRowsInWords().front());
    // Each Down moves the row; the screen reader is told which, and reads it in words.
    const std::vector<std::wstring> words = DefaultRowsInWords();
    for (int step = 0; step < 3; ++step) {
        // Clearing before each key makes sure that the events found below come from this press.
        log.Clear();
        almanor.Press(VK_DOWN);
        // The list counts from 0 and accessible children from 1. LB_ERR is -1 and would become 0,
        // which the next check rejects.
        const long row = static_cast<long>(SendMessageW(list, LB_GETCURSEL, 0, 0)) + 1;
        ASSERT_GE(row, 1);
        const WinEvent* focus = log.Await(EVENT_OBJECT_FOCUS, row);
        const WinEvent* selection = log.Await(EVENT_OBJECT_SELECTION, row);
        ASSERT_NE(focus, nullptr) << "no focus event for row " << row;
        ASSERT_NE(selection, nullptr) << "no selection event for row " << row;
        const Accessible item(*focus);
        EXPECT_EQ(item.ChildOfEvent(), row);
        EXPECT_EQ(item.Name(row), words[static_cast<std::size_t>(row - 1)]);
        // The row must be both selected and focused: its state bits have to agree with the events
        // just received.
        const long state = item.State(row);
        EXPECT_TRUE(state & STATE_SYSTEM_SELECTED) << state;
        EXPECT_TRUE(state & STATE_SYSTEM_FOCUSED) << state;
    }
}

// "Day and night", chosen in the list's context menu, moves the focus to the common hours:
// a listener hears the field's name and then the words of the run.
TEST_F(ScreenReaderOnWindows, AlmanorDayAndNightIsHeardInWords)
{
    RunningProgram almanor(TIRVANE_ALMANOR_EXE, L"Tirvane Sunrise/Sunset");
    ASSERT_NE(almanor.Window(), nullptr);
    SendMessageW(almanor.Calculate(), BM_CLICK, 0, 0);
    const HWND list = almanor.Controls(L"ListBox").front();
    EventLog log(almanor.Process());
    PostMessageW(list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(40, 200));
    HWND menu = nullptr;
    PumpUntil([&] { return (menu = FindWindowW(L"#32768", nullptr)) != nullptr && IsWindowVisible(menu); }, 5000);
    ASSERT_NE(menu, nullptr) << "no context menu";
    PostMessageW(menu, WM_CHAR, L'n', 1);
    const bool heard = PumpUntil(
        [&] {
            for (const WinEvent& e : log.Events())
                if (e.event == EVENT_OBJECT_FOCUS && Accessible(e).Name() == L"Common hours")
                    return true;
            return false;
        },
        5000);
    ASSERT_TRUE(heard) << "no focus event for the common hours; seen: " << log.Seen();
    const HWND words = almanor.Focus();
    const Accessible field(words);
    EXPECT_EQ(field.Name(), L"Common hours");
    std::wstring expected;
    for (wchar_t c : Wide(testsupport::DefaultDayAndNightWords())) {
        if (c == L'\n')
            expected += L'\r';
        expected += c;
    }
    EXPECT_EQ(field.Value(), expected);
    EXPECT_EQ(expected.rfind(L"Station A at 33.01", 0), 0u) << std::string(expected.begin(), expected.end());
}

TEST_F(ScreenReaderOnWindows, LoxbearResultsSayWhichPairTheyAreFor)
{
    RunningProgram loxbear(TIRVANE_LOXBEAR_EXE, L"Tirvane Grid to Grid");
    ASSERT_NE(loxbear.Window(), nullptr);
    const HWND bearing = loxbear.Field(L"Bearing from G1 to G2");
    const HWND distance = loxbear.Field(L"Distance in kilometers");
    ASSERT_NE(bearing, nullptr);
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(Accessible(bearing).Description(), L"(none)");  // no Calculate yet
    EventLog log(loxbear.Process());

    SendMessageW(loxbear.Calculate(), BM_CLICK, 0, 0);
    const WinEvent* live = log.Await(EVENT_OBJECT_LIVEREGIONCHANGED);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(Accessible(*live).Name(),
              L"Bearing 41 degrees, distance 7744 kilometers; long path 221 degrees, 32196 kilometers");
    const WinEvent* changed = log.Await(EVENT_OBJECT_DESCRIPTIONCHANGE);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(Accessible(bearing).Description(), L"for EM13NA to JO01UB");
    EXPECT_EQ(Accessible(distance).Description(), L"for EM13NA to JO01UB");
    // The long path's line is named and described as the results are.
    const HWND longPath = loxbear.Field(L"Long path");
    ASSERT_NE(longPath, nullptr);
    EXPECT_EQ(Accessible(longPath).Value(), L"Long path 221\u00B0, 32196 km");
    EXPECT_EQ(Accessible(longPath).Description(), L"for EM13NA to JO01UB");

    // A Calculate that gives no result keeps the earlier results, and says so.
    log.Clear();
    SetText(loxbear.Field(L"1st Grid"), "EM13NAX");
    SendMessageW(loxbear.Calculate(), BM_CLICK, 0, 0);
    live = log.Await(EVENT_OBJECT_LIVEREGIONCHANGED);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(Accessible(*live).Name(), L"1st Grid too long, no new bearing and distance");
    const std::wstring earlier = L"earlier result, for EM13NA to JO01UB; the last Calculate gave none";
    EXPECT_EQ(Accessible(bearing).Description(), earlier);
    EXPECT_EQ(Accessible(distance).Description(), earlier);
    EXPECT_EQ(Accessible(longPath).Description(), earlier);
    EXPECT_EQ(Accessible(longPath).Value(), L"Long path 221\u00B0, 32196 km");
}

// "Map" moves the focus to the map's words: a listener hears their name and then where the
// second station lies and both paths.
TEST_F(ScreenReaderOnWindows, LoxbearMapIsHeardInWords)
{
    RunningProgram loxbear(TIRVANE_LOXBEAR_EXE, L"Tirvane Grid to Grid");
    ASSERT_NE(loxbear.Window(), nullptr);
    SendMessageW(loxbear.Calculate(), BM_CLICK, 0, 0);
    const HWND map = loxbear.Button(L"&Map");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(Accessible(map).Name(), L"Map");
    EventLog log(loxbear.Process());
    PostMessageW(map, BM_CLICK, 0, 0);
    const bool heard = PumpUntil(
        [&] {
            for (const WinEvent& e : log.Events())
                if (e.event == EVENT_OBJECT_FOCUS && Accessible(e).Name() == L"Map in words")
                    return true;
            return false;
        },
        5000);
    ASSERT_TRUE(heard) << "no focus event for the map's words; seen: " << log.Seen();
    const Accessible words(loxbear.Focus());
    EXPECT_EQ(words.Name(), L"Map in words");
    const std::wstring said = words.Value();
    EXPECT_EQ(said.rfind(L"Map centred on EM13NA. JO01UB lies northeast, short path 41 degrees, 7744 km; long path "
                         L"221 degrees, 32196 km; ",
                         0),
              0u)
        << std::string(said.begin(), said.end());
}

}  // namespace
