// Both Win32 windows under regional settings whose decimal symbol is a comma (the test runs
// with LC_ALL=de_DE.UTF-8, which Wine takes as the user's locale).

#include <windows.h>

#include <gtest/gtest.h>

#include "grid/app/dgrid1_description.h"
#include "grid/app/winforms/tdgrid1.h"
#include "sunrise/app/form1_description.h"
#include "sunrise/app/winforms/tform1.h"
#include "tests/support/stations.h"
#include "win32_test_support.h"

namespace {

using win32test::App;
using win32test::Click;
using win32test::SetTextOf;
using win32test::TextOf;

class CommaSettings : public ::testing::Test {
protected:
    void TearDown() override { App().DestroyMainForm(); }
};

TEST_F(CommaSettings, AlmanorTakesTheCommaOnly)
{
    App().SetTitle(almanor::kApplicationTitle);
    auto& form = App().CreateForm<TForm1>();
    ASSERT_EQ(App().DecimalSeparator(), ',');
    // The default texts are written with a point: the first one read is reported.
    EXPECT_EQ(Click(form.Button2).text, "'96.892' is not a valid floating point value.");
    EXPECT_EQ(form.ListBox1->Count(), 0);
    SetTextOf(form.Edit1, "96,892");
    SetTextOf(form.Edit10, "176,5");
    SetTextOf(form.Edit2, "33,01");
    SetTextOf(form.Edit11, "-43,83");
    EXPECT_EQ(Click(form.Button2).count, 0);
    EXPECT_EQ(win32test::LinesOf(form.ListBox1), testsupport::CoreRows(testsupport::kDefaultTableInput, ','));
}

TEST_F(CommaSettings, LoxbearWritesAndReadsTheCoordinatesWithTheComma)
{
    App().SetTitle(loxbear::kApplicationTitle);
    auto& form = App().CreateForm<TDGrid1>();
    EXPECT_EQ(Click(form.Button1).count, 0);
    EXPECT_EQ(TextOf(form.Edit3), "41");
    EXPECT_EQ(TextOf(form.Edit8), "7744");
    EXPECT_EQ(TextOf(form.Edit5), "33,020");
    EXPECT_EQ(TextOf(form.Edit2), "-1,708");
}

}  // namespace
