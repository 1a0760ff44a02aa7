// One "Calculate" of the grid window over its fields: the order of reads and writes, the
// coordinate texts written and read back, and how the click ends.

#include "grid/core/grid_calculate.h"

#include <gtest/gtest.h>

#include "platform/runtime/errors.h"
#include "tests/support/recording_fields.h"

namespace {

using namespace grid;
using FakeFields = testsupport::GridWindowFields;
using Writes = std::vector<std::pair<GridField, std::string>>;

TEST(CoordinateRoundTrip, DefaultLocatorsWriteFourTextsAndReadThemBack)
{
    // Both separators are tried because the coordinates pass through text: what is written with a
    // comma must also be read with one.
    for (char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        FakeFields fields("EM13NA", "JO01UB");
        const auto quad = RunCoordinateRoundTrip(fields, separator);
        // An empty result means a refused locator; stopping here protects the dereferences below.
        ASSERT_TRUE(quad);
        // The expected texts are spelled with a point and changed to the separator under test, so
        // one list serves both rounds.
        auto sep = [&](std::string text) {
            for (char& ch : text)
                if (ch == '.')
                    ch = separator;
            return text;
        };
        // The first point goes to Edit5 and Edit6, the second to Edit1 and Edit2, latitude first.
        // Longitude counts west as positive, so JO01UB, east of Greenwich, gives -1.708.
        EXPECT_EQ(fields.Writes(), (Writes{{GridField::Edit5, sep("33.020")},
                                         {GridField::Edit6, sep("96.875")},
                                         {GridField::Edit1, sep("51.060")},
                                         {GridField::Edit2, sep("-1.708")}}));
        // The numbers read back are the rounded ones, the same whatever the separator.
        EXPECT_EQ(quad->latitude1, 33.02);
        EXPECT_EQ(quad->westLongitude1, 96.875);
        EXPECT_EQ(quad->latitude2, 51.06);
        EXPECT_EQ(quad->westLongitude2, -1.708);
        // Read order: first locator, second locator, then the four texts.
        EXPECT_EQ(fields.Reads(), (std::vector<GridField>{GridField::Edit4, GridField::Edit7, GridField::Edit5,
                                                        GridField::Edit6, GridField::Edit1, GridField::Edit2}));
    }
}

TEST(CoordinateRoundTrip, FirstLocatorTooLongStopsBeforeTheSecondIsRead)
{
    // Seven characters are one more than a full locator.
    FakeFields fields("EM13NAX", "JO01UB");
    EXPECT_FALSE(RunCoordinateRoundTrip(fields, '.'));
    EXPECT_EQ(fields.Writes(), (Writes{{GridField::Edit4, "too long!"}, {GridField::Edit1, "0"}, {GridField::Edit2, "0"}}));
    EXPECT_EQ(fields.Reads(), std::vector<GridField>{GridField::Edit4});
    EXPECT_EQ(fields.texts[GridField::Edit5], "Edit5");
    // "too long!" has nine characters: the next Calculate reports it again.
    fields.events.clear();
    // With the log cleared, the first write found below belongs to this second call.
    EXPECT_FALSE(RunCoordinateRoundTrip(fields, '.'));
    EXPECT_EQ(fields.Writes().front(), (std::pair<GridField, std::string>{GridField::Edit4, "too long!"}));
}

TEST(CoordinateRoundTrip, SecondLocatorTooLongAfterTheFirstIsWritten)
{
    FakeFields fields("EM13NA", "JO01UBX");
    EXPECT_FALSE(RunCoordinateRoundTrip(fields, '.'));
    // The first point is written before the second locator is refused, so Edit5 and Edit6 hold its
    // coordinates while Edit7 takes the message.
    EXPECT_EQ(fields.Writes(), (Writes{{GridField::Edit5, "33.020"},
                                     {GridField::Edit6, "96.875"},
                                     {GridField::Edit7, "too long!"},
                                     {GridField::Edit1, "0"},
                                     {GridField::Edit2, "0"}}));
    EXPECT_EQ(fields.texts[GridField::Edit4], "EM13NA");  // the user's text stays
}

TEST(CoordinateRoundTrip, ShortLocatorsAreFilledOnlyInTheWorkingCopy)
{
    FakeFields fields("", "EM13");
    const auto quad = RunCoordinateRoundTrip(fields, '.');
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->latitude1, -30.69);
    EXPECT_EQ(quad->westLongitude1, 61.375);
    // EM13 alone lands near the middle of its square, which spans 33 to 34 degrees north and 96 to
    // 98 west, whereas EM13NA gave 33.02 and 96.875.
    EXPECT_EQ(quad->latitude2, 33.48);
    EXPECT_EQ(quad->westLongitude2, 97.042);
    EXPECT_EQ(fields.texts[GridField::Edit4], "");
    EXPECT_EQ(fields.texts[GridField::Edit7], "EM13");
}

TEST(RunGridCalculate, WritesBearingThenDistanceAsBareDigits)
{
    FakeFields fields("EM13NA", "JO01UB");
    // The comma is passed to show that the results carry no separator of any kind.
    EXPECT_EQ(RunGridCalculate(fields, ','), GridOutcome::Computed);
    // Four coordinate writes come first, so the results are entries 4 and 5; the size must hold
    // before they are indexed.
    ASSERT_EQ(fields.Writes().size(), 6u);
    EXPECT_EQ(fields.Writes()[4], (std::pair<GridField, std::string>{GridField::Edit3, "41"}));
    EXPECT_EQ(fields.Writes()[5], (std::pair<GridField, std::string>{GridField::Edit8, "7744"}));
}

TEST(RunGridCalculate, AFaultLeavesBearingAndDistanceUntouched)
{
    FakeFields fields("CR09TX", "LA00TA");
    // Earlier results are put in place, so that a field left alone can be told from one that was
    // emptied.
    fields.texts[GridField::Edit3] = "41";
    fields.texts[GridField::Edit8] = "7744";
    // In the Maidenhead grid these locators are exactly opposite points of the globe, with
    // longitudes 138.375 west and 41.625 east, 180 degrees apart. The division fails only after
    // the coordinates have been written and read back.
    EXPECT_THROW(RunGridCalculate(fields, '.'), runtime::EZeroDivide);
    EXPECT_EQ(fields.texts[GridField::Edit3], "41");
    EXPECT_EQ(fields.texts[GridField::Edit8], "7744");
    EXPECT_EQ(fields.texts[GridField::Edit5], "89.980");  // the hidden texts stay written
    EXPECT_EQ(fields.texts[GridField::Edit2], "-41.625");
}

TEST(RunGridCalculate, TooLongWritesNoResultAndSaysWhichLocator)
{
    const struct {
        const char* first;
        const char* second;
        GridOutcome outcome;
    } cases[] = {
        {"EM13NAX", "JO01UB", GridOutcome::FirstLocatorTooLong},
        {"EM13NA", "JO01UBX", GridOutcome::SecondLocatorTooLong},
        {"EM13NAX", "JO01UBX", GridOutcome::FirstLocatorTooLong},  // the first stops the click
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        FakeFields fields(c.first, c.second);
        // An old bearing stands in Edit3 while Edit8 is empty, and a refused locator must leave
        // both as they are.
        fields.texts[GridField::Edit3] = "298";
        EXPECT_EQ(RunGridCalculate(fields, '.'), c.outcome);
        EXPECT_EQ(fields.texts[GridField::Edit3], "298");
        EXPECT_EQ(fields.texts[GridField::Edit8], "");
    }
}

}  // namespace
