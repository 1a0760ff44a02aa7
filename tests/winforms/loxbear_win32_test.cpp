// The Loxbear window on Win32, driven from inside the process.

#include "grid/app/winforms/tdgrid1.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/app/dgrid1_description.h"
#include "grid/app/dgrid1_map.h"
#include "grid/core/locator.h"
#include "platform/runtime/utc_clock.h"
#include "win32_test_support.h"

namespace {

using win32test::Click;
using win32test::SetTextOf;
using win32test::TextOf;

// The tests run on the form that WindowTest supplies, whose fields start with EM13NA in Edit4 and
// JO01UB in Edit7. Several tests rely on those defaults without setting them.
class LoxbearWin32 : public win32test::WindowTest<TDGrid1> {
protected:
    LoxbearWin32() : WindowTest(loxbear::kApplicationTitle) {}

    // The hidden fields in the order they are read back: Edit5, Edit6, Edit1, Edit2.
    std::vector<std::string> Hidden() const
    {
        // Each locator gives a latitude and then a longitude, with west positive: EM13NA gives
        // 33.020 and 96.875, JO01UB gives 51.060 and -1.708.
        return {TextOf(form->Edit5), TextOf(form->Edit6), TextOf(form->Edit1), TextOf(form->Edit2)};
    }
    void ExpectResults(const char* bearing, const char* distance) const
    {
        EXPECT_EQ(TextOf(form->Edit3), bearing);
        EXPECT_EQ(TextOf(form->Edit8), distance);
    }
};

TEST_F(LoxbearWin32, BuiltAsDescribed)
{
    win32test::CheckBuiltAsDescribed(*form, *form, loxbear::DescribeDGrid1<winforms::Kit>());
    // The labels wrap within their width: two lines each, three for the bearing's.
    const auto lines = [&](const winforms::Label* label) {
        // The division is on integers, so a remainder smaller than one text line is dropped. With
        // a tmHeight of 13, a label 26 to 38 pixels high counts as two lines.
        const RECT bounds = win32test::BoundsInForm(label);
        return (bounds.bottom - bounds.top) / win32test::FontOf(label).metrics.tmHeight;
    };
    EXPECT_EQ(lines(form->Label1), 2);
    EXPECT_EQ(lines(form->Label3), 2);
    EXPECT_EQ(lines(form->Label4), 3);
}

TEST_F(LoxbearWin32, CalculateWithTheDefaults)
{
    // Click reports the message boxes that the click raised, so a count of 0 means the calculation
    // ended without one.
    EXPECT_EQ(Click(form->Button1).count, 0);
    ExpectResults("41", "7744");
    EXPECT_EQ(Hidden(), (std::vector<std::string>{"33.020", "96.875", "51.060", "-1.708"}));
}

// The results copy as any field's text does: select it, Ctrl+C.
TEST_F(LoxbearWin32, TheResultsCopy)
{
    Click(form->Button1);
    for (const winforms::Edit* result : {form->Edit3, form->Edit8}) {
        // Overwriting the clipboard before each copy keeps the previous result from passing as the
        // new one.
        win32test::SetClipboardText(L"earlier");
        SetFocus(result->Handle());
        SendMessageW(result->Handle(), EM_SETSEL, 0, -1);
        // The edit control copies on the control character 0x03, which Ctrl+C produces, so it is
        // passed along with the key.
        win32test::PressWithControl('C', 0x03);
        EXPECT_EQ(win32test::ClipboardText(), result->Text());
    }
    EXPECT_EQ(win32test::ClipboardText(), L"7744");
}

TEST_F(LoxbearWin32, TypedLettersBecomeCapitals)
{
    // Typing inserts into the text already there, so the default locator has to go first.
    SetTextOf(form->Edit4, "");
    SetFocus(form->Edit4->Handle());
    win32test::TypeText(L"em13na");
    EXPECT_EQ(TextOf(form->Edit4), "EM13NA");
    Click(form->Button1);
    ExpectResults("41", "7744");
}

struct SameLocator {
    const char* locator;
    const char* bearing;
    const char* distance;
};

class LoxbearWin32Same : public LoxbearWin32, public ::testing::WithParamInterface<SameLocator> {};

TEST_P(LoxbearWin32Same, InBothFields)
{
    SetTextOf(form->Edit4, GetParam().locator);
    SetTextOf(form->Edit7, GetParam().locator);
    EXPECT_EQ(Click(form->Button1).count, 0);
    ExpectResults(GetParam().bearing, GetParam().distance);
}

// The same locator in both fields still expects a bearing of 270, and the distance may be 1 rather
// than 0.
INSTANTIATE_TEST_SUITE_P(Locators, LoxbearWin32Same,
                         ::testing::Values(SameLocator{"EM13NA", "270", "1"}, SameLocator{"JO01UB", "270", "0"}));

TEST_F(LoxbearWin32, TooLongIsWrittenAsIsWithoutABox)
{
    Click(form->Button1);
    SetTextOf(form->Edit4, "EM13NAX");
    EXPECT_EQ(Click(form->Button1).count, 0);
    EXPECT_EQ(TextOf(form->Edit4), "too long!");  // as written, not in capitals
    EXPECT_EQ(TextOf(form->Edit7), "JO01UB");
    // The zeros go to Edit1 and Edit2 even though the first locator is the long one. Edit5 and
    // Edit6 still show the coordinates from the first Calculate.
    EXPECT_EQ(Hidden(), (std::vector<std::string>{"33.020", "96.875", "0", "0"}));
    ExpectResults("41", "7744");
    // It stays until the user changes it: every further Calculate reports it again.
    EXPECT_EQ(Click(form->Button1).count, 0);
    EXPECT_EQ(TextOf(form->Edit4), "too long!");

    SetTextOf(form->Edit4, "JO01UB");
    SetTextOf(form->Edit7, "jo01ubx");
    EXPECT_EQ(Click(form->Button1).count, 0);
    EXPECT_EQ(TextOf(form->Edit7), "too long!");
    // Here the first locator is valid, so Edit5 and Edit6 move on to its centre and only the
    // second pair becomes 0.
    EXPECT_EQ(Hidden(), (std::vector<std::string>{"51.060", "-1.708", "0", "0"}));
}

// The long path's line: written by each result, kept when a Calculate gives none, read-only,
// and the next stop after the distance.
TEST_F(LoxbearWin32, TheLongPathLine)
{
    const std::string longPath = "Long path 221\xC2\xB0, 32196 km";
    EXPECT_EQ(TextOf(form->Edit9), "");
    EXPECT_NE(GetWindowLongW(form->Edit9->Handle(), GWL_STYLE) & ES_READONLY, 0);
    Click(form->Button1);
    EXPECT_EQ(TextOf(form->Edit9), longPath);
    SetFocus(form->Edit9->Handle());
    win32test::TypeText(L"x");
    EXPECT_EQ(TextOf(form->Edit9), longPath);

    SetTextOf(form->Edit4, "EM13NAX");
    Click(form->Button1);
    EXPECT_EQ(TextOf(form->Edit9), longPath);
    SetTextOf(form->Edit4, "CR09TX");
    SetTextOf(form->Edit7, "LA00TA");
    EXPECT_EQ(Click(form->Button1).count, 1);
    EXPECT_EQ(TextOf(form->Edit9), longPath);
    SetTextOf(form->Edit4, "JO01UB");
    SetTextOf(form->Edit7, "JO01UB");
    Click(form->Button1);
    EXPECT_EQ(TextOf(form->Edit9), "Long path 90\xC2\xB0, 39940 km");

    EXPECT_EQ(GetNextDlgTabItem(form->Handle(), form->Edit8->Handle(), FALSE), form->Edit9->Handle());
    EXPECT_EQ(GetNextDlgTabItem(form->Handle(), form->Edit9->Handle(), FALSE), form->Button3->Handle());
    EXPECT_EQ(GetNextDlgTabItem(form->Handle(), form->Button3->Handle(), FALSE), form->Button1->Handle());
}

// "Map" by a click and by Alt+M: before any result it says so; after one, the map's words
// (the focus on them, named for a screen reader) and both paths drawn in their colours; it
// follows the next result, keeps it when a Calculate gives none, and at each new minute its
// night follows the clock; Escape hides it and its timer.
TEST_F(LoxbearWin32, TheMapFollowsTheResults)
{
    std::int64_t clock = 1798891200;  // 2027-01-02 12:00 UTC: day in Europe
    runtime::SetUtcClock([&clock] { return clock; });
    auto& map = form->MapWindow();
    Click(form->Button3);
    ASSERT_TRUE(map.Visible());
    EXPECT_EQ(TextOf(map.Handle()), "Great-circle map");
    EXPECT_EQ(TextOf(map.WordsField()), loxbear::kNoMapYet);
    win32test::PressKey(VK_ESCAPE);
    EXPECT_FALSE(map.Visible());

    Click(form->Button1);
    SetFocus(form->Edit4->Handle());
    win32test::PressWithAlt('M', L'm');
    ASSERT_TRUE(map.Visible());
    EXPECT_EQ(TextOf(map.WordsField()),
              "Map centred on EM13NA. JO01UB lies northeast, short path 41 degrees, 7744 km; long path 221 degrees, "
              "32196 km; daylight at JO01UB now.");
    EXPECT_EQ(GetFocus(), map.WordsField());
    EXPECT_EQ(win32test::AccessibleText(map.WordsField(), false), L"Map in words");
    EXPECT_GT(win32test::PixelsOf(map.Picture(), RGB(0xd5, 0x5e, 0x00)), 10) << "short path";
    EXPECT_GT(win32test::PixelsOf(map.Picture(), RGB(0x00, 0x72, 0xb2)), 10) << "long path";
    EXPECT_GT(win32test::PixelsOf(map.Picture(), RGB(0xc9, 0xd8, 0xb6)), 1000) << "land";
    EXPECT_GT(win32test::PixelsOf(map.Picture(), RGB(0x1a, 0x23, 0x40), 1), 100) << "night, hatched";

    clock += 12 * 3600;
    SendMessageW(map.Handle(), WM_TIMER, winforms::PictureWindow::kMinuteTimer, 0);
    EXPECT_EQ(TextOf(map.WordsField()).find("dark at JO01UB now."), TextOf(map.WordsField()).size() - 19);

    SetTextOf(form->Edit4, "JO01UB");
    SetTextOf(form->Edit7, "EM13NA");
    Click(form->Button1);
    const std::string swapped = TextOf(map.WordsField());
    EXPECT_EQ(swapped.rfind("Map centred on JO01UB. EM13NA lies northwest, short path 298 degrees, 7745 km;", 0), 0u)
        << swapped;
    SetTextOf(form->Edit4, "EM13NAX");
    Click(form->Button1);
    EXPECT_EQ(TextOf(map.WordsField()), swapped);

    SetFocus(map.WordsField());
    win32test::PressKey(VK_ESCAPE);
    EXPECT_FALSE(map.Visible());
    EXPECT_FALSE(KillTimer(map.Handle(), winforms::PictureWindow::kMinuteTimer));
    runtime::SetUtcClock({});
}

TEST_F(LoxbearWin32, DivisionByZeroShowsTheBoxAndKeepsTheResults)
{
    Click(form->Button1);
    // The two centres lie exactly opposite each other: the latitudes are 89.98 and -89.98, and the
    // longitudes 138.375 west and 41.625 east add up to 180.
    SetTextOf(form->Edit4, "CR09TX");
    SetTextOf(form->Edit7, "LA00TA");
    const auto box = Click(form->Button1);
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(box.caption, loxbear::kApplicationTitle);
    EXPECT_EQ(box.text, "Floating point division by zero.");
    // LoadIconW returns a shared handle for a system icon, so comparing handles identifies the
    // icon.
    EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_HAND));
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(box.ownerDisabled);
    ExpectResults("41", "7744");
    // The coordinates are written before the division fails, so they belong to the new pair while
    // the results belong to the earlier one.
    EXPECT_EQ(Hidden(), (std::vector<std::string>{"89.980", "138.380", "-89.980", "-41.625"}));
    // After OK the window works as before.
    SetTextOf(form->Edit4, "JO01UB");
    SetTextOf(form->Edit7, "EM13NA");
    EXPECT_EQ(Click(form->Button1).count, 0);
    ExpectResults("298", "7745");
}

TEST_F(LoxbearWin32, CharactersCountByTheirSingleByteCodes)
{
    // The euro sign is byte 128 in the single-byte code page.
    SetTextOf(form->Edit7, "JO01U\xE2\x82\xAC");
    Click(form->Button1);
    // The sign takes three bytes in UTF-8 but one in the code page, so the locator counts as six
    // characters and not eight.
    const auto centre = grid::DecodeLocator("JO01U\x80");
    ASSERT_TRUE(centre.has_value());
    EXPECT_EQ(TextOf(form->Edit1), grid::FormatCoordinateText(centre->latitude, 4, '.'));
    EXPECT_EQ(TextOf(form->Edit7), "JO01U\xE2\x82\xAC");  // the field keeps the user's text
}

TEST_F(LoxbearWin32, EnterInAFieldCalculatesNothing)
{
    SetFocus(form->Edit7->Handle());
    win32test::PressKey(VK_RETURN, L'\r');
    // Both results are empty until the first Calculate, so empty fields show that Enter did not
    // start one.
    ExpectResults("", "");
    EXPECT_EQ(TextOf(form->Edit7), "JO01UB");
}

}  // namespace
