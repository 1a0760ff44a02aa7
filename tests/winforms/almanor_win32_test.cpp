// The Almanor window on Win32, driven from inside the process.

#include "sunrise/app/winforms/tform1.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/extended.h"
#include "platform/runtime/utc_clock.h"
#include "sunrise/app/form1_description.h"
#include "sunrise/core/common_hours.h"
#include "tests/support/stations.h"
#include "win32_test_support.h"

namespace {

using testsupport::CoreRows;
using testsupport::kDefaultTableInput;
using win32test::App;
using win32test::Click;
using win32test::ClipboardText;
using win32test::PressKey;
using win32test::PressWithAlt;
using win32test::PressWithControl;
using win32test::PixelsOf;
using win32test::SetClipboardText;
using win32test::LinesOf;
using win32test::SetTextOf;
using win32test::TextOf;

class AlmanorWin32 : public win32test::WindowTest<TForm1> {
protected:
    AlmanorWin32() : WindowTest(almanor::kApplicationTitle) {}
};

TEST_F(AlmanorWin32, BuiltAsDescribed)
{
    win32test::CheckBuiltAsDescribed(*form, *form, almanor::DescribeForm1<winforms::Kit>());
    EXPECT_EQ(form->ListBox1->Count(), 0);
}

TEST_F(AlmanorWin32, CalculateWithTheDefaults)
{
    const auto box = Click(form->Button2);
    EXPECT_EQ(box.count, 0);
    const std::vector<std::string> rows = LinesOf(form->ListBox1);
    EXPECT_EQ(rows, CoreRows(kDefaultTableInput));
    ASSERT_EQ(rows.size(), 32u);
    EXPECT_EQ(rows.front(), "1313          0011          2/15            1703          0658             46");
    EXPECT_EQ(rows.at(14), "1259          0024          3/1              1723          0637             60");
    EXPECT_EQ(TextOf(form->Edit3), "77");
    EXPECT_EQ(SendMessageW(form->ListBox1->Handle(), LB_GETITEMHEIGHT, 0, 0), 16);
    // A second Calculate replaces the table rather than adding to it.
    Click(form->Button2);
    EXPECT_EQ(form->ListBox1->Count(), 32);
}

struct ErrorCase {
    const char* name;
    std::vector<std::pair<winforms::Edit* TForm1::*, const char*>> typed;
    const char* message;
    int rowsAfter;  // after a first Calculate with the defaults had listed 32 rows
    const char* edit3After;
};

class AlmanorWin32Errors : public AlmanorWin32, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(AlmanorWin32Errors, ShownInTheErrorBox)
{
    const ErrorCase& c = GetParam();
    Click(form->Button2);
    for (const auto& [member, text] : c.typed)
        SetTextOf(form->*member, text);
    const auto box = Click(form->Button2);
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(box.caption, almanor::kApplicationTitle);
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_HAND));  // the stop icon
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(box.ownerDisabled);
    EXPECT_EQ(form->ListBox1->Count(), c.rowsAfter);
    // The list draws again after the run, also after a fault in it.
    EXPECT_TRUE(form->ListBox1->Drawing());
    EXPECT_EQ(TextOf(form->Edit3), c.edit3After);
    // After OK the window works as before.
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));
}

INSTANTIATE_TEST_SUITE_P(
    EveryMessage, AlmanorWin32Errors,
    ::testing::Values(
        ErrorCase{"NotACoordinate", {{&TForm1::Edit2, "abc"}}, "'abc' is not a valid floating point value.", 32, "77"},
        ErrorCase{"MarkupShownAsTyped", {{&TForm1::Edit1, "<b>abc</b>"}},
                  "'<b>abc</b>' is not a valid floating point value.", 32, "77"},
        ErrorCase{"FirstFailingFieldInReadingOrder",
                  {{&TForm1::Edit11, "south"}, {&TForm1::Edit10, "east"}, {&TForm1::Edit5, "x"}},
                  "'east' is not a valid floating point value.", 32, "77"},
        ErrorCase{"EmptyYear", {{&TForm1::Edit9, ""}}, "'' is not a valid integer value.", 32, "77"},
        ErrorCase{"NotAMonth", {{&TForm1::Edit4, "Feb"}}, "'Feb' is not a valid integer value.", 32, "77"},
        ErrorCase{"BeyondTheDoubleRange", {{&TForm1::Edit1, "1E400"}}, "Floating point overflow.", 32, "77"},
        ErrorCase{"FaultDuringTheRun",
                  {{&TForm1::Edit2, "66.98"}, {&TForm1::Edit4, "12"}, {&TForm1::Edit5, "1"}},
                  "Invalid floating point operation.", 6, "340"},
        ErrorCase{"TypedAsUtf8", {{&TForm1::Edit10, "\xC3\xA9st"}}, "'\xC3\xA9st' is not a valid floating point value.",
                  32, "77"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlmanorWin32, MovedToAMonitorAtOneAndAHalfTimesTheDensity)
{
    // Windows announces the new density with the outer rectangle it suggests.
    RECT suggested{99, 144, 99 + 738, 144 + 708};
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(form->Dpi(), 144);
    const SIZE outer = win32test::OuterSize(form->Handle());
    EXPECT_EQ(outer.cx, 738);
    EXPECT_EQ(outer.cy, 708);
    const RECT list = win32test::BoundsInForm(form->ListBox1);
    // Halves round away from zero: 433 x 1.5 = 649.5 pixels gives 650.
    EXPECT_EQ(list.left, 36);
    EXPECT_EQ(list.top, 192);
    EXPECT_EQ(list.right - list.left, 650);
    EXPECT_EQ(list.bottom - list.top, 410);
    EXPECT_EQ(SendMessageW(form->ListBox1->Handle(), LB_GETITEMHEIGHT, 0, 0), 24);
    // The fonts are outline faces at the scaled character heights (13 x 1.5 gives 20).
    const auto font = win32test::FontOf(form->ListBox1);
    EXPECT_EQ(font.CharacterHeight(), 20);
    EXPECT_NE(font.metrics.tmPitchAndFamily & TMPF_TRUETYPE, 0);
    EXPECT_GE(font.metrics.tmWeight, FW_BOLD);
    // Every label still shows its whole text.
    for (const winforms::Label* label : {form->Label8, form->Label12, form->Label13}) {
        const RECT bounds = win32test::BoundsInForm(label);
        EXPECT_GE(bounds.right - bounds.left, win32test::FontOf(label).textWidth) << TextOf(label);
    }
}

namespace {

// Chooses "Copy" in the next popup menu by its underlined letter, as a user would.
void CALLBACK ChooseCopyInMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (HWND menu = FindWindowW(L"#32768", nullptr); menu && IsWindowVisible(menu)) {
        KillTimer(nullptr, timer);
        PostMessageW(menu, WM_CHAR, L'c', 1);
    }
}

std::string Announced(const TForm1& form)
{
    wchar_t text[256] = {};
    GetWindowTextW(form.AnnouncementLabel(), text, 256);
    return winforms::Utf8FromWide(text);
}

}  // namespace

// Ctrl+C, Ctrl+Insert and Copy in the list's context menu each copy every row as the list
// shows it, one per line, and a listener hears how many.
TEST_F(AlmanorWin32, TheTableIsCopied)
{
    Click(form->Button2);
    std::wstring table;
    for (const std::string& row : CoreRows(kDefaultTableInput))
        table += winforms::WideFromUtf8(row) + L"\r\n";
    SetFocus(form->ListBox1->Handle());
    const auto ways = {
        std::pair<const char*, void (*)()>{"Ctrl+C", [] { PressWithControl('C', 0x03); }},
        {"Ctrl+Insert", [] { PressWithControl(VK_INSERT); }},
        {"context menu", [] {
             SetTimer(nullptr, 0, 10, ChooseCopyInMenu);
             SendMessageW(GetFocus(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(GetFocus()), MAKELPARAM(40, 200));
         }},
    };
    for (const auto& [way, press] : ways) {
        SetClipboardText(L"earlier");
        SetWindowTextW(form->AnnouncementLabel(), L"");
        press();
        EXPECT_EQ(ClipboardText(), table) << way;
        EXPECT_EQ(Announced(*form), "32 rows copied") << way;
        EXPECT_EQ(GetFocus(), form->ListBox1->Handle()) << way;
    }
    // Ctrl+C looked for no row beginning with its control character: the current row stays.
    EXPECT_EQ(SendMessageW(form->ListBox1->Handle(), LB_GETCURSEL, 0, 0), LB_ERR);
}

namespace {

std::wstring menuItemSeen;

// Chooses "Day and night" in the next popup menu by its underlined letter, noting the item's
// text as the menu shows it.
void CALLBACK ChooseDayAndNightInMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (HWND menu = FindWindowW(L"#32768", nullptr); menu && IsWindowVisible(menu)) {
        KillTimer(nullptr, timer);
        auto* items = reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0));
        wchar_t text[64] = {};
        GetMenuStringW(items, 1, text, 64, MF_BYPOSITION);
        menuItemSeen = text;
        PostMessageW(menu, WM_CHAR, L'n', 1);
    }
}

}  // namespace

// "Day and night" opens from the list's key and its context menu, says so before there is a
// table, shows the common hours with the focus on them and the picture below, follows the
// next Calculate while it is open, and Escape closes it.
TEST_F(AlmanorWin32, DayAndNightOpensFromTheList)
{
    const auto ways = {
        std::pair<const char*, void (*)()>{"Ctrl+D", [] { PressWithControl('D', 0x04); }},
        {"context menu", [] {
             menuItemSeen.clear();
             SetTimer(nullptr, 0, 10, ChooseDayAndNightInMenu);
             SendMessageW(GetFocus(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(GetFocus()), MAKELPARAM(40, 200));
             EXPECT_EQ(menuItemSeen, L"Day and &night\tCtrl+D");
         }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        App().DestroyMainForm();
        form = &App().CreateForm<TForm1>();
        auto& window = form->DayAndNightWindow();
        SetFocus(form->ListBox1->Handle());
        open();
        ASSERT_TRUE(window.Visible());
        EXPECT_EQ(TextOf(window.Handle()), almanor::kDayAndNightCaption);
        EXPECT_EQ(TextOf(window.WordsField()), almanor::kNoTableYet);
        EXPECT_EQ(GetFocus(), window.WordsField());
        EXPECT_EQ(win32test::AccessibleText(window.WordsField(), false), L"Common hours");
        PressKey(VK_ESCAPE);
        EXPECT_FALSE(window.Visible());

        Click(form->Button2);
        SetFocus(form->ListBox1->Handle());
        open();
        ASSERT_TRUE(window.Visible());
        std::string words = testsupport::DefaultDayAndNightWords();
        for (std::size_t at = 0; (at = words.find('\n', at)) != std::string::npos; at += 2)
            words.insert(at, "\r");
        EXPECT_EQ(TextOf(window.WordsField()), words);
        EXPECT_EQ(GetFocus(), window.WordsField());
        // The picture shows both daylights, in their orange and blue.
        for (const sunrise::ChartInk ink : {sunrise::ChartInk::DaylightA, sunrise::ChartInk::DaylightB}) {
            const sunrise::InkColour colour = sunrise::ColourOf(ink);
            EXPECT_GT(PixelsOf(window.Picture(), RGB(colour.red, colour.green, colour.blue)), 100)
                << sunrise::InkName(ink);
        }

        // While it is open it follows Calculate: polar night cuts the table short.
        SetTextOf(form->Edit2, "67");
        SetTextOf(form->Edit1, "0");
        SetTextOf(form->Edit4, "12");
        SetTextOf(form->Edit5, "1");
        Click(form->Button2);
        const std::string cut = TextOf(window.WordsField());
        EXPECT_NE(cut.find("The table stops after December 6: the next day the sun neither rises nor sets at one of "
                           "the stations."),
                  std::string::npos)
            << cut;
        SetFocus(window.WordsField());
        PressKey(VK_ESCAPE);
        EXPECT_FALSE(window.Visible());
    }
}

// While the run holds today the words begin with the sky now; at each new minute (the
// window's timer) the window is made again, the reader's selection kept; hidden, it has no
// timer left.
TEST_F(AlmanorWin32, DayAndNightTellsNowAndKeepsCurrent)
{
    std::int64_t clock = 1798928040;  // 2027-01-02 22:14 UTC
    runtime::SetUtcClock([&clock] { return clock; });
    Click(form->Button4);
    Click(form->Button2);
    SetFocus(form->ListBox1->Handle());
    PressWithControl('D', 0x04);
    auto& window = form->DayAndNightWindow();
    ASSERT_TRUE(window.Visible());
    EXPECT_EQ(TextOf(window.WordsField()).rfind("Now 2214 UTC: both stations in daylight until 2332 UTC (1 h 18 min); "
                                                "no grey line in the rest of the table.\r\nStation A at ",
                                                0),
              0u)
        << TextOf(window.WordsField());
    SendMessageW(window.WordsField(), EM_SETSEL, 40, 45);
    clock += 60;
    SendMessageW(window.Handle(), WM_TIMER, winforms::PictureWindow::kMinuteTimer, 0);
    EXPECT_EQ(TextOf(window.WordsField()).rfind("Now 2215 UTC: ", 0), 0u);
    DWORD start = 0, end = 0;
    SendMessageW(window.WordsField(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 40u);
    EXPECT_EQ(end, 45u);
    SetFocus(window.WordsField());
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(window.Visible());
    // Hidden, the window has killed its timer: there is none left to kill.
    EXPECT_FALSE(KillTimer(window.Handle(), winforms::PictureWindow::kMinuteTimer));
    runtime::SetUtcClock({});
}

TEST_F(AlmanorWin32, AnEmptyTableLeavesTheClipboard)
{
    SetFocus(form->ListBox1->Handle());
    SetClipboardText(L"earlier");
    PressWithControl('C', 0x03);
    EXPECT_EQ(ClipboardText(), L"earlier");
    EXPECT_EQ(Announced(*form), "no rows to copy");
}

// Today writes today's UTC date into the month, day and year fields, by a click or Alt+T,
// and nothing else; it is the stop after the table.
TEST_F(AlmanorWin32, TodayWritesTheDateFieldsOnly)
{
    runtime::SetUtcClock([] { return std::int64_t{1798928040}; });  // 2027-01-02 22:14 UTC
    Click(form->Button2);
    const std::vector<std::string> rows = LinesOf(form->ListBox1);
    const auto others = [&] {
        return std::vector<std::string>{TextOf(form->Edit1), TextOf(form->Edit2), TextOf(form->Edit3),
                                        TextOf(form->Edit10), TextOf(form->Edit11)};
    };
    const std::vector<std::string> before = others();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Alt+T" : "clicked");
        SetTextOf(form->Edit4, "7");
        SetTextOf(form->Edit5, "8");
        SetTextOf(form->Edit9, "1999");
        if (byKey) {
            SetFocus(form->Edit1->Handle());
            PressWithAlt('T', L't');
        } else {
            EXPECT_EQ(Click(form->Button4).count, 0);
        }
        EXPECT_EQ((std::vector<std::string>{TextOf(form->Edit4), TextOf(form->Edit5), TextOf(form->Edit9)}),
                  (std::vector<std::string>{"1", "2", "2027"}));
        EXPECT_EQ(others(), before);
        EXPECT_EQ(LinesOf(form->ListBox1), rows);  // the user then presses Calculate
    }
    runtime::SetUtcClock({});
    EXPECT_EQ(GetNextDlgTabItem(form->Handle(), form->ListBox1->Handle(), FALSE), form->Button4->Handle());
    EXPECT_EQ(form->Button3, nullptr);  // Use my location is the pages' alone
}

TEST_F(AlmanorWin32, PolarStopIsQuiet)
{
    SetTextOf(form->Edit2, "67");
    SetTextOf(form->Edit1, "0");
    SetTextOf(form->Edit11, "33.01");
    SetTextOf(form->Edit10, "96.892");
    SetTextOf(form->Edit4, "12");
    SetTextOf(form->Edit5, "1");
    EXPECT_EQ(Click(form->Button2).count, 0);
    EXPECT_EQ(form->ListBox1->Count(), 6);
    EXPECT_EQ(TextOf(form->Edit3), "340");
}

// (Each field's name is checked with the description; the table has a name label of its own
// too, which Wine's accessibility does not read, so it is not asked here.)
TEST_F(AlmanorWin32, ScreenReadersReadAFieldsWholeValue)
{
    EXPECT_EQ(win32test::AccessibleValue(form->Edit2), L"33.01");
}

TEST_F(AlmanorWin32, EnterInAFieldCalculatesNothing)
{
    SetFocus(form->Edit5->Handle());
    win32test::PressKey(VK_RETURN, L'\r');
    EXPECT_EQ(form->ListBox1->Count(), 0);
    EXPECT_EQ(TextOf(form->Edit5), "15");
    // Enter on the focused button presses it, as Space does.
    SetFocus(form->Button2->Handle());
    win32test::PressKey(VK_RETURN, L'\r');
    EXPECT_EQ(form->ListBox1->Count(), 32);
}

TEST_F(AlmanorWin32, ChangedRegionalSettingsAreReadAgain)
{
    ASSERT_EQ(winforms::Application::Instance().DecimalSeparator(), '.');
    wchar_t saved[8] = {};
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8), 0);
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
    // Read at start, not at every use: nothing changes until the system announces it.
    EXPECT_EQ(winforms::Application::Instance().DecimalSeparator(), '.');
    SendMessageW(form->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(winforms::Application::Instance().DecimalSeparator(), ',');
    const auto box = Click(form->Button2);
    EXPECT_EQ(box.text, "'96.892' is not a valid floating point value.");
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
    SendMessageW(form->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(winforms::Application::Instance().DecimalSeparator(), '.');
}

// A thread that Windows creates itself starts with the x87 at a 53-bit significand. The
// click path sets the full 64 bits before computing, wherever it runs.
struct ThreadResult {
    bool startedShort = false;
    bool fullInClick = false;
    std::vector<std::string> rows;
};

DWORD WINAPI ClickOnAWindowsThread(void* parameter)
{
    auto& result = *static_cast<ThreadResult*>(parameter);
    volatile runtime::Extended one = 1;
    const runtime::Extended tiny = std::ldexp(runtime::Extended{1}, -63);
    result.startedShort = one + tiny == one;
    winforms::Application::Instance().HandleClick([&](char separator) {
        result.fullInClick = one + tiny != one;
        result.rows = CoreRows(kDefaultTableInput, separator);
    });
    return 0;
}

TEST_F(AlmanorWin32, ClicksComputeWithTheFullSignificand)
{
    ThreadResult result;
    HANDLE thread = CreateThread(nullptr, 0, &ClickOnAWindowsThread, &result, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_TRUE(result.startedShort) << "the thread did not start at 53 bits; this test proves nothing here";
    EXPECT_TRUE(result.fullInClick);
    Click(form->Button2);
    EXPECT_EQ(result.rows, LinesOf(form->ListBox1));
}

}  // namespace
